// The zone into a puzzle panel with its real peers: the fader's two
// answers each way and its cut by the camera mover, the in-game interface's
// handshake (303, 2 on arrival, its back button's 1, the answer 1) and its
// task that waits for a solved panel (555, 999, the interface's back, 111),
// the pick mask and the forwarded codes.  The panel is a recorder in most
// cases; its solution is the real number-wheel panel's, solved by clicks on
// its real wheels, whose 555 ends the interface's task.
#include "00/00_fader.h"
#include "00/00_near_plane_mini.h"
#include "02/02_minigame_18.h"
#include "MiniGameFixture.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"

#include <OgreBillboardSet.h>

#include <cstdlib>
#include <cstring>
#include <fstream>
#include <set>
#include <sstream>
#include <tuple>

namespace
{
using tq::RealCameraMover;
using tq::Told;

/// The zone's fader and the zone itself, which each fixture below makes,
/// and the way the interface comes up to them.
class NearPlaneZone : public tq::GInterfaceFixture
{
protected:
    /// Frames until the fader has covered the view (phase 1) or uncovered
    /// it again (phase 2), and the one in which its answer arrives.
    void fade(int phase)
    {
        engine.frames(2); // a request on its way reaches the fader
        auto* f = tq::HeadlessEngine::scriptOf<sc_00_fader>(fader);
        for (int i = 0; i < 100 && f->phase < phase; ++i)
            engine.frame(0.05f);
        engine.frames(2);
    }
    /// What the game saved with the player inside the zone's panel: a
    /// Continue opens the zone again.
    void savedInside()
    {
        CVirtualScript::setVarS("near_plane_obj", z->getNodeName());
        CVirtualScript::setVarS("near_plane_mini", z->getNodeName());
        CVirtualScript::setConfigI("load_from_save", 1);
    }
    /// The started interface is handed play; after a Continue, through the
    /// fade of the load.
    void handOver(bool continued)
    {
        notify(555);
        if (continued)
        {
            fade(1);
            fade(2);
        }
        notify(550);
        ticks(12);
    }

    sc_00_near_plane_mini* script() { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_mini>(z); }

    CObject* fader = nullptr;
    CObject* z = nullptr;
};

class NearPlaneMini00 : public NearPlaneZone
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"panel", "interface", "00_loader", "00_hint", "journal", "00_sfx_env", "00_movies"});
        material("interf/faderRtt");
        RealCameraMover::add(engine, 7);
        fader = prop("00_fader", "00_fader.sc");
        z = prop("lock_npm", "00_near_plane_mini.sc",
                 {{"cam_in_msg", "5305"}, {"cam_out_msg", "5101"}, {"minigame_script", "panel"}});
    }
    /// The interface up and play handed over.
    void play()
    {
        start();
        handOver(false);
        forgetTold();
    }

    /// Into the panel by a click, up to the arrival.
    void enter()
    {
        engine.click(z);
        engine.frames(2);
        fade(1);
        fade(2);
        forgetTold();
    }
    void back()
    {
        gi->menuItemOnPress(3, GI::ID_BACK);
        engine.frames(2);
    }
};

TEST_F(NearPlaneMini00, InToThePanelAndBackUnsolved)
{
    play();
    watchCursor();
    engine.click(z);
    engine.frames(2);
    // The interface took the 303 and holds the clicks until the arrival.
    EXPECT_EQ(cursor(), "off");
    EXPECT_EQ(gi->nearPlaneMini, h(z));
    EXPECT_EQ(gi->interfaceActive, 0);
    EXPECT_NE(engine.log().find("\nfly_in\n"), std::string::npos);

    fade(1); // covered: the view cut into the panel, the panel shows itself
    EXPECT_EQ(var("cur_room"), 3);
    EXPECT_EQ(var("cur_cam"), 5);
    EXPECT_EQ(told("panel"), (Told{"1 from lock_npm"}));
    EXPECT_EQ(script()->state, 1);
    fade(2); // the fade is over
    EXPECT_EQ(script()->state, 2);
    EXPECT_EQ(gApp.mPickMask, 2u);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(told("panel"), (Told{"10 from lock_npm"}));
    // The arrival ends the interface's wait, which lets a paused panel go on.
    engine.frames(2);
    EXPECT_EQ(told("panel"), (Told{"1500"}));

    back();
    EXPECT_EQ(script()->state, 3);
    fade(1);
    EXPECT_EQ(var("cur_room"), 1);
    EXPECT_EQ(var("cur_cam"), 1);
    EXPECT_EQ(told("panel"), (Told{"2 from lock_npm"}));
    EXPECT_EQ(told("interface"), (Told{"5000"}));
    EXPECT_EQ(gi->interfaceActive, 0);
    fade(2);
    EXPECT_EQ(script()->state, 0);
    EXPECT_EQ(gApp.mPickMask, 1u);
    EXPECT_EQ(gi->interfaceActive, 1); // the zone's answer 1
    EXPECT_TRUE(visible(z)); // unsolved: still there and clickable

    engine.click(z);
    engine.frames(2);
    EXPECT_EQ(script()->state, 1);
}

