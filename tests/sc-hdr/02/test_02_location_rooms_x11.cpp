// Location 2's rooms as the real game loads them under Xvfb from the loader's
// code: the hot spot of a door, lock, mat, curtain, switch, screen, lamp,
// cord or chest stands at that thing (where each planned thing lies in its
// camera's picture is the rooms fixture's check, for every location), and
// the lamp's cord lies on the floor from the lamp to the wall, seen from the
// camera where it is mended; what the plan hides under or in a thing lies
// there, what lies about rests on the floor, and what hangs on a wall
// touches it.  The box that the chair hid shows only once the chair is
// clicked, as the chair slides aside, and both are so after "Continue";
// the hall's mat slides aside whole, its woven field with it, and the key
// under it, as the envelope under the bath mat, is seen only as the mat
// slides off it.  Every camera of each room's ring sees the room up to its
// top edge.  The pieces of the discs,
// the batteries and the artefact, the torch, the chest's key, the hall's
// glove, the spare bulb and the tape show as those things from the cameras
// that the player looks across the rooms from for them, and take the
// pointer.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "ScreenGeometry.h"

namespace
{
class LocationTwoRooms : public tq::LocationRooms
{
protected:
    /// The boxes of a hot spot and of its picture (its name without "az_").
    static std::vector<std::pair<std::string, Ogre::AxisAlignedBox>> spotAndPicture(const std::string& spot)
    {
        std::vector<std::pair<std::string, Ogre::AxisAlignedBox>> boxes = {{spot, boundsOf(spot)}};
        const std::string picture = pictureName(spot);
        if (!picture.empty() && gApp.findObject(picture))
            boxes.emplace_back(picture, boundsOf(picture));
        return boxes;
    }

    /// What a box rests on: a shown or hidden entity of the scene, not of
    /// `self`, whose top lies within 1.5 cm under the box's bottom and whose
    /// extent takes in the middle of the box's foot; "" when nothing does.
    static std::string restingPlace(const Ogre::AxisAlignedBox& box, const std::set<std::string>& self)
    {
        const Ogre::Vector3 foot(box.getCenter().x, box.getCenter().y, box.getMinimum().z);
        for (const auto& named : gApp.mSceneMgr->getMovableObjects("Entity"))
        {
            auto* entity = static_cast<Ogre::Entity*>(named.second);
            if (!entity->isInScene() || !entity->getParentSceneNode() || self.count(entity->getParentSceneNode()->getName()))
                continue;
            const Ogre::AxisAlignedBox& under = entity->getWorldBoundingBox(true);
            if (!under.isFinite())
                continue;
            // The generated meshes' boxes stand 2 % proud of the shapes.
            const Ogre::Vector3 pad = under.getHalfSize() * (0.02f / 1.02f);
            const float top = under.getMaximum().z - pad.z;
            if (foot.z >= top - 1.5f && foot.z <= top + 1.5f && foot.x >= under.getMinimum().x &&
                foot.x <= under.getMaximum().x && foot.y >= under.getMinimum().y && foot.y <= under.getMaximum().y)
                return entity->getParentSceneNode()->getName();
        }
        return "";
    }

