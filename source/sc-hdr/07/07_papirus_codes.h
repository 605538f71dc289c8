// The codes the papyrus of the last location ("07_papirus") takes.
#pragma once

namespace PapirusCode
{
enum Code : int
{
    kShow = 100,  ///< the parchment shows
    kHide = 200,  ///< it goes
};
} // namespace PapirusCode
