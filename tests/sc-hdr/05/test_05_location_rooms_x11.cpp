// The generated rooms of locations 5 and 6 loaded by the real game under
// Xvfb, as those of locations 3 and 4 are: the loader sent to each location
// in turn, the location loaded from its start scene with every object that
// its plan, cut scenes and mini-games name, its plan's threads built, no
// fault in the log, and each room, the flashback's island among them, seen
// from its first camera showing more than a flat colour; the cameras of
// location 5's cut scenes see walls (the island's, its sky) all across the
// top of their pictures.  The dock office is a furnished room: each hot
// spot stands at its thing, what the locker's and the cupboard's doors hide
// lies behind them and shows once a door has slid aside, what hangs on a
// wall touches it, and its ring cameras stand inside it and see it up to
// the top of their pictures.  In room 2 the fish arcade's close-up shows its
// screen and buttons clear of the interface's Back button, the button that
// steers the fish right on the right, and its picture's water from top to
// foot; the photo booth's close-up shows its screen and button clear of
// Back too, and a click on the booth's button reaches the booth.  Location
// 5's furnished rooms keep their things where the plan has them: hot spots
// at their things, what hangs on a wall touching it, the ring cameras in
// their rooms.  What its zones open opens as a person expects: the quay's
// hatch and the wagons' end doors swing out on their hinges, the cabinet's
// shutter drops, and the boiler room's valves turn shut about their axles
// where they stand; the aquarium cabinet's doors slide aside whole, each with
// the inset panel on its front.  The numbered pieces of its finds (the quay's
// stars, the dock office's tokens, the back office's scrolls and coins) show
// as their things from across their rooms and take the pointer, and so do its
// single finds (the keys, the glue, the torch and the tape among them),
// each from the view that its hint flies to.  Location 6's finds, its key
// of the way on and its battle axe among them, show as their things from
// the halls' first cameras and take the pointer.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "ScreenGeometry.h"

#include "05/05_minigame_27.h"

#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>

namespace
{
class LocationRooms : public tq::LocationRooms
{
protected:
    void expectLocationFiveFurnished();

