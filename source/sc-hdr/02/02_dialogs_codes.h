// The codes the dialog player (the object "02_dialogs") takes: any other
// code is the id of a dialog to play, answered with the same id when the
// dialog is over.
#pragma once

namespace DialogCode
{
enum Code : int
{
    kWrongItem = 120,    ///< + 0 to kWrongItemLines - 1: the hero's lines for a wrong item
    kWrongItemLines = 5,
    kStop = 10000,       ///< ends the playing dialog at once
    kWithdraw = 10001,   ///< the sender's dialog, waiting or playing, ends unanswered (a cleared scene's)
};
} // namespace DialogCode
