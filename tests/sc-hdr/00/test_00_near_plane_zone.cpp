// The near-plane zone with its real peers: the flight into the close-up and
// back by the camera mover, with the in-game interface's handshake (300, 2
// at black, 304, its back button's 1, the answer 1), the loader's black
// moments, the near objects, the dialog player, the lock, the hide
// conditions and the zone's own code.
#include "00/00_near_plane_zone.h"
#include "Character.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"
#include "RealInterface.h"
#include "RealLoader.h"
#include "Scene.h"

#include <OgreResourceGroupManager.h>

#include <cstdio>
#include <vector>

namespace
{
using tq::RealCameraMover;
using tq::Told;

class NearPlaneZone00 : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_movies", "00_hint", "interface", "journal", "00_sfx_env", "drawer", "lid"});
        loader = tq::RealLoader::add(engine);
        RealCameraMover::add(engine, 7);
        prop("02_dialogs", "02_dialogs.sc");
        coin = prop("coin");
        key = prop("key");
        coin->getNode()->setVisible(false);
        key->getNode()->setVisible(false);
    }

    CObject* zone(const std::string& name, const Params& extra = {})
    {
        Params params = {{"cam_in", "3"}, {"cam_out", "1"}, {"open_obj_00_name", "coin"},
                         {"open_obj_01_name", "key"}, {"hint", "50"}};
        params.insert(params.end(), extra.begin(), extra.end());
        return prop(name, "00_near_plane_zone.sc", params);
    }
    static sc_00_near_plane_zone* script(CObject* z) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(z); }

    /// The interface up and play handed over; the zones made before are
    /// created with it.
    void play()
    {
        start();
        notify(555);
        notify(550);
        ticks(12);
        forgetTold();
    }
    /// Frames until the loader's black and the one in which the zone
    /// takes its answer; the flight is still under way.
    void untilBlack()
    {
        for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
            engine.frame(0.05f);
        engine.frame(0.05f);
    }
    /// Frames until the flight has ended and the mover's answer arrived.
    void arrive() { RealCameraMover::finish(engine); }
    /// The player presses the interface's back button.
    void back()
    {
        gi->menuItemOnPress(3, GI::ID_BACK);
        engine.frames(2);
    }

    CObject* loader = nullptr;
    CObject* coin = nullptr;
    CObject* key = nullptr;
};

TEST_F(NearPlaneZone00, FliesInAndOutWithTheInterfaceHandshake)
{
    CObject* z = zone("table_zone", {{"anim_script", "drawer"}, {"anim_script2", "lid"}, {"anim_open_msg", "11"},
                                     {"anim_open_msg2", "12"}, {"anim_open_msg_black", "13"},
                                     {"anim_close_msg", "21"}, {"anim_close_msg2", "22"},
                                     {"anim_close_msg_black", "23"}, {"sound_open", "501"},
                                     {"sound_close", "502"}});
    play();

    watchCursor();
    engine.click(z);
    engine.frame();
    EXPECT_EQ(cursor(), "normal");
    EXPECT_FALSE(visible(z));
    engine.frame();
    EXPECT_TRUE(RealCameraMover::moving()); // 6103: into camera 3
    EXPECT_EQ(var("cur_cam"), 3);
    // The interface took the 300: back button, waiting for the zone's 2.
    EXPECT_EQ(gi->nearPlaneObj, h(z));
    EXPECT_EQ(gi->interfaceActive, 0);
    EXPECT_EQ(told("drawer"), (Told{"11 from table_zone"}));
    EXPECT_EQ(told("lid"), (Told{"12 from table_zone"}));
    EXPECT_EQ(told("00_movies"), (Told{"100", "501", "501"})); // the flight's, then once for each animated object

    // Black: the camera finishes at once, the near objects appear, the
    // interface gets its 2.
    untilBlack();
    EXPECT_EQ(script(z)->state, 1);
    EXPECT_TRUE(visible(coin));
    EXPECT_TRUE(visible(key));
    engine.frames(2);
    EXPECT_EQ(told("drawer"), (Told{"13 from table_zone"}));
    EXPECT_EQ(gi->interfaceActive, 1);

    arrive();
    EXPECT_FALSE(RealCameraMover::moving());
    EXPECT_EQ(script(z)->state, 2);

    // The back button.
    back();
    EXPECT_TRUE(RealCameraMover::moving()); // 6201: out to camera 1
    EXPECT_FALSE(visible(coin));
    EXPECT_FALSE(visible(key));
    engine.frame();
    EXPECT_EQ(var("cur_cam"), 1);
    EXPECT_EQ(told("00_movies"), (Told{"100", "502"}));
    EXPECT_EQ(told("drawer"), (Told{"21 from table_zone"}));
    EXPECT_EQ(told("lid"), (Told{"22 from table_zone"}));

    untilBlack();
    EXPECT_EQ(script(z)->state, 3);

    arrive();
    EXPECT_EQ(told("drawer"), (Told{"23 from table_zone"}));
    EXPECT_EQ(script(z)->state, 0);
    // The zone's answer 1 gives the interface back.
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(gi->nearPlaneObj, 0u);
    // Without hide conditions they count as held: the zone stays hidden.
    EXPECT_FALSE(visible(z));
}

