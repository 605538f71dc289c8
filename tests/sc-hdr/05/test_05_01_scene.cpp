// The arrival in location 5: the door, the walk and the dialog chained on
// the echoes of the hero's way-points and the dialog player, the clear code
// with the start signal of the location's plan, and the echoes ignored
// after it; and the real door of the generated room, which the scene opens,
// in the doorway of the office's wall across the hero's way in.
#include "05/05_01_scene.h"
#include "Character.h"
#include "RoomSceneFixture.h"
#include "Scene.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeletonInstance.h>

namespace
{
using tq::Told;

class Scene0501 : public tq::RoomSceneFixture
{
protected:
    void SetUp() override
    {
        RoomSceneFixture::SetUp();
        spies({"01_cam_move", "02_dialogs", "00_game_interface", "01_01_scene_ds", "00_movies", "00_sfx_env",
               "05_01_Door2_1", "05_02_scene"});
        hero = actor("01_hero", {{"open_door", 0.25f}, {"walk", 1.0f}});
        worker = actor("01_hero_worker");
        woman = actor("13_worker_woman", {{"static_02", 1.0f}});
        room = scene("05_01_scene");
        forgetTold();
    }

    /// Runs frames until the spy is told something (at most a second).
    Told runUntilTold(const std::string& label)
    {
        for (int i = 0; i < 64; ++i)
        {
            engine->frame();
            Told got = told(label);
            if (!got.empty())
                return got;
        }
        return Told();
    }

