// The in-game interface's menus on the headless engine: the buttons built
// from their table at their places, menus fading and sliding in and out, a
// button acting on the release of the left button over it, the highlight
// under the cursor, scene clicks switched off over a button, the actions
// of the buttons, the turn arrows kept away where the view cannot turn,
// the back button leaving a close-up, and the tutorial's window over the
// bar keeping its clicks from the buttons under it.
#include "00/00_near_plane_zone.h"
#include "00/00_tutorial.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"
#include "RealLoader.h"
#include "RealTutorial.h"

#include "Log.h"
#include "TestSupport.h"

#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>

#include <gtest/gtest.h>

namespace
{
using tq::Told;
using GI = sc_00_ginterface;

class Menus : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_loader", "00_hint", "01_cam_move", "interface", "journal", "00_pauser", "00_minigame_starter",
               "zone", "tutorial"});
    }
    /// Play started and the mouse handed to the player.
    void play()
    {
        start();
        notify(555);
        notify(550);
        ticks(12); // the menus have come in
        forgetTold();
    }
};

TEST_F(Menus, ButtonsAreBuiltAtTheirPlaces)
{
    material("00_ginterface/menuitems/left");
    material("00_ginterface/menuitems/notebook_icon");
    CVirtualScript::setConfigI("skip_button_char_size", 0); // absent: not applied
    start();
    EXPECT_EQ(CVirtualScript::getConfigI("menu_02"), 1);
    EXPECT_EQ(CVirtualScript::getConfigI("menu_03"), 0);
    gi->menuShowAll(0);
    gi->menuShow(2);
    ticks(12);
    const struct
    {
        const char* element;
        float x, y, w, h;
    } cases[] = {
        {"__GameInterface__MenuItem_04", 0, 640, 128, 128},        // the journal
        {"__GameInterfaceFx__MenuItemFx_04", 0, 680, 108, 88},    // its highlight
        {"__GameInterfaceNum__MenuItem_03", 982, 687, 40, 40},     // the hint count
        {"__GameInterfaceRot__MenuItem_00", -10, 256, 64, 256},    // turn left
        {"__GameInterfaceBorder__MenuItem_04", 32, 0, 960, 16},    // the top border
        {"__GameInterfaceInventory__MenuItem_12", 218, 640, 588, 128}, // the bar
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.element);
        Ogre::OverlayElement* e = element(c.element);
        ASSERT_NE(e, nullptr);
        EXPECT_NEAR(e->getWidth(), c.w / 1024.0f, 1e-5f);
        EXPECT_NEAR(e->getHeight(), c.h / 768.0f, 1e-5f);
        EXPECT_NEAR(e->getLeft(), c.x / 1024.0f, 1e-5f);
        EXPECT_NEAR(e->getTop(), c.y / 768.0f, 1e-5f);
    }
    EXPECT_EQ(element("__GameInterface__MenuItem_04")->getMaterialName(), "00_ginterface/menuitems/notebook_icon");
    // The arrow's picture is turned to point left.
    EXPECT_NE(unit("00_ginterface/menuitems/left")->getTextureRotate(), Ogre::Radian(0));

    // Slots and their counters lie along the bar, the slots slid out.
    const GI::__MENU_ITEM& slot3 = gi->menus[3].items[3];
    EXPECT_NEAR(slot3.main.pos0.x, 201.0f / 1024.0f, 1e-6f);
    EXPECT_EQ(slot3.disabled, 1);
    EXPECT_NEAR(slot3.ampY, 0.09765625f, 1e-7f);
    EXPECT_NEAR(gi->menus[3].items[16].main.pos0.x, 213.0f / 1024.0f, 1e-6f);

    // The skip and instruction buttons carry their texts; the instruction's
    // character size has its default.
    EXPECT_NE(element("__GameInterfaceInventory__MenuItemBt_24"), nullptr);
    EXPECT_NE(element("__GameInterfaceInventory__MenuItemBt2_24"), nullptr);
    EXPECT_NE(engine.log().find("Setting text_char_height to __GameInterface __GameInterface__MenuItemBt_06 to 0.05"),
              std::string::npos);
    EXPECT_EQ(engine.log().find("MenuItemBt_24 to"), std::string::npos);
}

