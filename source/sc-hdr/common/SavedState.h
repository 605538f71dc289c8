// The checks of a game's saved array, for the games that read it back: a
// state the game cannot play is logged and replaced.
#pragma once

#include "VirtualScript.h"

#include <initializer_list>

namespace MiniGame
{
/// Logs that the saved array a_b holds values the game cannot play (the
/// game then draws a new puzzle in its place).
void warnDamagedState(int a, int b);

/// values[index] when it lies in lo..hi; otherwise it becomes fallback, and
/// the log names the saved key (location a, game b) that held the bad value.
void repair(int a, int b, int* values, int index, int lo, int hi, int fallback);

/// What one saved value may hold, and what takes the place of a value
/// outside lo..hi.
struct Range
{
    int lo;
    int hi;
    int fallback;
};

/// repair() of count records from values[first] on, record by record: each
/// record is fields.size() values, the value f of each checked against
/// fields[f].
void repairRecords(int a, int b, int* values, int first, int count, std::initializer_list<Range> fields);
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
