// The props that open under the player's hand or as a plan goes on, from the
// generated rooms of their locations, with their real zones, hot spots and
// animators, the plan's tasks that start them, the interface, the camera
// mover and the loader on the headless engine: each leaves the view where
// the player has it when it comes to rest.  A player who flew out of the
// close-up it opens in, or turned away from it, is not taken back.
#include "00/00_near_plane_zone.h"
#include "02/02_cam_move_codes.h"
#include "Character.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"
#include "RealLoader.h"
#include "Scene.h"

#include <OgreResourceGroupManager.h>

#include <cctype>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using tq::RealCameraMover;

/// A prop that opens while the player stands where the case says.
struct Opening
{
    const char* what;
    int location, room;
    std::vector<const char*> scenes;
    const char* zone;     ///< the close-up it opens in; nullptr: a view of the room's ring
    int cam;              ///< the close-up's camera, or the ring camera it is clicked from
    int camOut;           ///< where Back leaves the close-up to
    const char* spot;     ///< the hot spot clicked to open it; nullptr: the plan opens it
    const char* prop;     ///< the animator
    const char* revealed; ///< what it uncovers; nullptr: nothing
};

class OpeningPropsLeaveTheView : public tq::GInterfaceFixture, public ::testing::WithParamInterface<Opening>
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        const Opening& c = GetParam();
        ASSERT_FALSE(tq::gameMediaResources(
                         dir, {"00_box.mesh", "00_wall.mesh", "00_ball.mesh", "00_plate.mesh", "00_rig_box.mesh", "00_rig_box.skeleton",
                               "00_case.mesh", "00_folder.mesh", "00_receiver.mesh", "00_pistol.mesh", "01_luck.mesh",
                               "01_okurok_anim.mesh", "04_display.mesh", "04_Elektromagnit_dver.mesh",
                               "04_Elektromagnit_dver.skeleton", "00_rig_rest.skeleton",
                               "00_rig_slide_x.skeleton", "00_rig_slide_x_held.skeleton", "00_rig_slide_nx.skeleton",
                               "00_rig_slide_nx_held.skeleton", "00_rig_lift.skeleton", "00_rig_lift_held.skeleton",
                               "00_rig_drop.skeleton", "00_rig_drop_held.skeleton", "03_az.scene", "03_dyn.scene",
                               "03_01_objects_dyn.scene", "01_az.scene", "01_dyn.scene", "04_az.scene",
                               "04_03_objects_dyn.scene", "04_05_objects_dyn.scene"})
                         .empty());
        Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir.file("media"), "FileSystem", "General");
        spies({"00_movies", "00_hint", "journal", "interface", "00_sfx_env", "02_dialogs"});
        tq::RealLoader::add(engine);
        RealCameraMover::add(engine, c.location);
        // The close-ups past the mover's six cameras.
        for (int cam = 7; cam <= 12; ++cam)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "%02d_%02d_Camera%02d", c.location, c.room, cam);
            engine.addObject(name)->getNode()->setPosition(100.0f * c.room, 10.0f * cam, 0.0f);
        }
        for (const char* scene : c.scenes)
            Scene::loadSceneFile(scene, "General", true);
        start();
        gi->threads.clear();
        CVirtualScript::setVarI("cur_room", c.room);
        CVirtualScript::setVarI("cur_cam", c.zone ? c.camOut : c.cam);
        notify(555);
        notify(550);
        ticks(40);
        forgetTold();
    }
    static sc_00_near_plane_zone* script(CObject* z) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(z); }
    /// The plan's task that opens the prop: the click on its hot spot, or
    /// the plan's own 100 once the thread runs.
    void opensNow()
    {
        const Opening& c = GetParam();
        gi->threadAdd();
        if (c.spot)
        {
            gi->taskAddUncover(c.spot, c.room, c.cam, 1, c.prop, c.revealed);
            gi->threadStart(gi->threads.back());
            ticks(2);
            CObject* spot = gApp.findObject(c.spot);
            ASSERT_NE(spot, nullptr);
            clickSpot(spot);
        }
        else
        {
            gi->taskAddNotify(c.prop, 100, 1);
            gi->threadStart(gi->threads.back());
            ticks(2);
        }
    }

    tq::TempDir dir;
};

