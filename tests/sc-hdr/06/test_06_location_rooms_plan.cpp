// Location 6's generated rooms (data/rooms/06.txt as the build writes them)
// meet the real in-game interface on the headless engine: the props of the
// hall of the stars and of the statue hall that the plan tells and waits
// for, and the lava pillars' plates that the lava game colours.
#include "GInterfaceFixture.h"

#include "00/00_ginterface_plan_steps.h"
#include "Character.h"
#include "Scene.h"

#include "06/06_minigame_30.h"

#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreResourceGroupManager.h>
#include <OgreSubEntity.h>

#include <fstream>
#include <sstream>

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
        ASSERT_FALSE(tq::gameMediaResources(dir, {"00_box.mesh", "00_wall.mesh", "00_ball.mesh", "00_rig_box.mesh", "00_anim_cam.skeleton", "00_rig_box.skeleton",
                                                  "00_rig_rest.skeleton", "00_rig_slide_x.skeleton",
                                                  "00_rig_slide_x_held.skeleton", "00_rig_lift.skeleton",
                                                  "00_rig_lift_held.skeleton", "00_rig_drop.skeleton",
                                                  "00_rig_drop_held.skeleton", "00_pillar3.mesh", "06_01_objects_dyn.scene",
                                                  "06_03_objects_dyn.scene", "06_minigame_30.scene", "06_az.scene", "00_plate.mesh",
                                                  "00_star_key.mesh", "00_symbol_key.mesh", "00_crystal.mesh"})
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
    load("06_01_objects_dyn.scene");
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

// The statue hall (plan threads 37, 38 and 46): the saw turns from the start
// and stops at a rest position on 200, which it answers when it stands; each
// statue sinks on the code 0 of its key's thread and answers with the code it
// was started by, 0, which is no answer: the key's thread stands on that
// notify, its last task, for good.
TEST_F(LocationSixRoomsAndPlan, TheStatueHallsSawStopsOnItsCodeAndTheStatuesSinkOnTheirKeys)
{
    load("06_03_objects_dyn.scene");
    CObject* saw = gApp.findObject("06_03_rotator");
    ASSERT_TRUE(saw && saw->getNode());
    const Ogre::Quaternion rest = saw->getNode()->getOrientation();
    ticks(10);
    EXPECT_FALSE(saw->getNode()->getOrientation().equals(rest, Ogre::Degree(1))) << "the saw stands still";

    const Step steps[] = {
        thread(), plan::notify("06_03_statuya1", 0), set("statue_1_answered", 1),
        thread(), plan::notify("06_03_statuya05", 0), set("statue_05_answered", 1),
        thread(), plan::notify("06_03_rotator", 200), set("saw_stopped", 1),
    };
    gi->buildPlan(steps, sizeof(steps) / sizeof(steps[0]));
    notify(555);
    notify(550);
    ticks(200);
    EXPECT_EQ(var("saw_stopped"), 1) << engine.log();
    const Ogre::Quaternion stopped = saw->getNode()->getOrientation();
    ticks(10);
    EXPECT_TRUE(saw->getNode()->getOrientation().equals(stopped, Ogre::Degree(0.01f))) << "the saw turns on";
    for (const char* statue : {"06_03_statuya1", "06_03_statuya05"})
        EXPECT_EQ(var(std::string(statue) + "@cur_anim"), 2) << statue << " has not sunk\n" << engine.log();
    // The statue's own answer, 0, does not end the notify.
    EXPECT_EQ(var("statue_1_answered"), 0);
    EXPECT_EQ(var("statue_05_answered"), 0);
    EXPECT_EQ(engine.log().find("ERROR"), std::string::npos) << engine.log();
}

// The lava game gives pillar n the plate material numbered n - 1 from 00;
// the generated material script defines each of them, so every plate takes
// its own.
TEST_F(LocationSixRoomsAndPlan, TheLavaPillarsPlatesTakeTheMaterialsTheGeneratorWrites)
{
    // The pillars' materials from the generated script, read on their own
    // (the rest of it names textures).
    std::ifstream file(TQ_GAME_DIR "/media/00_rooms.material");
    ASSERT_TRUE(file.good());
    std::stringstream all;
    all << file.rdbuf();
    const std::string text = all.str();
    std::string plates;
    for (size_t at = text.find("material 06_06_stolbik/"); at != std::string::npos;
         at = text.find("material 06_06_stolbik/", at + 1))
        plates += text.substr(at, text.find("\n}\n", at) + 3 - at);
    Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&plates[0], plates.size(), false, true));
    Ogre::MaterialManager::getSingleton().parseScript(stream, "General");

    load("06_minigame_30.scene");
    spies({"00_minigame_starter", "00_minigame_interf", "interface", "00_loader"});
    CObject* game = prop("06_minigame_30", "06_minigame_30.sc");
    engine.frame();
    engine.notify(game, 1200, spy("00_minigame_starter"));
    engine.frames(2);
    for (int n = 1; n <= 12; ++n)
    {
        const std::string pillar = std::string("06_06_Stolbik") + (n < 10 ? "0" : "") + std::to_string(n);
        CObject* object = gApp.findObject(pillar);
        ASSERT_TRUE(object && object->getEntity()) << pillar;
        ASSERT_EQ(object->getEntity()->getNumSubEntities(), 3u) << pillar;
        const std::string plate = std::string("06_06_stolbik/06_06_Stolbik_") + (n <= 10 ? "0" : "") + std::to_string(n - 1);
        EXPECT_EQ(object->getEntity()->getSubEntity(2)->getMaterialName(), plate) << pillar;
    }
}
} // namespace