// A close-up clicked while the view still turns: the zone's request waits
// for the turn to end and flies then.  Dropped unanswered, it would leave
// the zone flying for ever and the interface held by it: the game stalls.
TEST_F(NearPlaneZone00, AZoneClickedDuringATurnStillFliesInAndGivesTheInterfaceBack)
{
    CObject* z = zone("table_zone");
    play();
    engine.notify(gApp.findObject("01_cam_move"), 7771, spy("interface"));
    engine.frame();
    ASSERT_TRUE(RealCameraMover::moving());
    engine.click(z);
    engine.frames(2);
    EXPECT_EQ(script(z)->state, 1);
    for (int i = 0; i < 400 && (script(z)->state != 2 || gi->interfaceActive != 1); ++i)
        engine.frame(0.05f);
    EXPECT_EQ(script(z)->state, 2);
    EXPECT_EQ(var("cur_cam"), 3);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(gi->nearPlaneObj, h(z));
    back();
    arrive();
    untilBlack();
    arrive();
    EXPECT_EQ(script(z)->state, 0);
    EXPECT_EQ(gi->nearPlaneObj, 0u);
}

TEST_F(NearPlaneZone00, NearObjectsAppearAtBlackOrOnArrivalUnlessTaken)
{
    struct Case
    {
        const char* name;
        const char* afterZoomIn;
        const char* takenState;  ///< "@..." set on the key, or ""
        bool atBlack;            ///< the coin shows at the black moment
        bool keyShows;
    } cases[] = {
        {"z_black", "0", "", true, true},
        {"z_arrival", "1", "", false, true},
        {"z_picked", "0", "@picked", true, false},
        {"z_clicked", "0", "@clicked", true, false},
        {"z_used", "1", "@used", false, false},
    };
    for (const Case& c : cases)
        zone(c.name, {{"show_obj_after_zoomin", c.afterZoomIn}});
    play();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        CObject* z = gApp.findObject(c.name);
        coin->getNode()->setVisible(false);
        key->getNode()->setVisible(false);
        CVirtualScript::setVarI("key@picked", 0);
        CVirtualScript::setVarI("key@clicked", 0);
        CVirtualScript::setVarI("key@used", 0);
        if (*c.takenState)
            CVirtualScript::setVarI(std::string("key") + c.takenState, 1);

        engine.notify(z, 555); // flies in from any state
        engine.frames(2);
        untilBlack();
        EXPECT_EQ(visible(coin), c.atBlack);
        arrive();
        EXPECT_TRUE(visible(coin));
        EXPECT_EQ(visible(key), c.keyShows);
        back();
        EXPECT_FALSE(visible(coin));
        arrive();
        EXPECT_EQ(script(z)->state, 0);
    }
}