// The prop starts in its close-up and the player presses Back at once: out
// the player flies, and the prop coming to rest leaves the view outside,
// with the way back in.
TEST_P(OpeningPropsLeaveTheView, ThePlayerWhoLeftTheCloseUpOrTurnedAwayStaysWhereHeWent)
{
    const Opening& c = GetParam();
    CObject* prop = gApp.findObject(c.prop);
    ASSERT_NE(prop, nullptr);
    const std::string rest = std::string(c.prop) + "@cur_anim";
    if (c.zone)
    {
        CObject* zone = gApp.findObject(c.zone);
        ASSERT_NE(zone, nullptr);
        CVirtualScript::setVisible(h(zone), true);
        flyInAndRest(zone);
        ASSERT_EQ(var("cur_cam"), c.cam);
        ASSERT_EQ(script(zone)->state, 2);
        ASSERT_NO_FATAL_FAILURE(opensNow());
        gi->menuItemOnPress(3, GI::ID_BACK);
        ticks(200);
        EXPECT_EQ(var(rest), 2) << c.prop << " came to rest";
        EXPECT_EQ(var("cur_cam"), c.camOut);
        EXPECT_EQ(script(zone)->state, 0);
        EXPECT_EQ(gi->nearPlaneObj, 0u);
        EXPECT_EQ(gi->interfaceActive, 1);
        // The close-up is there to be flown into, and left, again.
        CVirtualScript::setVisible(h(zone), true);
        flyInAndRest(zone);
        EXPECT_EQ(var("cur_cam"), c.cam);
        backAndRest();
        EXPECT_EQ(var("cur_cam"), c.camOut);
    }
    else
    {
        // Clicked from a view of the room's ring; the player turns right
        // before it has come to rest.
        ASSERT_NO_FATAL_FAILURE(opensNow());
        CVirtualScript::sendNotifyByName("01_cam_move", CamCode::kTurnRight, 0);
        ticks(200);
        EXPECT_EQ(var(rest), 2) << c.prop << " came to rest";
        EXPECT_EQ(var("cur_cam"), c.cam + 1);
        EXPECT_EQ(var("cur_room"), c.room);
    }
    if (c.revealed)
    {
        EXPECT_TRUE(visible(gApp.findObject(c.revealed))) << c.revealed;
    }
}

const Opening kOpenings[] = {
    {"the generator's lid after its screws, in close-up 9", 1, 1, {"01_az.scene", "01_dyn.scene"},
     "01_az_kryshka_npz", 9, 1, nullptr, "01_kryshka", nullptr},
    {"the hangar's lock after its game, in close-up 8", 1, 1, {"01_az.scene", "01_dyn.scene"}, "01_az_angar2", 8, 3,
     nullptr, "01_zamok", nullptr},
    {"the bedroom's grating after its bolts, in close-up 5", 3, 1, {"03_az.scene", "03_01_objects_dyn.scene"},
     "03_01_az_bedroom_reshetka_npz", 5, 1, nullptr, "03_bedroom_reshetka", nullptr},
    {"the electromagnet's door, in close-up 9", 4, 3, {"04_az.scene", "04_03_objects_dyn.scene"},
     "04_03_az_Elektromagnit_dver_npz", 9, 1, "04_03_az_Elektromagnit_dver", "04_Elektromagnit_dver",
     "04_03_az_Key_05"},
    {"the mixer's cup, in close-up 11", 4, 5, {"04_az.scene", "04_05_objects_dyn.scene"}, "04_05_az_stol", 11, 1,
     nullptr, "04_05_mixer_mc", nullptr},
    {"the library's hiding place, from camera 1", 3, 5, {"03_az.scene", "03_dyn.scene"}, nullptr, 1, 1,
     "03_05_az_room_tainik", "03_05_room_tainik", "03_05_az_Svitok_08"},
    {"the laboratory's floor board, from camera 1", 3, 6, {"03_az.scene", "03_dyn.scene"}, nullptr, 1, 1,
     "03_06_az_room_pol", "03_06_room_pol", "03_06_az_MagKarta_03"},
};

INSTANTIATE_TEST_SUITE_P(Locations, OpeningPropsLeaveTheView, ::testing::ValuesIn(kOpenings),
                         [](const ::testing::TestParamInfo<Opening>& info) {
                             std::string name = std::string("L") + std::to_string(info.param.location) + "_" +
                                                info.param.prop;
                             for (char& ch : name)
                                 if (!std::isalnum(static_cast<unsigned char>(ch)))
                                     ch = '_';
                             return name;
                         });
} // namespace
