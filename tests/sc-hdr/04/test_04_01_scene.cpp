// The lift ride of location 4 on the headless engine: the start, the end of
// the ride three seconds before the hero's animation ends, the plate zone's
// answer that ends the scene, and a clearing during the ride; then the ride
// with the lift and the plate as the room's data makes them, which must end
// by itself and leave both at rest.
#include "04/04_01_scene.h"
#include "ActorSceneFixture.h"
#include "GeneratedNodes.h"

#include <OgreAnimationState.h>
#include <OgreBillboardSet.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include <gtest/gtest.h>

namespace
{
using tq::note;
using tq::notes;
using Calls = std::vector<std::string>;

class LiftScene : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    LiftScene()
        : ActorSceneFixture({"01_cam_move", "00_movies", "00_sfx_env", "00_game_interface", "04_lift", "04_02_plita_msz"})
    {
        torch = gApp.mSceneMgr->createBillboardSet("04_fakel_04_bb");
        gApp.mSceneMgr->getRootSceneNode()->attachObject(torch);
        hero = actor("01_hero", {{"lift", 5.0f}});
        room = scene("04_01_scene");
    }

    void send(int code)
    {
        engine->notify(room, code);
        engine->frames(2);
    }

    Ogre::BillboardSet* torch = nullptr;
    CAnimatableObject* hero = nullptr;
    CObject* room = nullptr;
};

TEST_F(LiftScene, TheRideEndsWhenThePlateZoneAnswers)
{
    EXPECT_FALSE(shown("01_hero"));
    send(100);
    EXPECT_EQ(notes("00_sfx_env"), Calls{note(1005, nullptr)});
    EXPECT_EQ(notes("00_movies"), Calls{note(4016, nullptr)});
    EXPECT_FALSE(torch->getVisible());
    EXPECT_EQ(notes("01_cam_move"), Calls{note(10401, room)});
    EXPECT_EQ(notes("04_lift"), Calls{note(200, nullptr)});
    EXPECT_TRUE(shown("01_hero"));
    EXPECT_EQ(points(hero), Calls{"lift/1"});
    EXPECT_EQ(playing(hero), "lift");

    // 5 s of "lift": the ride is over after 2 s.
    engine->frames(18, 0.1f);
    EXPECT_TRUE(shown("01_hero"));
    EXPECT_TRUE(notes("04_02_plita_msz").empty());
    engine->frames(4, 0.1f);
    EXPECT_FALSE(shown("01_hero"));
    EXPECT_FALSE(hero->isRunning());
    EXPECT_EQ(notes("04_02_plita_msz"), Calls{note(200, room)});
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_04_01_scene>(room)->answerTimer, -1);
    EXPECT_EQ(room->mTimers.live, 0);
    EXPECT_TRUE(notes("00_game_interface").empty());

    send(200);
    EXPECT_EQ(notes("00_game_interface"), Calls{note(100, room)});
}

TEST_F(LiftScene, ClearingDuringTheRideStopsItsClock)
{
    send(100);
    send(1100);
    EXPECT_EQ(notes("04_lift"), (Calls{note(200, nullptr), note(2, nullptr)}));
    EXPECT_FALSE(shown("01_hero"));
    EXPECT_FALSE(hero->isRunning());
    EXPECT_EQ(room->mTimers.live, 0);
    engine->frames(40, 0.1f);
    EXPECT_TRUE(notes("04_02_plita_msz").empty());
}

/// The ride with the real lift and plate of room 2, up and dropped as the
/// plan leaves them before it (a loaded game brings them back so).
class LiftRideInTheRoom : public ::testing::Test, public tq::ActorSceneFixture
{
protected:
    LiftRideInTheRoom() : ActorSceneFixture({"01_cam_move", "00_movies", "00_sfx_env", "00_game_interface"})
    {
        CVirtualScript::setVarI("04_lift@cur_anim", 2);
        CVirtualScript::setVarI("04_02_plita_msz@cur_anim", 2);
        loaded = tq::loadGeneratedNodes(dir, "04_02_objects_dyn.scene", {"04_lift", "04_02_plita_msz"},
                                        {"00_anim_cam.skeleton", "00_rig_box.skeleton"});
        lift = gApp.findObject("04_lift");
        plate = gApp.findObject("04_02_plita_msz");
        gApp.mSceneMgr->getRootSceneNode()->attachObject(gApp.mSceneMgr->createBillboardSet("04_fakel_04_bb"));
        hero = actor("01_hero", {{"lift", 5.0f}});
        room = scene("04_01_scene");
    }

