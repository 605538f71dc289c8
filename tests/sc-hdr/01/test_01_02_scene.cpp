// The crane cut scene on the headless engine: the start from the interface,
// the crane's answer that ends it, the timer that moves the hero on, and a
// clear before that timer; then the scene with the real crane of location 1's
// generated room, which swings, answers at the end of its swing and goes back
// on the clear, without moving the camera the scene has moved.
#include "01/01_02_scene.h"
#include "Character.h"
#include "Scene.h"
#include "SceneFixture.h"

#include <memory>

namespace
{
using tq::Names;
using tq::Told;

class Scene0102 : public tq::SceneFixture
{
protected:
    void SetUp() override
    {
        SceneFixture::SetUp();
        spies({"01_cam_move", "02_dialogs", "00_game_interface", "00_movies", "01_kran_02", "someone"});
        hero = actor("01_hero", {}, {"static_01", "static_kran"});
        scene = prop("01_02_scene", "01_02_scene.sc");
        engine.frame();
        forgetTold();
    }

    sc_01_02_scene* script() { return tq::HeadlessEngine::scriptOf<sc_01_02_scene>(scene); }
    /// The code, and the frames in which the scene's answers arrive.
    void send(int code, const char* from)
    {
        engine.notify(scene, code, from ? spy(from) : nullptr);
        engine.frames(2);
    }

    CAnimatableObject* hero = nullptr;
    CObject* scene = nullptr;
};

TEST_F(Scene0102, TheInterfaceStartsTheHeroAndTheCrane)
{
    send(100, "00_game_interface");
    EXPECT_EQ(told("00_movies"), (Told{"1005"}));
    EXPECT_EQ(told("01_cam_move"), (Told{"5141"}));
    EXPECT_EQ(told("01_kran_02"), (Told{"100 from 01_02_scene"}));
    EXPECT_TRUE(shown("01_hero"));
    EXPECT_TRUE(hero->getNode()->getPosition().positionEquals(vec3(-628.273f, 324.141f, 0.0f), 1e-3f));
    EXPECT_TRUE(hero->getNode()->getOrientation().equals(
        Ogre::Quaternion(Ogre::Degree(-131.104f), Ogre::Vector3::UNIT_Z), Ogre::Radian(1e-4f)));
    EXPECT_EQ(points(hero), (Names{"static_01 1000", "static_kran 1000"}));
    EXPECT_EQ(hero->getCurrentPoint(), 0);

    // 5146 ms later the hero takes his crane pose, crane or no crane.
    engine.frame(5.1f);
    EXPECT_TRUE(told("01_cam_move").empty());
    engine.frame(0.1f);
    EXPECT_EQ(told("01_cam_move"), (Told{"5142"}));
    EXPECT_EQ(hero->getCurrentPoint(), 1);
    EXPECT_TRUE(told("00_game_interface").empty());
}

TEST_F(Scene0102, OnlyTheCranesHundredEndsTheScene)
{
    struct Case
    {
        const char* from;
        Told movies;
        Told interface;
    } cases[] = {
        {nullptr, {}, {}},
        {"someone", {}, {}},
        {"01_kran_02", {}, {"100 from 01_02_scene"}},
        {"00_game_interface", {"1005"}, {}},
    };
    for (const Case& c : cases)
    {
        send(100, c.from);
        EXPECT_EQ(told("00_movies"), c.movies) << (c.from ? c.from : "none");
        EXPECT_EQ(told("00_game_interface"), c.interface) << (c.from ? c.from : "none");
    }
}

TEST_F(Scene0102, AClearBeforeTheTimerLeavesItsTickWithoutEffect)
{
    send(100, "00_game_interface");
    forgetTold();
    send(1100, "00_game_interface");
    EXPECT_EQ(told("01_cam_move"), (Told{"5103"}));
    EXPECT_EQ(told("01_kran_02"), (Told{"101 from 01_02_scene"}));
    EXPECT_FALSE(shown("01_hero"));
    EXPECT_TRUE(hero->mPointList.empty());
    EXPECT_EQ(script()->stepTimer, 0);

    EXPECT_EQ(scene->mTimers.live, 1);
    engine.frames(2, 3.0f);
    EXPECT_EQ(scene->mTimers.live, 0);
    EXPECT_TRUE(told("01_cam_move").empty());
}

/// The scene and the crane as the room holds them (01_dyn.scene as the
/// build writes it, with the rest of the room's props); the interface, the
/// camera mover, the movies and the hero are recorders.
class SceneAndRealCrane : public ::testing::Test
{
protected:
    void SetUp() override
    {
        const std::string cfg = tq::gameMediaResources(
            dir, {"01_dyn.scene", "00_box.mesh", "00_wall.mesh", "00_ball.mesh", "00_plate.mesh", "00_rig_box.mesh", "01_okurok_anim.mesh",
                  "01_okurok_anim.skeleton", "01_okurok_anim_fall.skeleton", "00_rig_rest.skeleton",
                  "00_rig_drop.skeleton", "00_rig_drop_held.skeleton", "00_rig_lift.skeleton",
                  "00_rig_lift_held.skeleton", "00_rig_slide_x.skeleton", "00_rig_slide_x_held.skeleton",
                  "00_rig_view_a.skeleton", "00_anim_cam.skeleton", "00_rig_box.skeleton", "01_kran_02_swing.skeleton",
                  "01_kran_02_swing_held.skeleton"});
        ASSERT_FALSE(cfg.empty());
        engine.reset(new tq::HeadlessEngine(cfg));
        for (const char* name : {"00_game_interface", "01_cam_move", "00_movies", "02_dialogs", "01_hero"})
            engine->addRecorder(name);
        Scene::loadSceneFile("01_dyn.scene", "General", true);
        scene = gApp.findObject("01_02_scene");
        engine->frames(2, kDt);
        ASSERT_NE(tq::HeadlessEngine::scriptOf<sc_01_02_scene>(scene), nullptr);
        ASSERT_NE(gApp.findObject("01_kran_02"), nullptr);
        ASSERT_EQ(craneAnim(), 0) << "the crane rests";
        tq::RecordingScript::calls().clear();
    }

