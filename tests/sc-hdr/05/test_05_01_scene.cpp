// The arrival in location 5: the door, the walk and the dialog chained on
// the echoes of the hero's way-points and the dialog player, the clear code
// with the start signal of the location's plan, and the echoes ignored
// after it; and the real door of the generated room, which the scene opens.
#include "05/05_01_scene.h"
#include "Character.h"
#include "RoomSceneFixture.h"
#include "Scene.h"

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
/// writes it, with the rest of the room's table); its other peers are spies.
class Scene0501RealDoor : public tq::RoomSceneFixture
{
protected:
    void SetUp() override
    {
        const std::string cfg =
            tq::gameMediaResources(dir, {"05_01_objects_dyn.scene", "00_box.mesh", "00_ball.mesh", "00_plate.mesh", "00_rig_box.mesh",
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
        room = scene("05_01_scene");
        engine->frames(2);
        ASSERT_NE(gApp.findObject("05_01_Door2_1"), nullptr);
        forgetTold();
    }
    static int doorAnim() { return CVirtualScript::getVarI("05_01_Door2_1@cur_anim"); }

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
} // namespace