TEST_F(NearPlaneZone00, DialogsBeforeTheFirstFlightAndOnTheFirstArrival)
{
    // Dialogs the player does not have: it answers at once, with a warning.
    CObject* z = zone("z", {{"dlg_id", "7040"}, {"dlg_id_near", "7041"}});
    play();

    engine.click(z);
    engine.frame();
    EXPECT_FALSE(RealCameraMover::moving()); // not before the dialog has answered
    engine.frames(2);
    EXPECT_NE(engine.log().find("there is no dialog 7040"), std::string::npos);
    EXPECT_TRUE(RealCameraMover::moving());
    EXPECT_EQ(engine.log().find("there is no dialog 7041"), std::string::npos);
    untilBlack();
    arrive();
    EXPECT_NE(engine.log().find("there is no dialog 7041"), std::string::npos);
    back();
    arrive();

    // The second visit: no dialog before, none on arrival.
    engine.clearLog();
    engine.click(z);
    engine.frames(2);
    EXPECT_TRUE(RealCameraMover::moving());
    untilBlack();
    arrive();
    EXPECT_EQ(script(z)->state, 2);
    EXPECT_EQ(engine.log().find("there is no dialog"), std::string::npos);
}

TEST_F(NearPlaneZone00, ClicksThatDoNothing)
{
    struct Case
    {
        const char* name;
        Params params;
        const char* var;
        int value;
        bool config;
    } cases[] = {
        {"z_locked", {{"lock_var", "drawer_locked"}}, "drawer_locked", 1, false},
        {"z_loader", {}, "loader_notify", 1, true},
        {"z_camera", {{"cur_cam", "5"}}, "cur_cam", 4, false},
    };
    for (const Case& c : cases)
        zone(c.name, c.params);
    play();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.name);
        if (c.config)
            CVirtualScript::setConfigI(c.var, c.value);
        else
            CVirtualScript::setVarI(c.var, c.value);
        CObject* z = gApp.findObject(c.name);
        engine.click(z);
        engine.frames(2);
        EXPECT_FALSE(RealCameraMover::moving());
        EXPECT_EQ(gi->nearPlaneObj, 0u);
        EXPECT_TRUE(visible(z));
        if (c.config)
            CVirtualScript::setConfigI(c.var, 0);
        else
            CVirtualScript::setVarI(c.var, 0);
    }
}

TEST_F(NearPlaneZone00, ALockedZoneFliesOutWithoutCloseSoundOrCodes)
{
    CObject* z = zone("z", {{"lock_var", "locked"}, {"anim_script", "drawer"}, {"anim_close_msg", "21"},
                            {"sound_close", "502"}});
    play();
    engine.click(z);
    engine.frames(2);
    untilBlack();
    arrive();
    CVirtualScript::setVarI("locked", 1);
    forgetTold();
    back();
    EXPECT_TRUE(RealCameraMover::moving()); // 6201
    engine.frame();
    EXPECT_EQ(var("cur_cam"), 1);
    EXPECT_EQ(told("00_movies"), (Told{"100"})); // the flight's only
    EXPECT_TRUE(told("drawer").empty());
    untilBlack();
    arrive();
    EXPECT_EQ(script(z)->state, 0);
}

TEST_F(NearPlaneZone00, HideConditionsUpToTheFirstGap)
{
    CObject* z = zone("z", {{"cond_00_param", "box_open"}, {"cond_02_param", "never_read"}});
    play();
    sc_00_near_plane_zone* script = tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(z);
    ASSERT_NE(script, nullptr);
    EXPECT_EQ(script->cond_count, 1);

    // Not held: the zone comes back after the flight; 1000 does not hide it.
    engine.notify(z, 555);
    engine.frames(2);
    untilBlack();
    arrive();
    back();
    arrive();
    EXPECT_EQ(script->state, 0);
    EXPECT_TRUE(visible(z));
    engine.notify(z, 1000);
    engine.frames(2);
    EXPECT_TRUE(visible(z));

    // Held (a missing "_value" means 1): 1000 hides it.
    CVirtualScript::setVarI("box_open", 1);
    engine.notify(z, 1000);
    engine.frames(2);
    EXPECT_FALSE(visible(z));
}