    static int craneAnim() { return CVirtualScript::getVarI("01_kran_02@cur_anim"); }
    /// The codes that reached a recorder, with their sender's node name.
    static Told codesTo(const std::string& label)
    {
        Told codes;
        for (const std::string& call : tq::RecordingScript::callsOf(label))
        {
            int code = 0;
            unsigned long sender = 0;
            if (std::sscanf(call.c_str(), "ON_NOTIFY(%d,%lu)", &code, &sender) != 2)
                continue;
            CObject* from = gObjectCollector.get(static_cast<OBJECT_HANDLE>(sender));
            codes.push_back(std::to_string(code) +
                            (from && from->getNodeName() ? std::string(" from ") + from->getNodeName() : ""));
        }
        return codes;
    }
    void seconds(float s) { engine->frames(static_cast<int>(s / kDt + 0.5f), kDt); }
    /// The interface's start or clear, as its plan sends them.
    void fromInterface(int code)
    {
        engine->notify(scene, code, gApp.findObject("00_game_interface"));
        engine->frames(2, kDt);
    }

    const float kDt = 0.05f;
    tq::TempDir dir;
    std::unique_ptr<tq::HeadlessEngine> engine;
    CObject* scene = nullptr;
};

// Played to its end: the crane swings past the hero's turn to it and its
// answer ends the scene; the camera stays where the scene put it, and the
// clear sets the crane back without a second answer.
TEST_F(SceneAndRealCrane, TheCranesSwingEndsTheSceneByItself)
{
    fromInterface(100);
    EXPECT_EQ(craneAnim(), 1) << "the crane swings";
    seconds(6.0f);
    EXPECT_TRUE(codesTo("00_game_interface").empty()) << "the swing outlasts the hero's turn to the crane";
    EXPECT_EQ(codesTo("01_cam_move"), (Told{"5141", "5142"}));
    seconds(4.0f);
    EXPECT_EQ(codesTo("00_game_interface"), (Told{"100 from 01_02_scene"})) << engine->log();
    EXPECT_EQ(craneAnim(), 2) << "the crane holds its load across";

    fromInterface(1100);
    seconds(12.0f);
    EXPECT_EQ(craneAnim(), 0) << "the clear sets the crane back";
    EXPECT_EQ(codesTo("00_game_interface"), (Told{"100 from 01_02_scene"}));
    EXPECT_EQ(codesTo("01_cam_move"), (Told{"5141", "5142", "5103"})) << "no camera back from the crane";
}

// Skipped half-way: the clear stops the swing, whose end would otherwise
// answer a scene long over and tell the interface it ended a second time.
TEST_F(SceneAndRealCrane, AClearMidSwingLeavesTheCraneSilent)
{
    fromInterface(100);
    seconds(3.0f);
    fromInterface(1100);
    EXPECT_EQ(craneAnim(), 0);
    seconds(12.0f);
    EXPECT_TRUE(codesTo("00_game_interface").empty());
    EXPECT_EQ(codesTo("01_cam_move"), (Told{"5141", "5103"}));
}
} // namespace
