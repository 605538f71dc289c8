// Location 6's generated rooms (data/rooms/06.txt as the build writes them)
// meet the real in-game interface on the headless engine: the props of the
// hall of the stars that the plan tells with the code 100 and waits for.
#include "GInterfaceFixture.h"

#include "00_ginterface_plan_steps.h"
#include "Character.h"
#include "Scene.h"

#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

namespace
{
using namespace plan;

class LocationSixRoomsAndPlan : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        // The generated looks and the rig that the opening props move on.
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_ball.mesh", "00_rig_box.mesh", "00_anim_cam.skeleton",
                                                  "00_rig_rest.skeleton", "00_rig_slide_x.skeleton",
                                                  "00_rig_slide_x_held.skeleton", "00_rig_lift.skeleton",
                                                  "00_rig_lift_held.skeleton", "06_01_objects.scene", "06_az.scene"})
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
};

// The way out of the hall opens after the last key (the main thread waits
// for it before the sliding picture), and each star lights up once its key
// is in: every one answers its code, and each thread goes on.
TEST_F(LocationSixRoomsAndPlan, TheHallsPropsThatThePlanWaitsForAnswerItsCode)
{
    load("06_01_objects.scene");
    load("06_az.scene");
    const Step steps[] = {
        thread(), plan::notify("06_01_exit", 100), set("exit_answered", 1),
        thread(), plan::notify("06_01_az_stars_03_mc", 100), set("star_03_answered", 1),
        thread(), plan::notify("06_01_az_stars_04_mc", 100), set("star_04_answered", 1),
        thread(), plan::notify("06_01_az_stars_05_mc", 100), set("star_05_answered", 1),
        thread(), plan::notify("06_01_az_stars_06_mc", 100), set("star_06_answered", 1),
        thread(), plan::notify("06_01_az_stars_07_mc", 100), set("star_07_answered", 1),
    };
    gi->buildPlan(steps, sizeof(steps) / sizeof(steps[0]));
    notify(555);
    notify(550);
    ticks(80);
    for (const char* answered : {"exit_answered", "star_03_answered", "star_04_answered", "star_05_answered",
                                 "star_06_answered", "star_07_answered"})
        EXPECT_EQ(var(answered), 1) << answered << "\n" << engine.log();
}
} // namespace