    static std::string playing(CObject* object)
    {
        return object && object->mAnimState ? object->mAnimState->getAnimationName() : std::string();
    }
    /// Where the prop's rig stands, in the prop's own size.
    static vec3 rig(CObject* object)
    {
        Ogre::Entity* entity = object->getEntity();
        Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
        skeleton->setAnimationState(*entity->getAllAnimationStates());
        return skeleton->getBone(0)->getPosition();
    }
    /// Frames of a tenth of a second until the interface hears from the
    /// scene, at most limit of them.
    void rideUntilAnswered(int limit)
    {
        for (int i = 0; i < limit && tq::notes("00_game_interface").empty(); ++i)
            engine->frame(0.1f);
    }

    tq::TempDir dir;
    bool loaded = false;
    CObject* lift = nullptr;
    CObject* plate = nullptr;
    CAnimatableObject* hero = nullptr;
    CObject* room = nullptr;
};

TEST_F(LiftRideInTheRoom, TheRideEndsByItselfWithTheLiftDownAndThePlateShut)
{
    ASSERT_TRUE(loaded);
    ASSERT_NE(lift, nullptr);
    ASSERT_NE(plate, nullptr);
    engine->frames(3, 0.1f);
    EXPECT_EQ(playing(lift), "lift_held");
    EXPECT_NEAR(rig(lift).z, 1.5f, 1e-3f);
    EXPECT_EQ(playing(plate), "drop_held");
    EXPECT_NEAR(rig(plate).z, -1.0f, 1e-3f);

    engine->notify(room, 100, gApp.findObject("00_game_interface"));
    engine->frames(10, 0.1f);
    EXPECT_EQ(playing(lift), "lift_back");
    EXPECT_GT(rig(lift).z, 0.1f);
    EXPECT_LT(rig(lift).z, 1.4f);
    EXPECT_EQ(playing(plate), "drop_held");

    // The hero's ride of 5 s ends 3 s early; the plate takes 1 s to shut.
    rideUntilAnswered(100);
    EXPECT_EQ(tq::notes("00_game_interface"), Calls{note(100, room)});
    EXPECT_FALSE(shown("01_hero"));
    for (CObject* prop : {lift, plate})
    {
        SCOPED_TRACE(prop->getNodeName());
        EXPECT_EQ(playing(prop), "shut");
        EXPECT_NEAR(rig(prop).z, 0.0f, 1e-3f);
    }
    EXPECT_EQ(CVirtualScript::getVarI("04_lift@cur_anim"), 0);
    EXPECT_EQ(CVirtualScript::getVarI("04_02_plita_msz@cur_anim"), 0);
    // The props leave the camera to the ride's own flight.
    EXPECT_EQ(tq::notes("01_cam_move"), Calls{note(10401, room)});
    EXPECT_EQ(engine->log().find("ERROR"), std::string::npos) << engine->log();
}

TEST_F(LiftRideInTheRoom, ASkippedRideSetsTheLiftDownAtOnce)
{
    ASSERT_TRUE(loaded);
    engine->frames(3, 0.1f);
    engine->notify(room, 100, gApp.findObject("00_game_interface"));
    engine->frames(5, 0.1f);
    ASSERT_EQ(playing(lift), "lift_back");
    engine->notify(room, 1100);
    engine->frames(3, 0.1f);
    EXPECT_EQ(playing(lift), "shut");
    EXPECT_NEAR(rig(lift).z, 0.0f, 1e-3f);
    engine->frames(60, 0.1f);
    EXPECT_EQ(playing(lift), "shut");
    // A reloaded room shows it down; the skip leaves no answer behind.
    EXPECT_EQ(CVirtualScript::getVarI("04_lift@cur_anim"), 4);
    EXPECT_TRUE(tq::notes("00_game_interface").empty());
    EXPECT_EQ(tq::notes("01_cam_move"), Calls{note(10401, room)});
}
}
