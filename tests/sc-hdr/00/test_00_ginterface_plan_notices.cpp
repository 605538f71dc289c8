// The play plans' notices to the props of the generated rooms (data/rooms as
// the build writes them), on the headless engine with both sides real: the
// interface runs the notice as its plan table writes it, and the receiver is
// the node of the generated scene with its script, records and layers.  A
// prop that the data leaves without a script, or whose records take another
// code, stands still while the plan tells it to move.
#include "GInterfaceFixture.h"
#include "GeneratedNodes.h"

#include "00/00_ginterface_plan_steps.h"

#include <OgreAnimationState.h>
#include <OgreBillboardSet.h>
#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreSkeletonInstance.h>

#include <gtest/gtest.h>

namespace
{
using namespace plan;

class PlanNotices : public tq::GInterfaceFixture
{
protected:
    void run(const std::vector<Step>& steps)
    {
        gi->buildPlan(steps.data(), steps.size());
        notify(555);
        notify(550);
    }
    static std::string playing(const std::string& name) { return tq::playingMotion(name); }
    static vec3 rig(const std::string& name) { return tq::rigPosition(name); }
    static bool glowing(const std::string& name)
    {
        return gApp.mSceneMgr->hasBillboardSet(name) && gApp.mSceneMgr->getBillboardSet(name)->isVisible();
    }
};

// The slabs and stars of location 6's hall, its wall and stone, location 5's
// chair over a star, its fish and octopus, and location 2's door lock: each
// plan notice (sent without waiting, as the plans send them) moves its prop
// once and for good.  The props stand side by side on one engine, each
// moved by its own notice.
TEST_F(PlanNotices, PropsMoveOnTheCodeTheirPlanSendsThem)
{
    struct Case
    {
        const char* file;
        const char* prop;
        int code;
        const char* motion;
        vec3 moved;
    };
    const vec3 drop(0, 0, -1), lift(0, 0, 1.5f), aside(1, 0, 0);
    const Case cases[] = {
        {"06_01_objects_dyn.scene", "06_01_plita", 100, "drop", drop},
        {"06_01_objects_dyn.scene", "06_01_plita_01", 100, "drop", drop},
        {"06_01_objects_dyn.scene", "06_01_stars_03", 100, "lift", lift},
        {"06_01_objects_dyn.scene", "06_01_stars_04", 100, "lift", lift},
        {"06_01_objects_dyn.scene", "06_01_stars_05", 100, "lift", lift},
        {"06_01_objects_dyn.scene", "06_01_stars_06", 100, "lift", lift},
        {"06_01_objects_dyn.scene", "06_01_stars_07", 100, "lift", lift},
        {"06_02_objects_dyn.scene", "06_02_wall", 100, "drop", drop},
        {"06_02_objects_dyn.scene", "06_02_stone_01", 100, "slide_x", aside},
        {"05_02_objects_dyn.scene", "05_02_Kafe_stul_16", 100, "slide_x", aside},
        {"05_03_objects_dyn.scene", "05_03_Fish", 1, "lift", lift},
        {"05_03_objects_dyn.scene", "05_03_Osminog", 2, "lift", lift},
        {"02_dyn.scene", "02_01_zamok1", 100, "lift", lift},
    };
    start();
    // The rig's mesh names the skeleton that its motions link to.
    for (const Case& c : cases)
        ASSERT_TRUE(tq::loadGeneratedNodes(dir, c.file, {c.prop}, {"00_anim_cam.skeleton", "00_rig_box.skeleton"})) << c.prop;
    ticks(3);
    std::vector<Step> steps;
    for (const Case& c : cases)
    {
        ASSERT_EQ(playing(c.prop), "shut") << c.prop << " moves before it is told";
        steps.push_back(thread());
        steps.push_back(plan::notify(c.prop, c.code, 1));
    }
    run(steps);
    ticks(100);
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.prop);
        EXPECT_EQ(playing(c.prop), std::string(c.motion) + "_held");
        EXPECT_EQ(CVirtualScript::getVarI(std::string(c.prop) + "@cur_anim"), 2);
        EXPECT_TRUE(rig(c.prop).positionEquals(c.moved, 1e-3f)) << rig(c.prop);
    }
}