TEST_F(Menus, MenusFadeAndSlideInAndOut)
{
    start();
    ticks(1);
    EXPECT_EQ(gi->menus[1].state, 2);
    EXPECT_TRUE(shown("__GameInterfaceRot__MenuItem_00"));
    gi->menuHide(1);
    EXPECT_EQ(CVirtualScript::getConfigI("menu_01"), 0);
    ticks(5); // a quarter second: half way out
    EXPECT_NEAR(gi->menus[1].alpha, 0.5f, 1e-4f);
    const GI::___OVERLAY& left = gi->menus[1].items[0].main;
    EXPECT_NEAR(left.pos.x, 0.5f * left.pos0.x + 0.5f * -left.size0.x, 1e-5f);
    ticks(6);
    EXPECT_EQ(gi->menus[1].state, 0);
    EXPECT_FALSE(shown("__GameInterfaceRot__MenuItem_00"));

    // The inventory bar slides down but stays.
    gi->menuShow(3, 1);
    ticks(1);
    gi->menuHide(3);
    ticks(11);
    EXPECT_TRUE(shown("__GameInterfaceInventory__MenuItem_12"));
    EXPECT_NEAR(gi->menus[3].items[12].main.pos.y, 640.0f / 768.0f + 0.09765625f, 1e-5f);

    // In the first room of location 2 the view cannot turn: no arrows.
    CVirtualScript::setVarI("cur_loc", 2);
    CVirtualScript::setVarI("cur_room", 1);
    gi->menuShow(1);
    ticks(2);
    EXPECT_EQ(gi->menus[1].state, 0);
}

TEST_F(Menus, AButtonActsWhenTheButtonIsLetGoOverIt)
{
    play();
    const float arrowX = 0.02f, arrowY = 0.5f, awayX = 0.5f, awayY = 0.5f;
    struct Case
    {
        const char* label;
        float pressX, pressY, releaseX, releaseY;
        bool acts;
    };
    const Case cases[] = {
        {"press and release on it", arrowX, arrowY, arrowX, arrowY, true},
        {"released elsewhere", arrowX, arrowY, awayX, awayY, false},
        {"pressed elsewhere", awayX, awayY, arrowX, arrowY, true},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        mouse(c.pressX, c.pressY, true);
        EXPECT_TRUE(told("01_cam_move").empty()); // not on the press
        mouse(c.releaseX, c.releaseY, false);
        engine.frames(1);
        EXPECT_EQ(told("01_cam_move"), c.acts ? Told{"7770 from 00_game_interface"} : Told{});
        if (c.acts)
        {
            EXPECT_EQ(gi->interfaceActive, 0); // held until the turn ends
            notify(7770, spy("01_cam_move"));
            EXPECT_EQ(gi->interfaceActive, 1);
        }
        mouse(awayX, awayY, false);
    }
}

TEST_F(Menus, OverAButtonTheSceneTakesNoClicksAndTheHighlightComes)
{
    material("00_ginterface/menuitems/left_fx");
    play();
    watchCursor();
    mouse(0.02f, 0.5f, false);
    EXPECT_EQ(cursor(), "off");
    EXPECT_EQ(gi->hoverMid, 1);
    EXPECT_TRUE(shown("__GameInterfaceRotFx__MenuItemFx_00"));
    ticks(4); // 6 a second: full after a sixth of a second
    EXPECT_EQ(gi->menus[1].items[0].hoverState, 2);
    EXPECT_FLOAT_EQ(unit("00_ginterface/menuitems/left_fx")->getColourBlendMode().colourArg2.r, 1.0f);
    EXPECT_EQ(told("00_hint"), (Told{"2010 from 00_game_interface"}));

    engine.clearLog();
    mouse(0.5f, 0.5f, false);
    EXPECT_EQ(cursor(), "on");
    EXPECT_EQ(gi->menus[1].items[0].hoverState, 3);
    ticks(25); // 1 a second down
    EXPECT_EQ(gi->menus[1].items[0].hoverState, 0);
    EXPECT_FALSE(shown("__GameInterfaceRotFx__MenuItemFx_00"));
    EXPECT_EQ(told("00_hint"), (Told{"100 from 00_game_interface"}));

    // An empty inventory slot neither lights up nor acts.
    gi->menuShow(3, 1);
    ticks(2);
    const GI::___OVERLAY& slot = gi->menus[3].items[0].main;
    mouse(slot.scrPos.x + slot.scrSize.x / 2, slot.scrPos.y + slot.scrSize.y / 2, false);
    EXPECT_EQ(gi->hoverMid, -1);
}