TEST_F(NearPlaneMini00, TheInterfacesTaskShowsTheZoneAgain)
{
    // A solved zone is hidden until a task of the interface wants it again.
    start();
    gi->threadAdd();
    gi->taskAddNearPlaneMini("lock_npm", 1, 1, 1);
    script()->finished = 1;
    z->getNode()->setVisible(false);
    notify(555);
    notify(550);
    engine.frames(3);
    EXPECT_TRUE(visible(z));
    EXPECT_EQ(script()->finished, 0);

    // 111 from anyone else changes nothing.
    z->getNode()->setVisible(false);
    engine.notify(z, 111, spy("panel"));
    engine.frames(2);
    EXPECT_FALSE(visible(z));
}

TEST_F(NearPlaneMini00, EntriesWithoutAClickAndClicksThatDoNothing)
{
    play();
    // While an item is dragged a click does nothing.
    CVirtualScript::setConfigI("drag_item", 301);
    engine.click(z);
    engine.frames(2);
    EXPECT_EQ(script()->state, 0);
    CVirtualScript::setConfigI("drag_item", 0);

    // 444 (the interface opening a saved game's panel again) goes in
    // without the interface's 303.
    engine.notify(z, 444);
    engine.frames(2);
    EXPECT_EQ(script()->state, 1);
    EXPECT_EQ(gi->nearPlaneMini, 0u);
    fade(1);
    fade(2);
    EXPECT_EQ(script()->state, 2);
    engine.click(z); // not in state 0
    engine.frames(2);
    EXPECT_EQ(script()->state, 2);

    // Only a code 1 from some script brings the view back.
    engine.notify(z, 1, spy("panel"));
    engine.frames(2);
    EXPECT_EQ(script()->state, 3);

    // 2000 starts it with the interface's 303.
    fade(1);
    fade(2);
    EXPECT_EQ(script()->state, 0);
    engine.notify(z, 2000);
    engine.frames(2);
    EXPECT_EQ(gi->nearPlaneMini, h(z));
    EXPECT_NE(engine.log().find("\n start near plane mini"), std::string::npos);
}

TEST_F(NearPlaneMini00, PauseResumeAndHintRequestsGoToThePanel)
{
    play();
    enter();
    // The arrival ends the interface's wait, which lets a paused panel go
    // on; then the interface's own buttons: the instruction button asks for
    // the panel's hint, the in-game menu pauses it.
    engine.frames(2);
    EXPECT_EQ(told("panel"), (Told{"1500"}));
    gi->menuItemOnPress(0, GI::ID_INSTRUCTION);
    engine.frames(2);
    gi->menuItemOnPress(0, GI::ID_MENU);
    engine.frames(2);
    EXPECT_EQ(told("panel"), (Told{"2010", "1400"}));
}

// The player saves inside the panel and continues from the main menu: the
// interface that comes back shows the panel's instruction button where the
// hint button was, and no hint count, as when the player went in.
class NearPlaneMiniContinued : public NearPlaneMini00, public ::testing::WithParamInterface<bool>
{
};

