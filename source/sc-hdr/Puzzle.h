// What the puzzles of location 4 share beyond the mini-game frame: the
// repair of a saved array whose values a damaged save put out of range.
#pragma once

#include "VirtualScript.h"

namespace Puzzle
{
/// values[index] when it lies in lo..hi; otherwise it becomes fallback, and
/// the log names the saved key (location a, game b) that held the bad value.
void repair(int a, int b, int* values, int index, int lo, int hi, int fallback);
} // namespace Puzzle
