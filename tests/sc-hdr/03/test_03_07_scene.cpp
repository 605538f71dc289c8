// The cabinet scene of location 3 on the headless engine: the butler turning
// with the cabinet, the hero closing it, the room's cabinet making way, the
// answer 1.5 s before the hero's animation ends with the butler's state 4,
// and the clearing that puts the room's cabinet back and locks its zone;
// then the real "03_04_scene" taking the butler away on that state.
#include "03/03_04_scene.h"
#include "03/03_07_scene.h"
#include "ActorSceneFixture.h"
#include "TriangleMesh.h"

#include <OgreEntity.h>

#include <gtest/gtest.h>

namespace
{
using tq::note;
using tq::notes;
using Calls = std::vector<std::string>;

// Props the scene hides when it starts; of these, the clearing shows the two "03_04_hall_shk2"
// doors again.
const char* const kMakeWay[] = {"03_korob3_03", "03_korob2_05", "03_Shield_05", "03_04_hall_shk2_door1",
                                "03_04_hall_shk2_door2"};

class CabinetScene : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    // Each name given to the fixture is a spy that records what the scene sends it, including the
    // zone "03_04_az_hall_shk2_msz" that the clearing addresses.
    CabinetScene()
        : ActorSceneFixture({"01_cam_move", "00_movies", "00_game_interface", "03_04_scene", "03_04_az_hall_shk2_msz"})
    {
    }

    // The length of "close_shkaf" decides when the answer comes: it comes 1.5 s before the
    // animation ends, so 4.0 gives 2.5 s and 1.0 is shorter than that lead.
    void create(float closeSeconds)
    {
        hero = actor("01_hero_dress", {{"close_shkaf", closeSeconds}});
        butler = actor("10_butler", {{"shkaf", 1.0f}, {"shkaf_rot", 1.0f}});
        // A talking way-point wants a body to move the mouth of.
        tq::makeTriangleMesh(gApp.mSceneMgr, "tri.mesh");
        // The butler has no skeleton, so attaching to his head bone only logs "Can't find bone",
        // which the first test checks for.
        butler->mEntity = gApp.mSceneMgr->createEntity("10_butler_body", "tri.mesh");
        butler->getNode()->attachObject(butler->mEntity);
        for (const char* name : {"03_verevka_butler_01", "03_verevka_butler_02", "03_07_butler_klap", "03_shk2_door1",
                                 "03_shk2_door2"})
            prop(name);
        for (const char* name : kMakeWay)
            prop(name);
        room = scene("03_07_scene");
    }

    // Two frames let the scene's messages reach the spies before the checks.
    void send(int code)
    {
        engine->notify(room, code);
        engine->frames(2);
    }

    CAnimatableObject* hero = nullptr;
    CAnimatableObject* butler = nullptr;
    CObject* room = nullptr;
};

TEST_F(CabinetScene, TheButlerIsShutInAndTheAnswerComesEarly)
{
    create(4.0f);
    EXPECT_FALSE(shown("03_07_butler_klap"));

    send(100);
    EXPECT_EQ(notes("00_movies"), Calls{note(3042, nullptr)});
    EXPECT_TRUE(shown("10_butler"));
    // Both cabinet animations play together and loop with no end, which is what "/-1" stands for
    // in the other tests of this location.
    EXPECT_EQ(points(butler), Calls{"shkaf/-1+shkaf_rot/-1"});
    EXPECT_TRUE(shown("03_07_butler_klap"));
    EXPECT_NE(engine->log().find("Can't find bone 10_butler_Bip01_Head in 10_butler skeleton"), std::string::npos);
    EXPECT_EQ(points(hero), Calls{"close_shkaf/1>300"});
    for (const char* name : kMakeWay)
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_TRUE(shown("03_shk2_door1"));
    EXPECT_TRUE(shown("03_shk2_door2"));
    EXPECT_EQ(notes("01_cam_move"), Calls{note(5438, nullptr)});

    // 4 s of closing, answered after 2.5 s.
    engine->frames(23, 0.1f);
    EXPECT_TRUE(notes("00_game_interface").empty());
    engine->frames(4, 0.1f);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
    // Along with the answer, the scene sets state 4 and asks "03_04_scene" to apply it with code
    // 100.
    EXPECT_EQ(CVirtualScript::getVarI("10_butler@state"), 4);
    EXPECT_EQ(notes("03_04_scene"), Calls{note(100, nullptr)});
}

