// Location 4's generated rooms (data/rooms/04.txt as the build writes them)
// meet the real in-game interface on the headless engine: the plan's steps
// for the hall's pillars and the boxes that hold finds, run by the
// interface's threads against the real pillar, zone and hot-spot scripts.
#include "GInterfaceFixture.h"

#include "00/00_ginterface_plan_steps.h"
#include "Character.h"
#include "Scene.h"

#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

namespace
{
using namespace plan;

class LocationFourRoomsAndPlan : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        // The generated looks and the rig that the opening props move on.
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_wall.mesh", "00_ball.mesh", "00_rig_box.mesh", "00_anim_cam.skeleton", "00_rig_box.skeleton",
                                                  "00_rig_rest.skeleton", "00_rig_slide_x.skeleton",
                                                  "00_rig_slide_x_held.skeleton", "00_rig_slide_nx.skeleton",
                                                  "00_rig_slide_nx_held.skeleton", "00_rig_lift.skeleton",
                                                  "00_rig_lift_held.skeleton", "04_02_stolb_01.mesh",
                                                  "04_02_stolb_01.skeleton", "04_02_pillars.scene",
                                                  "04_02_objects_dyn.scene", "04_05_objects_dyn.scene",
                                                  "04_az.scene", "04_01_finds_dyn.scene", "04_03_finds_dyn.scene", "04_03_objects_dyn.scene", "00_plate.mesh"})
                         .empty());
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("media"), "FileSystem", "General");
        CVirtualScript::setVarI("cur_loc", 7); // no play plan of its own: the test builds the steps
        start();
    }
    void load(const char* scene)
    {
        Scene::loadSceneFile(scene, "General", true);
        ticks(2);
    }
    void run(const Step* steps, size_t count)
    {
        gi->buildPlan(steps, count);
        notify(555);
        notify(550);
    }
    static bool inSight(const std::string& name)
    {
        CObject* object = gApp.findObject(name);
        return object && object->getEntity() && visible(object);
    }
};

