// Location 4 played by the automated player on the real game under Xvfb: a
// new game, the tester's key (right Shift and full stop) from location to
// location up to location 4's loading window, then location 4's walkthrough
// from data/walkthrough to the loader's call for location 5 with every play
// thread at its end, with a trip through the in-game menu to the main menu
// (which saves) and "Continue" at each of its save points, after which what
// the player did is all there.  Any missing object, script exception, missing
// resource or plan warning in the log fails the step that caused it; the
// screen is looked at after every load.
#include "00/00_interface.h"
#include "PlayedGame.h"

namespace
{
class PlayLocationFour : public tq::PlayedGame {};

TEST_F(PlayLocationFour, FromItsLoadingWindowToLocationFiveWithContinuesAtItsSavePoints)
{
    if (!hasRooms(4))
        GTEST_SKIP() << "the game data holds no rooms of location 4 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(4));
    ASSERT_TRUE(gApp.findObject("04_01_az_lopata")) << "location 4 loaded without its rooms";
    expectRoomAndInterfaceShown("location 4 after its load");
    expectCleanLog("location 4's load");

    // "Continue" brings back what the player did at every save point.
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walkthrough("04.txt"), 4));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 5);
}
} // namespace