TEST_F(Menus, TheCornerPanelsButtonsTakeTheirClicksWhereTheyLightUp)
{
    // The in-game menu, hint and instruction buttons share the corner
    // panel's rectangle; each is where its own highlight lights up.
    play();
    gi->menuShowAll(0);
    ticks(12);
    struct Case
    {
        const char* label;
        float x, y; // reference pixels
        int lit;    // the button whose highlight comes, -1 none
        Told menu;  // what the release tells the in-game menu
    };
    const Case cases[] = {
        {"on the menu's spot", 976, 752, GI::ID_MENU, {"99 from 00_game_interface"}},
        {"on the hint's spot", 976, 712, GI::ID_HELP, {}},
        {"on the panel's picture left of both", 800, 700, -1, {}},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        gi->activateGinterface();
        forgetTold();
        mouse(c.x / 1024.0f, c.y / 768.0f, false);
        for (int id : {GI::ID_MENU, GI::ID_HELP})
            EXPECT_EQ(gi->menus[0].items[id].hoverState != 0, id == c.lit) << "button 0/" << id;
        // The button, not the panel under it, is the one named (its hover
        // text).
        EXPECT_EQ(gi->hoverId, c.lit == -1 ? GI::ID_RIGHT_PANEL : c.lit);
        mouse(c.x / 1024.0f, c.y / 768.0f, true);
        mouse(c.x / 1024.0f, c.y / 768.0f, false);
        engine.frames(1);
        EXPECT_EQ(told("interface"), c.menu);
        mouse(0.5f, 0.5f, false);
        ticks(25); // the highlights fade
    }
}

TEST_F(Menus, ButtonsActOnlyWhenTheirMomentHasCome)
{
    play();
    CObject* journal = spy("journal");
    CObject* iface = spy("interface");
    struct Case
    {
        const char* label;
        int mid, id, playMode, active;
        int skipLocked;
        const char* ending;
        const char* to;
        Told told;
        Told starter;
        CObject* holder;
    };
    const Case cases[] = {
        {"journal", 0, 4, 1, 1, 0, nullptr, "journal", {"101 from 00_game_interface"}, {}, journal},
        {"journal in a mini-game", 0, 4, 2, 1, 0, nullptr, "journal", {"101 from 00_game_interface"}, {"1400"},
         journal},
        {"journal while a game ends", 0, 4, 1, 1, 0, "minigame_ending", "journal", {}, {}, nullptr},
        {"journal while held", 0, 4, 1, 0, 0, nullptr, "journal", {}, {}, nullptr},
        {"in-game menu", 0, 0, 1, 1, 0, nullptr, "interface", {"99 from 00_game_interface"}, {}, iface},
        {"in-game menu in a dialog", 0, 0, 1, 1, 0, "is_dialog_start", "interface", {}, {}, nullptr},
        {"skip a cut scene", 3, 24, 3, 1, 0, nullptr, "interface", {"92 from 00_game_interface"}, {}, nullptr},
        {"skip a mini-game", 3, 24, 2, 1, 0, nullptr, "interface", {"90 from 00_game_interface"},
         {"1400 from 00_game_interface"}, iface},
        {"skip before it is charged", 3, 24, 2, 1, 1, nullptr, "interface", {}, {}, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        gi->activateGinterface();
        gi->playMode = c.playMode;
        gi->interfaceActive = c.active;
        gi->skipLocked = c.skipLocked;
        CVirtualScript::setConfigI("minigame_ending", 0);
        CVirtualScript::setConfigI("is_dialog_start", 0);
        if (c.ending)
            CVirtualScript::setConfigI(c.ending, 1);
        forgetTold();
        gi->menuItemOnPress(c.mid, c.id);
        engine.frames(2);
        EXPECT_EQ(told(c.to), c.told);
        EXPECT_EQ(told("00_minigame_starter"), c.starter);
        EXPECT_EQ(gi->holdObject, c.holder ? h(c.holder) : static_cast<OBJECT_HANDLE>(-1));
    }
    // The journal and the in-game menu pause and keep the inventory still.
    gi->activateGinterface();
    gi->playMode = 1;
    CVirtualScript::setConfigI("is_dialog_start", 0);
    forgetTold();
    gi->menuItemOnPress(0, 4);
    engine.frames(1);
    EXPECT_EQ(told("00_pauser"), (Told{"1"}));
    EXPECT_EQ(gi->inventoryDisabled, 1);
    EXPECT_EQ(gi->tutorialTasks[8], 1);
}

// The interface with the real tutorial window over its bar: the window
// that points at a find in the first slot has its close button over the
// journal's; a click on the window is the window's alone.
class MenusUnderTheTutorial : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_loader", "00_hint", "01_cam_move", "interface", "journal", "00_pauser", "00_minigame_starter"});
        // Step 9's text, three lines long as the game's.
        gApp.mStrings.load("00139", Ogre::UTFString(std::string(
                                        "Look round: click what catches your eye, or drag an item from the bar onto it.")));
        CVirtualScript::setVarI("tutorial_on", 1);
        tutorial = tq::RealTutorial::add(engine);
        start();
        notify(555);
        notify(550);
        gi->menuShowAll(0);
        ticks(12);
        forgetTold();
    }
    struct Rect
    {
        float left, top, right, bottom;
        bool empty() const { return left >= right || top >= bottom; }
        float midX() const { return (left + right) / 2; }
        float midY() const { return (top + bottom) / 2; }
    };
    static Rect rectOf(const GI::___OVERLAY& o)
    {
        return {o.scrPos.x, o.scrPos.y, o.scrPos.x + o.scrSize.x, o.scrPos.y + o.scrSize.y};
    }
    /// An element of the window on the screen (its items lie relative to
    /// the border).
    static Rect rectOf(const char* name)
    {
        Ogre::OverlayElement* border = element("MainBorder");
        Ogre::OverlayElement* e = element(name);
        const float left = e == border ? e->getLeft() : border->getLeft() + e->getLeft();
        const float top = e == border ? e->getTop() : border->getTop() + e->getTop();
        return {left, top, left + e->getWidth(), top + e->getHeight()};
    }
    static Rect overlap(const Rect& a, const Rect& b)
    {
        return {std::max(a.left, b.left), std::max(a.top, b.top), std::min(a.right, b.right),
                std::min(a.bottom, b.bottom)};
    }
    int windowState() { return tq::RealTutorial::script(tutorial)->menu.state; }

    CObject* tutorial = nullptr;
};