// The gate's thread of the hall waits until each of the six pillars, told
// to turn by the pillar's own thread, has reached its turned motion.
TEST_F(LocationFourRoomsAndPlan, TheGatesThreadSeesEveryPillarTurnOnItsCode)
{
    load("04_02_pillars.scene");
    const Step steps[] = {
        thread(),
        plan::notify("04_02_stolb_01", 100, 1), plan::notify("04_02_stolb_02", 100, 1), plan::notify("04_02_stolb_03", 100, 1),
        plan::notify("04_02_stolb_04", 100, 1), plan::notify("04_02_stolb_05", 100, 1), plan::notify("04_02_stolb_06", 100, 1),
        thread(),
        wait("04_02_stolb_01@cur_anim", 2), wait("04_02_stolb_02@cur_anim", 2), wait("04_02_stolb_03@cur_anim", 2),
        wait("04_02_stolb_04@cur_anim", 2), wait("04_02_stolb_05@cur_anim", 2), wait("04_02_stolb_06@cur_anim", 2),
        set("pillars_turned", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    EXPECT_EQ(var("pillars_turned"), 0) << "the pillars turn in a second, not at once";
    ticks(60);
    EXPECT_EQ(var("04_02_stolb_01@cur_anim"), 2);
    EXPECT_EQ(var("04_02_stolb_06@cur_anim"), 2);
    // Waiting threads look again at the next event the interface hears (a
    // click, a flight's end).
    notify(550);
    EXPECT_EQ(var("pillars_turned"), 1) << engine.log();
}

// The props that the plan tells with the code 100 and waits for: each
// answers once its motion has ended, and the thread goes on.
TEST_F(LocationFourRoomsAndPlan, ThePropsThatThePlanWaitsForAnswerItsCode)
{
    load("04_02_objects_dyn.scene");
    load("04_03_objects_dyn.scene");
    load("04_05_objects_dyn.scene");
    const Step steps[] = {
        thread(), plan::notify("04_lift", 100), set("lift_answered", 1),
        thread(), plan::notify("04_03_paper_print_02", 100), set("sheet_answered", 1),
        thread(), cutScene2("04_05_mixer_krug", 100), noHideInterfaceBefore(), set("wheel_answered", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    ticks(80);
    for (const char* answered : {"lift_answered", "sheet_answered", "wheel_answered"})
        EXPECT_EQ(var(answered), 1) << answered << "\n" << engine.log();
}

// A find that lies in a box is hidden with the hot spots that the plan
// hides; the box is clicked open and shows it, and its find task counts it
// when it is taken.
TEST_F(LocationFourRoomsAndPlan, ABoxClickedOpenShowsTheFindInsideForItsTask)
{
    load("04_03_objects_dyn.scene");
    load("04_az.scene");
    load("04_03_finds_dyn.scene");
    gi->setVisibleByName("04_az.scene", false);
    const Step steps[] = {
        thread(), room(3),
        findEx(407, "", 0, 0, nullptr, 0), pikedSeries("04_03_az_blokpitania", 11, 10, 3, 1, 0),
            helpObj(3, "04_03_az_metbox02"), withoutImage(),
        set("unit_found", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    EXPECT_FALSE(inSight("04_03_az_blokpitania_14")) << "inside the shut box";
    EXPECT_TRUE(inSight("04_03_az_blokpitania_11")) << "in sight from the start";
    ASSERT_TRUE(inSight("04_03_az_metbox02"));

    engine.click(gApp.findObject("04_03_az_metbox02"));
    ticks(40);
    EXPECT_TRUE(inSight("04_03_az_blokpitania_14"));
    EXPECT_FALSE(inSight("04_03_az_metbox02")) << "the open box's zone goes";

    for (int n = 11; n <= 20; ++n)
    {
        const std::string piece = "04_03_az_blokpitania_" + std::to_string(n);
        SCOPED_TRACE(piece);
        ASSERT_TRUE(inSight(piece));
        engine.click(gApp.findObject(piece));
        ticks(4);
    }
    ticks(20);
    EXPECT_EQ(var("unit_found"), 1) << engine.log();
}

// The piece of the kite in the earth of room 1 is one of the kite's finds
// from the start, but its hot spot answers a click only once the spade has
// dug the earth (the spade's use task sets "04_01_az_zemla@used").
TEST_F(LocationFourRoomsAndPlan, TheKitePieceInTheEarthIsTakenOnlyOnceTheEarthIsDug)
{
    load("04_01_finds_dyn.scene");
    const Step steps[] = {
        thread(), room(1),
        findEx(400, "04_01_az_zmei", 3, 1, nullptr, 0), helpCond(0, "04_01_az_zemla@used", 1), withoutImage(),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    CObject* piece = gApp.findObject("04_01_az_zmei_01");
    ASSERT_TRUE(inSight("04_01_az_zmei_01"));

    engine.click(piece);
    ticks(10);
    EXPECT_TRUE(inSight("04_01_az_zmei_01")) << "the earth is not dug yet";
    EXPECT_EQ(var("04_01_az_zmei_01@picked"), 0);

    CVirtualScript::setVarI("04_01_az_zemla@used", 1);
    engine.click(piece);
    ticks(10);
    EXPECT_FALSE(inSight("04_01_az_zmei_01"));
    EXPECT_EQ(var("04_01_az_zmei_01@picked"), 1) << engine.log();
}

// The casket's door of room 5: the plan's click task on it ends when the
// door, a hot spot of the room, reports its click.
TEST_F(LocationFourRoomsAndPlan, TheCasketsDoorReportsItsClickToItsThread)
{
    load("04_05_objects_dyn.scene");
    load("04_az.scene");
    gi->setVisibleByName("04_az.scene", false);
    const Step steps[] = {
        thread(), room(6),
        click("04_KodLarec_Door", 5, 10), helpCond(0, "4_22_variable_game_end", 1), helpObj(0, "04_05_KodLarec_Door"),
        set("door_clicked", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    ASSERT_TRUE(inSight("04_KodLarec_Door")) << "the click task shows its hot spot";
    engine.click(gApp.findObject("04_KodLarec_Door"));
    ticks(10);
    EXPECT_EQ(var("door_clicked"), 1) << engine.log();
    EXPECT_EQ(var("04_KodLarec_Door@clicked"), 1);
}
} // namespace