    /// What the window shows of the box that the chair hid, through the
    /// professor's room's camera 2 (the chair's) once the view has settled
    /// there: the mean colour of a small square round a point of the box's
    /// top, and the shown entity nearest the eye there (by the entities'
    /// bounds, which are the generated rooms' boxes), null for none.
    struct Seen
    {
        Ogre::Vector3 colour;
        const Ogre::Entity* entity = nullptr;
    };
    Seen boxUnderTheChairSeen()
    {
        EXPECT_TRUE(cutToCamera(3, 2)) << player.error();
        const Ogre::AxisAlignedBox box = boundsOf("02_03_az_korob4_02");
        const Ogre::Vector2 at = onScreen(
            Ogre::Vector3(box.getCenter().x, box.getCenter().y, box.getMaximum().z - box.getHalfSize().z * 0.3f));
        Seen seen;
        seen.colour = meanColourIn(at.x - 0.01f, at.y - 0.01f, at.x + 0.01f, at.y + 0.01f);
        for (const Ogre::Entity* entity :
             shownEntitiesAt(gApp.mViewport->getCamera(), gApp.mViewport->getVisibilityMask(), at.x, at.y))
            if (!drawsNothing(entity))
            {
                seen.entity = entity;
                break;
            }
        return seen;
    }
    /// Whether the entity draws the box: the box's hot spot or its model,
    /// in a look of its own rather than the hot spots' marker.
    static bool drawsTheBox(const Ogre::Entity* entity)
    {
        if (!entity)
            return false;
        const std::string node = entity->getParentNode()->getName();
        return (node == "02_03_az_korob4_02" || node == "02_03_korob4_02") &&
               entity->getSubEntity(0)->getMaterialName() != "00_look_hot";
    }
};

TEST_F(LocationTwoRooms, EveryHotSpotStandsAtItsThing)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));

    // Each hot spot and the thing it answers for, which the plan moves,
    // opens or swaps when it is clicked or used.
    const std::pair<const char*, const char*> spots[] = {
        {"02_01_az_zamok", "02_01_zamok1"},                    // the hall door's lock
        {"02_01_az_exit_to_02", "02_01_door1"},                // that door
        {"02_01_az_kovrik", "02_kovrik"},                      // the hall's mat...
        {"02_01_az_Key1", "02_kovrik"},                        // ...and the key under it
        {"02_02_az_exit_to_03_ct", "02_02_az_exit_to_03"},     // the kitchen's door to room 3
        {"02_02_az_shtory_01", "02_shtory_01"},                // the curtains...
        {"02_02_az_shtory_02", "02_shtory_02"},                //
        {"02_02_az_Konvert_03", "02_shtory_02"},               // ...and the envelope behind one
        {"02_02_az_vklucatel2_02_ct", "02_02_vklucatel2_02"},  // the bathroom's switch
        {"02_02_az_door2", "02_02_door2_anim"},                // the bathroom's door
        {"02_02_az_kovrik2", "02_kovrik2"},                    // the bath mat...
        {"02_02_az_Konvert_05", "02_kovrik2"},                 // ...and the envelope under it
        {"02_02_az_box1_door3", "02_02_az_box1_anim"},         // the cupboard's third door
        {"02_02_az_taburetka", "02_02_taburetka_02"},          // the stool put together
        {"02_02_az_Konvert_01_ct", "02_02_az_Konvert_01"},     // the envelope out of reach, then reached
        {"02_03_az_room_ekran", "02_room_ekran"},              // the projector's screen
        {"02_03_az_Proektor", "02_03_Proektor_svet"},          // the projector
        {"02_03_az_exit_to_04_ct", "02_03_az_exit_to_04"},     // the passage to the study
        {"02_03_az_exit_to_04_ct2", "02_03_az_exit_to_04"},    //
        {"02_03_az_torsher", "02_torsher"},                    // the floor lamp...
        {"02_03_az_torsher_ct", "02_torsher"},                 //
        {"02_03_az_shnur2", "02_shnur1"},                      // ...its broken cord...
        {"02_03_az_shnur2", "02_shnur2"},                      // ...and the cord mended
        {"02_03_az_zamok2", "02_zamok2"},                      // the chest's lock...
        {"02_03_az_sunducok_01", "02_03_az_sunducok_01_anim"}, // ...and lid
        {"02_03_az_Lightbulb", "02_03_az_room_tumba_door"},    // the bulb behind its door
        {"02_03_az_izolenta", "02_03_az_room_komod_door"},     // the tape behind its door
        {"02_03_az_doc", "02_03_az_room_stol_diski_door"},     // the document behind the desk's door
    };
    expectSpotsAtTheirThings(spots);

    // The floor lamp's cord, broken and mended alike, lies on the floor from
    // the lamp's foot to the socket at the foot of the east wall, and shows
    // from the camera where the plan has the player mend it (room 3's 4).
    const Ogre::AxisAlignedBox stand = boundsOf("02_03_torsher_stand"), wall = boundsOf("02_03_wall_e");
    for (const char* cord : {"02_shnur1", "02_shnur2"})
    {
        const Ogre::AxisAlignedBox c = boundsOf(cord);
        ASSERT_TRUE(c.isFinite()) << cord << " draws nothing";
        EXPECT_LT(c.getSize().z, 5.0f) << cord << " stands up from the floor: " << c;
        EXPECT_LT(c.getMinimum().z, 0.5f) << cord << " lies over the floor: " << c;
        EXPECT_LT(gapBetween(c, stand), 1.0f) << cord << " " << c << " does not reach the lamp's foot " << stand;
        EXPECT_LT(gapBetween(c, wall), 5.0f) << cord << " " << c << " does not reach the wall " << wall;
    }
    ASSERT_TRUE(cutToCamera(3, 4)) << player.error();
    CObject* broken = gApp.findObject("02_shnur1");
    ASSERT_TRUE(broken && broken->getEntity());
    player.frames(2);
    keepShot("02_room_3_camera_4_cord");
    // A thin thing: it shows as a line from end to end, at least a pixel
    // thick all along, not hidden behind what stands before it.
    Ogre::SceneNode* node = broken->getNode();
    const vec3 foot = node->_getDerivedPosition();
    const vec3 tip = foot + node->_getDerivedOrientation() * (node->_getDerivedScale() * vec3(0.0f, 0.0f, 3.0f));
    const Ogre::Vector2 along = (onScreen(tip) - onScreen(foot)) *
                                Ogre::Vector2(static_cast<float>(gApp.mWindow->getWidth()),
                                              static_cast<float>(gApp.mWindow->getHeight()));
    EXPECT_GT(along.length(), 0.1f * static_cast<float>(gApp.mWindow->getWidth()))
        << "the lamp's cord is seen end on from room 3's camera 4; see " << screenshot();
    EXPECT_GE(static_cast<float>(pixelsDrawnBy(broken->getEntity())), along.length())
        << "the lamp's cord hardly shows from room 3's camera 4; see " << screenshot();

    // A hint that cuts to the bathroom switch's camera, which stands nearer
    // the wall than the depth the glow spirals at: the glow shows over the
    // wall all the same (it once stayed hidden behind it, and the player
    // saw no hint at all).  The interface's state as the hint's black
    // screen leaves it, half way through the display.
    ASSERT_TRUE(cutToCamera(2, 5)) << player.error();
    const vec3 hinted = positionOf("02_02_az_vklucatel_03");
    const Ogre::Vector2 at = onScreen(hinted);
    const auto glowArea = [&] { return brightnessIn(at.x - 0.07f, at.y - 0.09f, at.x + 0.07f, at.y + 0.09f); };
    const float unlit = glowArea();
    sc_00_ginterface* gi = gameInterface();
    ASSERT_TRUE(gi);
    gi->hintObject = CVirtualScript::findObjectHandle("02_02_az_vklucatel_03");
    gi->hintScreenPos = vec3(at.x, at.y, 0.0f);
    gi->hintStartTime = static_cast<int>(gApp.mGameClock) - 3600;
    gi->hintEndTime = gi->hintStartTime + 8000;
    gi->hintState = 2;
    CVirtualScript::particleSetEmitting("00_help_particle", true);
    CVirtualScript::particleSetVisible("00_help_particle", true);
    player.frames(12);
    const float lit = glowArea();
    keepShot("02_room_2_camera_5_hint");
    EXPECT_GT(lit, unlit + 4.0f) << "the hint's glow does not show over room 2's camera 5 (" << unlit << " before, "
                                 << lit << " with it); see " << screenshot();
    gi->hintState = 0;
    CVirtualScript::particleSetEmitting("00_help_particle", false);
    CVirtualScript::materialSetColour("pe/help_magic", 0.0f, 0.0f, 0.0f, 1);

    // The flat's rooms are closed over the eye: each ring camera sees its
    // room across the top of its picture, not the dark over the walls.
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(2, 4));
}
} // namespace

