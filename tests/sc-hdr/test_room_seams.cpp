// The cut scenes' codes to the props and effects of their rooms, on the
// headless engine with both sides real: the scene's script, and the
// receivers as the room tables make them (their scripts, records and
// animation layers, loaded from the generated scene files).  Each case
// plays the scene as the game interface starts it and looks at what the
// receiver then shows: the animation it plays and the state it keeps for a
// reloaded room, or whether its effect runs.  The props stand side by side
// where a case has several: every prop of the rig's mesh shares one
// skeleton, and each must still show its own motion.
#include "07/07_tolvane_flash.h"
#include "ActorSceneFixture.h"
#include "GeneratedNodes.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include <gtest/gtest.h>

namespace
{
using tq::Calls;
using tq::note;
using tq::notes;

const int kClear = 1100; ///< the scenes' clearing code, as the loader sends it
/// The camera mover's code for camera 9 of room 9, where the player stood.
const int kPlayersPlace = (9 + 50) * 100 + 9;

class RoomSeam : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    RoomSeam()
        : ActorSceneFixture({"00_game_interface", "01_cam_move", "00_movies", "00_sfx_env", "02_dialogs",
                             "01_01_scene_ds"})
    {
    }

    /// The receivers of the generated scene file, then the sender's scene.
    void load(const std::string& sceneFile, std::initializer_list<std::string> receivers, const std::string& sender)
    {
        ASSERT_TRUE(tq::loadGeneratedNodes(dir, sceneFile, receivers, {"00_anim_cam.skeleton", "00_rig_box.skeleton"}));
        engine->frames(3, 0.1f);
        room = scene(sender);
    }
    static void standAtThePlayersPlace()
    {
        CVirtualScript::setVarI("cur_room", 9);
        CVirtualScript::setVarI("cur_cam", 9);
    }
    /// A code to the scene from the game interface, as its cut-scene task sends it.
    void send(int code)
    {
        engine->notify(room, code, gApp.findObject("00_game_interface"));
        engine->frames(3, 0.1f);
    }
    void play(float seconds) { engine->frames(static_cast<int>(seconds * 10.0f + 0.5f), 0.1f); }

    static std::string playing(const std::string& name) { return tq::playingMotion(name); }
    static vec3 rig(const std::string& name) { return tq::rigPosition(name); }
    /// The record the animator keeps for a reloaded room.
    static int record(const std::string& name) { return CVirtualScript::getVarI(name + "@cur_anim"); }
    /// Whether a particle effect's object keeps its emission on.
    static int emitting(const std::string& name) { return CVirtualScript::getVarI(name + "@play"); }

    tq::TempDir dir;
    CObject* room = nullptr;
};

TEST_F(RoomSeam, TheVillainsBreakInSwingsTheKitchenDoor)
{
    load("02_az.scene", {"02_02_az_door2_anim"}, "02_02_scene");
    ASSERT_EQ(playing("02_02_az_door2_anim"), "shut");
    send(100);
    EXPECT_EQ(playing("02_02_az_door2_anim"), "open");
    EXPECT_EQ(record("02_02_az_door2_anim"), 2);
    play(3.0f);
    EXPECT_EQ(playing("02_02_az_door2_anim"), "shut");
}

TEST_F(RoomSeam, PropsOfTheCutScenesMoveOnTheirCodeAndStayMoved)
{
    struct Case
    {
        const char* file;
        const char* prop;
        const char* scene;
        int code;           ///< the start code of the scene that moves the prop
        const char* motion; ///< the prop's motion, and where it stands at its end
        vec3 moved;
    };
    const Case cases[] = {
        {"03_02_objects_dyn.scene", "03_bordur_damage1", "03_02_scene", 400, "drop", vec3(0, 0, -1)},
        {"03_03_room.scene", "03_panno_drakon", "03_03_scene", 100, "slide_x", vec3(1, 0, 0)},
        {"06_02_objects_dyn.scene", "06_02_kub2", "06_04_scene", 100, "fall", vec3(0, 0, -14)},
        {"06_04_objects_dyn.scene", "06_04_superdver_01", "06_06_scene", 100, "lift", vec3(0, 0, 1.5f)},
    };
    // One engine a case would need a process each; the props stand side by
    // side in one room instead, each moved by its own scene.
    standAtThePlayersPlace();
    for (const Case& c : cases)
        ASSERT_TRUE(tq::loadGeneratedNodes(dir, c.file, {c.prop}, {"00_anim_cam.skeleton", "00_rig_box.skeleton"})) << c.prop;
    engine->frames(3, 0.1f);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.prop);
        ASSERT_EQ(playing(c.prop), "shut");
        room = scene(c.scene);
        send(c.code);
        EXPECT_EQ(playing(c.prop), c.motion);
        play(7.0f); // the longest, the block's fall with the hero, takes 6 s
        EXPECT_EQ(playing(c.prop), std::string(c.motion) + "_held");
        EXPECT_EQ(record(c.prop), 2);
        EXPECT_TRUE(rig(c.prop).positionEquals(c.moved, 1e-3f)) << rig(c.prop);
    }
    // The cut scenes keep their own camera flights: no prop sends the
    // camera back to where the player stood.
    for (const std::string& told : notes("01_cam_move"))
        EXPECT_NE(told, note(kPlayersPlace, nullptr));
}

