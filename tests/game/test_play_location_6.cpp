// Location 6 and the ending played by the automated player on the real game
// under Xvfb: a new game, the tester's key (right Shift and full stop) from
// location to location up to location 6's loading window, then location 6's
// walkthrough from data/walkthrough with a trip through the in-game menu to
// the main menu (which saves) and "Continue" at each of its save points,
// after which what the player did is all there; on through the casket, the
// finale and the old island (the ending) until the loader brings back the
// main menu, where the finished game can no longer be continued.  Any missing
// object, script exception, missing resource or plan warning in the log fails
// the step that caused it; the screen is looked at after every load and at
// the end.
#include "PlayedGame.h"

namespace
{
class PlayLocationSix : public tq::PlayedGame {};

TEST_F(PlayLocationSix, FromItsLoadingWindowThroughTheEndingToTheMainMenuWithContinuesAtItsSavePoints)
{
    if (!hasRooms(6))
        GTEST_SKIP() << "the game data holds no rooms of location 6 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(6));
    ASSERT_TRUE(gApp.findObject("06_01_az_professor")) << "location 6 loaded without its rooms";
    expectRoomAndInterfaceShown("location 6 after its load");
    expectCleanLog("location 6's load");

    const tq::Walkthrough walk = walkthrough("06.txt");
    ASSERT_NO_FATAL_FAILURE(playThroughStops(walk, 6, savePoints(walk)));

    // The casket opens, the finale and the old island play, the sun's lens
    // flare over the island's last flight; the loader then fades to the main
    // menu, where the finished game can no longer be continued.
    ASSERT_NO_FATAL_FAILURE(playEndingToMainMenu());
    // Every thread reached its last task but one of the guard's two: the
    // guard or the way behind him, whichever the player takes, closes the
    // other.  (The symbol keys' threads stand on their last task for good:
    // their statues answer the plan's 0 with 0.)
    std::vector<std::string> left = threadsLeft();
    EXPECT_EQ(left.size(), 1u) << ::testing::PrintToString(left);
    EXPECT_TRUE(left.size() == 1 && left[0].rfind("thread 4 ", 0) == 0) << ::testing::PrintToString(left);
}
} // namespace