namespace
{
TEST_F(LocationTwoRooms, ThingsLieWhereThePlanHasThemFoundOnTheFloorUnderOrByTheirFurnitureOrOnTheirWall)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));

    // The things that the plan's hints show at a piece of furniture, or
    // that the story has the player find there, lie within reach of it
    // (their hot spots and pictures no more than 45 cm from its hot spot).
    const std::pair<const char*, const char*> near[] = {
        {"02_02_az_Konvert_04", "02_02_az_kitch_tbl1_box"},          // by the kitchen table's drawer
        {"02_02_az_Konvert_07", "02_02_az_kitch_shk_box1"},          // by the cupboard's drawer
        {"02_03_az_Batareyka_01", "02_03_az_sunducok_01"},           // by the chest
        {"02_03_az_cd_disk_08", "02_03_az_sunducok_01"},             //
        {"02_03_az_Batareyka_03", "02_03_az_room_komod_box03"},      // by the chest of drawers' third drawer
        {"02_03_az_Batareyka_05", "02_03_az_room_komod_box03"},      //
        {"02_03_az_cd_disk_09", "02_03_az_room_komod_box03"},        //
        {"02_03_az_Batareyka_04", "02_03_az_room_stol_diski_door"},  // in the disc desk behind its door
        {"02_03_az_doc", "02_03_az_room_stol_diski_door"},           //
        {"02_03_az_artefact5_04", "02_03_az_room_stul_03"},          // under the chair
        {"02_04_az_Zapisi_04", "02_04_az_stol_box1"},                // by the study's drawers and boxes
        {"02_04_az_Zapisi_11", "02_04_az_Box_02"},                   //
        {"02_04_az_Zapisi_12", "02_04_az_shkaf_3_box"},              //
        {"02_04_az_Zapisi_13", "02_04_az_stol_box3"},                //
        {"02_04_az_Zapisi_14", "02_04_az_stol_box5"},                //
        {"02_04_az_Zapisi_15", "02_04_az_komod_box1"},               //
        {"02_04_az_artefact5_06", "02_04_az_komod"},                 //
        {"02_04_az_artefact5_07", "02_04_az_stol_02"},               //
        {"02_04_az_artefact5_12", "02_04_az_stol_01"},               //
    };
    for (const auto& [thing, place] : near)
        for (const auto& [name, box] : spotAndPicture(thing))
        {
            ASSERT_TRUE(box.isFinite() && boundsOf(place).isFinite()) << name << " or " << place << " draws nothing";
            EXPECT_LT(gapBetween(box, boundsOf(place)), 45.0f) << name << " lies apart from " << place;
        }

    // What the plan hides under or behind a thing until it is moved lies
    // wholly below it (the key and the envelope under the mats, the piece
    // under the chair) or wholly behind it as the room's cameras look (the
    // envelope behind the curtain), within its outline.
    struct Hidden
    {
        const char* thing;
        const char* cover;
        bool behind; ///< beyond the cover northwards, else under it
    };
    const Hidden hidden[] = {
        {"02_01_Key1", "02_kovrik", false},
        {"02_02_Konvert_05", "02_kovrik2", false},
        {"02_03_az_artefact5_04", "02_03_az_room_stul_03", false},
        {"02_03_artefact5_04", "02_03_az_room_stul_03", false},
        {"02_02_Konvert_03", "02_shtory_02", true},
    };
    for (const Hidden& h : hidden)
    {
        const Ogre::AxisAlignedBox a = boundsOf(h.thing), b = boundsOf(h.cover);
        ASSERT_TRUE(a.isFinite() && b.isFinite()) << h.thing << " or " << h.cover << " draws nothing";
        const int across = h.behind ? 2 : 1; // the axis across the cover beside X
        if (h.behind)
            EXPECT_GE(a.getMinimum().y, b.getMaximum().y) << h.thing << " stands out before " << h.cover;
        else
            EXPECT_LE(a.getMaximum().z, b.getMinimum().z) << h.thing << " reaches up through " << h.cover;
        EXPECT_TRUE(a.getCenter().x > b.getMinimum().x && a.getCenter().x < b.getMaximum().x &&
                    a.getCenter()[across] > b.getMinimum()[across] && a.getCenter()[across] < b.getMaximum()[across])
            << h.thing << " lies beside " << h.cover << ", not " << (h.behind ? "behind" : "under") << " it";
    }

    // The switches and pictures touch the walls that they hang on.
    const std::pair<const char*, const char*> onWall[] = {
        {"02_01_az_el_box_door", "02_01_wall_n"},     {"02_02_az_vklucatel_03", "02_02_stena"},
        {"02_02_vklucatel2_02", "02_02_stena"},       {"02_02_bathroom_switcher", "02_02_stena"},
        {"02_02_az_kartina6", "02_02_wall_e"},        {"02_03_room_switcher", "02_03_wall_e"},
        {"02_04_az_kartina3", "02_04_wall_n"},        {"02_02_az_Konvert_03", "02_02_wall_n"},
    };
    for (const auto& [thing, wall] : onWall)
        for (const auto& [name, box] : spotAndPicture(thing))
        {
            ASSERT_TRUE(box.isFinite() && boundsOf(wall).isFinite()) << name << " or " << wall << " draws nothing";
            EXPECT_EQ(gapBetween(box, boundsOf(wall)), 0.0f) << name << " stands off " << wall;
        }
    // Those that slide aside as their zone opens slide along the wall.
    const std::pair<const char*, const char*> slidesOnWall[] = {
        {"02_02_az_vklucatel_03_msz", "02_02_stena"},
        {"02_03_az_room_switcher_msz", "02_03_wall_e"},
    };
    for (const auto& [zone, wall] : slidesOnWall)
    {
        const Opening o = openingOf(zone);
        ASSERT_FALSE(o.part.empty()) << zone << " moves nothing";
        EXPECT_GT(o.by.length(), 0.0f) << zone << " does not move " << o.part;
        ASSERT_TRUE(o.open.isFinite()) << o.part << " draws nothing";
        EXPECT_EQ(gapBetween(o.open, boundsOf(wall)), 0.0f) << o.part << " slides off " << wall << " by " << o.by;
    }

    // What lies about in the rooms, and the pieces of the stool, rest on the
    // floor or on what stands under them, their hot spots and pictures alike.
    std::vector<std::string> lying = {"02_02_az_taburetka2_01", "02_02_az_taburetka2_03", "02_02_az_taburetka2_04",
                                      "02_02_az_taburetka_01",  "02_03_az_Fonarik",       "02_03_az_Key",
                                      "02_01_az_perchatka",
                                      "02_03_az_pokrivalo1"};
    auto family = [&](const char* pattern, std::initializer_list<int> numbers) {
        for (int n : numbers)
        {
            char name[48];
            std::snprintf(name, sizeof(name), pattern, n);
            lying.push_back(name);
        }
    };
    family("02_02_az_Konvert_%02d", {4, 6, 7, 8, 9, 10});
    family("02_03_az_Batareyka_%02d", {1, 2, 3, 5});
    family("02_03_az_artefact5_%02d", {1, 2, 3, 4, 5});
    family("02_03_az_cd_disk_%02d", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10});
    family("02_04_az_Zapisi_%02d", {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    family("02_04_az_artefact5_%02d", {6, 7, 8, 9, 10, 11, 12, 13, 14, 15});
    std::set<std::string> floating;
    for (const std::string& thing : lying)
    {
        const auto boxes = spotAndPicture(thing);
        std::set<std::string> self;
        for (const auto& [name, box] : boxes)
            self.insert(name);
        for (const auto& [name, box] : boxes)
            if (!box.isFinite() || restingPlace(box, self).empty())
                floating.insert(name + " at " + std::to_string(box.getMinimum().z) + " cm");
    }
    EXPECT_EQ(floating, std::set<std::string>()) << "things that rest on nothing";
}

TEST_F(LocationTwoRooms, TheHallsMatSlidesAsideWithItsWovenField)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    // Clicked from the hall's first camera, watched from under the ceiling
    // south of the mat: a point of the darker field on its top.
    expectOpensWhole("02_01_az_kovrik", "02_kovrik", vec3(0.3f, -0.25f, 1.0f), 1, 1, vec3(0.0f, -220.0f, 270.0f));
}