TEST_F(RoomSeam, TheDartsShotSmokesFallsSpreadsThePuddleAndEndsTheScene)
{
    load("04_05_objects_dyn.scene", {"04_05_drotik_01", "04_05_drotik_01_smoke", "04_05_plastic_luga_spread"},
         "04_05_scene");
    send(101);
    EXPECT_EQ(emitting("04_05_drotik_01_smoke"), 1);
    EXPECT_EQ(playing("04_05_drotik_01"), "shut");
    // The dart is let go after a second and answers the scene when down.
    play(1.2f);
    EXPECT_EQ(playing("04_05_drotik_01"), "drop");
    EXPECT_EQ(playing("04_05_plastic_luga_spread"), "slide_x");
    for (int i = 0; i < 40 && notes("00_game_interface").empty(); ++i)
        engine->frame(0.1f);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
    // Its clearing leaves the dart down, the puddle spread, the smoke gone.
    play(1.0f);
    EXPECT_EQ(playing("04_05_drotik_01"), "drop_held");
    EXPECT_NEAR(rig("04_05_drotik_01").z, -1.0f, 1e-3f);
    EXPECT_EQ(record("04_05_drotik_01"), 3);
    EXPECT_EQ(playing("04_05_plastic_luga_spread"), "slide_x_held");
    EXPECT_NEAR(rig("04_05_plastic_luga_spread").x, 1.0f, 1e-3f);
    EXPECT_EQ(record("04_05_plastic_luga_spread"), 3);
    EXPECT_EQ(emitting("04_05_drotik_01_smoke"), 0);
}

TEST_F(RoomSeam, TheTorchGoesOutWithTheVillainAndBurnsAgainOnTheClearing)
{
    CVirtualScript::setVarI("06_01_fakel_03@play", 1);
    load("06_01_objects_dyn.scene", {"06_01_fakel_03"}, "06_01_scene");
    send(100);
    EXPECT_EQ(emitting("06_01_fakel_03"), 0);
    send(kClear);
    EXPECT_EQ(emitting("06_01_fakel_03"), 1);
}

TEST_F(RoomSeam, TheDebrisFallsSinksInTheLavaAndStandsAgainOnTheClearing)
{
    load("06_minigame_30.scene", {"06_06_oblomki"}, "06_07_scene");
    send(100);
    EXPECT_EQ(playing("06_06_oblomki"), "drop");
    // The lava's part of the scene begins four seconds in.
    play(4.5f);
    EXPECT_EQ(playing("06_06_oblomki"), "sink");
    play(3.0f);
    EXPECT_EQ(playing("06_06_oblomki"), "sunk");
    EXPECT_NEAR(rig("06_06_oblomki").z, -2.0f, 1e-3f);
    EXPECT_EQ(record("06_06_oblomki"), 4);
    send(kClear);
    EXPECT_EQ(playing("06_06_oblomki"), "shut");
    EXPECT_EQ(record("06_06_oblomki"), 0);
}

TEST_F(RoomSeam, TheCasketSwingsFallsAndTheStonesFollow)
{
    load("06_07_objects_dyn.scene", {"06_07_Larec_anim", "06_07_stones"}, "06_09_scene");
    send(100);
    play(3.0f);
    EXPECT_EQ(playing("06_07_Larec_anim"), "swing");
    EXPECT_EQ(record("06_07_Larec_anim"), 1);
    send(400);
    EXPECT_EQ(playing("06_07_Larec_anim"), "drop");
    play(2.0f);
    EXPECT_EQ(playing("06_07_Larec_anim"), "drop_held");
    EXPECT_NEAR(rig("06_07_Larec_anim").z, -1.0f, 1e-3f);
    EXPECT_EQ(record("06_07_Larec_anim"), 3);
    // Stand-in kept: the camera flight's echo starts the stones; the flight
    // itself needs the location's camera rig, which this room does not load.
    engine->notify(room, 10609, gApp.findObject("01_cam_move"));
    play(2.0f);
    EXPECT_EQ(playing("06_07_stones"), "drop_held");
    EXPECT_NEAR(rig("06_07_stones").z, -1.0f, 1e-3f);
    EXPECT_EQ(record("06_07_stones"), 2);
    // The casket's answers (the scene is its sender) start nothing again.
    EXPECT_EQ(playing("06_07_Larec_anim"), "drop_held");
}

TEST_F(RoomSeam, AClearedSwingHangsTheCasketStill)
{
    load("06_07_objects_dyn.scene", {"06_07_Larec_anim"}, "06_09_scene");
    send(100);
    play(1.0f);
    ASSERT_EQ(playing("06_07_Larec_anim"), "swing");
    send(kClear);
    EXPECT_EQ(playing("06_07_Larec_anim"), "shut");
    EXPECT_NEAR(rig("06_07_Larec_anim").x, 0.0f, 1e-3f);
    EXPECT_EQ(record("06_07_Larec_anim"), 0);
}

TEST_F(RoomSeam, TheMachinesGemPulsesOnceShown)
{
    load("07_court_props.scene", {"07_tolvane1_01_bb"}, "07_01_scene");
    CObject* gem = gApp.findObject("07_tolvane1_01_bb");
    auto* flash = tq::HeadlessEngine::scriptOf<sc_07_tolvane_flash>(gem);
    ASSERT_NE(flash, nullptr);
    EXPECT_EQ(flash->material, "07_gem_flash");
    send(100);
    // The machine rises, turns green and shows the gem some 22 s in.
    play(24.0f);
    EXPECT_TRUE(gem->getNode()->getAttachedObject(0)->getVisible());
    EXPECT_GT(gem->mTimers.live, 0);
    const float before = flash->phase;
    play(0.3f);
    EXPECT_NE(flash->phase, before);
}
} // namespace
