// The generated rooms of locations 3 and 4 loaded by the real game under
// Xvfb: after a new game the loader is sent to each location in turn; the
// location loads from its start scene without a missing object, resource or
// script fault in the log, its plan builds its play threads, and each room
// seen from its first camera shows more than a flat colour; the furnished
// rooms' hot spots stand at their things, drawn as themselves rather than
// as the hot spots' marker, what a curtain hides lies behind
// it, what hangs on a wall touches it, and their ring cameras stand inside
// them and see them up to the top of the picture; the hall's cut
// scenes of location 3 see the hall all round (its gallery resting on its
// walls), and its flashback the island and the sea round it, the camp's
// cannon on its ground and the guard of the officer's report out of view;
// its doors, lids, covers and pictures open along or about what holds them,
// uncover what they hid and take along what is fixed to them or leave it
// on what holds them; the pieces of its finds (the laboratory's magnetic
// cards, the bedroom's key and wire, the study's key and statuettes, the
// hall's birds and syringes, the library's lenses) and its single finds
// (the oil can, knives, axe, key, journal, gun, napkin, bird, rope, cards,
// candlestick, tape and scissors) show as their things from across their
// rooms and take the pointer.
// Location 4's furnished rooms keep their things where the plan has them,
// its doors and lids open along or about what holds them, uncover what they
// hid and take their fittings along, its close-ups 11 and 12 are kept for
// the eye, and its flashback's camp sees the sea out to the horizon; the
// cellar's stones and the electromagnet's door slide aside whole, the
// door's handle with it; its footprints, test tubes and darts show as
// their things from the cameras that the plan finds them from, and its
// single finds from where the player takes them, and take the pointer.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "ScreenGeometry.h"

