// Location 5's generated rooms (data/rooms/05.txt as the build writes them)
// meet the real in-game interface on the headless engine: the plan's steps
// for the finds in sight, the doors over the stars, the desk's drawer over
// the last scroll and the locks that the plan waits for, run by the
// interface's threads against the real hot-spot, zone and animator scripts.
#include "GInterfaceFixture.h"

#include "00/00_ginterface_plan_steps.h"
#include "Character.h"
#include "Scene.h"

#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

namespace
{
using namespace plan;

class LocationFiveRoomsAndPlan : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        // The generated looks and the rig that the opening props move on.
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_ball.mesh", "00_rig_box.mesh", "00_anim_cam.skeleton", "00_rig_box.skeleton",
                                                  "00_rig_rest.skeleton", "00_rig_drop.skeleton",
                                                  "00_rig_drop_held.skeleton", "00_rig_slide_x.skeleton",
                                                  "00_rig_slide_x_held.skeleton", "05_01_objects_dyn.scene",
                                                  "05_02_objects_dyn.scene", "05_03_objects_dyn.scene", "05_05_objects_dyn.scene",
                                                  "05_06_objects_dyn.scene", "05_az.scene",
                                                  "05_01_finds_dyn.scene", "05_02_finds_dyn.scene", "05_03_finds_dyn.scene",
                                                  "05_06_finds_dyn.scene", "00_plate.mesh", "00_column.mesh",
                                                  "00_cable_break.mesh"})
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
    /// The rooms' finds and hot spots as the location's start leaves them:
    /// the hot spots hidden, the finds in sight apart.
    void loadHotSpots()
    {
        load("05_az.scene");
        for (const char* finds : {"05_01_finds_dyn.scene", "05_02_finds_dyn.scene", "05_03_finds_dyn.scene",
                                  "05_06_finds_dyn.scene"})
            load(finds);
        gi->setVisibleByName("05_az.scene", false);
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
    void pickAll(const char* base, int count)
    {
        for (int n = 1; n <= count; ++n)
        {
            char piece[64];
            std::snprintf(piece, sizeof(piece), "%s_%02d", base, n);
            SCOPED_TRACE(piece);
            ASSERT_TRUE(inSight(piece));
            engine.click(gApp.findObject(piece));
            ticks(4);
        }
        ticks(20);
    }
};

