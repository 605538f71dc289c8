// Location 5's mini-games that its walkthrough skips, each started in the
// loaded location as its plan starts it and solved by the automated player
// through the input layer on the real game under Xvfb: the lever ride on
// the wagon, whose view rides past the switchboard while the player pulls
// the fifteen levers' hot zones, and the safe's square of symbols, filled
// by dragging symbols from its palette onto the cells that its clues leave
// empty.  The player's screen is looked at while
// the game runs, and the game's own win is what ends it.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include <OgreEntity.h>
#include <OgreCamera.h>
#include <OgreSubEntity.h>

namespace
{
class PlayedMiniGamesFive : public tq::LocationRooms
{
protected:
    /// A thread of the plan's own with the mini-game's task, as the
    /// location's plan starts it.
    void startMiniGame(int code)
    {
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        gi->threadAdd();
        gi->taskAddMiniGame("00_minigame_starter", code);
        gi->threadStart(gi->threads.back());
    }
    /// Plays walkthrough lines of the test's own.
    void play(const std::string& lines)
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(lines, "minigames_5")) << walk.error;
        ASSERT_TRUE(player.play(walk)) << player.error();
    }
    static bool shown(const std::string& name)
    {
        CObject* o = gApp.findObject(name);
        return o && o->mEntity && o->mEntity->getVisible();
    }
};

TEST_F(PlayedMiniGamesFive, TheLeverRideIsWonByPullingEveryLeverAsTheWagonPassesIt)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(5));
    player.forbidden = kForbidden;
    player.tolerated = kElsewhere;
    player.logFault();
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1025));

    // The view sits on the wagon's seat, over the wagon, and sees the
    // switchboard's levers, all still down, with the counter of levers left.
    CObject* wagon = gApp.findObject("05_03_Vagon01");
    ASSERT_NE(wagon, nullptr);
    ASSERT_TRUE(player.waitUntil([&] {
        return gameInterface()->playMode == 2 && gApp.mCameraBoneSource == wagon && player.settled();
    }, 900, "the ride to start")) << player.error();
    player.frames(5);
    const Ogre::Vector3 seat = gApp.mCamera->getDerivedPosition();
    const Ogre::Vector3 body = wagon->getNode()->_getDerivedPosition();
    EXPECT_LT(Ogre::Vector2(seat.x - body.x, seat.y - body.y).length(), 300.0f) << seat << " over " << body;
    EXPECT_GT(seat.z, body.z);
    EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.8f), 4) << "the ride's view is nearly one colour; see " << screenshot();
    EXPECT_TRUE(tq::GamePlayer::overlayShown("Minigame31"));
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(shown(n < 10 ? "05_04_az_Rubilnik_0" + std::to_string(n) : "05_04_az_Rubilnik_" + std::to_string(n)));

    // Clicked one by one where the player sees them, as the wagon rolls on.
    ASSERT_NO_FATAL_FAILURE(play("levers 05_04_az_Rubilnik_ 15 budget=1200\n"));
    const Ogre::Vector3 later = gApp.mCamera->getDerivedPosition();
    EXPECT_GT(later.x, seat.x) << "the view did not ride on";
    for (int n = 1; n <= 15; ++n)
    {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        CObject* lever = gApp.findObject("05_04_Rubilnik_" + number);
        ASSERT_TRUE(lever && lever->mEntity);
        EXPECT_EQ(lever->mEntity->getSubEntity(1)->getMaterialName(), "05_Rubilnik/05_Rubilnik3") << number;
    }

    // When the ride's time is up the game wins, the frame shows it, and
    // play goes back to the room with the game's end saved.
    ASSERT_TRUE(player.waitUntil([&] { return Log::captured().find("YOU WIN !!!") != std::string::npos; }, 2400,
                                 "the ride's win")) << player.error();
    ASSERT_TRUE(player.waitUntil([&] { return gameInterface()->playMode == 1 && player.settled(); }, 2400,
                                 "play back in the room")) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("5_25_variable_game_end"), 1);
    EXPECT_EQ(player.logFault(), "");
}

TEST_F(PlayedMiniGamesFive, TheSafesSquareIsWonByDraggingTheMissingSymbolsOntoItsCells)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(5));
    player.forbidden = kForbidden;
    player.tolerated = kElsewhere;
    player.logFault();
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1010));

    // The board in front of the view: the palette, the clues on the grid.
    ASSERT_TRUE(player.waitUntil([&] { return gameInterface()->playMode == 2 && player.settled(); }, 900,
                                 "the square to start")) << player.error();
    player.frames(30);
    EXPECT_TRUE(shown("05_06_game_fon"));
    int clues = 0;
    for (int j = 0; j < 17; ++j)
        clues += tq::GamePlayer::var("5_10_variable_" + std::to_string(j)) >= 100;
    EXPECT_GT(clues, 0);
    EXPECT_LT(clues, 16);
    EXPECT_GE(coloursIn(0.1f, 0.1f, 0.9f, 0.8f), 4) << "the square is nearly one colour; see " << screenshot();

    ASSERT_NO_FATAL_FAILURE(play("square 05_06_game_box_ 05_06_game_box_empty_ 5_10_variable_\n"));
    // Every cell holds a box: the clues and the ones the player laid.
    int boxesShown = 0;
    for (int j = 0; j < 17; ++j)
        boxesShown += shown("05_06_game_boxm_" + std::string(j < 10 ? "0" : "") + std::to_string(j));
    EXPECT_EQ(boxesShown, 16);

    ASSERT_TRUE(player.waitUntil([&] { return Log::captured().find("YOU WIN !!!") != std::string::npos; }, 600,
                                 "the square's win")) << player.error();
    ASSERT_TRUE(player.waitUntil([&] { return gameInterface()->playMode == 1 && player.settled(); }, 2400,
                                 "play back in the room")) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("5_10_variable_game_end"), 1);
    EXPECT_EQ(player.logFault(), "");
}
} // namespace
