// The codes the hint panel (the object "00_hint") takes: any other code is
// the id of a hint to show, once hints are enabled.
#pragma once

namespace HintCode
{
enum Code : int
{
    kHide = 100,      ///< hides the hint shown
    kEnable = 10000,  ///< hints may show from now on
};
} // namespace HintCode
