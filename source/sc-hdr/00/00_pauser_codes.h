// The codes the pause overlay (the object "00_pauser") takes.
#pragma once

namespace PauserCode
{
enum Code : int
{
    kShow = 1,  ///< the pause overlay fades in
    kHide = 2,  ///< it fades out
};
} // namespace PauserCode
