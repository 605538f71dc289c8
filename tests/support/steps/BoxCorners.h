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
class GamePlayer;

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

/// The chest's cells on the screen: the middles of its five columns (x 0 to
/// 4, left to right) and of its five rows (y 0 to 4, top to bottom).
struct ChestGrid
{
    float x[5] = {};
    float y[5] = {};

    /// Reads the grid off the window points of the sixteen boxes as they
    /// stand at the start, on the cells of the corners: four columns and
    /// four rows, the middle ones half-way between them.  False when the
    /// boxes do not stand so.
    bool read(const std::vector<std::array<float, 2>>& boxes);
    /// The cell (x * 5 + y) nearest to a window point.
    int cellAt(float px, float py) const;
};

/// One move as a person makes it: the box under the pointer at (x, y)
/// pressed, the pointer taken cell by cell along carry with the button
/// held, and let go on its last cell.
void carryBox(GamePlayer& player, float x, float y, const Carry& carry, const ChestGrid& grid);
} // namespace tq