    /// A valve that its zone turns: the zone, the valve's body that its
    /// wheel sits on, and the camera that looks at it.
    struct Turned
    {
        const char* zone;
        const char* seat;
        const char* eye;
    };
    void expectTurnedShutAboutTheirAxles(const std::vector<Turned>& valves);
};

// Each valve turned as the plan turns it (its zone set open at once): its
// wheel turns about its axle, which runs along the wheel's thinnest side
// (square to the wall or the cabinet's back that the valve stands on), by
// more than an eighth of a turn and clockwise as the room sees it (a valve
// turned shut); the wheel stays where it was, on its seat's face, neither
// rising, nor leaving it, nor sunk into it.  The eye's picture of each
// wheel, before and after, is kept.
void LocationRooms::expectTurnedShutAboutTheirAxles(const std::vector<Turned>& valves)
{
    for (const Turned& v : valves)
    {
        const Opening opening = openingOf(v.zone);
        ASSERT_FALSE(opening.part.empty()) << v.zone << " turns nothing";
        CObject* wheel = gApp.findObject(opening.part);
        ASSERT_TRUE(wheel && wheel->getNode());
        const Ogre::AxisAlignedBox shut = boundsOf(opening.part);
        ASSERT_TRUE(shut.isFinite() && boundsOf(v.seat).isFinite()) << opening.part << " or " << v.seat;
        const Ogre::Vector3 size = shut.getSize();
        const int thinnest = size.x <= size.y && size.x <= size.z ? 0 : (size.y <= size.z ? 1 : 2);
        Ogre::Vector3 axle = Ogre::Vector3::ZERO;
        axle[thinnest] = 1.0f;
        // Out of the seat, towards the room.
        if ((shut.getCenter() - boundsOf(v.seat).getCenter()).dotProduct(axle) < 0.0f)
            axle = -axle;
        const Ogre::Quaternion before = wheel->getNode()->_getDerivedOrientation();
        keepShotFrom(v.eye, opening.part + "_shut");
        CVirtualScript::sendNotify(gApp.findObjectHandle(v.zone), 0, 105);
        player.frames(3);
        const Ogre::AxisAlignedBox open = boundsOf(opening.part);
        Ogre::Radian angle;
        Ogre::Vector3 about;
        (wheel->getNode()->_getDerivedOrientation() * before.Inverse()).ToAngleAxis(angle, about);
        EXPECT_GT(std::abs(angle.valueDegrees()), 45.0f) << opening.part << " turns by " << angle.valueDegrees();
        EXPECT_GT(std::abs(about.dotProduct(axle)), 0.99f)
            << opening.part << " turns about " << about << ", not its axle " << axle;
        // Clockwise to an eye before the wheel, whose axle points at it.
        EXPECT_LT(angle.valueDegrees() * about.dotProduct(axle), 0.0f)
            << opening.part << " turns open by " << angle.valueDegrees() << " about " << about;
        EXPECT_LT(open.getCenter().distance(shut.getCenter()), 1.0f)
            << opening.part << " moves from " << shut << " to " << open << " as it turns";
        EXPECT_LE(gapBetween(open, boundsOf(v.seat)), 2.0f)
            << opening.part << " turns to " << open << ", off its seat " << v.seat << " " << boundsOf(v.seat);
        EXPECT_FALSE(boundsOf(v.seat).contains(open.getCenter()))
            << opening.part << " " << open << " is sunk into its seat " << v.seat << " " << boundsOf(v.seat);
        keepShotFrom(v.eye, opening.part + "_open");
    }
    lookBack();
}

TEST_F(LocationRooms, LocationsFiveAndSixLoadFromTheirStartsWithEveryObjectTheirScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    expectLocationsLoad({{5, 7, 35}});
    ASSERT_NO_FATAL_FAILURE(expectLocationFiveFurnished());

    // The quay's hatch swings out on its hinge, on its sill, off the way
    // down; the wagons' end doors swing out square to their ends, off their
    // doorways, each seen from the camera that looks at it (the worried
    // scene's at the second); the boiler room's cabinet: its shutter drops
    // into its plinth, off the valves behind it.
    ASSERT_NO_FATAL_FAILURE(expectOpenAsAPersonExpects(
        {{"05_07_scene_msz", "05_02_exit_to_05_sill", "05_02_Camera02", {"05_02_exit_to_05"}},
         {"05_03_Vagon_msz", "05_03_wagons_01", "05_03_Camera04", {"05_03_wagon_doorway_01"}},
         {"05_03_Vagon2_msz", "05_03_wagons_02", "05_03_Camera17", {"05_03_wagon_doorway_02"}},
         {"05_05_az_box_dver_msz", "05_05_box2_bottom", "05_05_Camera05", {"05_05_ventil_09", "05_05_ventil_10"}}}));
    // The valves, each from the camera that the plan finds it from.
    ASSERT_NO_FATAL_FAILURE(expectTurnedShutAboutTheirAxles({
        {"05_05_az_ventil_01_msz", "05_05_ventil_01_msz", "05_05_Camera03"},
        {"05_05_az_ventil_02_msz", "05_05_ventil_02_msz", "05_05_Camera03"},
        {"05_05_az_ventil_03_msz", "05_05_ventil_03_msz", "05_05_Camera02"},
        {"05_05_az_ventil_04_msz", "05_05_ventil_04_msz", "05_05_Camera07"},
        {"05_05_az_ventil_05_msz", "05_05_ventil_05_msz", "05_05_Camera04"},
        {"05_05_az_ventil_06_msz", "05_05_ventil_06_msz", "05_05_Camera01"},
        {"05_05_az_ventil_07_msz", "05_05_ventil_07_msz", "05_05_Camera01"},
        {"05_05_az_ventil_08_msz", "05_05_ventil_08_msz", "05_05_Camera06"},
        {"05_05_az_ventil_09_msz", "05_05_ventil_09_msz", "05_05_Camera05"},
        {"05_05_az_ventil_10_msz", "05_05_ventil_10_msz", "05_05_Camera05"},
    }));

    // A thing of a machine's close-up shows whole in the picture and well
    // above the interface's Back button, which every close-up shows at the
    // foot of the picture: a person reaches for the machine's buttons, not
    // for Back.
    const auto expectClearOfBack = [this](const char* name, const char* view) {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        ASSERT_TRUE(overlays.hasOverlayElement("__GameInterfaceInventory__MenuItem_23"));
        const float backTop = overlays.getOverlayElement("__GameInterfaceInventory__MenuItem_23")->getTop();
        // A tenth of the picture between a thing and Back, so that neither
        // is taken for the other.
        const float apart = 0.1f;
        CObject* object = gApp.findObject(name);
        ASSERT_TRUE(object && object->getEntity()) << name;
        const tq::ScreenRect r = boundsOnScreen(object);
        EXPECT_TRUE(r.left > 0.0f && r.right < 1.0f && r.top > 0.0f)
            << name << " runs out of " << view << ": " << r.left << ".." << r.right << " across, from " << r.top
            << " down; see " << screenshot();
        EXPECT_LT(r.bottom, backTop - apart) << name << " in " << view << " reaches down to the Back button (its top at "
                                             << backTop << "): " << r.bottom << "; see " << screenshot();
    };

    // The cut scenes' and dialogs' cameras look at a person from a person's
    // height, up across the room: from each, the top of the picture, edge
    // to edge, meets its place's own geometry (a wall; on the island of the
    // priest's walk, 07_04_scene, the sky or the sea), not the location's
    // dark background over the walls.  (The island's group keeps the name
    // of the room it stands in for.)
    struct Place
    {
        int room;
        std::string geometry;
        std::vector<std::string> cameras;
    };
    const auto cameras = [](int room, int first, int last) {
        std::vector<std::string> names;
        for (int n = first; n <= last; ++n)
        {
            char name[32];
            std::snprintf(name, sizeof name, "05_%02d_Camera%02d", room, n);
            names.push_back(name);
        }
        return names;
    };
    const Place places[] = {
        {1, "05_01_room.scene", cameras(1, 14, 23)}, // the worker woman's dialogs and the arrival
        {3, "05_03_room.scene", cameras(3, 11, 17)}, // the worker man's dialogs, the worried worker
        {6, "05_06_room.scene", cameras(6, 11, 16)}, // the villain's dialog
        {7, "07_01_room.scene", cameras(7, 1, 2)},   // the priest's walk
    };
    for (const Place& at : places)
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode(at.geometry)) << at.geometry;
        const Ogre::SceneNode* geometry = gApp.mSceneMgr->getSceneNode(at.geometry);
        const uint32_t mask = CVirtualScript::roomVisibilityMask(at.room) | 0x800u;
        for (const std::string& name : at.cameras)
        {
            ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode(name)) << name;
            const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode(name);
            const vec3 from = place->_getDerivedPosition();
            lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f));
            gApp.mViewport->setVisibilityMask(mask);
            player.frames(2);
            keepShot(name + "_top");
            for (float x : {0.02f, 0.5f, 0.98f})
                EXPECT_TRUE(seesTheRoomAt(gApp.mViewport->getCamera(), mask, geometry, x, 0.02f))
                    << name << " looks out into the dark at (" << x << ", 0.02); see " << screenshot();
        }
    }

    // The close-ups kept for the eye: the dock office's poster, cupboard,
    // locker and key on the desk; the quay's chair, torch, key, aquarium
    // doors and scaffolding's board; the back office's notebook and drawer,
    // and its safe.
    const std::pair<const char*, int> closeUps[] = {
        {"05_01_Camera05", 1}, {"05_01_Camera07", 1}, {"05_01_Camera08", 1}, {"05_01_Camera10", 1},
        {"05_02_Camera05", 2}, {"05_02_Camera07", 2}, {"05_02_Camera08", 2}, {"05_02_Camera11", 2},
        {"05_02_Camera12", 2}, {"05_02_Camera13", 2}, {"05_02_Camera16", 2}, {"05_06_Camera05", 6},
        {"05_06_Camera08", 6}};
    for (const auto& [name, room] : closeUps)
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode(name)) << name;
        const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode(name);
        const vec3 from = place->_getDerivedPosition();
        lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f));
        gApp.mViewport->setVisibilityMask(CVirtualScript::roomVisibilityMask(room) | 0x800u);
        player.frames(2);
        keepShot(name);
    }

    // The fish arcade's close-up shows its screen and its three buttons
    // whole, the buttons well above the interface's Back button, which
    // every close-up shows at the foot of the picture: a person reaches
    // for the machine's buttons, not for Back.
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode("05_02_Camera09"));
        const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode("05_02_Camera09");
        const vec3 from = place->_getDerivedPosition();
        lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f));
        gApp.mViewport->setVisibilityMask(CVirtualScript::roomVisibilityMask(2) | 0x800u);
        player.frames(2);
        keepShot("05_fish_arcade");
        for (const char* name : {"05_02_game_screen", "05_02_game_knopka_02", "05_02_game_knopka", "05_02_game_knopka_01"})
            expectClearOfBack(name, "the arcade's close-up");

        // The machine's own buttons as the player sees them: the one that
        // steers its fish right stands right of the start button, the one
        // that steers it left on the left (the screen shows the machine's
        // picture the right way round, its right on the right), and the
        // clickable piece that reports each button lies on it.
        sc_05_minigame_27* machine = tq::scriptNamed<sc_05_minigame_27>("05_02_game_mg");
        ASSERT_NE(machine, nullptr);
        const char* const buttonNames[3] = {"05_02_game_knopka_02", "05_02_game_knopka", "05_02_game_knopka_01"};
        const char* const pieceNames[3] = {"05_02_az_game01", "05_02_az_game02", "05_02_az_game03"};
        float across[3] = {};
        for (int i = 0; i < 3; ++i)
        {
            CObject* button = gApp.findObject(buttonNames[i]);
            CObject* piece = gApp.findObject(pieceNames[i]);
            ASSERT_TRUE(button && piece) << buttonNames[i] << ", " << pieceNames[i];
            ASSERT_EQ(machine->buttons[i].handle, button->getHandle()) << buttonNames[i];
            across[i] = onScreen(button->getNode()->_getDerivedPosition()).x;
            const Ogre::Vector2 pieceAt = onScreen(piece->getNode()->_getDerivedPosition());
            EXPECT_NEAR(pieceAt.x, across[i], 0.01f) << pieceNames[i] << " is not on " << buttonNames[i];
        }
        EXPECT_TRUE(across[0] > across[1] && across[1] > across[2])
            << "the arcade's right button stands at " << across[0] << ", its start at " << across[1]
            << " and its left one at " << across[2] << " across the picture; see " << screenshot();

        // The water of the machine's picture runs its whole height, so a
        // fish coming in over the top, or sinking out at the foot, never
        // shows over the dark beyond the water.
        ASSERT_TRUE(gApp.mSceneMgr->hasCamera("05_game_cam"));
        Ogre::Camera* arcadeEye = gApp.mSceneMgr->getCamera("05_game_cam");
        CObject* water = gApp.findObject("05_02_fon");
        ASSERT_TRUE(water && water->getEntity());
        float waterTop = 1.0f, waterFoot = -1.0f;
        for (const vec3& corner : water->getEntity()->getWorldBoundingBox(true).getAllCorners())
        {
            const vec3 p = arcadeEye->getProjectionMatrix() * (arcadeEye->getViewMatrix() * corner);
            waterTop = std::min(waterTop, -p.y);
            waterFoot = std::max(waterFoot, -p.y);
        }
        EXPECT_TRUE(waterTop <= -1.0f && waterFoot >= 1.0f)
            << "the arcade's water covers only " << waterTop << " to " << waterFoot << " of its picture's -1 to 1";
    }

    lookBack();

    // The photo booth's close-up, where the view cuts to as the booth's
    // zone takes the player there: a click on its button reaches the booth
    // (the button itself takes no clicks), which takes the picture.
    {
        CObject* camMove = gApp.findObject("01_cam_move");
        ASSERT_NE(camMove, nullptr);
        CVirtualScript::sendNotify(camMove->getHandle(), 0, 5000 + 100 * 2 + 10);
        ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 600, "the booth's close-up")) << player.error();
        player.frames(3);
        ASSERT_EQ(tq::GamePlayer::var("cur_room"), 2);
        ASSERT_EQ(tq::GamePlayer::var("cur_cam"), 10);
        keepShot("05_photo_booth");
        for (const char* name : {"05_02_FotoAvtomat_screen", "05_02_FotoAvtomat_knopka"})
            expectClearOfBack(name, "the booth's close-up");
        CObject* booth = gApp.findObject("05_02_FotoAvtomat_mg");
        CObject* button = gApp.findObject("05_02_FotoAvtomat_knopka");
        ASSERT_TRUE(booth && button);
        const Ogre::Vector2 at = onScreen(button->getNode()->_getDerivedPosition());
        player.moveTo(at.x, at.y);
        player.frames(2);
        EXPECT_EQ(gApp.mHovered, booth) << "a click on the booth's button at (" << at.x << ", " << at.y << ") goes to "
                                        << (gApp.mHovered && gApp.mHovered->getNode() ? gApp.mHovered->getNode()->getName()
                                                                                        : std::string("nothing"))
                                        << "; see " << screenshot();
    }

    expectLocationsLoad({{6, 8, 51}});

    // The pyramid's piece under the fountain hall's boulder, and its hot
    // spot, show to no view of the hall until the boulder has rolled off it:
    // drawn or not, every camera of the hall sees the same picture.
    CObject* piece = gApp.findObject("06_04_Piramida08");
    ASSERT_TRUE(piece && piece->getEntity());
    for (int camera : {1, 2, 3, 4, 6, 7})
    {
        const std::string eye = "06_04_Camera0" + std::to_string(camera);
        keepShotFrom(eye.c_str(), eye + "_boulder_shut");
        for (const char* name : {"06_04_Piramida08", "06_04_az_Piramida08"})
        {
            CObject* shown = gApp.findObject(name);
            ASSERT_TRUE(shown && shown->getEntity()) << name;
            EXPECT_EQ(pixelsDrawnBy(shown->getEntity()), 0)
                << name << " shows under the boulder from " << eye << "; see " << screenshot();
        }
    }

    // Location 6's doors, lids and stones, opened as the plan and the cut
    // scenes open them: the door to the statues swings into the gallery on
    // its hinge off its dark doorway, the chest's lid in the fountain hall
    // swings back, the boulder rolls out from between its stones off the
    // pyramid's piece under it, its chip with it, the plug in the fountain's
    // rim slides aside, the bronze door of the diamonds' hall slides aside
    // along its wall off its doorway, the skulls on the keys' pedestals tip
    // back on their hinges, the third off the fourth key's last piece, and
    // the hatch's lid swings up on its hinge off the hole in the altar.
    ASSERT_NO_FATAL_FAILURE(expectOpenAsAPersonExpects({
        {"06_02_az_exit_to_03_msz", "06_02_wall_w", "06_02_Camera02", {"06_02_doorway"}},
        {"06_04_az_sunduk_03_msz", "06_04_sunduk_03_korpus", "06_04_Camera07", {}},
        {"06_04_az_Valun_msz", "06_04_floor", "06_04_Camera06", {"06_04_Piramida08"}, {"06_04_Valun_msz"},
         /*rolls=*/true},
        {"06_04_voda2_msz", "06_04_table", "06_04_Camera02", {}},
        {"06_05_az_exit_to_06_msz2", "06_05_wall_n", "06_05_Camera01", {"06_05_exit_to_06_ct2"}},
        {"06_07_az_Cherep_01_msz2", "06_07_pedestal_01", "06_07_Camera01", {}},
        {"06_07_az_Cherep_02_msz2", "06_07_pedestal_02", "06_07_Camera01", {}},
        {"06_07_az_Cherep_03_msz2", "06_07_pedestal_03", "06_07_Camera01", {"06_07_DragKey4_06"}},
        {"06_07_az_Cherep_04_msz2", "06_07_pedestal_04", "06_07_Camera01", {}},
        {"06_07_Ljuk_msz", "06_07_table", "06_07_Camera31", {"06_07_Ljuk_hole"}},
    }));
    // What goes with an opened thing stays at it: the boulder's and the
    // skulls' hot spots, which would otherwise take the clicks meant for
    // what they uncovered, and the bronze door's lock plate and marks.
    const std::pair<const char*, const char*> goesWith[] = {
        {"06_04_az_Valun", "06_04_Valun"},           {"06_07_az_Cherep_01", "06_07_Cherep_01"},
        {"06_07_az_Cherep_02", "06_07_Cherep_02"},   {"06_07_az_Cherep_03", "06_07_Cherep_03"},
        {"06_07_az_Cherep_04", "06_07_Cherep_04"},   {"06_05_exit_to_06_ct", "06_05_exit_to_06"},
        {"06_05_exit_to_06_msz", "06_05_exit_to_06"}, {"06_05_exit_to_06_msz2", "06_05_exit_to_06"}};
    for (const auto& [part, thing] : goesWith)
        EXPECT_LE(gapBetween(boundsOf(part), boundsOf(thing)), 2.0f)
            << part << " " << boundsOf(part) << " is left behind by " << thing << " " << boundsOf(thing);
    // Rolled off it, the boulder leaves the piece in sight of the close-up
    // that the plan finds it from.
    keepShotFrom("06_04_Camera06", "06_04_Piramida08_uncovered");
    EXPECT_GE(pixelsDrawnBy(piece->getEntity()), pixelsSeenByEye())
        << "06_04_Piramida08 does not show once the boulder has rolled; see " << screenshot();
    lookBack();
}

