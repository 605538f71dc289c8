// The checks of a game's saved array, for the games that read it back: a
// state the game cannot play is logged and replaced.
#pragma once

#include "VirtualScript.h"

namespace MiniGame
{
/// Logs that the saved array a_b holds values the game cannot play (the
/// game then draws a new puzzle in its place).
void warnDamagedState(int a, int b);

/// values[index] when it lies in lo..hi; otherwise it becomes fallback, and
/// the log names the saved key (location a, game b) that held the bad value.
void repair(int a, int b, int* values, int index, int lo, int hi, int fallback);
} // namespace MiniGame

// The names the board games and puzzles call them by.
namespace MiniGameTools
{
using MiniGame::warnDamagedState;
} // namespace MiniGameTools

namespace Puzzle
{
using MiniGame::repair;
} // namespace Puzzle
