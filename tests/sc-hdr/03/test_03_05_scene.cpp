// The tying of the butler on the headless engine: the state is set and
// "03_04_scene" (a spy here) asked to apply it; its echo starts the lying
// loop and the camera animation, whose echo answers; the clearing.  Then
// the tying with the real "03_04_scene", which ties him as the state says
// and echoes the scene on.
#include "03/03_04_scene.h"
#include "03/03_05_scene.h"
#include "ActorSceneFixture.h"

#include <gtest/gtest.h>

namespace
{
using tq::note;
using tq::notes;
using Calls = std::vector<std::string>;

class TyingScene : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    TyingScene() : ActorSceneFixture({"01_cam_move", "00_game_interface", "03_04_scene"})
    {
        butler = actor("10_butler", {{"lie_02", 1.0f}, {"lie_03", 1.0f}});
        room = scene("03_05_scene");
    }

    void send(int code)
    {
        engine->notify(room, code);
        engine->frames(2);
    }

    CAnimatableObject* butler = nullptr;
    CObject* room = nullptr;
};

TEST_F(TyingScene, StateThenEchoThenCameraThenAnswer)
{
    send(100);
    EXPECT_EQ(CVirtualScript::getVarI("10_butler@state"), 3);
    EXPECT_EQ(notes("03_04_scene"), Calls{note(101, room)});
    EXPECT_TRUE(points(butler).empty());

    send(101);
    EXPECT_EQ(points(butler), Calls{"lie_03/-1"});
    EXPECT_TRUE(butler->isRunning());
    EXPECT_EQ(notes("01_cam_move"), Calls{note(10304, room)});
    EXPECT_TRUE(notes("00_game_interface").empty());

    send(10304);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(200, room)});
}

TEST_F(TyingScene, ClearingLeavesHimLyingTiedAndCutsBack)
{
    send(100);
    send(101);
    send(1100);
    EXPECT_EQ(points(butler), Calls{"lie_02/-1"});
    EXPECT_TRUE(butler->isRunning());
    EXPECT_EQ(notes("01_cam_move").back(), note(5402, nullptr));
    EXPECT_TRUE(notes("00_game_interface").empty());
}

/// The butler lying after his fall, kept by the real "03_04_scene".
class TyingWithTheKeeper : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    TyingWithTheKeeper() : ActorSceneFixture({"01_cam_move", "00_movies", "00_sfx_env", "00_game_interface"})
    {
        CVirtualScript::setVarI("10_butler@state", 2);
        actor("01_hero_dress", {{"gun", 1.0f}});
        butler = actor("10_butler", {{"lie_01", 1.0f}, {"lie_02", 1.0f}, {"lie_03", 1.0f}});
        for (const char* name : {"10_butler_shpric", "10_butler_shpric2", "03_verevka_butler_01",
                                 "03_verevka_butler_02", "03_04_gun01"})
            prop(name);
        keeper = scene("03_04_scene");
        room = scene("03_05_scene");
        engine->frames(2);
    }

    CAnimatableObject* butler = nullptr;
    CObject* keeper = nullptr;
    CObject* room = nullptr;
};

TEST_F(TyingWithTheKeeper, TheKeeperTiesHimAndEchoesTheSceneOnToItsAnswer)
{
    ASSERT_EQ(points(butler), Calls{"lie_01/-1"});
    for (const char* name : {"10_butler_shpric2", "03_verevka_butler_01", "03_verevka_butler_02"})
        EXPECT_FALSE(shown(name)) << name;

    engine->notify(room, 100, gApp.findObject("00_game_interface"));
    engine->frames(5);
    EXPECT_EQ(CVirtualScript::getVarI("10_butler@state"), 3);
    // Tied: the second syringe beside him, the ropes on him.
    for (const char* name : {"10_butler", "10_butler_shpric2", "03_verevka_butler_01", "03_verevka_butler_02"})
        EXPECT_TRUE(shown(name)) << name;
    EXPECT_NEAR(at("10_butler").y, -684.167f, 1e-3f);
    // The keeper's echo came back: the scene's own loop and flight follow.
    EXPECT_EQ(points(butler), Calls{"lie_03/-1"});
    EXPECT_EQ(notes("01_cam_move"), Calls{note(10304, room)});
    EXPECT_TRUE(notes("00_game_interface").empty());

    engine->notify(room, 10304);
    engine->frames(2);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(200, room)});
}
}