TEST_P(NearPlaneMiniContinued, TheInstructionButtonStandsWhereTheHintButtonWasAsBeforeTheSave)
{
    const bool continued = GetParam();
    CVirtualScript::setVarI("help_num", 3);
    if (continued)
    {
        savedInside();
        CVirtualScript::setVarI("thread_00_cur__TASK", 1);
    }
    start();
    gi->threadAdd();
    gi->taskAddShowInterface();
    handOver(continued);
    if (!continued)
    {
        enter();
        EXPECT_EQ(CVirtualScript::getVarS("near_plane_obj"), "lock_npm");
        EXPECT_EQ(CVirtualScript::getVarS("near_plane_mini"), "lock_npm");
    }
    ticks(30);
    ASSERT_EQ(script()->state, 2);
    EXPECT_EQ(gi->menus[0].items[GI::ID_INSTRUCTION].showState, 2);
    EXPECT_EQ(gi->menus[0].items[GI::ID_HELP].showState, 0);
    EXPECT_EQ(gi->counters[GI::kHintCounter].wanted, 0);
    forgetTold();
    gi->menuItemOnPress(0, GI::ID_INSTRUCTION);
    engine.frames(2);
    EXPECT_EQ(told("panel"), (Told{"2010"}));
}

INSTANTIATE_TEST_SUITE_P(PlayedOnOrContinued, NearPlaneMiniContinued, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Continued" : "PlayedOn";
                         });

TEST_F(NearPlaneMini00, FocusFromItsCameraWithTheSparkle)
{
    CObject* other = prop("other_npm", "00_near_plane_mini.sc", {{"cur_cam", "3"}});
    play();
    CVirtualScript::setVarI("az_sparkle", 1);
    CVirtualScript::setVarI("cur_cam", 2);
    struct Case
    {
        CObject* zone;
        const char* focus;
        const char* kill;
    } cases[] = {{z, "hotspot", "normal"}, {other, "", ""}};
    for (const Case& c : cases)
    {
        watchCursor();
        hover(c.zone);
        EXPECT_EQ(cursor(), c.focus);
        watchCursor();
        hover(nullptr);
        EXPECT_EQ(cursor(), c.kill);
    }
}

// The number-wheel panel of location 2 behind its real zone: the player
// clicks the zone, rolls the wheels onto the plate's digits, and the panel's
// own 555 flies the view out and ends the interface's task.
class NearPlaneMiniAndPanel : public NearPlaneZone
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"interface", "00_loader", "00_hint", "journal", "00_sfx_env", "00_movies", "02_03_scene"});
        material("interf/faderRtt");
        RealCameraMover::add(engine, 2);
        engine.addObject("Camera");
        fader = prop("00_fader", "00_fader.sc");

        // The panel's board with its three wheels (each a real piece), the
        // plate and the lamp; the plate shows 2 0 5, the wheels stand on
        // 1 9 5.
        CObject* board = engine.addObject("02_minigame_18.scene");
        tq::makeSectionsMesh("wheel.mesh", 1);
        tq::makeSectionsMesh("lamp.mesh", 2);
        for (int i = 0; i < 3; ++i)
        {
            const std::string name = "02_03_game_number_0" + std::to_string(i);
            material(name);
            wheels[i] = engine.addObject(name, "02_03_game_number.sc", board->getNode());
            tq::giveEntity(wheels[i], "wheel.mesh");
        }
        engine.addObject("02_plahka_svet")->getNode()->attachObject(
            gApp.mSceneMgr->createBillboardSet("plate_look"));
        tq::giveEntity(engine.addObject("02_torsher"), "lamp.mesh");
        material("orig_02_plahka_svet/orig_02_plahka_svet");
        for (const char* digits :
             {"orig_02_plahka_svet/02_nomer1", "orig_02_plahka_svet/02_nomer2", "orig_02_plahka_svet/02_nomer3"})
            material(digits);
        material("02_torsher/02_torsher_nl", 2);
        tq::BoardFixture::saveArray(2, 18, {2, 0, 5, 1, 9, 5, 1}, 0);
        panel = engine.addObject("02_03_az_room_stol_diski_door_mg", "02_minigame_18.sc");
        z = prop("02_03_az_room_stol_diski_door_npm", "00_near_plane_mini.sc",
                 {{"cam_in_msg", "5305"}, {"cam_out_msg", "5101"}, {"minigame_script", "02_03_az_room_stol_diski_door_mg"}});
    }

    /// The interface's task waits for the zone's panel; the player clicks
    /// the zone and the view fades in to the panel.  Continued: the player
    /// saved inside the panel, and the interface that comes back from the
    /// main menu opens the zone again.
    void flyInForTheTask(bool continued = false)
    {
        if (continued)
            savedInside();
        start();
        gi->threadAdd();
        gi->taskAddNearPlaneMini("02_03_az_room_stol_diski_door_npm", 3, 5, 1);
        gi->taskAddSetParam("panel_done", 1);
        handOver(continued);
        if (continued)
            return;

        engine.click(z);
        engine.frames(2);
        fade(1);
        fade(2);
    }

    /// The panel is saved as solved and the view flies out on the
    /// interface's back control: the zone hides and the task ends.
    void expectSolvedAndFlownOut()
    {
        // The interface's back press is a message on its way to the zone.
        for (int i = 0; i < 4 && script()->state == 2; ++i)
            engine.frame(0.05f);
        int solved = 0;
        tq::BoardFixture::savedArray(2, 18, 7, &solved);
        EXPECT_EQ(solved, 1);
        // The interface takes the zone's 999 as its back button: out it flies.
        EXPECT_EQ(script()->finished, 1);
        EXPECT_EQ(script()->state, 3);
        fade(1);
        EXPECT_FALSE(visible(z));
        fade(2);
        EXPECT_EQ(script()->state, 0);
        EXPECT_EQ(var("cur_cam"), 1);
        // The zone's 111 ended the interface's task; the zone stays hidden.
        EXPECT_EQ(var("panel_done"), 1);
        EXPECT_EQ(gApp.mPickMask, 1u);
        EXPECT_FALSE(visible(z));
    }

    CObject* panel = nullptr;
    CObject* wheels[3] = {};
};