// Location 6's finds drawn as their things, each seen from the first camera
// of its hall, where a player stands looking for it: the farthest or most
// hidden piece of each kind shows over a patch that a person looking for
// it finds (9 by 9 pixels of 640 by 480 for a task's piece; 6 by 6 for a
// bonus, hidden on purpose), and the pointer on it finds its hot spot.
TEST_F(LocationRooms, TheTemplesFindsShowAsTheirThingsFromTheirHallsFirstCameras)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(6));
    struct Find
    {
        const char* spot;
        int room;
        bool bonus;
    };
    const Find finds[] = {
        {"06_01_az_stars_kluc_01_02", 1, false}, // a star key at the far end of the hall
        {"06_01_az_stars_kluc_04_01", 1, false}, // one on the bench, before the other two
        {"06_02_az_SimvolKey_1_04", 2, false},   // a symbol key by the dials' table
        {"06_03_az_SimvolKey_2_10", 3, false},   // one before the statues
        {"06_03_az_bonus_kristal_05", 3, true},  // a crystal cluster
        {"06_04_az_bonus_kristal_03", 4, true},  // one across the fountain hall
        {"06_04_az_Piramida05", 4, false},       // a pyramid by the far wall
        {"06_04_az_Piramida06", 4, false},       // one on the basin's rim
        {"06_05_az_almaz1_02", 5, false},        // a diamond on the chest of drawers
        {"06_05_az_almaz3_02", 5, false},        // one on the floor before the laser's table
        {"06_07_az_DragKey1_04", 7, false},      // a dragon key on the altar
        {"06_07_az_DragKey3_02", 7, false},      // another one there
        {"06_01_az_kluc_01", 1, false},          // the way on's key risen out of the altar
        {"06_04_az_Sekira", 4, false},           // the battle axe on the fountain hall's floor
    };
    for (const Find& find : finds)
        expectFoundFromCamera(find.spot, find.room, 1, pixelsSeenByEye() / (find.bonus ? 4 : 2));
}

