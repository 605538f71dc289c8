// Location 4's stained glass played by the automated player on the real
// game under Xvfb from a saved game in which a loose piece lies all but on
// another piece's frame.  Once that other piece is laid in its frame it
// lies under the loose one, still taken up by a press there, and the game
// leaves a laid piece where it is: the player stops carrying it, takes the
// loose piece into the open, turns it upright and lays it, and fills the
// whole window.
#include "PlayedGame.h"
#include "ScreenGeometry.h"

#include "04/04_minigame_35.h"
#include "VirtualScript.h"

#include <cmath>

namespace
{
class GlassDealtOnAFrame : public tq::PlayedGame
{
};

TEST_F(GlassDealtOnAFrame, ALoosePieceOverALaidOneIsTakenIntoTheOpenAndTheWindowFilled)
{
    if (!hasRooms(4))
        GTEST_SKIP() << "the game data holds no rooms of location 4 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(4));

    // A game saved part-way (grid x, y of each piece, 0..99, and its
    // quarter turns): the pieces lie in the margins where a random draw
    // dealt them, but for piece 1, which the player dropped in the window,
    // still turned, a little off piece 0's frame.
    const int deal[][3] = {{5, 48, 1}, {47, 65, 1}, {26, 44, 3}, {21, 20, 0}, {78, 89, 1}, {19, 34, 1},
                           {95, 84, 2}, {80, 93, 3}, {5, 34, 1},  {6, 20, 1},  {96, 41, 0}};
    for (int i = 0; i < sc_04_minigame_35::kPieces; ++i)
    {
        CVirtualScript::setVarI("2_35_variable_" + std::to_string(4 * i), deal[i][0]);
        CVirtualScript::setVarI("2_35_variable_" + std::to_string(4 * i + 1), deal[i][1]);
        CVirtualScript::setVarI("2_35_variable_" + std::to_string(4 * i + 2), 0);
        CVirtualScript::setVarI("2_35_variable_" + std::to_string(4 * i + 3), deal[i][2]);
    }
    // A game whose end is kept takes its deal from the saved values.
    CVirtualScript::setVarI("2_35_variable_game_end", 0);

    // The walkthrough up to the first piece, with the game open.
    const tq::Walkthrough walk = walkthrough("04.txt");
    const int first = walk.stepIndex("upright", "04_02_game_vitraj_00");
    ASSERT_GE(first, 0);
    const int won = walk.stepIndex("wait", "", first);
    ASSERT_GE(won, 0);
    ASSERT_EQ(walk.steps[won].args[0], "2_35_variable_game_end");
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, 0, first));

    // The deal is on the screen: piece 1's middle lies on piece 0's frame.
    float x = 0.0f, y = 0.0f;
    tq::ScreenRect frame;
    ASSERT_TRUE(player.waitUntil([&] {
        std::string why;
        return player.settled() && tq::centreOnScreen("04_02_game_vitraj_01", x, y, why) &&
               tq::screenRectOf(gApp.findObject("04_02_game_vitraj_place_00"), frame) && x > frame.left &&
               x < frame.right && y > frame.top && y < frame.bottom;
    }, 300, "piece 1's middle on piece 0's frame")) << player.error() << "; the screen is in " << screenshot();

    // The player lays piece 0 in its frame, under piece 1, then uncovers
    // piece 1 and lays it in its own.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, first, first + 4));
    for (const char* n : {"00", "01"})
    {
        float px = 0.0f, py = 0.0f;
        ASSERT_TRUE(tq::nodeOnScreen(std::string("04_02_game_vitraj_") + n, x, y));
        ASSERT_TRUE(tq::nodeOnScreen(std::string("04_02_game_vitraj_place_") + n, px, py));
        EXPECT_LT(std::hypot(x - px, y - py), 0.01f) << "piece " << n << " out of its frame; the screen is in "
                                                     << screenshot();
    }

    // The other nine follow and the game is won.
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, first + 4, won + 1));
    EXPECT_EQ(tq::GamePlayer::var("2_35_variable_game_end"), 1);
}
} // namespace
