// The node-and-line board of location 1's remote control: ten upper nodes
// to be joined to ten lower ones so that each top connector receives its
// own symbol from the bottom connectors, through the lower ladder of
// crossing boxes, the player's lines and the upper ladder.  A person reads
// the boxes (crossing or straight) and the symbols off the board, follows
// each bottom symbol up the lower ladder and each top symbol down the upper
// one, and draws the line between the nodes where the two meet.  The board
// as the game drew it is its saved array: rows of boxes at 6, 12, 17
// (lower ladder) and 39, 45, 50 (upper ladder), the top symbols at 60, the
// bottom ones at 70.
#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"

#include <array>
#include <utility>

namespace tq
{
namespace
{
using Symbols = std::array<int, 10>;

/// One row of boxes: box k of the row swaps the line positions first + 2k
/// and first + 2k + 1 when it crosses.
void crossRow(Symbols& c, const std::string& array, int row, int first)
{
    for (int k = 0; k < 5 - first; ++k)
        if (GamePlayer::var(array + std::to_string(row + k)) != 0)
            std::swap(c[first + 2 * k], c[first + 2 * k + 1]);
}
} // namespace

bool linkLadderNodes(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& up = a[0];
    const std::string& down = a[1];
    const std::string& array = a[2];
    const std::vector<std::string> ends = {numberedName(up, 0), numberedName(down, 9)};
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, ends, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    // The bottom symbols carried up through the lower ladder...
    Symbols low{}, high{};
    for (int i = 0; i < 10; ++i)
    {
        low[i] = GamePlayer::var(array + std::to_string(70 + i));
        high[i] = GamePlayer::var(array + std::to_string(60 + i));
    }
    crossRow(low, array, 6, 0);
    crossRow(low, array, 12, 1);
    crossRow(low, array, 17, 0);
    // ...and the top ones carried down through the upper ladder, its rows
    // from the top.
    crossRow(high, array, 50, 0);
    crossRow(high, array, 45, 1);
    crossRow(high, array, 39, 0);
    for (int u = 0; u < 10; ++u)
    {
        int d = 0;
        while (d < 10 && low[d] != high[u])
            ++d;
        if (d == 10)
            return player.fail("no lower node brings symbol " + std::to_string(high[u]) + " to upper node " +
                               std::to_string(u));
        const std::string from = numberedName(up, u), to = numberedName(down, d);
        float fx = 0.0f, fy = 0.0f, tx = 0.0f, ty = 0.0f;
        if (!player.waitUntil([&] { return player.settled() && nodeOnScreen(from, fx, fy) && nodeOnScreen(to, tx, ty); },
                              budget, from + " and " + to + " in view"))
            return false;
        // The line is drawn from the node pressed to the node let go on.
        dragBetween(player, fx, fy, tx, ty);
        player.frames(10);
    }
    return true;
}
} // namespace tq