// The fifteen stars of the quay: eleven lie in sight, four behind the
// aquarium's doors and under the chair, which their threads show once
// clicked; all fifteen are then taken for the stars' task.
TEST_F(LocationFiveRoomsAndPlan, TheStarsLieInSightOrBehindTheDoorsTheirThreadsOpen)
{
    load("05_02_objects_dyn.scene");
    loadHotSpots();
    const Step steps[] = {
        thread(), findEx(509, "05_02_az_Star", 15, 2, nullptr, 0), withoutImage(), set("stars_found", 1),
        thread(), click("05_02_az_Akvarium1_door03", 2, 12), show("05_02_az_Star_05"),
        thread(), click("05_02_az_Akvarium1_door04", 2, 13), show("05_02_az_Star_06"),
        thread(), click("05_02_az_Akvarium1_door_ct", 2, 11), show("05_02_az_Star_04"),
        thread(), click("05_02_az_Kafe_stul_16", 2, 5), show("05_02_az_Star_15"),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    int hidden = 0;
    for (int n = 1; n <= 15; ++n)
        hidden += inSight("05_02_az_Star_" + std::string(n < 10 ? "0" : "") + std::to_string(n)) ? 0 : 1;
    EXPECT_EQ(hidden, 4) << "the stars behind the doors and under the chair";
    for (const char* door : {"05_02_az_Akvarium1_door03", "05_02_az_Akvarium1_door04", "05_02_az_Akvarium1_door_ct",
                             "05_02_az_Kafe_stul_16"})
    {
        ASSERT_TRUE(inSight(door)) << door;
        engine.click(gApp.findObject(door));
        ticks(4);
    }
    ASSERT_NO_FATAL_FAILURE(pickAll("05_02_az_Star", 15));
    EXPECT_EQ(var("stars_found"), 1) << engine.log();
}

// The scrolls of the back office: four in sight, five shown by their task,
// the last in the metal desk's drawer, which slides open when clicked.
TEST_F(LocationFiveRoomsAndPlan, TheDesksDrawerClickedOpenShowsTheLastScroll)
{
    load("05_06_objects_dyn.scene");
    loadHotSpots();
    const Step steps[] = {
        thread(), room(6),
        findEx(517, "05_06_az_svitok", 10, 6, "8,3,2,2,2,4,4,4,4,5", 0),
            helpObj(9, "05_06_az_met_stol_box"), showOnTask(3, 1), showOnTask(4, 1), showOnTask(5, 1), showOnTask(6, 1),
            showOnTask(8, 1), withoutImage(),
        set("scrolls_found", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    EXPECT_FALSE(inSight("05_06_az_svitok_10")) << "inside the shut drawer";
    EXPECT_TRUE(inSight("05_06_az_svitok_01")) << "in sight from the start";
    EXPECT_TRUE(inSight("05_06_az_svitok_04")) << "shown by its task";
    ASSERT_TRUE(inSight("05_06_az_met_stol_box"));

    engine.click(gApp.findObject("05_06_az_met_stol_box"));
    ticks(40);
    EXPECT_TRUE(inSight("05_06_az_svitok_10"));
    ASSERT_NO_FATAL_FAILURE(pickAll("05_06_az_svitok", 10));
    EXPECT_EQ(var("scrolls_found"), 1) << engine.log();
}

// The bonuses' pieces of the dock office and the back office lie in sight
// from the start, though the hot spots' group is hidden: their threads
// show nothing of them.
TEST_F(LocationFiveRoomsAndPlan, TheBonusesPiecesLieInSight)
{
    loadHotSpots();
    for (int n = 1; n <= 10; ++n)
    {
        const std::string number = (n < 10 ? "0" : "") + std::to_string(n);
        EXPECT_TRUE(inSight("05_01_az_bonus_" + number)) << n;
        EXPECT_TRUE(inSight("05_06_az_moneta_" + number)) << n;
    }
    EXPECT_FALSE(inSight("05_06_az_svitok_10")) << "the hot spots' group is hidden";
}

// What the plan leaves hidden in the tunnel and the boiler room: the eighth
// break lies under the cable box's lid, which slides back when clicked; the
// last two valves behind the box's door, which its thread opens with the
// code 100.  Each part moves by the offset its zone gives, along one axis
// or two.
TEST_F(LocationFiveRoomsAndPlan, TheLidAndTheBoxDoorShowWhatThePlanLeavesHidden)
{
    load("05_03_objects_dyn.scene");
    load("05_05_objects_dyn.scene");
    loadHotSpots();
    auto where = [](const char* name) { return gApp.findObject(name)->getNode()->getPosition(); };
    const Ogre::Vector3 lid = where("05_03_razriv_08_lid");
    const Ogre::Vector3 door = where("05_05_box_dver");
    const Step steps[] = {
        thread(), plan::notify("05_05_az_box_dver_msz", 100), set("box_opened", 1),
    };

    EXPECT_FALSE(inSight("05_03_az_razriv_08"));
    ASSERT_TRUE(inSight("05_03_az_razriv_08_msz"));
    engine.click(gApp.findObject("05_03_az_razriv_08_msz"));
    ticks(40);
    EXPECT_TRUE(inSight("05_03_az_razriv_08")) << engine.log();
    EXPECT_FALSE(inSight("05_03_az_razriv_08_msz"));
    EXPECT_TRUE(where("05_03_razriv_08_lid").positionEquals(lid + Ogre::Vector3(0, 70, 0), 0.5f))
        << where("05_03_razriv_08_lid");

    for (const char* valve : {"05_05_az_ventil_09", "05_05_az_ventil_10"})
        EXPECT_FALSE(inSight(valve)) << valve;
    run(steps, sizeof(steps) / sizeof(steps[0]));
    ticks(40);
    EXPECT_EQ(var("box_opened"), 1) << engine.log();
    for (const char* valve : {"05_05_az_ventil_09", "05_05_az_ventil_10"})
        EXPECT_TRUE(inSight(valve)) << valve;
    // The shutter has dropped into its plinth, off the valves.
    EXPECT_TRUE(where("05_05_box_dver").positionEquals(door + Ogre::Vector3(0, 0, -59), 0.5f)) << where("05_05_box_dver");
}

// The locks of the locker and the cupboard, which the plan tells with the
// code 100 and waits for: each answers once its motion has ended.
TEST_F(LocationFiveRoomsAndPlan, TheLocksThatThePlanWaitsForAnswerItsCode)
{
    load("05_01_objects_dyn.scene");
    const Step steps[] = {
        thread(), plan::notify("05_01_zamok", 100), set("locker_answered", 1),
        thread(), plan::notify("05_01_zamok2", 100), set("cupboard_answered", 1),
    };
    run(steps, sizeof(steps) / sizeof(steps[0]));
    ticks(80);
    for (const char* answered : {"locker_answered", "cupboard_answered"})
        EXPECT_EQ(var(answered), 1) << answered << "\n" << engine.log();
}
} // namespace