TEST_F(NearPlaneZone00, MoreThanSixteenConditionsAreCutAndLogged)
{
    Params params;
    for (int i = 0; i < 18; ++i)
        params.push_back({"cond_" + std::string(i < 10 ? "0" : "") + std::to_string(i) + "_param", "v"});
    CObject* z = zone("z", params);
    play();
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(z)->cond_count, 16);
    EXPECT_NE(engine.log().find("more than 16 hide conditions"), std::string::npos);
}

TEST_F(NearPlaneZone00, ItsOwnCodeStartsAFlightLikeAClick)
{
    CObject* z = zone("z", {{"in_msg", "4321"}, {"cond_00_param", "done"}});
    play();
    engine.notify(z, 4321);
    engine.frames(2);
    EXPECT_TRUE(RealCameraMover::moving());
    EXPECT_EQ(gi->nearPlaneObj, h(z));
    untilBlack();
    arrive();
    EXPECT_EQ(script(z)->state, 2);
    EXPECT_TRUE(visible(coin));
    back();
    arrive();
    // Back, and the zone with it since "done" is not 1.
    EXPECT_EQ(script(z)->state, 0);
    EXPECT_TRUE(visible(z));
}

TEST_F(NearPlaneZone00, FocusOnlyFromItsCamera)
{
    CObject* z = zone("z", {{"cur_cam", "2"}});
    play();
    CVirtualScript::setVarI("az_sparkle", 1);
    struct Case
    {
        int camera;
        const char* focus;
        Told hint;
    } cases[] = {{1, "", {}}, {2, "hotspot", {"50 from z"}}};
    for (const Case& c : cases)
    {
        CVirtualScript::setVarI("cur_cam", c.camera);
        watchCursor();
        hover(z);
        EXPECT_EQ(cursor(), c.focus);
        EXPECT_EQ(told("00_hint"), c.hint);
        hover(nullptr);
        told("00_hint");
    }
}

// A mini-game that hands the view back at a close-up camera no zone flew
// into (location 3's chest in the hall, room 4, camera 5; location 1's
// hangar gate after the lock's game, camera 8) leaves the player in a
// close-up that the interface names after the game: its back button flies
// out through that close-up's zone and the interface is given back.  The
// hot spots are the location's as the build generates them, and all the
// peers are real: the interface and its menu box, the starter, the fader,
// the camera mover, the loader; the game itself only listens.
class CloseUpAfterGame : public tq::GInterfaceFixture
{
protected:
    struct Place
    {
        int location;
        const char* scene;     ///< the generated scene of the location's hot spots
        const char* zone;      ///< the close-up the interface names
        int game;              ///< the starter's code of the game
        const char* gameObject;
        int room, cam, camOut; ///< where the game ends, where back leads
    };