// Location 5's furnished rooms, room by room: each hot spot stands at the
// thing it answers for (a lever, a door, a valve); what the plan hides
// behind a thing lies wholly behind it, seen from the room; what a door
// hides that its zone slides aside lies behind the door and clear of it
// once slid; what hangs on a wall touches it; and each camera of the ring
// stands in its room and sees the room up to the top of its picture, not
// the dark over its walls.
void LocationRooms::expectLocationFiveFurnished()
{
    using Pairs = std::vector<std::pair<std::string, std::string>>;
    // A door whose zone slides it along its wall, and what it hides.
    struct Sliding
    {
        const char* door;
        const char* zone;
        std::vector<const char*> things;
    };
    struct FurnishedRoom
    {
        int room;
        Pairs spotAtThing;
        Pairs hiddenBehind; ///< thing, cover
        std::vector<Sliding> slidAside;
        Pairs onWall;
    };
    // The hot spots "<room>_az_<name>_NN" of a family of things
    // "<room>_<name>_NN", NN from 1 to n, after the pairs given.
    const auto family = [](const char* room, const char* name, int n, Pairs pairs) {
        for (int k = 1; k <= n; ++k)
        {
            char number[12];
            std::snprintf(number, sizeof number, "%02d", k);
            pairs.emplace_back(std::string(room) + "_az_" + name + "_" + number,
                               std::string(room) + "_" + name + "_" + number);
        }
        return pairs;
    };
    const FurnishedRoom rooms[] = {
        {1, // the dock office
         {{"05_01_az_stol", "05_01_stol"},                         // the clerk's desk, the woman's...
          {"05_01_az_admin", "05_01_admin"},                       // ...name plate on it...
          {"05_01_az_admin2", "05_01_admin2"},                     //
          {"05_01_az_admin3", "05_01_admin3"},                     //
          {"05_01_az_tubik", "05_01_tubik"},                       // ...the tube and the key on it
          {"05_01_az_Key2_01", "05_01_Key2_01"},                   //
          {"05_01_az_bonus", "05_01_bonus"},                       // the bonus's chest
          {"05_01_az_shkaf_left", "05_01_shkaf_left"},             // the wardrobes
          {"05_01_az_shkaf_right2", "05_01_shkaf_right2"},         //
          {"05_01_az_shkaf_door08", "05_01_shkaf_door08"},         // the locker's door, its lock, its rail
          {"05_01_az_zamok_mg", "05_01_zamok_mg"},                 //
          {"05_01_az_shkaf_door08_msz", "05_01_shkaf_door08_msz"}, //
          {"05_01_az_pilotka", "05_01_pilotka"},                   // what lies in the locker
          {"05_01_az_ubka", "05_01_ubka"},                         //
          {"05_01_az_propusk_01", "05_01_propusk_01"},             //
          {"05_01_az_plakat_01", "05_01_plakat_01"},               // the poster and its board
          {"05_01_az_plakat_01_npz", "05_01_plakat_01_npz"},       //
          {"05_01_az_pidgak", "05_01_pidgak"},                     // the jacket on its hook
          {"05_01_az_shkaf_door01", "05_01_shkaf_door01"},         // the cupboard's door and rail
          {"05_01_az_shkaf_door01_msz", "05_01_shkaf_door01_msz"}, //
          {"05_01_az_foto", "05_01_foto"},                         // what lies in the cupboard
          {"05_01_az_propusk_gg", "05_01_propusk_gg"},             //
          {"05_01_az_exit_to_02", "05_01_exit_to_02"},             // the doors in the walls
          {"05_01_az_kladovka", "05_01_kladovka"},                 //
          {"05_01_az_lesa1", "05_01_lesa1"},                       // the scaffolding, the tiles, the boxes
          {"05_01_az_plitka03", "05_01_plitka03"},                 //
          {"05_01_az_plitka", "05_01_plitka"},                     //
          {"05_01_az_korob3_10", "05_01_korob3_10"},               //
          {"05_01_az_korob_otkrita_02", "05_01_korob_otkrita_02"}},
         {},
         // The locker's and the cupboard's doors, as the close-ups look.
         {{"05_01_shkaf_door08", "05_01_az_shkaf_door08_msz",
           {"05_01_pilotka", "05_01_ubka", "05_01_propusk_01", "05_01_az_pilotka", "05_01_az_ubka",
            "05_01_az_propusk_01"}},
          {"05_01_shkaf_door01", "05_01_az_shkaf_door01_msz",
           {"05_01_foto", "05_01_propusk_gg", "05_01_az_foto", "05_01_az_propusk_gg"}}},
         {{"05_01_plakat_01", "05_01_wall_n"},
          {"05_01_plakat_01_npz", "05_01_wall_n"},
          {"05_01_pidgak", "05_01_wall_n"},
          {"05_01_shkaf_left", "05_01_wall_n"},
          {"05_01_shkaf_right2", "05_01_wall_n"},
          {"05_01_exit_to_02", "05_01_wall_s"},
          {"05_01_kladovka", "05_01_wall_e"}}},
        {2, // the quay
         family("05_02", "Star", 15,
                {{"05_02_az_Akvarium1_door", "05_02_Akvarium1_door"},       // the cabinet's shut doors...
                 {"05_02_az_Akvarium1_door01", "05_02_Akvarium1_door01"},   //
                 {"05_02_az_Akvarium1_door02", "05_02_Akvarium1_door02"},   //
                 {"05_02_az_Akvarium1_door_ct", "05_Akvarium1_door"},       // ...the doors that slide...
                 {"05_02_az_Akvarium1_door03", "05_Akvarium1_door01"},      //
                 {"05_02_az_Akvarium1_door04", "05_Akvarium1_door02"},      //
                 {"05_02_az_Akvarium1_door_ct", "05_02_Akvarium1_door_ct"}, // ...and their latches
                 {"05_02_az_Akvarium1_door03", "05_02_Akvarium1_door03"},   //
                 {"05_02_az_Akvarium1_door04", "05_02_Akvarium1_door04"},   //
                 {"05_02_az_Star", "05_02_Star"},                           // the star sign over them
                 {"05_02_az_Kafe_stul_16", "05_02_Kafe_stul_16"},           // the chair before star 15
                 {"05_02_az_key", "05_02_key"},                             // the keys on the tables
                 {"05_02_az_key4", "05_02_key4"},                           //
                 {"05_02_az_pila", "05_02_pila"},                           // the saw, the torch
                 {"05_02_az_Fonarik", "05_02_Fonarik"},                     //
                 {"05_02_az_FotoAvtomat", "05_02_FotoAvtomat_mg"},          // the machines' zones
                 {"05_02_az_game", "05_02_game_mg"},                        //
                 {"05_02_az_Larek_Ljuk", "05_02_Larek_Ljuk"},               // the kiosk's shutters...
                 {"05_02_az_Larek_Ljuk01", "05_02_Larek_Ljuk01"},           //
                 {"05_02_az_Ljuk_Door", "05_02_Ljuk_Door"},                 // ...its hatch, the way down
                 {"05_02_az_exit_to_05", "05_02_Ljuk_Door"},                //
                 {"05_02_az_exit_to_05", "05_02_exit_to_05"},               //
                 {"05_02_az_exit_to_05_ct", "05_02_exit_to_05_ct"},         //
                 {"05_02_az_exit_to_05_ct0", "05_02_exit_to_05_ct0"},       //
                 {"05_02_az_exit_to_01", "05_02_exit_to_01"},               // the office's door
                 {"05_02_az_exit_to_03", "05_02_exit_to_03"},               // the tunnel's door, its lock
                 {"05_02_az_exit_to_03_ct", "05_02_exit_to_03_ct"},         //
                 {"05_02_az_exit_to_03_ct0", "05_02_exit_to_03_ct0"},       //
                 {"05_02_az_lesa2", "05_02_lesa2"},                         // the scaffolding and what
                 {"05_02_az_drill", "05_02_drill"},                         // lies on it, the ladder
                 {"05_02_az_izolenta", "05_02_izolenta"},                   //
                 {"05_02_az_up", "05_02_up"},                               //
                 {"05_02_az_box1_29", "05_02_box1_29"},                     // the crates
                 {"05_02_az_yshik02", "05_02_yshik02"},                     //
                 {"05_02_az_box2_08", "05_02_box2_08"},                     //
                 {"05_02_az_korob_otkrita_05", "05_02_korob_otkrita_05"},   //
                 {"05_02_az_Rulon", "05_02_Rulon"},                         //
                 {"05_02_az_iron_box_03", "05_02_iron_box_03"},             //
                 {"05_02_az_parusa_03", "05_02_parusa_03"},                 // the boats' sails
                 {"05_02_az_parusa_07", "05_02_parusa_07"}}),
         // The stars behind the cabinet's sliding doors and behind the
         // chair, the way down behind the hatch.
         {{"05_02_Star_04", "05_Akvarium1_door"},
          {"05_02_az_Star_04", "05_Akvarium1_door"},
          {"05_02_Star_05", "05_Akvarium1_door01"},
          {"05_02_az_Star_05", "05_Akvarium1_door01"},
          {"05_02_Star_06", "05_Akvarium1_door02"},
          {"05_02_az_Star_06", "05_Akvarium1_door02"},
          {"05_02_Star_15", "05_02_Kafe_stul_16"},
          {"05_02_az_Star_15", "05_02_Kafe_stul_16"},
          {"05_02_exit_to_05", "05_02_Ljuk_Door"}},
         {},
         {{"05_02_exit_to_01", "05_02_wall_n"},
          {"05_02_Star", "05_02_wall_n"},
          {"05_02_FotoAvtomat_mg", "05_02_wall_n"},
          {"05_02_game_mg", "05_02_wall_n"},
          {"05_02_exit_to_03", "05_02_wall_e"},
          {"05_02_up", "05_02_wall_w"},
          {"05_02_Larek_Ljuk", "05_02_kiosk"},
          {"05_02_Larek_Ljuk01", "05_02_kiosk"},
          {"05_02_exit_to_05", "05_02_kiosk"},
          {"05_02_exit_to_05_ct", "05_02_kiosk"},
          {"05_02_Luk", "05_02_kiosk"}}},
        {3, // the tunnel
         {{"05_03_az_Pult", "05_03_Pult"},                   // the console, its lamps
          {"05_03_az_Pult_ct", "05_03_Pult_ct"},             //
          {"05_03_az_Pult_ct2", "05_03_Pult_ct2"},           //
          {"05_03_az_bob", "05_03_bob"},                     // the work bench, the thing on it
          {"05_03_az_bob2", "05_03_bob2"},                   //
          {"05_03_az_box1_31", "05_03_box1_31"},             // the boxes, the small ones on them
          {"05_03_az_box1_35", "05_03_box1_35"},             //
          {"05_03_az_korobka_01", "05_03_korobka_01"},       //
          {"05_03_az_korobka_15", "05_03_korobka_15"},       //
          {"05_03_az_exit_to_02", "05_03_exit_to_02"},       // the door back to the quay
          {"05_03_az_kusacki", "05_03_kusacki"},             // the tools on the tool box
          {"05_03_az_molotok", "05_03_molotok"},             //
          {"05_03_az_razriv", "05_03_razriv"},               // the cable and its breaks
          {"05_03_az_razriv_01", "05_03_razriv_01"},         //
          {"05_03_az_razriv_06", "05_03_razriv_06"},         //
          {"05_03_az_razriv_08", "05_03_razriv_08"},         //
          {"05_03_az_razriv_08_msz", "05_03_razriv_08_lid"}, //
          {"05_03_az_razriv_09", "05_03_razriv_09"},         //
          {"05_03_az_razriv_12", "05_03_razriv_12"},         //
          {"05_03_az_razriv_13", "05_03_razriv_13"}},
         {},
         {},
         {{"05_03_razriv", "05_03_wall_s"},
          {"05_03_razriv_01", "05_03_wall_s"},
          {"05_03_razriv_05", "05_03_wall_s"},
          {"05_03_razriv_13", "05_03_wall_s"},
          {"05_03_razriv_06", "05_03_wall_w"},
          {"05_03_razriv_08", "05_03_wall_w"},
          {"05_03_razriv_09", "05_03_wall_e"},
          {"05_03_razriv_12", "05_03_wall_e"},
          {"05_03_exit_to_02", "05_03_wall_w"},
          {"05_03_Pult", "05_03_wall_n"}}},
        {4,
         family("05_04", "Rubilnik", 15, {}),
         {},
         {},
         {{"05_04_pult", "05_04_wall_n"},
          {"05_04_duct", "05_04_wall_n"},
          {"05_04_fusebox", "05_04_wall_n"},
          {"05_04_cabinet", "05_04_wall_n"}}},
        {5,
         family("05_05", "ventil", 10,
                {{"05_05_az_Key", "05_05_Key"}, {"05_05_az_box2", "05_05_box2"}, {"05_05_az_box_dver", "05_05_box_dver"},
                 {"05_05_az_box_dver_msz", "05_05_box_dver_msz"}, {"05_05_az_exit_to_02", "05_05_exit_to_02"},
                 {"05_05_az_exit_to_06", "05_05_exit_to_06"}, {"05_05_az_exit_to_06_ct", "05_05_exit_to_06_ct"},
                 {"05_05_az_korob_otkrita_04", "05_05_korob_otkrita_04"}, {"05_05_az_met_door3", "05_05_met_door3"},
                 {"05_05_az_ventil", "05_05_ventil"}}),
         {{"05_05_ventil_09", "05_05_box_dver"},
          {"05_05_ventil_10", "05_05_box_dver"},
          {"05_05_az_ventil_09", "05_05_box_dver"},
          {"05_05_az_ventil_10", "05_05_box_dver"},
          {"05_05_exit_to_06_ct", "05_05_box_dver"}},
         {},
         {{"05_05_exit_to_02", "05_05_wall_w"},
          {"05_05_exit_to_06", "05_05_wall_e"},
          {"05_05_met_door3", "05_05_wall_n"},
          {"05_05_box2", "05_05_wall_e"},
          {"05_05_ventil_01_msz", "05_05_wall_s"},
          {"05_05_ventil_04_msz", "05_05_wall_s"},
          {"05_05_ventil_03_msz", "05_05_wall_w"},
          {"05_05_ventil_06_msz", "05_05_wall_n"},
          {"05_05_ventil_08_msz", "05_05_wall_e"}}},
        {6, // the back office
         family("05_06", "svitok", 10,
                family("05_06", "moneta", 10,
                       {{"05_06_az_seyf_door", "05_06_seyf_door"},           // the safe's door, its close-up...
                        {"05_06_az_seyf_door_npz", "05_06_seyf_door"},       //
                        {"05_06_az_seyf_door_msz", "05_06_seyf_door_msz"},   // ...and the rail it slides on
                        {"05_06_az_met_stol", "05_06_met_stol"},             // the metal desk, its drawer...
                        {"05_06_az_met_stol_box", "05_06_met_stol_box"},     //
                        {"05_06_az_notebook", "05_06_notebook"},             // ...and what stands on it
                        {"05_06_az_notebook_bb", "05_06_notebook_bb"},       //
                        {"05_06_az_moneta", "05_06_moneta"},                 //
                        {"05_06_az_svitok_os", "05_06_svitok_os"},           //
                        {"05_06_az_Sunduk", "05_06_Sunduk"},                 // the chests, the boxes
                        {"05_06_az_Sunduk01", "05_06_Sunduk01"},             //
                        {"05_06_az_korobka_12", "05_06_korobka_12"},         //
                        {"05_06_az_korobka_14", "05_06_korobka_14"},         //
                        {"05_06_az_svitok", "05_06_svitok"},                 // the scroll case on the shelf
                        {"05_06_az_exit_to_05_ct", "05_06_exit_to_05_ct"},   // the door the men come in by
                        {"05_08_scene_msz", "05_06_exit_to_05_ct"}})),
         // The last scroll in the desk's drawer, under the apron.
         {{"05_06_svitok_10", "05_06_stol_apron"}},
         // The safe's door, as its close-up looks.
         {{"05_06_seyf_door", "05_06_az_seyf_door_msz", {"05_06_svitok_01", "05_06_az_svitok_01"}}},
         {{"05_06_exit_to_05_ct", "05_06_wall_s"},
          {"05_06_seyf_back", "05_06_wall_n"},
          {"05_06_met_stol", "05_06_wall_e"},
          {"05_06_Sunduk", "05_06_wall_e"},
          {"05_06_Sunduk01", "05_06_wall_e"},
          {"05_06_cabinet", "05_06_wall_s"},
          {"05_06_shelf_top", "05_06_wall_w"}}},
    };
    std::vector<int> ring;
    for (const FurnishedRoom& r : rooms)
    {
        SCOPED_TRACE("location 5, room " + std::to_string(r.room));
        expectSpotsAtTheirThings(r.spotAtThing);
        // Behind a cover as the room sees it: past its far face along its
        // thinnest side, and within its outline across.
        const Ogre::SceneNode* geometry = roomGeometry(5, r.room);
        ASSERT_NE(geometry, nullptr);
        const Ogre::Vector3 middle = geometry->_getWorldAABB().getCenter();
        for (const auto& [thing, cover] : r.hiddenBehind)
        {
            const Ogre::AxisAlignedBox a = boundsOf(thing), b = boundsOf(cover);
            ASSERT_TRUE(a.isFinite() && b.isFinite()) << thing << " or " << cover << " is missing or draws nothing";
            const Ogre::Vector3 size = b.getSize();
            const int deep = size.x < size.y ? (size.x < size.z ? 0 : 2) : (size.y < size.z ? 1 : 2);
            const bool farSideUp = b.getCenter()[deep] > middle[deep];
            const bool behind = farSideUp ? a.getMinimum()[deep] >= b.getMaximum()[deep] - 0.5f
                                          : a.getMaximum()[deep] <= b.getMinimum()[deep] + 0.5f;
            bool within = true;
            for (int across = 0; across < 3; ++across)
                if (across != deep)
                    within = within && a.getMinimum()[across] >= b.getMinimum()[across] - 0.5f &&
                             a.getMaximum()[across] <= b.getMaximum()[across] + 0.5f;
            EXPECT_TRUE(behind && within) << thing << " " << a << " is not hidden behind " << cover << " " << b;
        }
        // What a sliding door hides lies behind it as the close-ups look
        // (north, along +Y: its box wholly beyond the door), within the
        // door's outline across; the door's zone slides it aside along the
        // wall, clear of all of it.
        for (const Sliding& s : r.slidAside)
        {
            const Ogre::AxisAlignedBox door = boundsOf(s.door);
            ASSERT_TRUE(door.isFinite()) << s.door << " draws nothing";
            const OBJECT_HANDLE z = gApp.findObjectHandle(s.zone);
            String part;
            ASSERT_TRUE(CVirtualScript::getObjParamS(z, "move_obj_00", part) && part == s.door) << s.zone;
            const Ogre::Vector3 by(static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_x")),
                                   static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_y")),
                                   static_cast<float>(CVirtualScript::getObjParamI(z, "move_obj_00_z")));
            const Ogre::AxisAlignedBox moved(door.getMinimum() + by, door.getMaximum() + by);
            for (const char* thing : s.things)
            {
                const Ogre::AxisAlignedBox a = boundsOf(thing);
                ASSERT_TRUE(a.isFinite()) << thing << " draws nothing";
                EXPECT_GE(a.getMinimum().y, door.getMaximum().y)
                    << thing << " " << a << " stands out before " << s.door << " " << door;
                for (int across : {0, 2})
                    EXPECT_TRUE(a.getCenter()[across] > door.getMinimum()[across] &&
                                a.getCenter()[across] < door.getMaximum()[across])
                        << thing << " " << a << " lies beside " << s.door << " " << door << ", not behind it";
                EXPECT_TRUE(a.getMaximum().x <= moved.getMinimum().x || a.getMinimum().x >= moved.getMaximum().x)
                    << s.door << " slid by " << by << " to " << moved << " still stands before " << thing << " " << a;
            }
        }
        expectOnTheirWalls(r.onWall);
        ring.push_back(r.room);
    }
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(5, ring));
}

