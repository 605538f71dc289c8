// How a person works out the sliding picture of location 6: a line slid (a
// whole row sideways or a whole column up, round the board), or a pair of
// crossing lines slid there and back, which trades three boxes; each time
// the move that brings the most boxes right.
#pragma once

#include <array>
#include <vector>

namespace tq
{
struct Slide
{
    bool row;
    int line;
    int by; ///< cells to the right or upwards, 1 to 4
};

/// What the 5 x 5 boxes show, row by row from the top.
using Pictures = std::array<int, 25>;

void slide(Pictures& cells, const Slide& s);
/// The slides that turn shown into wanted; empty when none were found.
std::vector<Slide> slidesFor(Pictures shown, const Pictures& wanted);
} // namespace tq