    CAnimatableObject* hero = nullptr;
    CAnimatableObject* worker = nullptr;
    CAnimatableObject* woman = nullptr;
    CObject* room = nullptr;
};

TEST_F(Scene0501, CreateHidesTheHeroAndTheWorker)
{
    EXPECT_FALSE(shown(hero));
    EXPECT_FALSE(shown(worker));
    EXPECT_TRUE(shown(woman));
}

TEST_F(Scene0501, DoorWalkAndDialogFollowOneAnotherUpToTheAnswer)
{
    engine->notify(room, 100);
    engine->frame();
    EXPECT_TRUE(shown(hero));
    EXPECT_EQ(placed(hero), "(0, 0, 0) turned 0");
    EXPECT_EQ(points(hero), Told({"open_door x1 -> 200 to 05_01_scene"}));
    // The hero waits for the door's pass of the queue.
    EXPECT_FALSE(hero->isRunning());
    EXPECT_TRUE(shown(woman));
    EXPECT_EQ(points(woman), Told({"static_02 x-1"}));
    EXPECT_EQ(playing(woman), "static_02");

    engine->frame();
    EXPECT_EQ(told("01_01_scene_ds"), Told({"10146"}));
    EXPECT_EQ(told("00_movies"), Told({"5002"}));
    EXPECT_EQ(told("00_sfx_env"), Told({"1007"}));
    EXPECT_EQ(told("01_cam_move"), Told({"10501"}));
    EXPECT_EQ(told("05_01_Door2_1"), Told({"100"}));
    EXPECT_EQ(playing(hero), "open_door");

    // The door is open (200): the walk into the room.
    EXPECT_EQ(runUntilTold("01_cam_move"), Told({"5121"}));
    EXPECT_EQ(points(hero), Told({"walk to (597.525, 27.465, 0) turned 3.432 -> 300 to 05_01_scene"}));
    EXPECT_FLOAT_EQ(hero->getLayer(hero->findAnimation("walk"))->rotSpeed, 1000.0f);
    EXPECT_TRUE(shown(hero));

    // Arrived (300): the dialog, asked with the scene as sender.
    EXPECT_EQ(runUntilTold("02_dialogs"), Told({"5050 from 05_01_scene"}));
    EXPECT_EQ(told("00_game_interface"), Told());

    engine->notify(room, 5050, spy("02_dialogs"));
    engine->frames(2);
    EXPECT_EQ(told("00_game_interface"), Told({"100 from 05_01_scene"}));
}

TEST_F(Scene0501, TheSecondStepPlacesTheHeroAtTheDoor)
{
    engine->notify(room, 200);
    engine->frame();
    EXPECT_EQ(placed(hero), "(106.965, -1.955, 0) turned 3.432");
}

TEST_F(Scene0501, ClearSignalsThePlanAndIgnoresTheEchoesFromThenOn)
{
    engine->notify(room, 100);
    engine->frames(2);
    forgetTold();

    engine->notify(room, 1100);
    engine->frames(2);
    EXPECT_FALSE(shown(hero));
    EXPECT_EQ(told("00_game_interface"), Told({"555"}));
    EXPECT_EQ(told("01_cam_move"), Told({"5101"}));
    EXPECT_EQ(told("05_02_scene"), Told({"100 from 05_01_scene"}));

    for (int code : {200, 300, 400, 5050})
        engine->notify(room, code);
    engine->frames(2);
    EXPECT_EQ(told("01_cam_move"), Told());
    EXPECT_EQ(told("02_dialogs"), Told());
    EXPECT_EQ(told("00_game_interface"), Told());

    // 100 replays the first step, but its own 400 no longer starts the hero.
    hero->stop();
    engine->notify(room, 100);
    engine->frames(3);
    EXPECT_EQ(told("05_01_Door2_1"), Told({"100"}));
    EXPECT_TRUE(shown(hero));
    EXPECT_FALSE(hero->isRunning());
}

/// The scene with the room's own door (05_01_objects_dyn.scene as the build
/// writes it, with the rest of the room's table) and the room's walls
/// (05_01_room.scene); its other peers are spies.
class Scene0501RealDoor : public tq::RoomSceneFixture
{
protected:
    void SetUp() override
    {
        const std::string cfg =
            tq::gameMediaResources(dir, {"05_01_objects_dyn.scene", "05_01_room.scene", "00_floor.mesh", "00_ceiling.mesh", "00_box.mesh", "00_wall.mesh",
                                         "00_ball.mesh", "00_plate.mesh", "00_rig_box.mesh",
                                         "00_anim_cam.skeleton", "00_rig_box.skeleton", "00_rig_rest.skeleton", "00_rig_drop.skeleton",
                                         "00_rig_drop_held.skeleton", "00_rig_slide_x.skeleton",
                                         "00_rig_slide_x_held.skeleton"});
        ASSERT_FALSE(cfg.empty());
        boot(cfg);
        spies({"01_cam_move", "02_dialogs", "00_game_interface", "01_01_scene_ds", "00_movies", "00_sfx_env",
               "05_02_scene"});
        actor("01_hero", {{"open_door", 0.25f}, {"walk", 1.0f}});
        actor("01_hero_worker");
        actor("13_worker_woman", {{"static_02", 1.0f}});
        Scene::loadSceneFile("05_01_objects_dyn.scene", "General", true);
        Scene::loadSceneFile("05_01_room.scene", "General", true);
        room = scene("05_01_scene");
        engine->frames(2);
        ASSERT_NE(gApp.findObject("05_01_Door2_1"), nullptr);
        forgetTold();
    }
    static int doorAnim() { return CVirtualScript::getVarI("05_01_Door2_1@cur_anim"); }

    /// Where the door's leaf stands now: the rig's box as its bone carries it.
    static Ogre::AxisAlignedBox leaf()
    {
        CObject* door = gApp.findObject("05_01_Door2_1");
        Ogre::Entity* entity = door->getEntity();
        Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
        // The pose of the rig's motions as they stand, drawn or not.
        entity->getSkeleton()->setAnimationState(*entity->getAllAnimationStates());
        Ogre::Affine3 carried;
        entity->getSkeleton()->getBone(0)->_getOffsetTransform(carried);
        box.transform(carried);
        door->getNode()->_update(true, true);
        box.transform(entity->_getParentNodeFullTransform());
        return box;
    }