namespace
{
/// A find's piece (its hot spot) and the camera of its room that a player
/// looks from for it.
struct FoundFrom
{
    const char* piece;
    int room;
    int camera;
};

class LocationRooms : public tq::LocationRooms
{
protected:
    void expectShownAndFound(const FoundFrom& view, bool piece = true);
    /// In play in location 3, the laboratory's light switched on.
    void arriveWithTheLaboratoryLit();
    void expectLocationFourFurnished();
    void expectLocationThreeDoorsOpenAsAPersonExpects();
    void expectLocationFourDoorsOpenAsAPersonExpects();
};

TEST_F(LocationRooms, LocationsThreeAndFourLoadFromTheirStartsWithEveryObjectTheirScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    expectLocationsLoad({{3, 6, 45}});

    // The furnished rooms: each hot spot stands at the thing it answers for
    // (which the plan opens, slides or lifts when it is clicked or used).
    const std::pair<const char*, const char*> spots[] = {
        {"03_01_az_baldahin_01", "03_baldahin_01"},              // the canopy's curtains
        {"03_01_az_baldahin_02", "03_baldahin_02"},              //
        {"03_01_az_pillow", "03_01_krovat_matras"},              // the pillow on the bed
        {"03_01_az_bedroom_shtory_01", "03_shtory_anim1"},       // the window's curtains
        {"03_01_az_bedroom_shtory_02", "03_shtory_anim2"},       //
        {"03_01_az_bedroom_podokonnik1", "03_bedroom_podokonnik1"}, // the sill board
        {"03_01_az_exit_to_02_ct0", "03_01_exit_to_02"},         // the sash's latch, lock and hinge
        {"03_01_az_exit_to_02_ct1", "03_01_exit_to_02"},         //
        {"03_01_az_exit_to_02_ct2", "03_01_exit_to_02"},         //
        {"03_01_az_bedroom_reshetka", "03_bedroom_reshetka"},    // the grating...
        {"03_01_az_bedroom_stol", "03_01_bedroom_stol"},         // ...the table before it...
        {"03_01_az_camera", "03_bedroom_reshetka"},              // ...the wiring behind it...
        {"03_01_az_reshetka_bolt_01", "03_reshetka_bolt_01"},    // ...and its bolts
        {"03_01_az_reshetka_bolt_02", "03_reshetka_bolt_02"},    //
        {"03_01_az_reshetka_bolt_03", "03_reshetka_bolt_03"},    //
        {"03_01_az_reshetka_bolt_04", "03_reshetka_bolt_04"},    //
        {"03_01_az_stol", "03_01_stol"},                         // the table and the dish's lid
        {"03_01_az_bludo_krihka", "03_bludo_krihka"},            //
        {"03_01_az_stend_01", "03_01_stend"},                    // the stand and the vase on it
        {"03_01_az_Vaza3_01", "03_01_stend"},                    //
        {"03_01_az_bedroom_shkaf_door1", "03_01_shkaf"},         // the wardrobe's doors and drawers
        {"03_01_az_bedroom_shkaf_door2", "03_01_shkaf"},         //
        {"03_01_az_bedroom_shkaf_box1", "03_01_shkaf"},          //
        {"03_01_az_bedroom_shkaf_box03", "03_01_shkaf"},         //
        {"03_03_az_cabinet_shtory_anim1", "03_cabinet_shtory_anim1"}, // the cabinet's curtains
        {"03_03_az_cabinet_shtory_anim2", "03_cabinet_shtory_anim2"}, //
        {"03_03_az_cabinet_shtory_anim3", "03_cabinet_shtory_anim3"}, //
        {"03_03_az_room_tainik", "03_03_room_tainik"},           // the hiding place's panel
        {"03_03_az_kartina2", "03_panno_drakon"},                // the picture by the dragon panel
        {"03_03_az_cabinet_fontan", "03_03_fontan"},             // the fountain
        {"03_03_az_cabinet_stol", "03_03_stol_korpus"},          // the desk and its door
        {"03_03_az_cabinet_stol_door1", "03_03_stol_korpus"},    //
        {"03_03_az_cabinet_komod", "03_03_komod"},               // the chest of drawers
        {"03_03_az_cabinet_sunduk_01", "03_03_sunduk"},          // the chest
        {"03_03_az_cabinet_shkaf_door1", "03_03_shkaf"},         // the wardrobe
        {"03_03_az_cabinet_shkaf_door2", "03_03_shkaf"},         //
        {"03_03_az_cabinet_statuetka_05", "03_03_parketina"},    // the statuette on the loose board
        {"03_03_az_exit_to_04_ct", "03_03_exit_to_04"},          // the door to the hall, its lock...
        {"03_03_az_exit_to_04_ct1", "03_03_exit_to_04"},         // ...the gap under it...
        {"03_03_az_exit_to_04_ct2", "03_03_exit_to_04"},         //
        {"03_03_az_exit_to_04_ct3", "03_03_exit_to_04"},         //
        {"03_03_az_Key2_01", "03_03_gurnal_otkritii"},           // ...and the key on the journal
        {"03_05_az_libraryshkaf_05_ct", "03_minigame_16"},       // the bookcase's lock and doors
        {"03_05_az_libraryshkaf_01", "03_minigame_16"},          //
        {"03_05_az_libraryshkaf_04_1", "03_minigame_16"},        //
        {"03_05_az_bigfire_03", "03_05_kamin"},                  // the fire and the candlestick
        {"03_05_az_candlestick", "03_05_kamin"},                 //
        {"03_05_az_teleskop", "03_05_teleskop_stand"},           // the telescope
        {"03_05_az_room_tainik", "03_05_room_tainik"},           // the hiding place's panel
        {"03_05_az_Door01_npm", "03_05_Door01"},                 // the laboratory's door and panel
        {"03_05_az_exit_to_06_ct", "03_05_dver"},                //
        {"03_05_az_Svitok_06", "03_05_lectern"},                 // the scroll on the lectern
        {"03_06_az_tumba_box2", "03_06_tumba_a"},                // the laboratory's cabinets
        {"03_06_az_tumba05", "03_06_tumba_a"},                   //
        {"03_06_az_tumba_box07", "03_06_tumba_b"},               //
        {"03_06_az_tumba_box12", "03_06_tumba_b"},               //
        {"03_06_az_tumba2_door1", "03_06_tumba_2"},              //
        {"03_06_az_superyshik2", "03_06_tumba_2"},               //
        {"03_06_az_room_pol", "03_06_room_pol"},                 // the floor board
        {"03_06_az_lazer", "03_06_lazer_source"},                // the laser's source and beam
        {"03_06_az_lazer", "03_06_lazer"},                       //
        {"03_06_az_globus", "03_06_globus_stand"},               // the globe
        {"03_06_az_shkaf_door1", "03_06_shkaf"},                 // the wardrobe
        {"03_06_az_kompstol", "03_06_kompstol_korpus"},          // the desk and what lies on it
        {"03_06_az_detector", "03_06_kompstol"},                 //
        {"03_06_az_komp_knopka_ct", "03_06_kompstol"},           //
        {"03_06_az_bokal02_ct", "03_06_kompstol"},               //
        {"03_04_az_hall_sunduk", "03_04_sunduk_korpus"},         // the hall's chest, its lock and lid
        {"03_04_az_hall_sunduk_door", "03_04_sunduk_korpus"},    //
        {"03_04_az_hall_sunduk_msz", "03_04_hall_sunduk"},       //
        {"03_04_az_hall_verevka", "03_04_wall_w"},               // the rope hung beside it
        {"03_04_az_kuvshin1", "03_04_bufet"},                    // the jugs on the sideboard
        {"03_04_az_kuvshin2", "03_04_bufet"},                    //
        {"03_04_az_hall_shk1_door1", "03_04_shk1"},              // the wardrobe's doors
        {"03_04_az_hall_shk1_door2", "03_04_shk1"},              //
        {"03_04_az_sekret_kirpic_01", "03_04_kamin"},            // the loose bricks of the chimney breast
        {"03_04_az_sekret_kirpic_02", "03_04_kamin"},            //
        {"03_04_az_sekret_kirpic_03", "03_04_kamin"},            //
        {"03_04_az_sekret_kirpic_04", "03_04_kamin"},            //
        {"03_04_az_exit_to_05_ct", "03_04_exit_to_05"},          // the library's door and its lock
        {"03_04_az_exit_to_05_ct2", "03_04_exit_to_05"},         //
        {"03_04_az_exit_to_05_ct4", "03_04_exit_to_05"},         //
        {"03_04_az_pticka1", "03_04_stol"},                      // the cage, the gun and the napkin on the table
        {"03_04_az_Gun", "03_04_stol"},                          //
        {"03_04_az_salfetka", "03_04_stol"},                     //
        {"03_04_az_closeup_08_npz", "03_04_stol"},               // the close-ups' zones at what they show
        {"03_04_az_closeup_06_npz", "03_04_kamin"},              //
        {"03_04_az_closeup_07_npz", "03_04_kamin"},              //
        {"03_04_az_closeup_10_npz", "03_04_kamin"},              //
        {"03_04_az_closeup_11_npz", "03_04_kamin"},              //
    };
    expectSpotsAtTheirThings(spots);
    // The manor's things are drawn as themselves (keys, scrolls, locks, the
    // globe): none of its objects wears the hot spots' plain marker.
    std::string marked;
    for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* o = gObjectCollector.at(slot);
        if (!o || !o->getEntity() || std::string(o->getNodeName()).compare(0, 3, "03_") != 0)
            continue;
        for (size_t i = 0; i < o->getEntity()->getNumSubEntities(); ++i)
            if (o->getEntity()->getSubEntity(i)->getMaterialName() == "00_look_hot")
            {
                marked += std::string(o->getNodeName()) + " ";
                break;
            }
    }
    EXPECT_EQ(marked, "") << "drawn as the hot spots' marker, not as what they are";
    // Nor as the plain grey box of a prop: a door, a drawer, a picture, a
    // curtain or a zone's plate is drawn as its thing, or left to the prop or
    // part that draws it.  The mini-games' pieces keep the plain box, and the
    // thing on the laboratory's desk that nobody has named yet stays grey.
    const std::set<std::string> notYetNamed = {"03_06_pluwka"};
    std::string grey;
    for (int slot = 0; slot < CObjectCollectorTempl::kSlots; ++slot)
    {
        CObject* o = gObjectCollector.at(slot);
        if (!o || !o->getEntity())
            continue;
        const std::string name = o->getNodeName();
        if (name.compare(0, 3, "03_") != 0 || name.find("_game_") != std::string::npos || notYetNamed.count(name))
            continue;
        for (size_t i = 0; i < o->getEntity()->getNumSubEntities(); ++i)
            if (o->getEntity()->getSubEntity(i)->getMaterialName() == "00_look_prop")
            {
                grey += name + " ";
                break;
            }
    }
    EXPECT_EQ(grey, "") << "drawn as grey boxes, not as what they are";
    // What a curtain hides until it is drawn lies behind it as the camera
    // the plan finds it from looks (its box wholly beyond the curtain along
    // the view's axis), within its outline across.
    struct Hidden
    {
        const char* thing;
        const char* cover;
        int axis;   ///< the world axis the camera looks along
        float sign; ///< +1 looking up that axis, -1 down it
    };
    const Hidden hidden[] = {
        {"03_01_reshetka_kluc_01", "03_shtory_anim1", 1, -1.0f},
        {"03_01_az_reshetka_kluc_01", "03_shtory_anim1", 1, -1.0f},
        {"03_03_kartina_kluc_04", "03_cabinet_shtory_anim1", 1, -1.0f},
        {"03_03_az_kartina_kluc_04", "03_cabinet_shtory_anim1", 1, -1.0f},
        {"03_03_kartina_kluc_03", "03_cabinet_shtory_anim3", 0, 1.0f},
        {"03_03_az_kartina_kluc_03", "03_cabinet_shtory_anim3", 0, 1.0f},
        {"03_03_cabinet_statuetka_10", "03_03_room_tainik", 0, -1.0f},
        {"03_03_az_cabinet_statuetka_10", "03_03_room_tainik", 0, -1.0f},
        {"03_05_Svitok_08", "03_05_room_tainik", 1, -1.0f},
        {"03_05_az_Svitok_08", "03_05_room_tainik", 1, -1.0f},
        {"03_04_pticka1_05", "03_sekret_kirpic_01", 1, 1.0f}, // behind the hall's loose bricks
        {"03_04_az_pticka1_05", "03_sekret_kirpic_01", 1, 1.0f},
        {"03_04_shpric_08", "03_sekret_kirpic_02", 1, 1.0f},
        {"03_04_az_shpric_08", "03_sekret_kirpic_02", 1, 1.0f},
        {"03_04_shpric_07", "03_sekret_kirpic_03", 1, 1.0f},
        {"03_04_az_shpric_07", "03_sekret_kirpic_03", 1, 1.0f},
        {"03_04_shpric_06", "03_sekret_kirpic_04", 1, 1.0f},
        {"03_04_az_shpric_06", "03_sekret_kirpic_04", 1, 1.0f},
        {"03_04_shpric_01", "03_04_hall_sunduk", 2, -1.0f}, // in the chest, under its lid
        {"03_04_shpric_10", "03_04_hall_sunduk", 2, -1.0f},
        {"03_04_shpric_13", "03_04_hall_sunduk", 2, -1.0f},
    };
    for (const Hidden& h : hidden)
    {
        const Ogre::AxisAlignedBox a = boundsOf(h.thing), b = boundsOf(h.cover);
        ASSERT_TRUE(a.isFinite() && b.isFinite()) << h.thing << " or " << h.cover << " draws nothing";
        const float thingNear = h.sign > 0 ? a.getMinimum()[h.axis] : -a.getMaximum()[h.axis];
        const float coverFar = h.sign > 0 ? b.getMaximum()[h.axis] : -b.getMinimum()[h.axis];
        EXPECT_GE(thingNear, coverFar) << h.thing << " " << a << " stands out before " << h.cover << " " << b;
        for (int across = 0; across < 3; ++across)
        {
            if (across != h.axis)
            {
                EXPECT_TRUE(a.getCenter()[across] > b.getMinimum()[across] &&
                            a.getCenter()[across] < b.getMaximum()[across])
                    << h.thing << " " << a << " lies beside " << h.cover << " " << b << ", not behind it";
            }
        }
    }
    // What hangs on a wall or is set into it touches it, and the sash that
    // its zone lifts stays in its wall.
    const std::pair<const char*, const char*> onWall[] = {
        {"03_01_kartina1", "03_01_wall_n"},      {"03_01_az_kartina1", "03_01_wall_n"},
        {"03_01_Kamer", "03_01_wall_n"},         {"03_bedroom_reshetka", "03_01_wall_w"},
        {"03_01_bedroom_reshetka", "03_01_wall_w"}, {"03_01_bedroom_stol", "03_01_wall_w"},
        {"03_01_exit_to_02", "03_01_wall_s"},    {"03_01_okno", "03_01_wall_s"},
        {"03_01_az_exit_to_02", "03_01_wall_s"},
        {"03_03_kartina4", "03_03_wall_s"},      {"03_03_kartina2", "03_03_wall_e"},
        {"03_panno_drakon", "03_03_wall_e"},     {"03_03_exit_to_04", "03_03_wall_w"},
        {"03_03_okno", "03_03_wall_s"},          {"03_03_cabinet_fontan_msz", "03_03_wall_n"},
        {"03_05_kartina04", "03_05_wall_w"},     {"03_05_dver", "03_05_wall_e"},
        {"03_05_Door01", "03_05_wall_e"},        {"03_minigame_16", "03_05_wall_n"},
        {"03_06_knopka1", "03_06_wall_e"},       {"03_06_knopka2", "03_06_wall_w"},
        {"03_06_dver", "03_06_wall_w"},          {"03_06_az_exit_to_05", "03_06_wall_w"},
        {"03_04_kartina5", "03_04_wall_w"},      {"03_04_kartina6", "03_04_wall_w"},
        {"03_04_hall_verevka", "03_04_wall_w"},  {"03_04_roga_01", "03_04_wall_n"},
        {"03_04_Shield_06", "03_04_wall_n"},     {"03_Shield_05", "03_04_wall_n"},
        {"03_04_exit_to_05", "03_04_wall_n"},
    };
    expectOnTheirWalls(onWall);
    for (const auto& [zone, wall] : {std::pair<const char*, const char*>{"03_01_az_bedroom_stol_msz", "03_01_wall_w"},
                                     {"03_03_az_exit_to_04_msz", "03_03_wall_w"},
                                     {"03_03_az_kartina4_msz", "03_03_wall_s"},
                                     {"03_03_az_kartina2_msz", "03_03_wall_e"},
                                     {"03_06_az_knopka2_msz", "03_06_wall_w"}})
    {
        const Opening o = openingOf(zone);
        ASSERT_FALSE(o.part.empty()) << zone << " moves nothing";
        ASSERT_TRUE(o.open.isFinite()) << o.part << " draws nothing";
        EXPECT_EQ(gapBetween(o.open, boundsOf(wall)), 0.0f) << o.part << " moves off " << wall << " by " << o.by;
    }
    // The hall's cut scenes look across it and up at its gallery from its
    // places 21 to 38: along the top of each picture, corner to corner, the
    // hall's own walls or ceiling, not the dark over its walls.
    ASSERT_TRUE(player.waitUntil([&] {
        sc_00_ginterface* gi = gameInterface();
        return gi && gi->started == 1 && gi->playMode == 1 && player.settled();
    }, 6000, "the opening's end", 30)) << player.error();
    // The furnished rooms are closed over the eye: each ring camera sees
    // its room across the top of its picture, not the dark over the walls.
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(3, std::vector<int>{1, 3, 4, 5, 6}));
    const Ogre::SceneNode* hall = roomGeometry(3, 4);
    ASSERT_NE(hall, nullptr);
    // The gallery up there rests on the hall's walls, not on the air.
    for (const char* wall : {"03_04_wall_n", "03_04_wall_e"})
        EXPECT_LE(gapBetween(boundsOf("03_04_gallery"), boundsOf(wall)), 5.0f)
            << "the gallery " << boundsOf("03_04_gallery") << " and " << wall << " " << boundsOf(wall);
    for (int camera = 21; camera <= 38; ++camera)
    {
        ASSERT_TRUE(cutToCamera(4, camera)) << player.error();
        player.frames(2);
        keepShot("03_hall_camera_" + std::to_string(camera));
        for (float x : {0.05f, 0.5f, 0.95f})
            EXPECT_TRUE(seesTheRoomAt(gApp.mViewport->getCamera(), gApp.mViewport->getVisibilityMask(), hall, x, 0.03f))
                << "the hall's camera " << camera << " looks out at (" << x << ", 0.03); see " << screenshot();
    }
    // The flashback's island from each of its places: below the picture's
    // middle, side to side inside the parchment's frame, the island's ground
    // or the sea round it, not the dark beyond the island's edge.
    // (Its ground is the island's of location 7, whose group it takes.)
    ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode("07_01_room.scene"));
    const Ogre::SceneNode* island = gApp.mSceneMgr->getSceneNode("07_01_room.scene");
    // The cannon, which the camp's scene shows where its file sets it,
    // stands on the island's ground, neither over it nor sunk into it.
    const Ogre::AxisAlignedBox cannon = boundsOf("00_pushka"), ground = boundsOf("03_07_floor");
    EXPECT_LE(gapBetween(cannon, ground), 2.0f) << "the cannon " << cannon << " and the ground " << ground;
    EXPECT_GE(cannon.getMinimum().z, ground.getMaximum().z - 2.0f) << "the cannon " << cannon << " and the ground " << ground;
    for (int camera : {11, 12, 13, 21, 22, 23, 24, 25, 26})
    {
        ASSERT_TRUE(cutToCamera(7, camera)) << player.error();
        player.frames(2);
        keepShot("03_island_camera_" + std::to_string(camera));
        // The guard of the officer's report, whom no scene here moves or
        // hides, keeps to his post: the camp's scene poses two soldiers
        // beside the leader, and a third never stands among them.
        EXPECT_FALSE(gApp.mViewport->getCamera()->isVisible(boundsOf("15_conq3")))
            << "the island's camera " << camera << " sees the guard " << boundsOf("15_conq3") << "; see "
            << screenshot();
        for (float y : {0.5f, 0.85f})
            for (float x : {0.12f, 0.5f, 0.88f})
                EXPECT_TRUE(
                    seesTheRoomAt(gApp.mViewport->getCamera(), gApp.mViewport->getVisibilityMask(), island, x, y))
                    << "the island's camera " << camera << " looks out at (" << x << ", " << y << "); see "
                    << screenshot();
    }
    ASSERT_NO_FATAL_FAILURE(expectLocationThreeDoorsOpenAsAPersonExpects());
    expectLocationsLoad({{4, 6, 60}});
    ASSERT_NO_FATAL_FAILURE(expectLocationFourFurnished());

    ASSERT_NO_FATAL_FAILURE(expectLocationFourDoorsOpenAsAPersonExpects());

    // Location 4's close-ups 11 and 12, kept for the eye, with what the plan
    // shows there by then: the displays on their console, the sheet out of
    // the printer.
    for (const char* name : {"04_03_displei1", "04_03_displei2", "04_03_displei3", "04_03_displei4",
                             "04_03_displei4_01", "04_03_displei4_02", "04_03_displei4_03"})
        CVirtualScript::setVisible(gApp.findObjectHandle(name), true);
    CVirtualScript::sendNotifyByName("04_03_paper_print_02", 100, 0);
    player.frames(60);
    for (int room = 1; room <= 6; ++room)
        for (int camera : {11, 12})
        {
            char name[32];
            std::snprintf(name, sizeof name, "04_%02d_Camera%02d", room, camera);
            if (!gApp.mSceneMgr->hasSceneNode(name))
                continue;
            const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode(name);
            const vec3 from = place->_getDerivedPosition();
            lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f),
                   CVirtualScript::roomVisibilityMask(room) | 0x800u);
            player.frames(2);
            keepShot(name);
        }
    lookBack();

    // The camp of location 4's flashback from each of its places (the
    // report's shot and its flight's start, the dialog's, the two beside):
    // a person at a camp by the sea sees the water out to the horizon, so
    // just under the horizon's line, and at the picture's foot, side to
    // side, the eye meets the island's ground or the sea round it, not the
    // dark over it.
    ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode("07_01_room.scene"));
    const Ogre::SceneNode* camp = gApp.mSceneMgr->getSceneNode("07_01_room.scene");
    for (int camera : {11, 21, 22, 23, 24, 25, 26, 52})
    {
        ASSERT_TRUE(cutToCamera(7, camera)) << player.error();
        player.frames(2);
        keepShot("04_camp_camera_" + std::to_string(camera));
        Ogre::Camera* eye = gApp.mViewport->getCamera();
        Ogre::Vector3 ahead = eye->getDerivedDirection();
        ahead.z = 0.0f;
        const float horizon = onScreen(eye->getDerivedPosition() + ahead.normalisedCopy() * 1.0e6f).y;
        ASSERT_TRUE(horizon > 0.0f && horizon < 0.9f) << "the camp's camera " << camera << " sees no horizon";
        for (float y : {horizon + 0.03f, 0.95f})
            for (float x : {0.05f, 0.5f, 0.95f})
                EXPECT_TRUE(seesTheRoomAt(eye, gApp.mViewport->getVisibilityMask(), camp, x, y))
                    << "the camp's camera " << camera << " looks out into the dark at (" << x << ", " << y
                    << "), under the horizon at " << horizon << "; see " << screenshot();
    }
}

