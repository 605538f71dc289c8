// The codes the tutorial window (the object "tutorial") takes: any other
// code N shows the tutorial page N - 1.
#pragma once

namespace TutorialCode
{
enum Code : int
{
    kHide = 100, ///< the tutorial window goes
};
} // namespace TutorialCode