TEST_F(MenusUnderTheTutorial, AClickOnTheWindowIsItsAloneButAPressItCameUnderEndsOnTheScene)
{
    // A crowbar found: it flies into the first slot.  The tutorial's step 9
    // points at a spot that brings the window down over the journal's
    // button.
    gi->invAddTask(104, 0, 1, 0, 0);
    ticks(25);
    const Rect journal = rectOf(gi->menus[0].items[GI::ID_JOURNAL].main);
    CVirtualScript::setConfigI("tutorial_arrow_pos_x", static_cast<int>((journal.midX() + 0.2f) * 100.0f));
    CVirtualScript::setConfigI("tutorial_arrow_pos_y", 100);
    // The window comes in while a press on the scene is held where it
    // comes to rest: that press ends on the scene.
    watchCursor();
    mouse(0.2f, 0.75f, true);
    gi->tutorialButton(9, -1, -1);
    ticks(25);
    ASSERT_EQ(windowState(), 2);
    ASSERT_TRUE(gi->cursorOverTutorial());
    EXPECT_TRUE(mInput->cursorOn());
    mouse(0.2f, 0.75f, false);
    EXPECT_FALSE(mInput->cursorOn());
    ASSERT_EQ(gi->tutorialStateOn, 1);
    const Rect overJournal = overlap(rectOf("MainBorder"), journal);
    ASSERT_FALSE(overJournal.empty()) << "the window leaves the journal's button free";

    // Over the window neither the button nor the scene takes the click.
    watchCursor();
    mouse(0.5f, 0.3f, false);
    EXPECT_TRUE(mInput->cursorOn());
    mouse(overJournal.midX(), overJournal.midY(), false);
    EXPECT_EQ(gi->hoverMid, -1);
    EXPECT_EQ(cursor(), "off");
    clickAt(overJournal.midX(), overJournal.midY());
    EXPECT_EQ(windowState(), 2);
    EXPECT_TRUE(told("journal").empty());
    EXPECT_TRUE(told("00_pauser").empty());

    // The close button: the window goes, the game is not paused.
    const Rect close = rectOf("TutorialSkipButton");
    clickAt(close.midX(), close.midY());
    EXPECT_EQ(windowState(), 3);
    ticks(20);
    EXPECT_EQ(windowState(), 0);
    EXPECT_EQ(gi->tutorialStateOn, 0);
    EXPECT_TRUE(told("journal").empty());
    EXPECT_TRUE(told("00_pauser").empty());
    EXPECT_EQ(gi->inventoryDisabled, 0);

    // With the window gone a click on the journal's button opens it.
    vec3 spot, size;
    GI::menuItemHitArea(gi->menus[0].items[GI::ID_JOURNAL], spot, size);
    mouse(spot.x + size.x / 2, spot.y + size.y / 2, false);
    EXPECT_EQ(gi->hoverMid, 0);
    clickAt(spot.x + size.x / 2, spot.y + size.y / 2);
    engine.frames(1);
    EXPECT_EQ(told("journal"), (Told{"101 from 00_game_interface"}));
}