// A find seen from the camera of its room that a player looks from for it:
// it shows as its thing over a patch that a person finds (a piece of a find
// task, looked for on purpose, 9 by 9 pixels of 640 by 480; a single find
// 12 by 12; a card or a key lying flat across the room shows as a line),
// and the pointer on it finds its hot spot.
void LocationRooms::expectShownAndFound(const FoundFrom& view, bool piece)
{
    expectFoundFromCamera(view.piece, view.room, view.camera, piece ? pixelsSeenByEye() / 2 : pixelsSeenByEye());
}

void LocationRooms::arriveWithTheLaboratoryLit()
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(3));
    CVirtualScript::sendNotifyByName("03_06_az_knopka2_msz", 100, 0);
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("03_06_az_knopka2_msz@lock") == 0; }, 600,
                                 "the laboratory's light switch", 10))
        << player.error();
}

// The magnetic card's pieces in the laboratory, its light on, each from the
// camera of the ring that looks across the room at it.
TEST_F(LocationRooms, TheMagneticCardsPiecesShowAcrossTheLaboratoryAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveWithTheLaboratoryLit());
    const FoundFrom views[] = {
        {"03_06_az_MagKarta_03", 6, 1}, {"03_06_az_MagKarta_04", 6, 4}, {"03_06_az_MagKarta_05", 6, 4},
        {"03_06_az_MagKarta_06", 6, 4}, {"03_06_az_MagKarta_07", 6, 4}, {"03_06_az_MagKarta_08", 6, 4},
        {"03_06_az_MagKarta_09", 6, 2}, {"03_06_az_MagKarta_10", 6, 3}};
    for (const FoundFrom& view : views)
        expectShownAndFound(view);
}

