// Location 3's command chips played by the automated player on the real
// game under Xvfb from a deal that heaps two chips on the first one.  The
// player takes aside each chip over it in turn, lays the first chip in its
// slot and the other three in theirs, and the game is won.
#include "PlayedGame.h"
#include "ScreenGeometry.h"

#include "03/03_minigame_04.h"
#include "VirtualScript.h"

#include <cmath>

namespace
{
class ChipsDealtInAHeap : public tq::PlayedGame
{
};

TEST_F(ChipsDealtInAHeap, EachChipOverTheFirstIsTakenAsideAndTheGameWon)
{
    if (!hasRooms(3))
        GTEST_SKIP() << "the game data holds no rooms of location 3 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(3));

    // A deal that a random draw made, the game's whole saved array: the
    // start light, then each chip's two operations (colour, operation),
    // its table x and y and its slot (none), then the goal light.  Chip 1
    // lies exactly on chip 0 and chip 3 a little to their left (three of
    // the table's hundred steps, under a third of a chip), over both.
    const int deal[sc_03_minigame_04::kSaved] = {
        2, 0, 2,                            // start light
        1, 0, 2, 2, 24, 98, -1, 0, 0,       // chip 0
        0, 2, 2, 4, 24, 98, -1, 0, 0,       // chip 1
        1, 4, 0, 4, 28, 77, -1, 0, 0,       // chip 2
        0, 1, 2, 0, 21, 98, -1, 0, 0,       // chip 3
        0, 0, 0, 0, 0, 0,                   // unused
        2, 2, 2,                            // goal light
        0, 0};
    for (int i = 0; i < sc_03_minigame_04::kSaved; ++i)
        CVirtualScript::setVarI("3_4_variable_" + std::to_string(i), deal[i]);
    // A game whose end is kept takes its deal from the saved values.
    CVirtualScript::setVarI("3_4_variable_game_end", 0);

    // The walkthrough up to the first chip, with the game open.
    const tq::Walkthrough walk = walkthrough("03.txt");
    const int first = walk.stepIndex("drag", "03_01_game_chip_00");
    ASSERT_GE(first, 0);
    const int won = walk.stepIndex("wait", "", first);
    ASSERT_GE(won, 0);
    ASSERT_EQ(walk.steps[won].args[0], "3_4_variable_game_end");
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, 0, first));

    // The deal is on the screen: chip 0's middle shows another chip, and
    // both chips 1 and 3 cover it there.
    CObject* under = gApp.findObject("03_01_game_chip_00");
    ASSERT_NE(under, nullptr);
    float x = 0.0f, y = 0.0f;
    ASSERT_TRUE(player.waitUntil([&] {
        std::string why;
        if (!player.settled() || !tq::centreOnScreen("03_01_game_chip_00", x, y, why))
            return false;
        CObject* shown = player.steadyPick(x, y);
        return shown != nullptr && shown != under &&
               std::string(shown->getNodeName()).compare(0, 16, "03_01_game_chip_") == 0;
    }, 300, "another chip over chip 0's middle")) << player.error() << "; the screen is in " << screenshot();
    for (const char* n : {"01", "03"})
    {
        tq::ScreenRect over;
        ASSERT_TRUE(tq::screenRectOf(gApp.findObject(std::string("03_01_game_chip_") + n), over));
        EXPECT_TRUE(x > over.left && x < over.right && y > over.top && y < over.bottom)
            << "chip " << n << " off chip 0's middle; the screen is in " << screenshot();
    }

    // The player uncovers chip 0 and lays it in its slot.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, first, first + 1));
    float sx = 0.0f, sy = 0.0f;
    ASSERT_TRUE(tq::nodeOnScreen("03_01_game_chip_00", x, y));
    ASSERT_TRUE(tq::nodeOnScreen("03_01_game_scheme_00", sx, sy));
    EXPECT_LT(std::hypot(x - sx, y - sy), 0.01f) << "chip 0 shown off its slot; the screen is in " << screenshot();

    // The other three follow and the game is won.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, first + 1, won + 1));
    EXPECT_EQ(tq::GamePlayer::var("3_4_variable_game_end"), 1);
    EXPECT_EQ(tq::GamePlayer::var("3_4_variable_9"), 0) << "chip 0 out of slot 0";
}
} // namespace