// The back button with the real close-up zone, camera mover and loader,
// and the real close-up game of the disc drawer (without a fader it cuts
// at once and answers both steps).
class MenusInACloseUp : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_hint", "00_movies", "interface", "journal", "00_pauser", "00_minigame_starter", "tutorial"});
        loader = tq::RealLoader::add(engine);
        tq::RealCameraMover::add(engine, 7);
    }
    void play()
    {
        start();
        notify(555);
        notify(550);
        ticks(12);
        forgetTold();
    }
    /// The player clicks the zone: it tells the interface 300 and flies.
    void flyIn(CObject* zone)
    {
        engine.click(zone);
        engine.frames(2);
    }
    /// Frames until the loader's black, in which the zone answers 2, and
    /// the flight's end.
    void arrive()
    {
        for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
            engine.frame(0.05f);
        engine.frames(2);
        EXPECT_EQ(gi->interfaceActive, 1);
        tq::RealCameraMover::finish(engine);
    }
    int zoneState(CObject* zone) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(zone)->state; }

    CObject* loader = nullptr;
};

TEST_F(MenusInACloseUp, TheBackButtonLeavesTheCloseUp)
{
    // A hide condition that never holds: the zone is there again after.
    CObject* zone = prop("zone", "00_near_plane_zone.sc", {{"cam_in", "3"}, {"cam_out", "1"}, {"cond_00_param", "never"}});
    play();
    flyIn(zone);
    EXPECT_EQ(gi->menus[3].items[GI::ID_BACK].showState, 1);
    EXPECT_EQ(gi->menus[1].state, 3);
    EXPECT_EQ(CVirtualScript::getVarS("near_plane_obj"), "zone");
    EXPECT_EQ(gi->interfaceActive, 0);
    arrive();
    EXPECT_EQ(zoneState(zone), 2);

    gi->menuItemOnPress(3, GI::ID_BACK);
    engine.frames(2);
    EXPECT_EQ(zoneState(zone), 3); // flying out on the interface's 1
    EXPECT_EQ(gi->nearPlaneObj, 0u);
    EXPECT_EQ(CVirtualScript::getVarS("near_plane_obj"), "");
    EXPECT_EQ(gi->menus[1].state, 1);
    EXPECT_EQ(gi->menus[3].items[GI::ID_BACK].showState, 3);
    EXPECT_EQ(gi->interfaceActive, 0);
    tq::RealCameraMover::finish(engine); // the zone's answer 1
    EXPECT_EQ(zoneState(zone), 0);
    EXPECT_EQ(gi->interfaceActive, 1);

    // Leaving the solved disc drawer keeps the arrows away.
    CObject* drawer = prop("02_03_az_room_stol_diski_door_npm", "00_near_plane_mini.sc",
                           {{"cam_in_msg", "5205"}, {"cam_out_msg", "5201"}});
    engine.frames(1);
    engine.click(drawer);
    engine.frames(3);
    EXPECT_EQ(gi->nearPlaneMini, h(drawer));
    EXPECT_EQ(gi->interfaceActive, 1); // the drawer's 2 came
    ticks(12);
    EXPECT_EQ(gi->menus[3].state, 0);
    notify(999); // the drawer's game was solved
    EXPECT_EQ(gi->menus[1].state, 0);
    EXPECT_EQ(gi->menus[3].state, 1);
    EXPECT_EQ(gi->nearPlaneMini, 0u);

    // Leaving another solved close-up game gives the arrows back, and asks
    // for no object of location 2 in a location without it.
    notify(1, drawer);
    CObject* lock = prop("05_01_az_shkaf_door08", "00_near_plane_mini.sc",
                         {{"cam_in_msg", "5605"}, {"cam_out_msg", "5601"}});
    engine.frames(1);
    const size_t logged = engine.log().size();
    engine.click(lock);
    engine.frames(3);
    EXPECT_EQ(gi->nearPlaneMini, h(lock));
    EXPECT_EQ(gi->interfaceActive, 1); // the lock's 2 came
    ticks(12);
    notify(999);
    EXPECT_EQ(gi->menus[1].state, 1);
    EXPECT_EQ(gi->nearPlaneMini, 0u);
    EXPECT_EQ(engine.log().find("Can't find object", logged), std::string::npos) << engine.log().substr(logged);

    // While the camera flies the back button waits.
    engine.frames(3);
    flyIn(zone);
    arrive();
    CVirtualScript::setVarI("is_camera_moving", 1);
    gi->menuBackButtonClick(0);
    engine.frames(2);
    EXPECT_EQ(zoneState(zone), 2);
    EXPECT_EQ(gi->nearPlaneObj, h(zone));
}