// The other finds of the manor, those that lie in the open when the player
// first looks for them, each from the ring's camera that the player finds
// it from: the grating key and the wire on the bedroom's floor, the
// picture's key and the statuettes in the study (the one behind the fallen
// statuette before the wardrobe among them), the birds and the syringes
// across the hall and the lenses and the magnetic card's first two pieces
// in the library.
TEST_F(LocationRooms, TheManorsFindsShowAsTheirThingsFromTheRingAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(3));
    const FoundFrom views[] = {
        {"03_01_az_reshetka_kluc_02", 1, 1},     {"03_01_az_reshetka_kluc_05", 1, 3},
        {"03_01_az_provodok_02", 1, 1},          {"03_01_az_provodok_08", 1, 2},
        {"03_01_az_provodok_10", 1, 4},          {"03_03_az_kartina_kluc_01", 3, 3},
        {"03_03_az_cabinet_statuetka_04", 3, 1}, {"03_03_az_cabinet_statuetka_08", 3, 1},
        {"03_03_az_cabinet_statuetka_07", 3, 3}, {"03_04_az_pticka1_03", 4, 1},
        {"03_04_az_pticka1_08", 4, 4},           {"03_04_az_shpric_05", 4, 2},
        {"03_04_az_shpric_04", 4, 4},            {"03_05_az_Linza_01", 5, 1},
        {"03_05_az_Linza_03", 5, 3},             {"03_05_az_MagKarta_01", 5, 3},
        {"03_05_az_MagKarta_02", 5, 3}};
    for (const FoundFrom& view : views)
        expectShownAndFound(view);
}