TEST_F(NearPlaneMiniAndPanel, TheSolvedPanelsOwn555EndsTheInterfacesTask)
{
    flyInForTheTask();
    ASSERT_EQ(script()->state, 2);
    EXPECT_EQ(gApp.mPickMask, 2u);

    // Only the panel's own 555 counts, not one from the interface or nobody.
    engine.notify(z, 555, mObject);
    engine.notify(z, 555);
    engine.frames(2);
    EXPECT_EQ(script()->finished, 0);
    EXPECT_EQ(script()->state, 2);

    // One turn of the first wheel and one of the second bring 2 0 5.
    for (int wheel : {0, 1})
    {
        engine.click(wheels[wheel]);
        engine.frames(2);
    }
    engine.frames(30, 0.1f);
    expectSolvedAndFlownOut();
}

// A new puzzle may draw 0 0 0, where the wheels already stand: the panel is
// solved at its first tick, while the fade into its view is still on, and
// reports it once.  The zone keeps that report until the view is in, rather
// than leaving the player before a panel that turns no more; so it does when
// a Continue opens the close-up again on a panel solved before the save.
class NearPlaneMiniAndPanelRight : public NearPlaneMiniAndPanel, public ::testing::WithParamInterface<bool>
{
};

TEST_P(NearPlaneMiniAndPanelRight, APanelRightAsItIsShownIsTakenOnceTheViewIsIn)
{
    tq::BoardFixture::saveArray(2, 18, {0, 0, 0, 0, 0, 0, 1}, GetParam() ? 1 : 0);
    flyInForTheTask(GetParam());
    expectSolvedAndFlownOut();
}

INSTANTIATE_TEST_SUITE_P(EnteredOrContinued, NearPlaneMiniAndPanelRight, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Continued" : "Entered";
                         });

// The player rolls the last wheel into place and presses Back before it
// stops: the panel reports that it is solved while the view flies out,
// before the cover, or after it when its last tick was already on its way
// as the zone told it to go.  Solved it is: the zone leaves it solved once,
// hides, and the interface's task ends as if the player had waited; so it
// does in a close-up that a Continue opened.
class NearPlaneMiniAndPanelLeft : public NearPlaneMiniAndPanel,
                                  public ::testing::WithParamInterface<std::tuple<bool, bool>>
{
};

