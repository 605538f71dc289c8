// Location 1's framed mini-games on their own (its walkthrough wins them too
// on the way), each started in the loaded location as its plan starts it and
// solved by the automated player through the input layer on the real game under Xvfb: the generator's gear
// board, whose six loose gears are dragged from the tray onto the pins of
// the chain between the driving gear and the generator's; the remote
// control's nodes and lines, whose ladders show each box crossing its two
// lines or letting them pass straight, as the game holds it, and each line
// from its connector to the ladder; and the combination lock, whose
// switches are raised slot by slot as its lamps tell, its count bar as
// high as the checks made.
// The player's screen is looked at while the game runs, and the game's own
// win is what ends it.
// ctest: timeout 600
#include "PlayedMiniGameFixture.h"
#include "ScreenCheck.h"

#include <OgreOverlayManager.h>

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

TEST_F(PlayedMiniGamesOne, TheRemotesLaddersReadAsTheGameHoldsThemAndTheLockOpensWhenTheLampsLeadEverySwitchToItsSlot)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(1));
    ASSERT_NO_FATAL_FAILURE(startMiniGame(1001));
    player.frames(150); // the room's picture fades out behind the board
    keepShot("01_remote_ladders");
    // A box lies over the two lines it joins (its sides at -0.44 and 0.44
    // of its width): crossing, the lines meet in its middle and leave its
    // sides at its height's middle; straight, they run down its sides.
    const int rows[6][2] = {{6, 10}, {12, 15}, {17, 21}, {39, 43}, {45, 48}, {50, 54}};
    const float bright = 80.0f; // the board shows 53, a line about 190
    for (const auto& row : rows)
        for (int k = row[0]; k <= row[1]; ++k)
        {
            CObject* box = gApp.findObject(numbered("01_01_game_box_", k));
            ASSERT_TRUE(box && box->getNode());
            const Ogre::Matrix4 at = box->getNode()->_getFullTransform();
            const float middle = brightnessAround(at * Ogre::Vector3(0, 0, 0), 0.002f);
            const float sides = std::min(brightnessAround(at * Ogre::Vector3(-0.44f, 0, 0), 0.002f),
                                         brightnessAround(at * Ogre::Vector3(0.44f, 0, 0), 0.002f));
            const char* read = middle > bright && sides < bright ? "crossing" : middle < bright && sides > bright ? "straight" : "unreadable";
            EXPECT_STREQ(read, tq::GamePlayer::var("1_1_variable_" + std::to_string(k)) ? "crossing" : "straight")
                << "box " << k << " (middle " << middle << ", sides " << sides << "); see " << screenshot();
        }
    // The middle rows join no line at the ends (positions 0 and 9, 1.32
    // widths of a box beside the rows' first and last boxes): the board's
    // rails run straight past them there.
    for (const auto& [k, beside] : {std::make_pair(12, -1.3225f), std::make_pair(15, 1.3225f),
                                    std::make_pair(45, -1.3225f), std::make_pair(48, 1.3225f)})
    {
        const Ogre::Matrix4 at = gApp.findObject(numbered("01_01_game_box_", k))->getNode()->_getFullTransform();
        EXPECT_GT(brightnessAround(at * Ogre::Vector3(beside, 0, 0), 0.002f), bright)
            << "no line passes the row of box " << k << " at its end; see " << screenshot();
    }
    ASSERT_NO_FATAL_FAILURE(play("ladder 01_01_game_up_node_ 01_01_game_down_node_ 1_1_variable_\n"));
    ASSERT_NO_FATAL_FAILURE(expectWonAndBackInTheRoom("1_1_variable_game_end"));

    ASSERT_NO_FATAL_FAILURE(startMiniGame(1033));
    player.frames(30);
    EXPECT_TRUE(shown("01_01_game_tumbler_00"));
    expectPictureShown("the lock");
    // A fresh lock stands at the bottom slots, which are never right.
    for (int i = 0; i < 4; ++i)
        ASSERT_EQ(tq::GamePlayer::var("1_33_variable_" + std::to_string(4 + i)), 0) << "switch " << i;

    ASSERT_NO_FATAL_FAILURE(play("lock 01_01_game_tumbler_ 4 01_01_game_button 01_01_game_lamp_light_ "
                                 "01_01_game_lamp\n"));
    // The count bar's height read off the screen, along its track from its
    // foot: red as far as it stands, the dark track beyond.  The win's
    // sparks may fly over the bar here and there: the farthest red is its
    // end.
    float shownHeight = 0.0f;
    {
        player.frames(2);
        Ogre::SceneNode* bar = gApp.findObject("01_01_game_lamp")->getNode();
        for (float h = 0.5f; h < 48.0f; h += 0.5f)
        {
            const Ogre::Vector2 at = onScreen(bar->_getDerivedPosition() + bar->_getDerivedOrientation() * vec3(0, h, 0));
            const Ogre::Vector3 c = meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f) / 255.0f;
            if (c.x > 0.6f && c.y < 0.5f)
                shownHeight = h;
        }
    }
    keepShot("01_lock_counted");
    {
        // The caption "Checks" names the count bar: it stands just over the
        // bar's track (its full length from the foot), within its length,
        // not over the switches in the board's middle.
        Ogre::SceneNode* bar = gApp.findObject("01_01_game_lamp")->getNode();
        const Ogre::Vector2 foot = onScreen(bar->_getDerivedPosition()),
                            end = onScreen(bar->_getDerivedPosition() + bar->_getDerivedOrientation() * vec3(0, 44, 0));
        const tq::ScreenCheck::Rect caption = tq::ScreenCheck::textRect(
            Ogre::OverlayManager::getSingleton().getOverlayElement("Minigame33TextContainer"));
        const float middle = 0.5f * (caption.left + caption.right), trackTop = std::min(foot.y, end.y);
        EXPECT_GT(middle, std::min(foot.x, end.x)) << "see " << screenshot();
        EXPECT_LT(middle, std::max(foot.x, end.x)) << "see " << screenshot();
        EXPECT_LT(caption.bottom, trackTop + 0.005f) << "see " << screenshot();
        EXPECT_GT(caption.bottom, trackTop - 0.05f) << "the caption stands far over the bar; see " << screenshot();
    }
    ASSERT_NO_FATAL_FAILURE(expectWonAndBackInTheRoom("1_33_variable_game_end"));
    // The lock saved as it closed: each switch in its right slot, found
    // before a wrong fourth check would have dropped them all.
    for (int i = 0; i < 4; ++i)
        EXPECT_EQ(tq::GamePlayer::var("1_33_variable_" + std::to_string(4 + i)),
                  tq::GamePlayer::var("1_33_variable_" + std::to_string(i)))
            << "switch " << i;
    // The bar stood a quarter of its 44 high track a check made (from 0.02
    // to 0.98 of it), the check that opened the lock with them.
    const int checks = tq::GamePlayer::var("1_33_variable_8");
    EXPECT_GE(checks, 1);
    EXPECT_NEAR(shownHeight, 44.0f * (0.02f + 0.24f * static_cast<float>(checks)), 1.5f)
        << "the count bar after " << checks << " checks (TQ_SHOTS keeps the picture as 01_lock_counted)";
}
} // namespace