// The manor's single finds, each from the ring's camera that looks across its
// room at it: the oil can, the kitchen knife and the axe in the bedroom; the
// key by the study's door, the journal and the ice knife on the chest of
// drawers; the gun, the napkin and the bird figure on the hall's table and
// the rope on its wall; the library's candlestick on its mantel; the
// laboratory's tape and scissors.
TEST_F(LocationRooms, TheManorsSingleFindsShowAsTheirThingsFromTheRingAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveWithTheLaboratoryLit());
    const FoundFrom views[] = {
        {"03_01_az_Oil", 1, 2},          {"03_01_az_kitchen_knife", 1, 2},
        {"03_01_az_axe", 1, 4},
        {"03_03_az_Key2_01", 3, 4},      {"03_03_az_gurnal_otkritii02", 3, 3},
        {"03_03_az_knife_ice", 3, 3},    {"03_04_az_Gun", 4, 3},
        {"03_04_az_salfetka", 4, 3},     {"03_04_az_pticka1", 4, 4},
        {"03_04_az_hall_verevka", 4, 3}, {"03_05_az_candlestick", 5, 2},
        {"03_06_az_izolenta", 6, 3},     {"03_06_az_tumba_scissors", 6, 1}};
    for (const FoundFrom& view : views)
        expectShownAndFound(view, false);
}

// Location 4's single finds and the knights that the hall's armour is put
// on, each from the camera that the player takes or uses it from, what
// covers it opened and the hot spots over it gone as the plan leaves them
// by then: the spade on the way down's floor; the knights on their plinths
// from the landing and the lift's key in its chest from the hall's
// south-west corner; the sheet out of the printer from the machine room's
// south wall and the code list in the safe from the safe's close-up;
// the second code list and the folder in the cache from its close-up; the
// video cassette on the study's chair from the middle of the room and the
// second folder behind the darts board from the board's close-up.
TEST_F(LocationRooms, TheCellarsSingleFindsShowAsTheirThingsAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    for (const char* cover : {"04_02_az_freska_sunduk01_msz", "04_03_az_seyf_door_msz", "04_04_az_taynik_msz",
                              "04_06_az_darts_msz"})
        CVirtualScript::sendNotify(gApp.findObjectHandle(cover), 0, 105);
    for (const char* spent :
         {"04_03_az_printer", "04_03_az_seyf_door", "04_06_az_darts", "04_06_az_darts_ct", "04_06_az_darts_npm"})
        CVirtualScript::setVisible(gApp.findObjectHandle(spent), 0);
    CVirtualScript::sendNotifyByName("04_03_paper_print_02", 100, 0);
    player.frames(60);
    const FoundFrom views[] = {
        {"04_01_az_lopata", 1, 1},        {"04_02_az_BronzRicar_01", 2, 1}, {"04_02_az_BronzRicar_02", 2, 1},
        {"04_02_az_BronzRicar_03", 2, 1}, {"04_02_az_BronzRicar_04", 2, 1}, {"04_02_az_BronzRicar_05", 2, 1},
        {"04_02_az_BronzRicar_06", 2, 1}, {"04_02_az_kluc_lift", 2, 4},     {"04_03_az_paper_print_02", 3, 1},
        {"04_03_az_list_kod", 3, 5},      {"04_04_az_list_kod01", 4, 5},    {"04_04_az_superpapka", 4, 5},
        {"04_06_az_Videokasseta", 6, 3},  {"04_06_az_superpapka2", 6, 5}};
    for (const FoundFrom& view : views)
        expectShownAndFound(view, false);
}

