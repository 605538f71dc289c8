// Location 5's framed mini-games on their own (its walkthrough wins them too
// on the way), each started in the loaded location as its plan starts it and
// solved by the automated player through the input layer on the real game under Xvfb: the lever ride on
// the wagon, whose view rides past the switchboard while the player pulls
// the fifteen levers' hot zones, and the safe's square of symbols, filled
// by dragging symbols from its palette onto the cells that its clues leave
// empty.  The player's screen is looked at while the game runs, and the
// game's own win is what ends it.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

#include <OgreCamera.h>
#include <OgreSubEntity.h>

namespace
{
using PlayedMiniGamesFive = tq::PlayedMiniGame;

TEST_F(PlayedMiniGamesFive, TheLeverRideIsWonByPullingEveryLeverAsTheWagonPassesIt)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1025));

    // The view sits on the wagon's seat, over the wagon, and sees the
    // switchboard's levers, all still down, with the counter of levers left.
    CObject* wagon = gApp.findObject("05_03_Vagon01");
    ASSERT_NE(wagon, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return gApp.mCameraBoneSource == wagon; }, 300, "the view on the wagon"))
        << player.error();
    player.frames(5);
    const Ogre::Vector3 seat = gApp.mCamera->getDerivedPosition();
    const Ogre::Vector3 body = wagon->getNode()->_getDerivedPosition();
    EXPECT_LT(Ogre::Vector2(seat.x - body.x, seat.y - body.y).length(), 300.0f) << seat << " over " << body;
    EXPECT_GT(seat.z, body.z);
    expectPictureShown("the ride's view");
    EXPECT_TRUE(tq::GamePlayer::overlayShown("Minigame31"));
    for (int n = 1; n <= 15; ++n)
        EXPECT_TRUE(shown(numbered("05_04_az_Rubilnik_", n)));

    // Clicked one by one where the player sees them, as the wagon rolls on.
    ASSERT_NO_FATAL_FAILURE(play("levers 05_04_az_Rubilnik_ 15 budget=1200\n"));
    const Ogre::Vector3 later = gApp.mCamera->getDerivedPosition();
    EXPECT_GT(later.x, seat.x) << "the view did not ride on";
    for (int n = 1; n <= 15; ++n)
    {
        CObject* lever = gApp.findObject(numbered("05_04_Rubilnik_", n));
        ASSERT_TRUE(lever && lever->mEntity);
        EXPECT_EQ(lever->mEntity->getSubEntity(1)->getMaterialName(), "05_Rubilnik/05_Rubilnik3") << n;
    }

    // When the ride's time is up the game wins.
    expectWonAndBackInTheRoom("5_25_variable_game_end");
}

TEST_F(PlayedMiniGamesFive, TheSafesSquareIsWonByDraggingTheMissingSymbolsOntoItsCells)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(5));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1010));

    // The board in front of the view: the palette, the clues on the grid.
    player.frames(30);
    EXPECT_TRUE(shown("05_06_game_fon"));
    int clues = 0;
    for (int j = 0; j < 17; ++j)
        clues += tq::GamePlayer::var("5_10_variable_" + std::to_string(j)) >= 100;
    EXPECT_GT(clues, 0);
    EXPECT_LT(clues, 16);
    expectPictureShown("the square");

    ASSERT_NO_FATAL_FAILURE(play("square 05_06_game_box_ 05_06_game_box_empty_ 5_10_variable_\n"));
    // Every cell holds a box: the clues and the ones the player laid.
    int boxesShown = 0;
    for (int j = 0; j < 17; ++j)
        boxesShown += shown(numbered("05_06_game_boxm_", j));
    EXPECT_EQ(boxesShown, 16);

    expectWonAndBackInTheRoom("5_10_variable_game_end");
}
} // namespace
