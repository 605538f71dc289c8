// What a person works out before touching a mini-game's pieces, from what
// the game shows: the darts that make a number, the symbols of a square
// from its clues, an order of pairs that empties a grid, where a chain
// begins, which two pieces to trade.  Pure reasoning on numbers; the step
// kinds that play the answers live beside this file.
#pragma once

#include <string>
#include <utility>
#include <vector>

namespace tq
{
/// The dart board's ten sectors, the first at the top and the others on
/// clockwise, and the points each is worth.
const int kDartSectors = 10;
const int kDartPoints[kDartSectors] = {1, 10, 2, 9, 3, 8, 4, 7, 5, 6};
/// Five sectors, one dart each, whose points add up to target (in the
/// order of the sectors); empty when no five do.
std::vector<int> dartSectors(int target);

/// Fills the empty cells (-1) of a 4 x 4 square of the symbols 0 to 3 so
/// that each row, column and 2 x 2 quarter holds each symbol once; false
/// when the given cells leave no way.
bool fillSquare(std::vector<int>& grid);

/// An order of pairs that empties a grid of cells (column c of row r at
/// r * columns + c, -1 empty): a pair is two tiles alike that are each the
/// first tile of their column when taken.  False when no order does.
bool pairOrder(std::vector<int> cells, int columns, std::vector<std::pair<int, int>>& order);

/// The pieces of a chain in order from its free end, given each piece's
/// successor (-1 at the end); false with why when it has no free end or
/// does not end within its pieces.
bool chainOrder(const std::vector<int>& next, std::vector<int>& order, std::string& why);

/// A piece of a row as a trade sees it: what it should show, what it shows.
struct TradePiece
{
    int wants = 0;
    int shows = 0;
};
/// The next trade that brings a row of pieces nearer to showing what each
/// wants: the first wrong piece and one that shows what it wants (one that
/// wants what the first shows, when there is one, so that both come
/// right).  Both -1 when every piece is right; other -1 when none shows
/// what the first wants.
void nextTrade(const std::vector<TradePiece>& row, int& wrong, int& other);
} // namespace tq