TEST_F(LocationRooms, TheAquariumCabinetsDoorsSlideAsideWithTheirPanels)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(5));
    // Each sliding door clicked from the camera over it, watched from the
    // quay before it: a point of the dark inset panel on its front.
    const struct
    {
        const char* spot;
        const char* door;
        int camera;
    } doors[] = {
        {"05_02_az_Akvarium1_door_ct", "05_Akvarium1_door", 11},
        {"05_02_az_Akvarium1_door03", "05_Akvarium1_door01", 12},
        {"05_02_az_Akvarium1_door04", "05_Akvarium1_door02", 13},
    };
    for (const auto& d : doors)
    {
        SCOPED_TRACE(d.door);
        ASSERT_NO_FATAL_FAILURE(expectOpensWhole(d.spot, d.door, vec3(0.25f, -0.775f, 0.2f), 2, d.camera,
                                                          vec3(0.0f, -250.0f, 40.0f)));
    }
}

// The numbered pieces of the location's finds, each seen from the camera of
// the ring that a player looks for it from, with what hides some of them
// (the aquarium cabinet's doors, the chair before the fifteenth star, the
// safe's door) opened as the plan opens it: each shows as its thing over a
// patch that a person looking for it finds (9 by 9 pixels of 640 by 480; a
// bonus's token or coin is hidden on purpose, for a sharp eye or the help
// glint, and shows at least 6 by 6), and the pointer on it finds its hot
// spot.  The last scroll, in the desk's drawer, shows once the drawer is
// pulled out.
TEST_F(LocationRooms, TheFindsPiecesShowAcrossTheirRoomsAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(5));
    // The clicks on the cabinet's door panels, the chair and the safe's
    // door: each hot spot goes, and what it answers for opens.
    for (const char* clicked : {"05_02_az_Akvarium1_door_ct", "05_02_az_Akvarium1_door03",
                                "05_02_az_Akvarium1_door04", "05_02_az_Kafe_stul_16", "05_06_az_seyf_door"})
        CVirtualScript::setVisible(gApp.findObjectHandle(clicked), 0);
    for (const char* opener :
         {"05_Akvarium1_door", "05_Akvarium1_door01", "05_Akvarium1_door02", "05_02_Kafe_stul_16",
          "05_06_az_seyf_door_msz"})
        CVirtualScript::sendNotifyByName(opener, 100, 0);
    struct Series
    {
        const char* base;
        int room;
        std::vector<int> cameras; ///< of each piece from 01 on
        int share;                ///< of the window that a piece shows at least
    };
    const Series finds[] = {
        {"05_02_az_Star", 2, std::vector<int>(15, 1), 4000},
        {"05_01_az_bonus", 1, std::vector<int>(10, 1), 8000},
        {"05_06_az_svitok", 6, {1, 3, 2, 2, 2, 4, 4, 4, 4}, 4000},
        {"05_06_az_moneta", 6, std::vector<int>(10, 1), 8000},
    };
    for (const Series& series : finds)
        for (size_t k = 0; k < series.cameras.size(); ++k)
        {
            char piece[64];
            std::snprintf(piece, sizeof piece, "%s_%02zu", series.base, k + 1);
            const int camera = series.cameras[k];
            const int window = static_cast<int>(gApp.mWindow->getWidth() * gApp.mWindow->getHeight());
            expectFoundFromCamera(piece, series.room, camera, (window + series.share - 1) / series.share);
            CObject* spot = gApp.findObject(piece);
            CObject* thing = gApp.findObject(pictureName(piece));
            ASSERT_TRUE(spot && thing);
            // Taken, as the player takes the pieces in turn.
            CVirtualScript::setVisible(spot->getHandle(), 0);
            CVirtualScript::setVisible(thing->getHandle(), 0);
        }
}