// Location 4's furnished rooms 4 to 6, room by room: each hot spot stands at the
// thing it answers for (a cover, a door, a machine, the thing it opens);
// what the plan hides in a thing (a lid, a loose stone, a drawer) lies
// inside it, what it hides behind a thing on a wall lies wholly behind it;
// what hangs on a wall touches it; and each camera of the ring stands in its
// room and sees the room up to the top of its picture.
void LocationRooms::expectLocationFourFurnished()
{
    struct FurnishedRoom
    {
        int room;
        std::vector<std::pair<const char*, const char*>> spotAtThing;
        std::vector<std::pair<const char*, const char*>> hiddenIn;     ///< thing, cover
        std::vector<std::pair<const char*, const char*>> hiddenBehind; ///< thing, cover (northwards)
        std::vector<std::pair<const char*, const char*>> onWall;
    };
    const FurnishedRoom rooms[] = {
        {3,
         {{"04_03_az_pult_npm", "04_03_pult_npm"}, {"04_03_az_pult_ct", "04_03_pult_npm"},
          {"04_03_az_seyf_door", "04_03_seyf_door"}, {"04_03_az_seyf_door_msz", "04_03_seyf_door"},
          {"04_03_az_seyf_door_npz", "04_03_seyf"}, {"04_03_az_seyf_door_os", "04_03_seyf_door"},
          {"04_03_az_printer", "04_printer"}, {"04_03_az_printer_ct", "04_printer"}, {"04_03_az_printer_npz", "04_printer"},
          {"04_03_az_paper_print_02", "04_03_printer_desk"}, {"04_03_az_generator", "04_03_generator_body"},
          {"04_03_az_blokpitania", "04_03_generator_body"}, {"04_03_az_Elektromagnit_dver", "04_Elektromagnit_dver"},
          {"04_03_az_Elektromagnit_dver_npz", "04_03_elektromagnit"}, {"04_03_az_metbox02", "04_03_metbox02_body"},
          {"04_03_az_exit_to_04", "04_03_portal02_door1"}, {"04_03_az_exit_to_04_ct", "04_03_portal02_door1"},
          {"04_03_az_exit_to_05", "04_03_portal01_door1"}, {"04_03_az_exit_to_05_ct", "04_03_portal01_door1"},
          {"04_03_az_Key_01", "04_03_seyf"}, {"04_03_az_blokpitania_17", "04_03_elektromagnit"}},
         {{"04_03_blokpitania_14", "04_03_metbox02"}, {"04_03_az_blokpitania_14", "04_03_metbox02"}},
         {{"04_03_Key_05", "04_Elektromagnit_dver"}, {"04_03_az_Key_05", "04_Elektromagnit_dver"},
          {"04_03_list_kod", "04_03_seyf_door"}, {"04_03_az_list_kod", "04_03_seyf_door"},
          {"04_03_seyf_door_os", "04_03_seyf_door"}, {"04_03_az_seyf_door_os", "04_03_seyf_door"}},
         {{"04_03_portal01_door1", "04_03_wall_n"}, {"04_03_portal02_door1", "04_03_wall_n"}, {"04_03_seyf", "04_03_wall_n"},
          {"04_03_pult_npm", "04_03_wall_n"}, {"04_03_Key", "04_03_wall_n"}, {"04_03_exit_to_04_ct2", "04_03_wall_n"},
          {"04_03_exit_to_05_ct2", "04_03_wall_n"}, {"04_03_generator_body", "04_03_wall_e"}}},
        {4,
         {{"04_04_az_taynik", "04_04_taynik"}, {"04_04_az_taynik_msz", "04_04_taynik_chest"},
          {"04_04_az_taynik_npz", "04_04_taynik_chest"}, {"04_04_az_LazernajaPushka", "04_04_LazernajaPushka"},
          {"04_04_az_LazernajaPushka_mg", "04_04_LazernajaPushka"}, {"04_04_az_LazernajaPushka_mg_laser", "04_04_LazernajaPushka"},
          {"04_04_az_plitka", "04_04_plitka"}, {"04_04_az_exit_to_03", "04_04_exit_to_03"},
          {"04_04_az_Box06", "04_04_Box06"}, {"04_04_az_Box09", "04_04_Box09"}, {"04_04_az_box2_02", "04_04_box2_02"},
          {"04_04_az_Kristall", "04_04_Kristall"}, {"04_04_az_rubilnik_01", "04_rubilnik_01"},
          {"04_04_az_rubilnik_07_msz", "04_rubilnik_07"}},
         {{"04_04_Kristall_08", "04_04_plitka"}, {"04_04_az_Kristall_08", "04_04_plitka"},
          {"04_04_superpapka", "04_04_taynik"}, {"04_04_az_superpapka", "04_04_taynik"},
          {"04_04_list_kod01", "04_04_taynik"}, {"04_04_az_list_kod01", "04_04_taynik"}},
         {},
         {{"04_rubilnik_01", "04_04_wall_n"}, {"04_rubilnik_07", "04_04_wall_n"}, {"04_04_az_rubilnik_04", "04_04_wall_n"},
          {"04_04_exit_to_03", "04_04_wall_w"}}},
        {5,
         {{"04_05_az_KodLarec_npz", "04_05_KodLarec_Door"}, {"04_KodLarec_Door", "04_05_KodLarec_Door"},
          {"04_05_az_KodLarec_Door_00", "04_05_KodLarec_Door_00"}, {"04_05_az_KodLarec_msz", "04_05_kodlarec_body"},
          {"04_05_az_Larec_door", "04_05_Larec_door"}, {"04_05_az_Larec_msz", "04_05_Larec"},
          {"04_05_az_mixer", "04_05_mixer"}, {"04_05_az_stol", "04_05_stol"}, {"04_05_az_plastic", "04_05_plastic"},
          {"04_05_az_drotik_01", "04_plastic_luga"}, {"04_05_az_tumba_door", "04_05_tumba_door"},
          {"04_05_az_tumba_box1", "04_05_tumba_box1"}, {"04_05_az_exit_to_06", "04_05_exit_to_06"},
          {"04_05_az_exit_to_03", "04_05_exit_to_03"}, {"04_05_az_shkaf_door1", "04_05_shkaf_door1"},
          {"04_05_az_stol_tumba", "04_05_stol_tumba"}, {"04_05_az_doska2", "04_05_doska2"}},
         {{"04_05_drotik_01", "04_05_plastic"}, {"04_05_drotik_02", "04_05_KodLarec"}, {"04_05_az_drotik_02", "04_05_KodLarec"},
          {"04_05_drotik_04", "04_05_Larec"}, {"04_05_az_drotik_04", "04_05_Larec"},
          {"04_05_small_paper_05", "04_05_tumba_box1"}, {"04_05_az_small_paper_05", "04_05_tumba_box1"},
          {"04_05_magickey_01", "04_05_tumba_door"}, {"04_05_az_magickey_01", "04_05_tumba_door"}},
         {},
         {{"04_05_exit_to_06", "04_05_wall_n"}, {"04_05_stol_polki", "04_05_wall_n"}, {"04_05_exit_to_03", "04_05_wall_w"},
          {"04_05_doska2", "04_05_wall_w"}, {"04_05_magickey", "04_05_wall_e"}}},
        {6,
         {{"04_06_az_darts", "04_06_darts"}, {"04_06_az_darts_msz", "04_06_darts"}, {"04_06_az_darts_npm", "04_06_darts"},
          {"04_06_az_darts_npz", "04_06_darts"}, {"04_06_az_VideoTel", "04_06_VideoTel_plane"},
          {"04_06_az_halat_anim", "04_halat_anim"}, {"04_06_az_tumba_box1", "04_06_tumba_box1"},
          {"04_06_az_generator_koda", "04_06_generator_koda"}, {"04_06_az_generator_koda_mg", "04_06_generator_koda"},
          {"04_06_az_generator_koda_00", "04_06_generator_panel"}, {"04_06_az_exit_to_05", "04_06_exit_to_05"},
          {"04_06_az_Stol_door", "04_06_Stol_door"}, {"04_06_az_shkaf2_door1", "04_06_shkaf2_door1"},
          {"04_06_az_pillow01", "04_06_pillow01"}, {"04_05_az_probirka_04", "04_06_tumba01"}},
         {{"04_06_magickey_03", "04_06_tumba_box1"}, {"04_06_az_magickey_03", "04_06_tumba_box1"}},
         {{"04_06_superpapka2", "04_06_darts"}, {"04_06_az_superpapka2", "04_06_darts"},
          {"04_06_small_paper_07", "04_halat_anim"}, {"04_06_az_small_paper_07", "04_halat_anim"}},
         {{"04_06_superpapka2", "04_06_wall_n"}, {"04_06_small_paper_07", "04_06_wall_n"},
          {"04_06_halat_anim", "04_06_wall_n"}, {"04_06_generator_panel", "04_06_wall_n"},
          {"04_06_exit_to_05", "04_06_wall_n"}}},
    };
    std::vector<int> ring;
    for (const FurnishedRoom& r : rooms)
    {
        SCOPED_TRACE("location 4, room " + std::to_string(r.room));
        auto bounds = [](const char* a, const char* b) {
            const Ogre::AxisAlignedBox ba = boundsOf(a), bb = boundsOf(b);
            EXPECT_TRUE(ba.isFinite() && bb.isFinite()) << a << " or " << b << " is missing or draws nothing";
            return std::make_pair(ba, bb);
        };
        expectSpotsAtTheirThings(r.spotAtThing);
        for (const auto& [thing, cover] : r.hiddenIn)
        {
            auto [a, b] = bounds(thing, cover);
            b.setExtents(b.getMinimum() - 1.0f, b.getMaximum() + 1.0f);
            EXPECT_TRUE(b.contains(a)) << thing << " " << a << " is not inside " << cover << " " << b;
        }
        for (const auto& [thing, cover] : r.hiddenBehind)
        {
            const auto [a, b] = bounds(thing, cover);
            EXPECT_GE(a.getMinimum().y, b.getMaximum().y - 0.5f) << thing << " stands out before " << cover;
            EXPECT_TRUE(a.getCenter().x > b.getMinimum().x && a.getCenter().x < b.getMaximum().x &&
                        a.getCenter().z > b.getMinimum().z && a.getCenter().z < b.getMaximum().z)
                << thing << " " << a << " lies beside " << cover << " " << b << ", not behind it";
        }
        expectOnTheirWalls(r.onWall);
        ring.push_back(r.room);
    }
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(4, ring));
}