    /// The location's hot spots and the real peers, the interface up.
    void enter(const Place& p)
    {
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_ball.mesh", "00_plate.mesh", p.scene}).empty());
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("media"), "FileSystem", "General");
        spies({"00_movies", "00_hint", "journal", "00_sfx_env", "02_dialogs", p.gameObject});
        loader = tq::RealLoader::add(engine);
        RealCameraMover::add(engine, p.location);
        char camera[32];
        std::snprintf(camera, sizeof(camera), "%02d_%02d_Camera%02d", p.location, p.room, p.cam);
        if (!gApp.findObject(camera))
            engine.addObject(camera);
        material("interf/faderRtt");
        prop("00_fader", "00_fader.sc");
        prop("00_minigame_starter", "00_minigame_starter.sc");
        gApp.mAppState.mOptions["CurSave"].value = "-1";
        tq::RealInterface::add(engine, 100);
        Scene::loadSceneFile(p.scene, "General", true);
        start();
        // The location's plan gives way to the test's own thread; its zone
        // is shown, as the plan shows it before the game.
        gi->threads.clear();
        CVirtualScript::setVisible(h(gApp.findObject(p.zone)), true);
    }

    /// The game played at its place, skipped, and the close-up left by the
    /// back button.
    void playAndLeave(const Place& p)
    {
        ASSERT_NO_FATAL_FAILURE(enter(p));
        CObject* zone = gApp.findObject(p.zone);
        ASSERT_NE(zone, nullptr);
        ASSERT_NE(dynamic_cast<sc_00_near_plane_zone*>(zone->getScript()), nullptr) << p.zone << " is no close-up zone";
        gi->threadAdd();
        gi->taskAddMiniGame("00_minigame_starter", p.game);
        gi->taskAddSetParam("after_game", 1);
        CVirtualScript::setVarI("cur_room", p.room);
        CVirtualScript::setVarI("cur_cam", 1);
        notify(555);
        notify(550);
        ticks(40);
        EXPECT_EQ(gi->playMode, 2);
        EXPECT_EQ(told(p.gameObject), (Told{"1200"}));

        // The player skips the game and says yes.
        gi->menuItemOnPress(3, GI::ID_SKIP);
        tq::RealInterface::settle(engine);
        tq::RealInterface::answer(engine, true);
        ticks(40);
        EXPECT_EQ(var("after_game"), 1);
        EXPECT_EQ(var("cur_room"), p.room);
        EXPECT_EQ(var("cur_cam"), p.cam);
        EXPECT_EQ(gi->nearPlaneObj, h(zone));
        EXPECT_EQ(gi->interfaceActive, 1);
        EXPECT_EQ(gi->menus[3].items[GI::ID_BACK].showState, 2); // shown

        // Back: out to the camera the zone works from, the interface free
        // again.
        gi->menuItemOnPress(3, GI::ID_BACK);
        engine.frames(2);
        EXPECT_TRUE(RealCameraMover::moving());
        RealCameraMover::finish(engine);
        EXPECT_FALSE(RealCameraMover::moving());
        EXPECT_EQ(var("cur_cam"), p.camOut);
        EXPECT_EQ(gi->nearPlaneObj, 0u);
        EXPECT_EQ(gi->interfaceActive, 1);
        // The close-up's zone is there to fly in again.
        EXPECT_TRUE(visible(zone));
    }

    tq::TempDir dir;
    CObject* loader = nullptr;
};

TEST_F(CloseUpAfterGame, TheBackButtonFliesOutOfTheCloseUpTheGameEndedIn)
{
    playAndLeave({3, "03_az.scene", "03_04_az_hall_sunduk", 1005, "03_minigame_05", 4, 5, 1});
}

TEST_F(CloseUpAfterGame, TheBackButtonFliesOutOfTheHangarGateAfterTheLocksGame)
{
    playAndLeave({1, "01_az.scene", "01_az_angar2", 1033, "01_minigame_33", 1, 8, 3});
}
// Location 3's hall: the close-ups over the chimney breast and the table
// with their real zones, the loose bricks' hot spots and animators, and the
// plan's task that uncovers what a brick hides; the interface, the camera
// mover and the loader are real.
class HallCloseUps : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_ball.mesh", "00_plate.mesh", "00_rig_box.mesh", "00_rig_box.skeleton",
                                                  "00_rig_rest.skeleton", "00_rig_slide_nx.skeleton",
                                                  "00_rig_slide_nx_held.skeleton", "03_shk2_door1.mesh",
                                                  "03_shk2_door2.mesh", "03_az.scene", "03_dyn.scene",
                                                  "03_04_objects_dyn.scene"})
                         .empty());
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("media"), "FileSystem", "General");
        spies({"00_movies", "00_hint", "journal", "interface", "00_sfx_env", "02_dialogs"});
        loader = tq::RealLoader::add(engine);
        RealCameraMover::add(engine, 3);
        for (int cam = 7; cam <= 11; ++cam)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "03_04_Camera%02d", cam);
            engine.addObject(name)->getNode()->setPosition(400.0f, 10.0f * cam, 0.0f);
        }
        for (const char* scene : {"03_az.scene", "03_dyn.scene", "03_04_objects_dyn.scene"})
            Scene::loadSceneFile(scene, "General", true);
        start();
        gi->threads.clear();
        CVirtualScript::setVarI("cur_room", 4);
        CVirtualScript::setVarI("cur_cam", 1);
    }
    /// Play handed over to the player.
    void play()
    {
        notify(555);
        notify(550);
        ticks(40);
        forgetTold();
    }
    static sc_00_near_plane_zone* script(CObject* z) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(z); }

    tq::TempDir dir;
    CObject* loader = nullptr;
};

