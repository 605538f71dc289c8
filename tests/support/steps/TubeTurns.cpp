// The tubes of the way into location 2's study: six tubes, each turned a
// twelfth round by a click, all to be brought back to where they stand
// upright (angle 0).  A person clicks each tube that stands askew until it
// stands upright, waiting for each turn to end; the game looks at the
// tubes when a turn ends, so a board that came all upright needs a tube
// turned once round.
#include "BoardView.h"
#include "GamePlayer.h"

#include "Application.h"
#include "Object.h"

#include <OgreSceneNode.h>

#include <algorithm>
#include <cmath>

namespace tq
{
namespace
{
const int kSteps = 12;

/// How many twelfths the tube stands turned from upright, as it shows.
int stepsOf(CObject* tube)
{
    const float degrees = tube->getNode()->getOrientation().getRoll().valueDegrees();
    const int step = static_cast<int>(std::lround(degrees / (360.0f / kSteps)));
    return ((step % kSteps) + kSteps) % kSteps;
}
} // namespace

bool turnTubes(GamePlayer& player, const std::vector<std::string>& a, int budget)
{
    const std::string& prefix = a[0];
    const int count = std::atoi(a[1].c_str());
    std::vector<CObject*> tubes;
    std::vector<std::string> names;
    for (int i = 0; i < count; ++i)
        names.push_back(numberedName(prefix, i));
    std::string missing;
    if (!player.waitUntil([&] { return boardUp(player, names, missing); }, budget, "the game's board to come up",
                          kBoardUpFrames, &missing))
        return false;
    for (int i = 0; i < count; ++i)
    {
        tubes.push_back(gApp.findObject(numberedName(prefix, i)));
        if (!tubes.back() || !tubes.back()->getNode())
            return player.fail("no tube " + numberedName(prefix, i));
    }
    if (!player.waitUntil(StandingStill(player, tubes), budget, "the tubes to stand still", kStillFrames))
        return false;
    std::vector<int> clicks(tubes.size());
    int turns = 0;
    for (size_t i = 0; i < tubes.size(); ++i)
    {
        clicks[i] = (kSteps - stepsOf(tubes[i])) % kSteps;
        turns += clicks[i];
    }
    if (turns == 0)
        clicks[0] = kSteps;
    for (size_t i = 0; i < tubes.size(); ++i)
        for (int c = 0; c < clicks[i]; ++c)
        {
            const std::string name = numberedName(prefix, static_cast<int>(i));
            float x = 0.0f, y = 0.0f;
            std::string why;
            if (!player.waitUntil([&] { return player.settled() && player.objectPoint(name, x, y, why); }, budget,
                                  name + " to be clicked"))
                return player.fail(why);
            player.clickAt(x, y);
            // The last turn wins the game, which closes its board.
            const bool last = i + 1 == tubes.size() || std::all_of(clicks.begin() + i + 1, clicks.end(),
                                                                   [](int n) { return n == 0; });
            if (last && c + 1 == clicks[i])
                return true;
            if (!player.waitUntil(StandingStill(player, tubes), budget, name + "'s turn to end", kStillFrames))
                return false;
        }
    return true;
}
} // namespace tq