// The location's single finds, each seen from the view that the plan's hint
// flies to, with the locker's and the cupboard's doors slid aside as the
// plan slides them: each shows as its thing over a patch that a person
// looking for it finds, and the pointer on it finds its hot spot.
TEST_F(LocationRooms, TheSingleFindsShowFromTheirViewsAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(5));
    for (const char* used : {"05_01_az_shkaf_door08", "05_01_az_shkaf_door01"})
        CVirtualScript::setVisible(gApp.findObjectHandle(used), 0);
    const vec3 locker = positionOf("05_01_shkaf_door08"), cupboard = positionOf("05_01_shkaf_door01");
    for (const char* opener : {"05_01_az_shkaf_door08_msz", "05_01_az_shkaf_door01_msz"})
        CVirtualScript::sendNotifyByName(opener, 100, 0);
    ASSERT_TRUE(player.waitUntil([&] {
        return positionOf("05_01_shkaf_door08").distance(locker) > 90.0f &&
               positionOf("05_01_shkaf_door01").distance(cupboard) > 90.0f;
    }, 3000, "the doors slid aside")) << player.error();
    struct Find
    {
        const char* spot;
        int room;
        int camera;
    };
    const Find finds[] = {
        {"05_01_az_pilotka", 1, 8},     // the dock office: what lies in the locker,
        {"05_01_az_propusk_01", 1, 8},  //
        {"05_01_az_ubka", 1, 8},        //
        {"05_01_az_pidgak", 1, 7},      // the jacket on its hook,
        {"05_01_az_foto", 1, 7},        // what lies in the cupboard
        {"05_01_az_propusk_gg", 1, 7},  //
        {"05_02_az_pila", 2, 2},        // the quay: the saw at the kiosk, the drill
        {"05_02_az_drill", 2, 16},      // on the scaffolding
        {"05_03_az_molotok", 3, 3},     // the tunnel's tools on the tool box
        {"05_03_az_kusacki", 3, 3},     //
        {"05_01_az_Key2_01", 1, 10},    // the cupboard's key and the glue on the desk
        {"05_01_az_tubik", 1, 1},       //
        {"05_02_az_key", 2, 8},         // the quay: the key on the cafe table, the
        {"05_02_az_Fonarik", 2, 7},     // torch by the machines, the tape by the drill
        {"05_02_az_izolenta", 2, 16},   //
        {"05_05_az_Key", 5, 7},         // the boiler room's key before its valve
    };
    // A share of the window of 1 in 4000: 9 by 9 pixels of 640 by 480, as
    // the pieces of a find.
    const int window = static_cast<int>(gApp.mWindow->getWidth() * gApp.mWindow->getHeight());
    for (const Find& find : finds)
        expectFoundFromCamera(find.spot, find.room, find.camera, (window + 3999) / 4000);
}
} // namespace