TEST_F(LocationTwoRooms, TheKeyUnderTheHallsMatIsSeenOnlyAsTheMatSlidesOffIt)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    // Watched from close above, south of the key.
    expectUncoveredOnlyAsItsCoverMovesOff("02_01_az_kovrik", "02_kovrik", "02_01_Key1", 1, 1,
                                          vec3(0.0f, -90.0f, 110.0f));
    EXPECT_TRUE(entityShown("02_01_az_Key1")) << "the key is not there to be taken";
}

TEST_F(LocationTwoRooms, TheEnvelopeUnderTheBathMatIsSeenOnlyAsTheMatSlidesOffIt)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    // The bathroom's light put on from the kitchen's third camera lays the
    // mat over the envelope.
    ASSERT_TRUE(cutToCamera(2, 3)) << player.error();
    ASSERT_TRUE(player.clickObject("02_02_az_vklucatel2_02_ct", tq::GamePlayer::kClickBudget)) << player.error();
    ASSERT_TRUE(player.waitUntil([] { return entityShown("02_kovrik2") && entityShown("02_02_Konvert_05"); }, 600,
                                 "the bath mat over its envelope"))
        << player.error();
    // Watched from close above, north of the envelope, as the kitchen looks in.
    expectUncoveredOnlyAsItsCoverMovesOff("02_02_az_kovrik2", "02_kovrik2", "02_02_Konvert_05", 2, 3,
                                          vec3(0.0f, 90.0f, 110.0f));
    EXPECT_TRUE(entityShown("02_02_az_Konvert_05")) << "the envelope is not there to be taken";
}

