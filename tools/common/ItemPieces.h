// The pieces of an item that the player finds piece by piece, laid out on the
// item's picture: tools/itemgen draws the whole item from them, and
// tools/meshgen cuts each piece out of the picture's plate, so that the item
// camera films every stage of the item as the pieces found so far.
#pragma once

#include <array>
#include <utility>

namespace ItemPieces
{
/// Where itemgen draws the item's unit square on its picture, in fractions
/// of the picture (u across, v down): 20 pixels in, 4 down, 88 wide of 128.
constexpr double kLeft = 20.0 / 128.0, kTop = 4.0 / 128.0, kSize = 88.0 / 128.0;

/// The dark edge that itemgen draws round the item, in the unit square: a
/// piece cut out of the picture takes it in on its outer sides.
constexpr double kEdge = 3.0 / 88.0;

/// A piece: a convex four-cornered shape in the item's unit square (v down),
/// its corners round it in one direction; `open` is the side (from corner
/// k to corner k + 1) where it joins another piece, and takes in no edge,
/// or -1 when it stands alone.
struct Piece
{
    std::array<std::pair<double, double>, 4> corners;
    int open;
};

/// The stool of three legs, seen from the front: its seat board, the front
/// legs spread out under its ends, the back leg under its middle.
constexpr Piece kStoolSeat = {{{{0.06, 0.1}, {0.94, 0.1}, {0.94, 0.26}, {0.06, 0.26}}}, -1};
constexpr Piece kStoolLegs[3] = {
    {{{{0.13, 0.26}, {0.3, 0.26}, {0.21, 0.96}, {0.04, 0.96}}}, 0},
    {{{{0.7, 0.26}, {0.87, 0.26}, {0.96, 0.96}, {0.79, 0.96}}}, 0},
    {{{{0.415, 0.26}, {0.585, 0.26}, {0.585, 0.94}, {0.415, 0.94}}}, 0},
};
} // namespace ItemPieces
