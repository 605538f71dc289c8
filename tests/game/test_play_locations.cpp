// Locations 1 and 2 played through by the automated player on the real game
// under Xvfb: a new game from the main menu, each location's walkthrough from
// data/walkthrough to the loader's call for the next location with every play
// thread at its end, and at each save point of their walkthroughs a trip to
// the main menu (which saves) and "Continue", after which what the player did
// is all there.  Any missing object, script exception, missing resource,
// missing text or plan warning in the log fails the step that caused it; the
// screen is looked at after every load, and its texts every few frames for a
// placeholder.
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "Object.h"
#include "PlayedGame.h"
#include "Walkthrough.h"

#include <chrono>
#include <filesystem>

namespace
{
class PlayLocations : public tq::PlayedGame {};

TEST_F(PlayLocations, NewGameThroughLocationsOneAndTwoWithContinuesAtItsSavePoints)
{
    // Without the rooms, the locations hold nothing to play; with them,
    // every step below has to work.
    if (!hasRooms(1))
        GTEST_SKIP() << "the game data holds no rooms of location 1 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    player.afterFrame = [this] {
        noteThreads();
        noteTexts();
    };
    // The main menu's scene after the logos: drawn, not one colour.
    ASSERT_NO_FATAL_FAILURE(reachNameBox());
    EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.9f), 8) << "the main menu is not drawn";

    // The menus' own lines (save slots looked for, the logos) are not the
    // location's; the log is watched from the new game on.
    player.logFault();
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_TRUE(gApp.findObject("01_az_angar")) << "location 1 loaded without its rooms";
    expectRoomAndInterfaceShown("location 1 after the new game's load");
    expectCleanLog("the new game and location 1's load");

    const tq::Walkthrough one = walkthrough("01.txt");
    ASSERT_NO_FATAL_FAILURE(playWithContinues(one, 1));

    // Location 2 from its loading window.
    if (!hasRooms(2))
        GTEST_SKIP() << "location 1 played through; the game data holds no rooms of location 2 yet";
    ASSERT_TRUE(player.enterLocation()) << player.error();
    expectRoomAndInterfaceShown("location 2 after its load");
    expectCleanLog("location 2's load");
    mLastThreads.clear();
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walkthrough("02.txt"), 2));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 3);
    EXPECT_TRUE(mUnread.empty()) << ::testing::PrintToString(mUnread);
}
} // namespace
