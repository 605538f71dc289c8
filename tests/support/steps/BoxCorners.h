// How a person works out the chest's boxes of location 6: the field of 5 x 5
// cells, the cross of walls and free cells in the middle; a box carried
// along free cells to another free cell is one move.  The search goes for
// the boxes' distances to their colours' corners first (a weighted
// best-first search).
#pragma once

#include <array>
#include <vector>

namespace tq
{
/// The walls of the cross, cells as x * 5 + y.
extern const int kChestWalls[5];

/// A box's colour 0 to 3 a cell, -1 free, -2 wall.
using Field = std::array<int, 25>;
/// A box's way: the cells it passes, from where it stands to where it stays.
using Carry = std::vector<int>;

/// The corner (0 to 3) of a cell, -1 on the cross.
int cornerOf(int cell);
/// The moves that bring every box into its colour's corner; empty when none
/// were found.
std::vector<Carry> carriesFor(const Field& start);
} // namespace tq
