// Location 5 played by the automated player on the real game under Xvfb: a
// new game, the tester's key (right Shift and full stop) from location to
// location up to location 5's loading window, then location 5's walkthrough
// from data/walkthrough to the loader's call for location 6 with every play
// thread at its end, with a trip through the in-game menu to the main menu
// (which saves) and "Continue" at each of its save points, after which what
// the player did is all there.  Any missing object, script exception, missing
// resource or plan warning in the log fails the step that caused it; the
// screen is looked at after every load.
#include "00/00_interface.h"
#include "PlayedGame.h"

namespace
{
class PlayLocationFive : public tq::PlayedGame {};

TEST_F(PlayLocationFive, FromItsLoadingWindowToLocationSixWithContinuesAtItsSavePoints)
{
    if (!hasRooms(5))
        GTEST_SKIP() << "the game data holds no rooms of location 5 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(5));
    ASSERT_TRUE(gApp.findObject("05_01_az_admin")) << "location 5 loaded without its rooms";
    expectRoomAndInterfaceShown("location 5 after its load");
    expectCleanLog("location 5's load");

    // "Continue" brings back what the player did at every save point.
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walkthrough("05.txt"), 5));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 6);
}
} // namespace