TEST_P(NearPlaneMiniAndPanelLeft, ThePanelSolvedAsThePlayerLeavesIsLeftSolved)
{
    const bool continued = std::get<0>(GetParam()), afterTheCover = std::get<1>(GetParam());
    flyInForTheTask(continued);
    for (int i = 0; i < 4 && script()->state != 2; ++i)
        engine.frame(0.05f);
    ASSERT_EQ(script()->state, 2);

    // The first wheel rolled into place; the second, the last, rolls on.
    engine.click(wheels[0]);
    engine.frames(30, 0.1f);
    engine.click(wheels[1]);
    engine.frames(2);
    // Back while it turns: its last 0.3 s are shorter than the fade's cover.
    if (!afterTheCover)
        engine.frames(12, 0.05f);
    gi->menuItemOnPress(3, GI::ID_BACK);
    engine.frames(2);
    EXPECT_EQ(script()->state, 3);
    fade(1);
    if (afterTheCover)
    {
        // The panel went with its wheel still turning.  A report that its
        // last tick sent as the zone told it to go reaches the zone past
        // the cover: sent here as the panel sends it, twice over, for it
        // counts once.
        EXPECT_TRUE(visible(z));
        engine.notify(z, 555, panel);
        engine.notify(z, 555, panel);
        engine.frames(2);
    }
    else
    {
        int solved = 0;
        tq::BoardFixture::savedArray(2, 18, 7, &solved);
        EXPECT_EQ(solved, 1);
    }
    EXPECT_EQ(script()->finished, 1);
    EXPECT_FALSE(visible(z));
    fade(2);
    engine.frames(4);
    // Out once: no second back press flies the view anywhere.
    EXPECT_EQ(script()->state, 0);
    EXPECT_EQ(var("cur_cam"), 1);
    EXPECT_EQ(gApp.mPickMask, 1u);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(var("panel_done"), 1);
    EXPECT_FALSE(visible(z));
}

INSTANTIATE_TEST_SUITE_P(EnteredOrContinued, NearPlaneMiniAndPanelLeft,
                         ::testing::Combine(::testing::Bool(), ::testing::Bool()),
                         [](const ::testing::TestParamInfo<std::tuple<bool, bool>>& info) {
                             return std::string(std::get<0>(info.param) ? "Continued" : "Entered") +
                                    (std::get<1>(info.param) ? "ReportPastTheCover" : "ReportBeforeTheCover");
                         });

TEST(NearPlaneMiniInTheRooms, EveryPanelCutsThroughTheFaderToACameraOfItsOwnRoom)
{
    // The fader passes on only its cut codes (5000 + 100 * room + camera);
    // any other code leaves the panel and the interface waiting for ever.
    // Every panel of the generated locations cuts in to and back from
    // cameras of the room that its name begins with.
    int panels = 0;
    for (int location = 1; location <= 7; ++location)
    {
        char file[64];
        std::snprintf(file, sizeof(file), "/../data/rooms/%02d.txt", location);
        std::ifstream in(std::string(TQ_TEST_SOURCE_DIR) + file);
        std::set<std::string> names;
        std::vector<std::pair<std::string, std::string>> panelLines;
        std::string line;
        while (std::getline(in, line))
        {
            std::istringstream words(line);
            std::string name, script;
            words >> name >> script;
            names.insert(name);
            if (script == "00_near_plane_mini")
                panelLines.emplace_back(name, line);
        }
        for (const auto& panel : panelLines)
        {
            ++panels;
            const std::string& name = panel.first;
            const int room = std::atoi(name.substr(3, 2).c_str());
            for (const char* key : {"cam_in_msg=", "cam_out_msg="})
            {
                const size_t at = panel.second.find(key);
                ASSERT_NE(at, std::string::npos) << name << " has no " << key;
                const int code = std::atoi(panel.second.c_str() + at + std::strlen(key));
                EXPECT_EQ((code - 5000) / 100, room) << name << " " << key << code;
                char camera[32];
                std::snprintf(camera, sizeof(camera), "%s_Camera%02d", name.substr(0, 5).c_str(), code % 100);
                EXPECT_TRUE(code > 5000 && code < 6000 && names.count(camera)) << name << " " << key << code;
            }
        }
    }
    EXPECT_GT(panels, 0);
}
} // namespace
