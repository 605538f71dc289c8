// Location 3 played by the automated player on the real game under Xvfb: a
// new game, then the loader's code for location 3, as the last task of
// location 2 sends it, and location 3's walkthrough from data/walkthrough to
// the loader's call for location 4 with every play thread at its end, with a
// trip through the in-game menu to the main menu (which saves) and "Continue"
// at each of its save points, after which what the player did is all there. 
// Any missing object, script exception, missing resource or plan warning in
// the log fails the step that caused it; the screen is looked at after every
// load.
#include "00/00_ginterface.h"
#include "00/00_interface.h"
#include "00/00_loader.h"
#include "Object.h"
#include "PlayedGame.h"
#include "Walkthrough.h"

#include <cstdio>

namespace
{
class PlayLocationThree : public tq::PlayedGame
{
protected:
    /// A new game, then the loader's code for the location, as the last
    /// task of the one before sends it, until play is handed over there.
    void enterDirectly(int location)
    {
        ASSERT_NO_FATAL_FAILURE(start("-log"));
        player.afterFrame = [this] { noteThreads(); };
        ASSERT_NO_FATAL_FAILURE(reachNameBox());
        ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
        player.logFault();
        mLastThreads.clear();
        ASSERT_TRUE(player.loadLocationByLoader(location)) << player.error();
        // What location 1 logs while it is torn down in the middle of its
        // opening is no player's way and no fault of the location entered.
        player.logFault();
        ASSERT_TRUE(player.enterLocation()) << player.error();
        expectRoomAndInterfaceShown("location " + std::to_string(location) + " after its load");
        expectCleanLog("location " + std::to_string(location) + "'s load");
    }
};

TEST_F(PlayLocationThree, LocationThreeFromItsStartToTheLoadersCallForLocationFour)
{
    if (!hasRooms(3))
        GTEST_SKIP() << "the game data holds no rooms of location 3 yet";
    ASSERT_NO_FATAL_FAILURE(enterDirectly(3));
    ASSERT_TRUE(gApp.findObject("03_01_az_bedroom_reshetka")) << "location 3 loaded without its rooms";
    // "Continue" brings back what the player did at every save point.
    ASSERT_NO_FATAL_FAILURE(playWithContinues(walkthrough("03.txt"), 3));
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 4);
}
} // namespace
