// Location 7 played by the automated player on the real game under Xvfb, as
// the player meets it.  The story's frame has no plan and no rooms of its own
// in play: its scenes are cut scenes of the other locations' plans, played
// where a location opens or closes.  The prologue opens location 1 (a new
// game), the camp's two flashbacks open locations 3 and 4 (the loader's code
// that the last task of the location before sends), the priest's walk closes
// location 5 and leads to the loader's call for location 6, the ending closes
// location 6 and leads to the main menu.  The three that open a location are
// played here from the loader's code to the room the location hands over,
// with a save and "Continue" between the second and the third (the in-game
// menu is hidden while a cut scene plays, so there is no saving inside one);
// the two that close a location need the whole location played before them
// and are watched in the whole game's run.  Each cut scene begins once, ends
// with its thread going on, shows its place inside the parchment frame (not
// the one colour of a load), and leaves the log clean.
#include "00/00_interface.h"
#include "PlayedGame.h"

#include <cstdio>

namespace
{
class PlayLocationSeven : public tq::PlayedGame
{
protected:
    /// The loader's code for a location, as the last task of the location
    /// before sends it, until its opening has played and play is handed over.
    void enterFromTheLocationBefore(int location)
    {
        player.logFault();
        ASSERT_TRUE(player.loadLocationByLoader(location)) << player.error();
        ASSERT_TRUE(player.enterLocation()) << player.error();
        EXPECT_EQ(tq::GamePlayer::var("cur_loc"), location);
        expectRoomAndInterfaceShown("location " + std::to_string(location) + " after its opening");
        expectCleanLog("location " + std::to_string(location) + "'s load and opening");
    }
};

TEST_F(PlayLocationSeven, TheFlashbacksThatOpenLocationsOneThreeAndFourWithASaveAndContinueBetween)
{
    if (!hasRooms(7))
        GTEST_SKIP() << "the game data holds no scenes of location 7 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    player.afterFrame = [this] {
        noteThreads();
        noteCutScenes();
    };

    // The prologue at the gem machine, then location 1's own opening.  The
    // menus' own lines before are not the story's.
    ASSERT_NO_FATAL_FAILURE(reachNameBox());
    player.logFault();
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 1);
    EXPECT_EQ(tq::GamePlayer::var("flashback"), 1);
    expectRoomAndInterfaceShown("location 1 after the prologue");
    expectCleanLog("the new game and the prologue");
    expectCutScenePlayed("07_01_scene", true);

    // The officer at the camp, then the bedroom of location 3.
    ASSERT_NO_FATAL_FAILURE(enterFromTheLocationBefore(3));
    expectCutScenePlayed("07_02_scene", true);
    EXPECT_EQ(tq::GamePlayer::var("cur_room"), 1);

    // A save between the visits: "Continue" brings back location 3 with its
    // flashback behind it, not played again.
    ASSERT_TRUE(player.leaveToMainMenu()) << player.error();
    ASSERT_TRUE(player.continueGame()) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("cur_loc"), 3);
    expectRoomAndInterfaceShown("location 3 after continuing");
    expectCleanLog("the trip to the main menu and back");
    EXPECT_EQ(mCutScenes["07_02_scene"].starts, 1) << "\"Continue\" played the flashback again";

    // The officer's report at the camp, then the foot of the stairs of
    // location 4.
    ASSERT_NO_FATAL_FAILURE(enterFromTheLocationBefore(4));
    expectCutScenePlayed("07_03_scene", true);
    EXPECT_EQ(tq::GamePlayer::var("cur_room"), 1);
}
} // namespace
