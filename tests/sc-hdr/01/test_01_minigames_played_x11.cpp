// Location 1's framed mini-games on their own (its walkthrough wins them too
// on the way), each started in the loaded location as its plan starts it and
// solved by the automated player through the input layer on the real game under Xvfb: the generator's gear
// board, whose six loose gears are dragged from the tray onto the pins of
// the chain between the driving gear and the generator's; and the
// combination lock, whose switches are raised slot by slot as its lamps
// tell.
// The player's screen is looked at while the game runs, and the game's own
// win is what ends it.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"

namespace
{
using PlayedMiniGamesOne = tq::PlayedMiniGame;

TEST_F(PlayedMiniGamesOne, TheGearBoardIsWonByLayingTheLooseGearsOnTheChainsPins)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(1));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1032));
    player.frames(30);
    EXPECT_TRUE(shown("01_01_game_fon"));
    expectPictureShown("the gear board");

    // The chain's pins lead on from the driving gear's, one meshing with the
    // next, to the generator's; the others branch off it and lead nowhere.
    ASSERT_NO_FATAL_FAILURE(play("drag 01_01_gear_01 01_01_pipka_01\n"
                                 "drag 01_01_gear_02 01_01_pipka_02\n"
                                 "drag 01_01_gear_03 01_01_pipka_03\n"
                                 "drag 01_01_gear_04 01_01_pipka_04\n"
                                 "drag 01_01_gear_05 01_01_pipka_05\n"
                                 "drag 01_01_gear_06 01_01_pipka_06\n"));
    // Each gear lies on its pin where the player sees them.
    player.frames(30);
    for (int g = 1; g <= 6; ++g)
    {
        CObject* gear = gApp.findObject(numbered("01_01_gear_", g));
        CObject* pin = gApp.findObject(numbered("01_01_pipka_", g));
        ASSERT_TRUE(gear && pin);
        const Ogre::Vector3 d = gear->getNode()->_getDerivedPosition() - pin->getNode()->_getDerivedPosition();
        EXPECT_LT(Ogre::Vector2(d.x, d.y).length(), 1.0f) << "gear " << g;
    }
    expectWonAndBackInTheRoom("1_32_variable_game_end");
}

TEST_F(PlayedMiniGamesOne, TheLockOpensWhenTheLampsLeadEverySwitchToItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(1));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1033));
    player.frames(30);
    EXPECT_TRUE(shown("01_01_game_tumbler_00"));
    expectPictureShown("the lock");
    // A fresh lock stands at the bottom slots, which are never right.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(tq::GamePlayer::var("1_33_variable_" + std::to_string(4 + i)), 0) << "switch " << i;

    ASSERT_NO_FATAL_FAILURE(play("lock 01_01_game_tumbler_ 4 01_01_game_button 01_01_game_lamp_light_ "
                                 "01_01_game_lamp\n"));
    ASSERT_NO_FATAL_FAILURE(expectWonAndBackInTheRoom("1_33_variable_game_end"));
    // The lock saved as it closed: each switch in its right slot, found
    // before a wrong fourth check would have dropped them all.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tq::GamePlayer::var("1_33_variable_" + std::to_string(4 + i)),
                  tq::GamePlayer::var("1_33_variable_" + std::to_string(i)))
            << "switch " << i;
}
} // namespace
