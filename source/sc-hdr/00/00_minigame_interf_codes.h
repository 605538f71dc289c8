// The codes the mini-game result display (the object "00_minigame_interf")
// takes.
#pragma once

namespace ResultCode
{
enum Code : int
{
    kClear = 0,       ///< the result text and the decoration go away
    kEnd = 100,       ///< the game is over: everything of the display goes
    kShowText = 1000, ///< + N: shows result text N until a click, then echoes the code to the sender
};
} // namespace ResultCode