// A brick opened from inside a close-up, and the player presses back while
// it still slides: the brick does not take the view back into the close-up
// when it comes to rest, so the player is out, with the way back in.
TEST_F(HallCloseUps, ABrickOpenedInACloseUpLeavesThePlayerOutsideAfterBack)
{
    gi->threadAdd();
    gi->taskAddUncover("03_04_az_sekret_kirpic_02", 4, 10, 1, "03_sekret_kirpic_02", "03_04_az_shpric_08");
    play();
    CObject* zone = gApp.findObject("03_04_az_closeup_10_npz");
    CObject* brick = gApp.findObject("03_04_az_sekret_kirpic_02");
    ASSERT_NE(zone, nullptr);
    ASSERT_NE(brick, nullptr);
    CVirtualScript::setVisible(h(zone), true);
    CVirtualScript::setVisible(h(brick), true);

    flyInAndRest(zone);
    ASSERT_EQ(var("cur_cam"), 10);
    ASSERT_EQ(script(zone)->state, 2);
    clickSpot(brick);
    gi->menuItemOnPress(3, GI::ID_BACK);
    ticks(200);
    // The brick came to rest.
    EXPECT_EQ(var("03_sekret_kirpic_02@cur_anim"), 2);

    EXPECT_EQ(var("cur_cam"), 1);
    EXPECT_EQ(script(zone)->state, 0);
    EXPECT_EQ(gi->nearPlaneObj, 0u);
    EXPECT_EQ(gi->interfaceActive, 1);
    // What the brick hid is there, and the close-up can be flown into again.
    EXPECT_TRUE(visible(gApp.findObject("03_04_az_shpric_08")));
    EXPECT_TRUE(visible(zone));
    flyInAndRest(zone);
    EXPECT_EQ(var("cur_cam"), 10);
    backAndRest();
    EXPECT_EQ(var("cur_cam"), 1);
}

// A close-up left before its things are all taken can be flown into again;
// once they are taken its zone is gone.
TEST_F(HallCloseUps, ACloseUpStaysOpenToThePlayerUntilItsThingsAreTaken)
{
    struct Case
    {
        const char* zone;
        int cam;
        std::vector<const char*> things;
    };
    const Case cases[] = {
        {"03_04_az_closeup_06_npz", 6, {"03_04_az_shpric_02", "03_04_az_shpric_06"}},
        {"03_04_az_closeup_07_npz", 7, {"03_04_az_pticka1_09", "03_04_az_shpric_07"}},
        {"03_04_az_closeup_08_npz", 8, {"03_04_az_shpric_03", "03_04_az_shpric_12", "03_04_az_salfetka"}},
        {"03_04_az_closeup_10_npz", 10, {"03_04_az_shpric_08", "03_04_az_shpric_15"}},
        {"03_04_az_closeup_11_npz", 11, {"03_04_az_pticka1_05", "03_04_az_shpric_11"}},
    };
    play();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.zone);
        CObject* zone = gApp.findObject(c.zone);
        ASSERT_NE(zone, nullptr);
        CVirtualScript::setVisible(h(zone), true);
        // Out with the last thing still there: the zone is there again.
        for (size_t taken = 0; taken + 1 < c.things.size(); ++taken)
            CVirtualScript::setVarI(std::string(c.things[taken]) + "@picked", 1);
        flyInAndRest(zone);
        EXPECT_EQ(var("cur_cam"), c.cam);
        backAndRest();
        EXPECT_EQ(var("cur_cam"), 1);
        EXPECT_TRUE(visible(zone));
        flyInAndRest(zone);
        EXPECT_EQ(var("cur_cam"), c.cam);
        CVirtualScript::setVarI(std::string(c.things.back()) + "@picked", 1);
        backAndRest();
        EXPECT_FALSE(visible(zone));
    }
}
} // namespace