TEST_F(LocationTwoRooms, TheBoxThatTheChairHidShowsOnceTheChairIsClickedAndAfterContinue)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    const std::string box = "02_03_az_korob4_02";
    // Drawn, in the camera's room: its entity shown under a flag that the
    // view takes.
    auto drawn = [&] {
        CObject* object = gApp.findObject(box);
        return object && object->getEntity() && object->getEntity()->isVisible() &&
               (object->getEntity()->getVisibilityFlags() & gApp.mViewport->getVisibilityMask()) != 0;
    };
    // The chair (its thing beside the hot spot) slides 60 cm aside as its
    // zone opens, and stays there.
    const std::string chair = "02_03_room_stul_03";
    const Ogre::Vector3 chairAt = boundsOf(chair).getCenter();
    auto chairMoved = [&] { return boundsOf(chair).getCenter() - chairAt; };
    const Seen before = boxUnderTheChairSeen();
    keepShot("02_03_chair_before");
    EXPECT_FALSE(drawn()) << box << " shows before the chair is moved";
    EXPECT_FALSE(drawsTheBox(before.entity)) << "the box shows before the chair is moved";

    // The chair clicked: the plan's thread "tabur" shows the box, which the
    // player sees where it lies: no hot spot's marker stands for it.
    ASSERT_TRUE(player.clickObject("02_03_az_room_stul_03", tq::GamePlayer::kClickBudget)) << player.error();
    ASSERT_TRUE(player.waitUntil(drawn, 300, box + " shown")) << player.error();
    player.waitUntil([&] { return chairMoved().length() > 59.0f; }, 300, chair + " moved aside");
    player.frames(10);
    EXPECT_LT((chairMoved() - Ogre::Vector3(0, 60, 0)).length(), 1.0f)
        << chair << " moved by " << chairMoved() << " as its zone opened";
    const Seen after = boxUnderTheChairSeen();
    keepShot("02_03_chair_after");
    EXPECT_TRUE(drawsTheBox(after.entity))
        << "the box's place shows " << (after.entity ? after.entity->getParentNode()->getName() : "nothing")
        << "; see " << screenshot();
    EXPECT_GT((after.colour - before.colour).length(), 40.0f)
        << "the place of the box looks as it did before the chair was clicked; see " << screenshot();

    // The main menu saves; "Continue" brings the box back as it was left.
    ASSERT_TRUE(player.leaveToMainMenu()) << player.error();
    ASSERT_TRUE(player.continueGame()) << player.error();
    const Seen continued = boxUnderTheChairSeen();
    keepShot("02_03_chair_continued");
    EXPECT_TRUE(drawn()) << box << " is gone after \"Continue\"";
    EXPECT_LT((chairMoved() - Ogre::Vector3(0, 60, 0)).length(), 1.0f)
        << chair << " stands moved by " << chairMoved() << " after \"Continue\"";
    EXPECT_TRUE(drawsTheBox(continued.entity)) << "the box is gone after \"Continue\"; see " << screenshot();
    EXPECT_LT((continued.colour - after.colour).length(), 12.0f)
        << "the place of the box looks otherwise after \"Continue\"; see " << screenshot();
}

