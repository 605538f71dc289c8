// The codes the tutorial window (the object "tutorial") takes.
#pragma once

namespace TutorialCode
{
enum Code : int
{
    kPage = 1,   ///< + N (below kHide): shows page N; answered with the same code once it goes
    kHide = 100, ///< the tutorial window goes
};
} // namespace TutorialCode