// Location 3's doors and lids, opened as the plan opens them: the exits'
// doors and the library's little door swing on their hinges, the sash's
// latch and the little door's code panel with them, while the sash's lock
// and hinge stay on the frame; the hall's chest's lid swings back against
// the wall, the cover on the hall's cupboard slides along its top; the
// fountain's cover slides along its top off the key piece under it, the
// ten statuettes staying on their places; the cabinet's pictures come off
// their hooks and stand on the floor against their walls, the key pieces
// set into one going with it.
void LocationRooms::expectLocationThreeDoorsOpenAsAPersonExpects()
{
    const std::vector<const char*> statuettes = {
        "03_03_cabinet_statuetka2_01", "03_03_cabinet_statuetka2_02", "03_03_cabinet_statuetka2_03",
        "03_03_cabinet_statuetka2_04", "03_03_cabinet_statuetka2_05", "03_03_cabinet_statuetka2_06",
        "03_03_cabinet_statuetka2_07", "03_03_cabinet_statuetka2_08", "03_03_cabinet_statuetka2_09",
        "03_03_cabinet_statuetka2_10"};
    expectOpenAsAPersonExpects({
        {"03_01_az_exit_to_02_msz", "03_01_wall_s", "03_01_Camera01", {},
         {"03_01_exit_to_02_ct", "03_01_exit_to_02_ct0", "03_01_exit_to_02_ct1", "03_01_exit_to_02_ct2",
          "03_01_exit_to_02_msz", "03_01_exit_to_02_msz2"}},
        {"03_04_az_exit_to_05_msz", "03_04_wall_n", "03_04_Camera02", {}},
        {"03_04_az_hall_sunduk_msz", "03_04_sunduk_korpus", "03_04_Camera05",
         {"03_04_shpric_01", "03_04_shpric_10", "03_04_shpric_13"}},
        {"03_04_az_hall_shk2_msz", "03_04_shk2_top", "03_04_Camera38", {}},
        {"03_05_az_Door01_msz", "03_05_wall_e", "03_05_Camera11", {}, {"03_05_Door01_npm"}},
        {"03_03_az_cabinet_fontan_msz", "03_03_fontan", "03_03_Camera03", {"03_03_kartina_kluc_05"}, statuettes},
        {"03_03_az_kartina4_msz", "03_03_floor", "03_03_Camera01", {}},
        {"03_03_az_kartina2_msz", "03_03_floor", "03_03_Camera02", {},
         {"03_03_kartina_kluc_06", "03_03_kartina_kluc_07", "03_03_kartina_kluc_08", "03_03_kartina_kluc_09",
          "03_03_kartina_kluc_10"}},
    });
}

// Location 4's doors and lids, opened as the plan opens them: the cabinets'
// doors slide along their plinths, the chest's lid swings back on its hinge,
// the bolt slides along the gate, the cover along the sill, the safe's door
// swings out on its hinge, the lids of the cache (its tab with it), the
// code box, the casket and the cabinets' boxes swing back, the metal box's
// lid comes off and sits beside it, the floor tile and the cabinet's foot
// door slide along the floor, the darts board along the wall.
void LocationRooms::expectLocationFourDoorsOpenAsAPersonExpects()
{
    expectOpenAsAPersonExpects({
        {"04_02_az_tumba_dver_01_msz", "04_02_plinth_01", "04_02_Camera02", {"04_02_tumba_01_inside"}},
        {"04_02_az_tumba_dver_02_msz", "04_02_plinth_02", "04_02_Camera11", {"04_02_tumba_02_inside"}},
        {"04_02_az_tumba_dver_03_msz", "04_02_plinth_03", "04_02_Camera02", {"04_02_tumba_03_inside"}},
        {"04_02_az_tumba_dver_04_msz", "04_02_plinth_04", "04_02_Camera04", {"04_02_tumba_04_inside"}},
        {"04_02_az_tumba_dver_05_msz", "04_02_plinth_05", "04_02_Camera04", {"04_02_tumba_05_inside"}},
        {"04_02_az_tumba_dver_06_msz", "04_02_plinth_06", "04_02_Camera04", {"04_02_tumba_06_inside"}},
        {"04_02_az_freska_sunduk01_msz", "04_02_chest", "04_02_Camera12", {"04_02_kluc_lift"}},
        {"04_02_az_stolb_msz", "04_02_az_exit_to_03_mg", nullptr, {}},
        {"04_02_az_vitrag_02_msz", "04_02_sill", nullptr, {}},
        {"04_03_az_seyf_door_msz", "04_03_seyf_base", "04_03_Camera05", {"04_03_list_kod", "04_03_seyf_door_os"}},
        {"04_03_az_metbox02", "04_03_metbox02_body", "04_03_Camera02", {"04_03_blokpitania_14"}},
        {"04_04_az_taynik_msz", "04_04_taynik_chest", "04_04_Camera05", {"04_04_superpapka", "04_04_list_kod01"},
         {"04_04_taynik_ct"}},
        {"04_04_az_plitka", "04_04_floor", "04_04_Camera01", {"04_04_Kristall_08"}},
        {"04_05_az_KodLarec_msz", "04_05_kodlarec_body", "04_05_Camera10", {"04_05_drotik_02"}},
        {"04_05_az_Larec_msz", "04_05_larec_body", "04_05_Camera12", {"04_05_drotik_04"}},
        {"04_05_az_tumba_box1", "04_05_tumba_body", "04_05_Camera04", {"04_05_small_paper_05"}},
        {"04_05_az_tumba_door", "04_05_floor", "04_05_Camera04", {"04_05_magickey_01"}},
        {"04_06_az_darts_msz", "04_06_wall_n", "04_06_Camera05", {"04_06_superpapka2"}},
        {"04_06_az_tumba_box1", "04_06_tumba01", "04_06_Camera10", {"04_06_magickey_03"}},
    });
}