    /// The boxes of the room's pieces (floor and walls).
    static std::vector<Ogre::AxisAlignedBox> roomPieces()
    {
        std::vector<Ogre::AxisAlignedBox> pieces;
        Ogre::SceneNode* group = gApp.mSceneMgr->getSceneNode("05_01_room.scene");
        group->_update(true, true);
        for (Ogre::Node* child : group->getChildren())
            for (Ogre::MovableObject* piece : static_cast<Ogre::SceneNode*>(child)->getAttachedObjects())
                pieces.push_back(piece->getWorldBoundingBox(true));
        return pieces;
    }
    static bool inAWall(const Ogre::Vector3& at)
    {
        for (const Ogre::AxisAlignedBox& piece : roomPieces())
            if (piece.getSize().z > 20.0f && piece.contains(at))
                return true;
        return false;
    }

    // The hero opens the door standing at (0, 0) facing +X, is placed inside
    // at (106.965, -1.955) and walks on to (597.525, 27.465): his way, a man's
    // width and height.
    const Ogre::AxisAlignedBox kWayIn{0.0f, -30.0f, 0.0f, 597.525f, 30.0f, 190.0f};

    tq::TempDir dir;
    CObject* room = nullptr;
};

// The scene's start slides the door open, and it stays open; the door
// answers nobody and sends the camera nowhere: the scene's own camera codes
// are all the mover hears.
TEST_F(Scene0501RealDoor, TheScenesStartOpensTheDoorWhichStaysOpen)
{
    EXPECT_EQ(doorAnim(), 0) << "the door rests shut";
    engine->notify(room, 100, spy("00_game_interface"));
    engine->frames(2);
    EXPECT_EQ(doorAnim(), 1) << "the door slides open";
    for (int i = 0; i < 120 && doorAnim() != 2; ++i)
        engine->frame(0.05f);
    EXPECT_EQ(doorAnim(), 2) << "the door stays open";
    engine->frames(20, 0.05f);
    EXPECT_EQ(told("01_cam_move"), Told({"10501", "5121"}));
    EXPECT_EQ(told("00_game_interface"), Told());
    EXPECT_EQ(told("05_02_scene"), Told());
}

// The door stands shut across the hero's way between where he opens it and
// where he steps in, a man's height, in a doorway of the office's wall:
// wall on either side of it and over it.  Open, it leaves the way in clear,
// and no piece of the room stands in it.
TEST_F(Scene0501RealDoor, TheDoorStandsInTheOfficesWallAcrossTheWayInAndOpensItClear)
{
    const Ogre::AxisAlignedBox shut = leaf();
    EXPECT_GT(shut.getMinimum().x, 0.0f);
    EXPECT_LT(shut.getMaximum().x, 106.965f);
    EXPECT_LT(shut.getMinimum().y, kWayIn.getMinimum().y);
    EXPECT_GT(shut.getMaximum().y, kWayIn.getMaximum().y);
    EXPECT_LT(shut.getMinimum().z, 10.0f);
    EXPECT_GT(shut.getMaximum().z, kWayIn.getMaximum().z);
    const Ogre::Vector3 middle = shut.getCenter();
    EXPECT_TRUE(inAWall({middle.x, shut.getMaximum().y + 5.0f, middle.z})) << "no wall beside the door";
    EXPECT_TRUE(inAWall({middle.x, shut.getMinimum().y - 5.0f, middle.z})) << "no wall beside the door";
    EXPECT_TRUE(inAWall({middle.x, middle.y, shut.getMaximum().z + 5.0f})) << "no wall over the door";

    engine->notify(room, 100, spy("00_game_interface"));
    for (int i = 0; i < 120 && doorAnim() != 2; ++i)
        engine->frame(0.05f);
    ASSERT_EQ(doorAnim(), 2);
    engine->frames(5, 0.05f);
    EXPECT_FALSE(leaf().intersects(kWayIn)) << "the open door stands in the way in: " << leaf() << " shut " << shut;
    // The floor lies under the way; nothing else of the room stands in it.
    for (const Ogre::AxisAlignedBox& piece : roomPieces())
        EXPECT_FALSE(piece.getSize().z > 10.0f && piece.intersects(kWayIn)) << piece;
}
} // namespace
