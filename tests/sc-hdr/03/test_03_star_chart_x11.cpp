// The star chart of location 3's library and the door panel it is the key
// to, on the real game under Xvfb, as the player sees them: the chart's
// close-up shows a bright star on the night sky at each of the five places
// that the game drew and nothing at the other twenty; the panel's buttons
// stand on a plate of their own, not over the room, and a pressed button
// lights up clearly brighter than the dark ones beside it.  Before them, a
// remark of two lines in the bedroom lies on the dialog's strip.  The same
// game start then cuts to each ring camera of the location's rooms, which
// must see the room's walls and not the dark beyond them.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "ScreenCheck.h"
#include "steps/StepKinds.h"

#include "00/00_ginterface.h"
#include "00/00_near_plane_zone_codes.h"

#include <OgreOverlayManager.h>

namespace
{
using tq::numberedName;

class StarChartOnScreen : public tq::LocationRooms
{
protected:
    /// A close-up of the library opened through its zone, as its click does.
    void open(const std::string& zone, const std::string& shown)
    {
        CVirtualScript::sendNotifyByName(zone, NearPlaneCode::kStartGame, 0);
        ASSERT_TRUE(player.waitUntil([&] { return gApp.mPickMask == 2 && entityShown(shown) && player.settled(); },
                                     900, zone + " open", 30))
            << player.error() << "; see " << screenshot();
    }
    void close(const std::string& zone)
    {
        CVirtualScript::sendNotifyByName(zone, NearPlaneCode::kFlyOut, 0);
        ASSERT_TRUE(player.waitUntil([&] { return gApp.mPickMask == 1 && player.settled(); }, 900, zone + " left"))
            << player.error();
    }
};

TEST_F(StarChartOnScreen, ShowsItsFiveStarsOnTheSkyAndThePanelLightsAPressedButton)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(3));
    mLogFrom = Log::captured().size();

    // In the bedroom, a remark of the hero's too long for one line, as a
    // hot spot asks for it: both its lines lie on the dialog's strip.
    CVirtualScript::sendNotifyByName("02_dialogs", 3004, 0);
    player.frames(30);
    keepShot("03_dialog_two_lines");
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        Ogre::OverlayElement* line = overlays.getOverlayElement("Line");
        ASSERT_NE(line->getCaption().asUTF8().find('\n'), std::string::npos) << line->getCaption().asUTF8();
        const tq::ScreenCheck::Rect text = tq::ScreenCheck::textRect(line);
        const tq::ScreenCheck::Rect strip = tq::ScreenCheck::elementRect(overlays.getOverlayElement("DialogBackCont"));
        EXPECT_TRUE(strip.contains(text, 0.0f)) << "the lines " << text.top << " to " << text.bottom
                                                << " of the window's height, the strip " << strip.top << " to "
                                                << strip.bottom << "; see " << screenshot();
    }
    // The pointer on the remark's skip button lights the button's glow, which
    // lies on the button wherever the strip stands: raised, as here while
    // the inventory bar is out, and low while the bar is in.
    auto glowOnTheButton = [&](const std::string& strip) {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        const tq::ScreenCheck::Rect button =
            tq::ScreenCheck::elementRect(overlays.getOverlayElement("DialogSkipButton"));
        player.moveTo((button.left + button.right) / 2, (button.top + button.bottom) / 2);
        player.frames(30);
        Ogre::OverlayElement* fx = overlays.getOverlayElement("DialogSkipButtonFx");
        keepShot("03_dialog_skip_glow_" + strip);
        ASSERT_TRUE(fx->isVisible()) << "the pointer on the skip button of the " << strip
                                     << " strip lights no glow; see " << screenshot();
        const tq::ScreenCheck::Rect glow = tq::ScreenCheck::elementRect(fx);
        EXPECT_TRUE(glow.contains(button, 0.003f) && button.contains(glow, 0.003f))
            << "the glow " << glow.left << "," << glow.top << " to " << glow.right << "," << glow.bottom
            << ", the button of the " << strip << " strip " << button.left << "," << button.top << " to "
            << button.right << "," << button.bottom << "; see " << screenshot();
        player.moveTo(0.5f, 0.4f);
        player.frames(5);
        CVirtualScript::sendNotifyByName("02_dialogs", 10000, 0);
        player.frames(5);
    };
    ASSERT_EQ(CVirtualScript::getConfigI("menu_03"), 1) << "the inventory bar is not out";
    glowOnTheButton("raised");
    tq::GamePlayer::gameInterface()->menuHide(3, 1);
    CVirtualScript::sendNotifyByName("02_dialogs", 3004, 0);
    player.frames(30);
    ASSERT_EQ(CVirtualScript::getConfigI("menu_03"), 0) << "the inventory bar is still out";
    glowOnTheButton("low");
    tq::GamePlayer::gameInterface()->menuShow(3, 1);
    ASSERT_TRUE(cutToCamera(5, 1)) << player.error();

    ASSERT_NO_FATAL_FAILURE(open("03_05_az_teleskop_npm", "03_05_game_chart_sky"));
    keepShot("03_star_chart");
    int stars = 0, firstStar = -1;
    for (int place = 0; place < 25; ++place)
    {
        const bool star = tq::GamePlayer::var("3_17_variable_" + std::to_string(place)) != 0;
        const float seen = brightnessAround(positionOf(numberedName("03_05_game_star_", place)), 0.01f);
        if (star)
        {
            ++stars;
            firstStar = firstStar < 0 ? place : firstStar;
            EXPECT_GT(seen, 170.0f) << "place " << place << " holds a star the player does not see; see "
                                    << screenshot();
        }
        else
            EXPECT_LT(seen, 60.0f) << "place " << place << " shows something on the dark sky; see " << screenshot();
    }
    EXPECT_EQ(stars, 5);
    ASSERT_GE(firstStar, 0);
    ASSERT_NO_FATAL_FAILURE(close("03_05_az_teleskop_npm"));

    // The panel: between its buttons the player sees its plate, not the
    // library's table; a press lights the button of the first star.
    ASSERT_NO_FATAL_FAILURE(open("03_05_az_Door01_npm", "03_05_game_button_00"));
    const Ogre::Vector3 a = positionOf("03_05_game_button_00"), b = positionOf("03_05_game_button_01");
    const Ogre::Vector3 gap = meanColourIn(onScreen((a + b) / 2).x - 0.004f, onScreen(a).y - 0.004f,
                                           onScreen((a + b) / 2).x + 0.004f, onScreen(a).y + 0.004f);
    EXPECT_TRUE(gap.z > gap.x && gap.x < 80.0f) << "between the buttons shows " << gap << "; see " << screenshot();
    const std::string pressed = numberedName("03_05_game_button_", firstStar);
    const std::string dark = numberedName("03_05_game_button_", firstStar == 12 ? 13 : 12);
    const float before = brightnessAround(positionOf(pressed), 0.008f);
    ASSERT_TRUE(player.clickObject(pressed, tq::GamePlayer::kClickBudget)) << player.error();
    player.frames(90); // the button's light comes up
    keepShot("03_door_panel_pressed");
    const float lit = brightnessAround(positionOf(pressed), 0.008f);
    EXPECT_GT(lit, before * 1.5f) << pressed << " lit from " << before << " to " << lit << "; see " << screenshot();
    EXPECT_GT(lit, brightnessAround(positionOf(dark), 0.008f) * 1.5f) << "see " << screenshot();
    EXPECT_EQ(tq::GamePlayer::var("3_17_variable_" + std::to_string(25 + firstStar)), 1);
    ASSERT_NO_FATAL_FAILURE(close("03_05_az_Door01_npm"));

    // Each ring camera of the rooms about the tables (the kerb has one
    // camera only) looks at its room's walls, not past the floor's edge.
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(3, {1, 3, 4, 5, 6}));
    EXPECT_EQ(faults(), "");
}
} // namespace