// Location 3's kitchen knife on the four bolts of the bedroom's grating, as
// the plan sets the use task up: each use sends the bolt's model 100, and
// the bolt, a prop that opens, comes out of the grating towards the room and
// stays out.  Both sides real: the hot spots' click tasks report the clicks
// with the knife held, and the bolts are the generated room's nodes.
TEST_F(PlanNotices, TheKnifeTurnsEachBoltOutOfTheGrating)
{
    start();
    const std::vector<std::string> spots = {"03_01_az_reshetka_bolt_01", "03_01_az_reshetka_bolt_02",
                                            "03_01_az_reshetka_bolt_03", "03_01_az_reshetka_bolt_04"};
    const std::vector<std::string> bolts = {"03_reshetka_bolt_01", "03_reshetka_bolt_02", "03_reshetka_bolt_03",
                                            "03_reshetka_bolt_04"};
    ASSERT_TRUE(tq::loadGeneratedNodes(dir, "03_az.scene", {spots[0], spots[1], spots[2], spots[3]}));
    ASSERT_TRUE(tq::loadGeneratedNodes(dir, "03_01_objects_dyn.scene", {bolts[0], bolts[1], bolts[2], bolts[3]},
                                       {"00_anim_cam.skeleton", "00_rig_box.skeleton"}));
    ticks(3);
    gi->threadAdd();
    int rooms[] = {1, 1, 1, 1}, cams[] = {5, 5, 5, 5};
    gi->taskAddUseObjEx(301, "03_01_az_reshetka_bolt", 4, rooms, cams, 1);
    for (int i = 0; i < 4; ++i)
        gi->taskSetAnimAfterUse(i, static_cast<int>(gApp.findObject(bolts[i])->getHandle()), 100);
    gi->taskAddSetParam("grating_loose", 1);
    notify(555);
    notify(550);
    gi->invAddTask(301, 0, 1, 0, 0);
    for (const std::string& bolt : bolts)
        ASSERT_EQ(playing(bolt), "shut") << bolt << " moves before the knife turns it";

    for (size_t i = 0; i < spots.size(); ++i)
    {
        gi->lastItemId = 301;
        clickSpot(gApp.findObject(spots[i]));
        ticks(40);
        for (size_t j = 0; j < bolts.size(); ++j)
        {
            SCOPED_TRACE(bolts[j]);
            if (j <= i)
            {
                EXPECT_EQ(playing(bolts[j]), "slide_x_held");
                EXPECT_TRUE(rig(bolts[j]).positionEquals(vec3(1, 0, 0), 1e-3f)) << rig(bolts[j]);
            }
            else
                EXPECT_EQ(playing(bolts[j]), "shut") << "turned with another bolt";
        }
    }
    EXPECT_EQ(var("grating_loose"), 1) << "the use task did not end on the fourth bolt";
}

// The lamp's glow in location 2 and the notebook's screen in location 5 stay
// dark until the plan switches them on with 101.
TEST_F(PlanNotices, GlowsLightUpOnThePlansCode)
{
    const std::pair<const char*, const char*> glows[] = {{"02_03_objects_dyn.scene", "02_torsher_bb"},
                                                         {"05_06_objects_dyn.scene", "05_06_az_notebook_bb"}};
    start();
    for (const auto& g : glows)
        ASSERT_TRUE(tq::loadGeneratedNodes(dir, g.first, {g.second})) << g.second;
    ticks(3);
    std::vector<Step> steps;
    for (const auto& g : glows)
    {
        EXPECT_FALSE(glowing(g.second)) << g.second << " glows before the plan's code";
        steps.push_back(thread());
        steps.push_back(plan::notify(g.second, 101, 1));
    }
    run(steps);
    ticks(20);
    for (const auto& g : glows)
        EXPECT_TRUE(glowing(g.second)) << g.second;
}

// A notice that waits on a hot spot (the box of location 2's chest, 555) is
// no code the hot spot answers: the thread goes on when the player clicks
// the hot spot, whose click reports 777.
TEST_F(PlanNotices, AWaitingNoticeToAHotSpotEndsOnThePlayersClick)
{
    start();
    ASSERT_TRUE(tq::loadGeneratedNodes(dir, "02_az.scene", {"02_03_az_sunducok_01"}));
    ticks(3);
    run({thread(), plan::notify("02_03_az_sunducok_01", 555), set("box_opened", 1)});
    ticks(20);
    EXPECT_EQ(CVirtualScript::getVarI("box_opened"), 0) << "the notice ended without the click";
    clickSpot(gApp.findObject("02_03_az_sunducok_01"));
    ticks(5);
    EXPECT_EQ(CVirtualScript::getVarI("box_opened"), 1) << engine.log();
}
} // namespace