TEST_F(LocationRooms, TheCellarsStonesHideTheKitesPieceTillTheySlideAsideWholeAndSoDoesTheElectromagnetsDoor)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    // The kite's third piece lies in the heap of stones: from the room's
    // camera, where the player clicks the stones, drawn or not the piece
    // changes hardly a pixel until they have slid off it, and then it shows
    // where it lies.
    CObject* piece = gApp.findObject("04_01_zmei_03");
    ASSERT_TRUE(piece && piece->getEntity()) << "04_01_zmei_03 lies nowhere";
    auto changedFromTheRoomsCamera = [&](const char* shot) {
        EXPECT_TRUE(cutToCamera(1, 1)) << player.error();
        player.moveTo(0.01f, 0.5f);
        const bool shown = piece->getEntity()->getVisible();
        piece->getEntity()->setVisible(true);
        player.frames(3);
        keepShot(shot); // drawn
        piece->getEntity()->setVisible(shown);
        tq::ScreenRect where = boundsOnScreen(piece);
        where.left -= 0.01f, where.top -= 0.01f, where.right += 0.01f, where.bottom += 0.01f;
        return pixelsChangedBy(piece->getEntity(), where);
    };
    const Changed hidden = changedFromTheRoomsCamera("04_01_zmei_03_in_the_heap");
    EXPECT_LE(hidden.pixels, 3) << hidden.pixels << " pixels of 04_01_zmei_03 show through the stones over it; see "
                                << screenshot();
    {
        SCOPED_TRACE("the stones over the kite's piece, watched from above south of them: the top stone");
        ASSERT_NO_FATAL_FAILURE(expectOpensWhole("04_01_az_kamni2", "04_kamni2", vec3(0.2f, 0.0f, 0.4f), 1, 1,
                                                 vec3(0.0f, -200.0f, 200.0f)));
    }
    const Changed uncovered = changedFromTheRoomsCamera("04_01_zmei_03_uncovered");
    EXPECT_GE(uncovered.within, pixelsSeenByEye())
        << "04_01_zmei_03 shows over " << uncovered.within << " pixels once the stones have slid off it; see "
        << screenshot();
    {
        SCOPED_TRACE("the electromagnet's door, watched from before it: its handle");
        ASSERT_NO_FATAL_FAILURE(expectOpensWhole("04_03_az_Elektromagnit_dver", "04_Elektromagnit_dver",
                                                 vec3(0.4f, -1.0f, 0.0f), 3, 1, vec3(0.0f, -200.0f, 20.0f)));
    }
}

// Location 4's footprints, test tubes and darts, each from the camera that
// the plan looks for it from: the intruder's prints on the machine room's
// floor and work table and about the cannon's room; the test tubes lying
// about the laboratory and the fourth by the study's bedside cabinet; the
// darts on the laboratory's floor and desk, and those in the code box and
// the casket once their lids are open.  The dart that the shot frees lies
// in the puddle as its own hot spot, where the dart that fell stays in the
// plastic.
TEST_F(LocationRooms, TheCellarsFootprintsTestTubesAndDartsShowAsTheirThingsAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    const FoundFrom views[] = {
        {"04_03_az_sled_01", 3, 10},      {"04_03_az_sled_02", 3, 6},       {"04_03_az_sled_03", 3, 8},
        {"04_03_az_sled_04", 3, 12},      {"04_04_az_sled_05", 4, 8},       {"04_04_az_sled_06", 4, 5},
        {"04_04_az_sled_07", 4, 5},       {"04_04_az_sled_08", 4, 4},       {"04_04_az_sled_09", 4, 4},
        {"04_04_az_sled_10", 4, 2},       {"04_05_az_probirka_01", 5, 1},   {"04_05_az_probirka_02", 5, 1},
        {"04_05_az_probirka_03", 5, 1},   {"04_05_az_probirka_05", 5, 1},   {"04_05_az_probirka_06", 5, 1},
        {"04_05_az_probirka_07", 5, 1},   {"04_05_az_probirka_08", 5, 1},   {"04_05_az_probirka_09", 5, 1},
        {"04_05_az_probirka_04", 6, 1},   {"04_05_az_drotik_03", 5, 1},     {"04_05_az_drotik_05", 5, 1}};
    for (const FoundFrom& view : views)
        expectShownAndFound(view);
    for (const char* lid : {"04_05_az_KodLarec_msz", "04_05_az_Larec_msz"})
        CVirtualScript::sendNotify(gApp.findObjectHandle(lid), 0, 105);
    player.frames(3);
    for (const FoundFrom& view : {FoundFrom{"04_05_az_drotik_02", 5, 10}, FoundFrom{"04_05_az_drotik_04", 5, 1}})
        expectShownAndFound(view);
    SCOPED_TRACE("the dart that the shot frees, from the laboratory's camera 1");
    ASSERT_TRUE(cutToCamera(5, 1)) << player.error();
    CObject* freed = gApp.findObject("04_05_az_drotik_01");
    ASSERT_TRUE(freed && freed->getEntity()) << "the freed dart is missing";
    CVirtualScript::setVisible(freed->getHandle(), 1);
    expectShownUnderThePointer("04_05_az_drotik_01", freed->getEntity(), pixelsSeenByEye() / 2,
                               "04_05_az_drotik_01_camera_1");
}
} // namespace