// A room exit beside the interface, both real, with the real camera mover:
// the exit takes the player's clicks while the view flies, and the
// interface, with no button under the cursor, leaves them taken until the
// exit gives them back.
using MenusBesideAnExit = MenusInACloseUp;

TEST_F(MenusBesideAnExit, ClicksTheExitTookStayAwayUntilTheViewHasFlown)
{
    CObject* door = prop("04_03_az_exit_to_04", "00_exit.sc", {{"to_room", "3"}, {"to_cam", "2"}});
    play();
    mouse(0.5f, 0.5f, false);
    watchCursor();
    engine.click(door);
    ticks(5);
    ASSERT_TRUE(tq::RealCameraMover::moving());
    EXPECT_EQ(cursor(), "off");
    tq::RealCameraMover::finish(engine);
    EXPECT_EQ(cursor(), "on");

    // A button under the cursor still takes the clicks, and leaving it
    // gives them back.
    mouse(0.02f, 0.5f, false);
    EXPECT_EQ(cursor(), "off");
    mouse(0.5f, 0.5f, false);
    EXPECT_EQ(cursor(), "on");
}
} // namespace

namespace
{
// The skip and instruction buttons write their captions in their own fonts:
// without a font a text area draws nothing.  (Fonts cannot load without a
// render system, so here each text asks for its font by name, and the game's
// data defines them.)
TEST_F(Menus, TheSkipAndInstructionTextsHaveTheirFontsAndCaptions)
{
    gApp.mStrings.load("00113", "Skip");
    gApp.mStrings.load("00129", "Instructions");
    start();
    auto text = [](const GI::___OVERLAY& ov) {
        return static_cast<Ogre::TextAreaOverlayElement*>(element(ov.sPan2));
    };
    const GI::__MENU_ITEM& skip = gi->menus[3].items[GI::ID_SKIP];
    const GI::__MENU_ITEM& instruction = gi->menus[0].items[GI::ID_INSTRUCTION];
    ASSERT_NE(text(skip.text), nullptr);
    EXPECT_EQ(text(skip.text)->getCaption().asUTF8(), "Skip");
    EXPECT_EQ(text(skip.text2)->getCaption().asUTF8(), "Skip");
    EXPECT_EQ(text(instruction.text)->getCaption().asUTF8(), "Instructions");
    EXPECT_EQ(text(instruction.text2)->getCaption().asUTF8(), "Instructions");
    EXPECT_TRUE(text(skip.text2)->isVisible());

    const std::string fontDefs =
        tq::readFile(std::string(TQ_TEST_SOURCE_DIR) + "/../data/game/media/00_ginterface_buttons.fontdef");
    for (const char* font : {"00_skip_button", "00_skip_button2", "00_instruction_button", "00_instruction_button2"})
    {
        SCOPED_TRACE(font);
        EXPECT_NE(engine.log().find("no font [" + std::string(font) + "]"), std::string::npos);
        EXPECT_NE(fontDefs.find("font " + std::string(font) + "\n"), std::string::npos);
    }
}
} // namespace