// The pieces of the professor's discs, of the torch's batteries and of the
// artefact, and the torch, the chest's key and the glove, each seen from the camera of the ring that a player looks across
// the room from for it: it shows as its thing over a patch that a person
// looking for the pieces finds (9 by 9 pixels of 640 by 480, as for every
// piece of a find task; a disc lying flat on the floor shows as a line), and
// the pointer on it finds its hot spot.  The artefact's piece under the
// chair is looked for once the chair has slid aside, the disc under the
// folded blanket once the player has taken the blanket, the bulb in the
// bedside cabinet and the tape in the cupboard once their doors have slid
// aside.
TEST_F(LocationTwoRooms, TheFindsPiecesShowAsTheirThingsAcrossTheRoomsAndTakeThePointer)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));
    ASSERT_TRUE(cutToCamera(3, 2)) << player.error();
    const Ogre::Vector3 chairAt = boundsOf("02_03_room_stul_03").getCenter();
    ASSERT_TRUE(player.clickObject("02_03_az_room_stul_03", tq::GamePlayer::kClickBudget)) << player.error();
    ASSERT_TRUE(player.waitUntil(
        [&] { return (boundsOf("02_03_room_stul_03").getCenter() - chairAt).length() > 59.0f; }, 300,
        "the chair slid aside"))
        << player.error();
    struct View
    {
        const char* piece;
        int room, camera;
        const char* takenFirst = nullptr; ///< what lies over the piece
        const char* openedFirst = nullptr; ///< the zone of the door before it
    };
    const View views[] = {
        {"02_03_az_cd_disk_05", 3, 1},     {"02_03_az_cd_disk_06", 3, 1},     {"02_03_az_cd_disk_07", 3, 1},
        {"02_03_az_cd_disk_09", 3, 2},     {"02_03_az_cd_disk_10", 3, 2},     {"02_03_az_cd_disk_04", 3, 3},
        {"02_03_az_cd_disk_08", 3, 3},
        {"02_03_az_cd_disk_01", 3, 4, "02_03_az_pokrivalo1"},
        {"02_03_az_cd_disk_02", 3, 4},     {"02_03_az_cd_disk_03", 3, 4},     {"02_03_az_artefact5_01", 3, 1},
        {"02_03_az_artefact5_02", 3, 1},   {"02_03_az_artefact5_04", 3, 2},   {"02_03_az_artefact5_05", 3, 2},
        {"02_03_az_artefact5_03", 3, 4},   {"02_03_az_Batareyka_01", 3, 3},   {"02_03_az_Batareyka_02", 3, 1},
        {"02_03_az_Batareyka_03", 3, 2},   {"02_03_az_Batareyka_05", 3, 2},   {"02_03_az_Fonarik", 3, 4},
        {"02_03_az_Key", 3, 4},            {"02_01_az_perchatka", 1, 1},
        {"02_03_az_Lightbulb", 3, 1, nullptr, "02_03_az_room_tumba_door"},
        {"02_03_az_izolenta", 3, 9, nullptr, "02_03_az_room_komod_door"},
        {"02_04_az_artefact5_06", 4, 1},
        {"02_04_az_artefact5_11", 4, 1},   {"02_04_az_artefact5_13", 4, 1},   {"02_04_az_artefact5_09", 4, 2},
        {"02_04_az_artefact5_12", 4, 2},   {"02_04_az_artefact5_07", 4, 3},   {"02_04_az_artefact5_08", 4, 3},
        {"02_04_az_artefact5_14", 4, 3},   {"02_04_az_artefact5_15", 4, 4},   {"02_04_az_artefact5_10", 4, 4},
    };
    for (const View& v : views)
    {
        SCOPED_TRACE(std::string(v.piece) + " from room " + std::to_string(v.room) + "'s camera " +
                     std::to_string(v.camera));
        ASSERT_TRUE(cutToCamera(v.room, v.camera)) << player.error();
        if (v.takenFirst)
        {
            ASSERT_TRUE(player.clickObject(v.takenFirst, tq::GamePlayer::kClickBudget)) << player.error();
            ASSERT_TRUE(player.waitUntil([&] { return !entityShown(v.takenFirst); }, 300,
                                         std::string(v.takenFirst) + " taken"))
                << player.error();
        }
        if (v.openedFirst)
        {
            // Opened as the plan opens it, at once.
            CVirtualScript::sendNotify(gApp.findObjectHandle(v.openedFirst), 0, 105);
            player.frames(3);
        }
        expectFoundFromCamera(v.piece, v.room, v.camera, pixelsSeenByEye() / 2);
    }
}
} // namespace
