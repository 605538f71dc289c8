// Location 6 and the ending played by the automated player on the real game
// under Xvfb: a new game, the tester's key (right Shift and full stop) from
// location to location up to location 6's loading window, then location 6's
// walkthrough from data/walkthrough with a save half-way through the in-game
// menu, back to the main menu and "Continue"; on through the casket, the
// finale and the old island (the ending) until the loader brings back the
// main menu, where the finished game can no longer be continued.  Any
// missing object, script exception, missing resource or plan warning in the
// log fails the step that caused it; the screen is looked at after every
// load and at the end.
#include "00_interface.h"
#include "PlayedGame.h"

#include <algorithm>

namespace
{
class PlayLocationSix : public tq::PlayedGame
{
protected:
    static sc_00_interface* mainMenu()
    {
        CObject* object = gApp.findObject("interface");
        return object ? dynamic_cast<sc_00_interface*>(object->getScript()) : nullptr;
    }
};

TEST_F(PlayLocationSix, FromItsLoadingWindowThroughTheEndingToTheMainMenuWithASaveAndContinueHalfWay)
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
    const int half = walk.markIndex("half");
    ASSERT_GT(half, 0) << walk.name << " has no mark half";
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, 0, half));
    ASSERT_TRUE(player.leaveToMainMenu()) << player.error();
    ASSERT_TRUE(player.continueGame()) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 6);
    EXPECT_EQ(tq::GamePlayer::var("cur_room"), 3);
    expectRoomAndInterfaceShown("location 6 after continuing");
    expectCleanLog("the trip to the main menu and back");
    ASSERT_NO_FATAL_FAILURE(playLocation(walk, half, -1));

    // The casket opens, the finale and the old island play, the sun's lens
    // flare over the island's last flight; the loader then fades to the main
    // menu, which asks the returning player the survey's question first.
    bool flare = false;
    bool survey = false;
    ASSERT_TRUE(player.waitUntil([&] {
        flare = flare || tq::GamePlayer::overlayShown("LinseOverlay");
        float x = 0, y = 0;
        if (!gApp.findObject("00_game_interface") && tq::GamePlayer::menuShown(sc_00_interface::MENU_SURVEY) &&
            player.elementPoint("SurveyOk", x, y))
        {
            survey = true;
            player.clickAt(x, y);
        }
        sc_00_interface* menu = mainMenu();
        return !gApp.findObject("00_game_interface") && menu &&
               menu->mMenus[sc_00_interface::MENU_MAIN].state == 2;
    }, 20000, "the ending and the main menu")) << player.error() << "; the threads stand at "
                                              << ::testing::PrintToString(threadsNow());
    expectCleanLog("the ending");
    EXPECT_TRUE(flare) << "the ending showed no lens flare";
    EXPECT_TRUE(survey) << "the main menu after the ending asked no survey question";
    EXPECT_FALSE(tq::GamePlayer::overlayShown("LinseOverlay")) << "the lens flare stays over the main menu";
    // Every thread reached its last task but one of the guard's two: the
    // guard or the way behind him, whichever the player takes, closes the
    // other.  (The symbol keys' threads stand on their last task for good:
    // their statues answer the plan's 0 with 0.)
    std::vector<std::string> left = threadsLeft();
    EXPECT_EQ(left.size(), 1u) << ::testing::PrintToString(left);
    EXPECT_TRUE(left.size() == 1 && left[0].rfind("thread 4 ", 0) == 0) << ::testing::PrintToString(left);
    // The ending saved the game as finished: no location to continue.
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 0);
    sc_00_interface* menu = mainMenu();
    ASSERT_TRUE(menu);
    EXPECT_EQ(menu->mMenus[sc_00_interface::MENU_MAIN].items[menu->mContinueGameText].disabled, 1)
        << "\"Continue\" is offered after the ending";
    EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.9f), 2) << "the main menu is not drawn; the screen is in " << screenshot();
}
} // namespace
