// Location 2 played through by the automated player on the real game under
// Xvfb: a new game, the tester's key from location 1 to location 2's loading
// window, then location 2's walkthrough from data/walkthrough to the loader's
// call for location 3 with every play thread at its end, with a trip through
// the in-game menu to the main menu (which saves) and "Continue" at each of
// its save points, after which what the player did is all there.  Any missing
// object, script exception, missing resource or plan warning in the log fails
// the step that caused it; the screen is looked at after every load.
// ctest: long
#include "00/00_interface.h"
#include "PlayedGame.h"

namespace
{
class PlayLocationTwo : public tq::PlayedGame
{
};

TEST_F(PlayLocationTwo, FromItsLoadingWindowToLocationThreeWithContinuesAtItsSavePoints)
{
    if (!hasRooms(2))
        GTEST_SKIP() << "the game data holds no rooms of location 2 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(2));
    expectRoomAndInterfaceShown("location 2 after its load");
    expectCleanLog("location 2's load");
    // The locks, switches and the blanket that the plan waits on answer it.
    EXPECT_EQ(silentAnswerers(), std::vector<std::string>());

    // "Continue" brings back what the player did at every save point.
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walkthrough("02.txt"), 2));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 3);
}
} // namespace
