// The codes the title screen (the object "00_title") takes.
#pragma once

namespace TitleCode
{
enum Code : int
{
    kShow = 100,     ///< shows the title; the sender hears kShown after four seconds
    kDestroy = 200,  ///< the title goes for good
};

/// What the requester hears.
enum Answer : int
{
    kShown = 200, ///< the title of kShow has been shown
};
} // namespace TitleCode