// With 1 s of closing the 1.5 s lead is already over when the scene starts, so the answer comes in
// the next frame.
TEST_F(CabinetScene, AClosingShorterThanTheLeadAnswersAtOnce)
{
    create(1.0f);
    send(100);
    engine->frame();
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
}

// Clearing with 1100 before the answer comes shows the hall doors again, sends 202 to the zone and
// cuts the view back.
TEST_F(CabinetScene, ClearingBeforeTheAnswerPutsTheRoomBackAndNeverAnswers)
{
    create(4.0f);
    send(100);
    send(1100);
    for (const char* name : {"03_04_hall_shk2_door1", "03_04_hall_shk2_door2"})
        EXPECT_TRUE(shown(name)) << name;
    for (const char* name : {"03_shk2_door1", "03_shk2_door2", "03_07_butler_klap", "01_hero_dress"})
        EXPECT_FALSE(shown(name)) << name;
    EXPECT_EQ(notes("03_04_az_hall_shk2_msz"), Calls{note(202, nullptr)});
    EXPECT_EQ(notes("01_cam_move").back(), note(5402, nullptr));
    EXPECT_FALSE(hero->isRunning());
    EXPECT_FALSE(butler->isRunning());

    // Four seconds reach past the end of the 4 s closing, yet the timer stays silent and the state
    // is never set.
    engine->frames(40, 0.1f);
    EXPECT_TRUE(notes("00_game_interface").empty());
    EXPECT_EQ(CVirtualScript::getVarI("10_butler@state"), 0);
}

/// The butler lying tied, kept by the real "03_04_scene".
class CabinetWithTheKeeper : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    // Here "03_04_scene" is the real scene: at state 3 it shows the butler tied before the cabinet
    // scene starts.
    CabinetWithTheKeeper()
        : ActorSceneFixture({"01_cam_move", "00_movies", "00_sfx_env", "00_game_interface", "03_04_az_hall_shk2_msz"})
    {
        CVirtualScript::setVarI("10_butler@state", 3);
        actor("01_hero_dress", {{"gun", 1.0f}, {"close_shkaf", 2.0f}});
        butler = actor("10_butler", {{"lie_02", 1.0f}, {"shkaf", 1.0f}, {"shkaf_rot", 1.0f}});
        tq::makeTriangleMesh(gApp.mSceneMgr, "tri.mesh");
        butler->mEntity = gApp.mSceneMgr->createEntity("10_butler_body", "tri.mesh");
        butler->getNode()->attachObject(butler->mEntity);
        for (const char* name : {"10_butler_shpric", "10_butler_shpric2", "03_verevka_butler_01",
                                 "03_verevka_butler_02", "03_04_gun01", "03_07_butler_klap", "03_shk2_door1",
                                 "03_shk2_door2"})
            prop(name);
        for (const char* name : kMakeWay)
            prop(name);
        scene("03_04_scene");
        room = scene("03_07_scene");
        // The frames let the keeper apply state 3, which the test asserts first.
        engine->frames(2);
    }

    CAnimatableObject* butler = nullptr;
    CObject* room = nullptr;
};

TEST_F(CabinetWithTheKeeper, TheAnswerTakesTheTiedButlerAwayForGood)
{
    const char* const kTied[] = {"10_butler", "10_butler_shpric2", "03_verevka_butler_01", "03_verevka_butler_02"};
    for (const char* name : kTied)
        ASSERT_TRUE(shown(name)) << name;

    engine->notify(room, 100, gApp.findObject("00_game_interface"));
    // 2 s of closing, answered after 0.5 s; the keeper hears the state next.
    engine->frames(10, 0.1f);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
    EXPECT_EQ(CVirtualScript::getVarI("10_butler@state"), 4);
    // At state 4 the keeper hides the butler, the second syringe and both ropes, as it does in the
    // butler scene's own tests.
    for (const char* name : kTied)
        EXPECT_FALSE(shown(name)) << name;
}
}
