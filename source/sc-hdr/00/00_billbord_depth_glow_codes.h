// The codes a distance glow ("00_billbord_depth_glow") takes.
#pragma once

namespace GlowCode
{
enum Code : int
{
    kHide = 0,       ///< fades out
    kHideNow = 100,  ///< gone at once
    kShow = 101,     ///< fades in
};
} // namespace GlowCode
