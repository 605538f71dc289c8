// The codes the environment sound (the object "00_sfx_env") takes.
#pragma once

namespace SfxEnvCode
{
enum Code : int
{
    kVolumeDim = 60,        ///< codes 0 to 100: the volume in percent (dimmed under a dialog)
    kVolumeFull = 100,
    kPlayList = 1000,       ///< + N: the play list of environment N
    kPlayListAlone = 5000,  ///< + N: the same, without mixing into the one before
};
} // namespace SfxEnvCode
