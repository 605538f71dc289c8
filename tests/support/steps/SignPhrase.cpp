// The sign phrase of location 2's projector: two rows of twenty signs to be
// covered by sixteen word tiles of one to four signs, each laid where its
// signs match the row's under it.  A person reads the rows and the tiles,
// works out an order of tiles that covers each row from its left end (any
// covering wins), and carries each tile over its signs.  What the rows and
// tiles show is the game's saved array: the row signs at 0..39, four signs
// a tile from 40, a tile's row place (slot + 20 x row, -1 on the table) at
// 150; tile i holds i / 4 + 1 signs.
#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"

#include <array>
#include <cmath>

namespace tq
{
namespace
{
const int kTiles = 16;
const int kRow = 20;

struct Phrase
{
    std::array<int, 2 * kRow> signs{};
    std::array<std::array<int, 4>, kTiles> tiles{};
    std::array<int, kTiles> placeOf{}; ///< the first place a tile covers, -1 none
};

int lengthOf(int tile) { return tile / 4 + 1; }

/// Covers the places from `at` on with tiles still free; false when the
/// rest of the rows cannot be covered.
bool cover(Phrase& p, int at)
{
    if (at == 2 * kRow)
        return true;
    for (int t = 0; t < kTiles; ++t)
    {
        const int n = lengthOf(t);
        if (p.placeOf[t] >= 0 || at % kRow + n > kRow)
            continue;
        bool fits = true;
        for (int k = 0; k < n && fits; ++k)
            fits = p.tiles[t][k] == p.signs[at + k];
        if (!fits)
            continue;
        p.placeOf[t] = at;
        if (cover(p, at + n))
            return true;
        p.placeOf[t] = -1;
    }
    return false;
}
} // namespace

bool coverPhrase(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& tiles = a[0];
    const std::string& signs = a[1];
    const std::string& array = a[2];
    const std::vector<std::string> corners = {numberedName(tiles, 0), numberedName(signs, 0),
                                              numberedName(signs, 2 * kRow - 1)};
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, corners, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    Phrase phrase;
    for (int i = 0; i < 2 * kRow; ++i)
        phrase.signs[i] = GamePlayer::var(array + std::to_string(i));
    for (int t = 0; t < kTiles; ++t)
    {
        for (int k = 0; k < 4; ++k)
            phrase.tiles[t][k] = GamePlayer::var(array + std::to_string(40 + 4 * t + k));
        phrase.placeOf[t] = -1;
    }
    if (!cover(phrase, 0))
        return player.fail("no order of the tiles covers the rows of " + array);
    // Tiles lie over each other in the order of their numbers, the last on
    // top: a person takes the top one first.
    for (int t = kTiles - 1; t >= 0; --t)
    {
        // The tile's middle over the middle of the signs it covers.
        const std::string name = numberedName(tiles, t);
        const int first = phrase.placeOf[t], last = first + lengthOf(t) - 1;
        float px = 0.0f, py = 0.0f, nx = 0.0f, ny = 0.0f, ax = 0.0f, ay = 0.0f, bx = 0.0f, by = 0.0f;
        // A tile under others, or down in the interface's strip, is first
        // taken into the open.
        if (!takePoint(player, name, px, py, budget))
            return false;
        if (!player.waitUntil([&] {
                return nodeOnScreen(name, nx, ny) && nodeOnScreen(numberedName(signs, first), ax, ay) &&
                       nodeOnScreen(numberedName(signs, last), bx, by);
            }, budget, name + " to be laid on the signs " + std::to_string(first) + " to " + std::to_string(last)))
            return false;
        dragBetween(player, px, py, (ax + bx) / 2.0f + px - nx, (ay + by) / 2.0f + py - ny);
        // The last tile wins the game, which closes its board.
        if (t == 0)
            break;
        if (!player.waitUntil(StandingStill(player, {gApp.findObject(name)}), budget, name + " to come to rest",
                              kStillFrames))
            return false;
        // Laid, it stays over its signs; refused, it falls back to the table.
        float sx = 0.0f, sy = 0.0f;
        if (!nodeOnScreen(name, sx, sy) || std::fabs(sx - (ax + bx) / 2.0f) > 0.02f ||
            std::fabs(sy - (ay + by) / 2.0f) > 0.02f)
            return player.fail(name + " did not stay on the signs " + std::to_string(first) + " to " +
                               std::to_string(last));
    }
    return true;
}
} // namespace tq
