// The laser pillars of room 06_05 on the real game under Xvfb, as the player
// reads them: each pillar shows the side that it sends its beam to (its
// window, whose band over the top's edge an eye above reads), a click turns
// that side on by a quarter, and a beam that the game lights reaches from
// where it starts to the pillar it hits and no farther, in the room's own
// view.  The dials of room 06_02 show their turns by their pointers in the
// close-up that their game is played from.  And each room's walls close it
// round every camera of its ring; in the furnished rooms the ring stands at
// eye height, the hot spot of a door, lock, slab, slot, star, screen, stone
// or table stands at its thing, what the plan hides under or behind a thing
// lies there and what hangs on a wall touches it (where each planned thing
// lies in its camera's picture and what it rests on are the rooms fixture's
// checks, for every location); their close-ups are kept as pictures.
// ctest: timeout 600
#include "00/00_msg.h"
#include "LocationRoomsFixture.h"
#include "steps/StepKinds.h"

#include <array>

namespace
{
using tq::numberedName;

class LaserPillars : public tq::LocationRooms
{
protected:
    /// The pillars' half width, out to their windows on the +X face.
    static constexpr float kHalf = 35.0f;
    /// The beams' height, where the source's beam leaves it.
    static float beamHeight() { return positionOf("06_05_lazer_01").z; }

    static int position(int k) { return tq::GamePlayer::var("6_29_variable_" + std::to_string(k)); }
    static vec3 pillar(int k) { return positionOf(numberedName("06_05_stolbik_", k + 1)); }

    /// The window's colour, a glow of its own, apart from the pillar's body
    /// and the room.
    static bool windowColour(const Ogre::Vector3& c) { return c.y > 0.6f && c.z > 0.6f && c.y - c.x > 0.3f; }

    /// The side (0 +X, 1 +Y, 2 -X, 3 -Y: the quarter turns of the pillar
    /// from home) whose edge of the pillar's top shows the window's colour,
    /// read by an eye above it; -1 when no side or more than one does.
    int sideShown(int k, std::string& why)
    {
        const vec3 top = pillar(k) + vec3(0, 0, 105);
        lookAt(top + vec3(0, -120, 300), top);
        player.frames(2);
        const std::array<vec3, 4> sides = {vec3(10, 0, 0), vec3(0, 10, 0), vec3(-10, 0, 0), vec3(0, -10, 0)};
        int shown = -1;
        for (int side = 0; side < 4; ++side)
        {
            const Ogre::Vector2 at = onScreen(top + sides[side]);
            const Ogre::Vector3 c = meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f) / 255.0f;
            why += " " + std::to_string(side) + ":" + Ogre::StringConverter::toString(c);
            if (windowColour(c))
                shown = shown == -1 ? side : -2;
        }
        keepShot("06_laser_pillar_" + std::to_string(k + 1) + "_side_" + std::to_string(position(k)));
        lookBack();
        return shown < 0 ? -1 : shown;
    }

    /// How high a point stands over what it stands on: the top of the first
    /// shown, drawn piece straight under it (by its bounds), not a hot spot;
    /// `under` names that piece.
    static float heightOverGround(const vec3& at, std::string& under)
    {
        Ogre::RaySceneQuery* query = gApp.mSceneMgr->createRayQuery(Ogre::Ray(at, vec3::NEGATIVE_UNIT_Z));
        query->setSortByDistance(true);
        float height = std::numeric_limits<float>::max();
        under = "nothing";
        for (const Ogre::RaySceneQueryResultEntry& hit : query->execute())
        {
            if (!hit.movable || hit.movable->getMovableType() != "Entity" || !hit.movable->isVisible())
                continue;
            const auto* entity = static_cast<const Ogre::Entity*>(hit.movable);
            const std::string name = entity->getParentNode()->getName();
            if (drawsNothing(entity) || name.find("_az_") != std::string::npos)
                continue;
            height = at.z - entity->getWorldBoundingBox(true).getMaximum().z;
            under = name;
            break;
        }
        gApp.mSceneMgr->destroyQuery(query);
        return height;
    }

    /// The colours (0 to 1) in the game's view at points along a line.
    static std::vector<Ogre::Vector3> coloursAlong(const vec3& from, const vec3& to, int points)
    {
        std::vector<Ogre::Vector3> colours;
        for (int i = 0; i < points; ++i)
        {
            const Ogre::Vector2 at = onScreen(from + (to - from) * (static_cast<float>(i) / (points - 1)));
            colours.push_back(meanColourIn(at.x - 0.001f, at.y - 0.001f, at.x + 0.001f, at.y + 0.001f) / 255.0f);
        }
        return colours;
    }

    /// How many of the points along a line the beam of colour `beam` lights:
    /// since the dark picture `before`, the beam's own channel rose, and
    /// more than the others.
    static int litAlong(const std::vector<Ogre::Vector3>& before, const std::vector<Ogre::Vector3>& after, int channel)
    {
        int lit = 0;
        for (size_t i = 0; i < before.size(); ++i)
        {
            const Ogre::Vector3 rise = after[i] - before[i];
            const float others = std::max(rise[(channel + 1) % 3], rise[(channel + 2) % 3]);
            lit += rise[channel] > 0.2f && rise[channel] > others + 0.1f ? 1 : 0;
        }
        return lit;
    }

    /// A beam's line up to the face of the pillar it hits, and on past it
    /// by `beyond` (at the beam's height), with their colours while dark.
    struct Line
    {
        vec3 from, to, pastFrom, pastTo;
        std::vector<Ogre::Vector3> dark, pastDark;
    };
    static constexpr int kPoints = 12;
    static Line beamLine(const vec3& start, int hit, float beyond)
    {
        const vec3 end = pillar(hit) + vec3(0, 0, beamHeight() - pillar(hit).z);
        const vec3 along = (end - start).normalisedCopy();
        Line line{start + along * (kHalf + 5), end - along * (kHalf + 5), end + along * (kHalf + 10),
                  end + along * (kHalf + beyond), {}, {}};
        line.dark = coloursAlong(line.from, line.to, kPoints);
        line.pastDark = coloursAlong(line.pastFrom, line.pastTo, kPoints);
        return line;
    }
    /// The beam of colour channel `channel` lights its line all the way up
    /// to the pillar it hits and nothing past it; or, unless `lit`, nothing.
    void expectBeam(const Line& line, int channel, bool lit, const std::string& what)
    {
        EXPECT_EQ(litAlong(line.dark, coloursAlong(line.from, line.to, kPoints), channel), lit ? kPoints : 0)
            << what << (lit ? " short of the pillar it hits" : " lit") << "; see " << screenshot();
        EXPECT_EQ(litAlong(line.pastDark, coloursAlong(line.pastFrom, line.pastTo, kPoints), channel), 0)
            << what << " past the pillar it hits; see " << screenshot();
    }
};

TEST_F(LaserPillars, EachPillarAndDialShowsItsTurnAndALitBeamEndsAtThePillarItHits)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(6));
    mLogFrom = Log::captured().size();

    // The dials of room 2 from the close-up that their game is played from:
    // each points its pointer where its saved turn has it (away from the
    // player at the first turn, then a third round anticlockwise each
    // turn, seen from above) and nowhere else, each shows the mark its
    // pointer must point at, and the hot spot that starts the game is out
    // of the picture.
    ASSERT_TRUE(cutToCamera(2, 7)) << player.error();
    player.frames(5);
    keepShot("06_dials");
    const auto pointerShown = [](const Ogre::Vector3& c) { return c.x > 200.0f && c.y > 170.0f && c.z < 0.8f * c.x; };
    for (int k = 0; k < 10; ++k)
    {
        const std::string name = numberedName("06_02_vertelka_", k + 1);
        const int turn = tq::GamePlayer::var("6_28_variable_" + std::to_string(k));
        CObject* dial = gApp.findObject(name);
        ASSERT_TRUE(dial && dial->getNode()) << name;
        const vec3 middle = dial->getNode()->_getDerivedPosition(), size = dial->getNode()->_getDerivedScale();
        std::string seen;
        for (int way = 0; way < 3; ++way)
        {
            const float a = Ogre::Math::DegreesToRadians(120.0f * static_cast<float>(way));
            const Ogre::Vector2 at = onScreen(middle + vec3(-0.3f * std::sin(a) * size.x, 0.3f * std::cos(a) * size.y,
                                                            0.55f * size.z));
            const Ogre::Vector3 c = meanColourIn(at.x - 0.002f, at.y - 0.002f, at.x + 0.002f, at.y + 0.002f);
            seen += " " + Ogre::StringConverter::toString(c);
            EXPECT_EQ(pointerShown(c), way == turn)
                << name << " at turn " << turn << ", looked at way " << way << ":" << seen << "; see " << screenshot();
        }
        // Beyond the far rim, the mark that the pointer must point at (the
        // first turn, which the game wants) shows in the pointer's light.
        const Ogre::Vector2 mark = onScreen(middle + vec3(0.0f, 0.5f * size.y + 12.0f, 1.0f - 0.5f * size.z));
        const Ogre::Vector3 markColour = meanColourIn(mark.x - 0.002f, mark.y - 0.002f, mark.x + 0.002f, mark.y + 0.002f);
        EXPECT_TRUE(pointerShown(markColour)) << name << " shows no mark beyond its far rim: "
                                              << Ogre::StringConverter::toString(markColour) << "; see " << screenshot();
    }
    EXPECT_GT(onScreen(positionOf("06_02_az_vertelka") + vec3(0, 0, 20)).y, 1.0f)
        << "the dials' hot spot shows in their close-up; see " << screenshot();

    ASSERT_TRUE(cutToCamera(5, 1)) << player.error();
    // From the room's camera each pillar reads: a thing a person finds at a
    // glance, not a thin stick.
    for (int k = 0; k < 4; ++k)
    {
        CObject* object = gApp.findObject(numberedName("06_05_stolbik_", k + 1));
        ASSERT_TRUE(object && object->mEntity);
        const Ogre::AxisAlignedBox box = object->mEntity->getWorldBoundingBox(true);
        const vec3 middle = box.getCenter(), half(0.5f * box.getSize().x, 0, 0);
        const float wide = onScreen(middle + half).x - onScreen(middle - half).x;
        EXPECT_GT(wide, 0.025f) << "pillar " << k + 1 << " is " << wide << " of the picture wide; see " << screenshot();
    }
    // The hot spots that wrap the pillars go, as when their crystals are put
    // on them (the plan's codes that make them usable follow below).
    for (int k = 0; k < 4; ++k)
        CVirtualScript::setVisibleByName(numberedName("06_05_az_stolbik_", k + 1), false);

    for (int k = 0; k < 4; ++k)
    {
        std::string why;
        EXPECT_EQ(sideShown(k, why), position(k)) << "pillar " << k + 1 << ":" << why << "; see " << screenshot();
    }

    // Beam 1 from the source to the first pillar (red), beam 2 from the first
    // to the second (green), which needs the first turned home, all in the
    // room's view from the south; past a pillar up to the next one's face.
    const int red = 0, green = 1;
    player.frames(30);
    keepShot("06_laser_dark");
    const Line first = beamLine(positionOf("06_05_lazer_01"), 0, 110);
    const Line second = beamLine(pillar(0) + vec3(0, 0, beamHeight() - pillar(0).z), 1, 160);

    for (int k = 0; k < 4; ++k)
        CVirtualScript::sendNotifyByName("06_minigame_29", 60000 + k, 0);
    player.frames(60);
    keepShot("06_laser_first_lit");
    expectBeam(first, red, true, "beam 1");
    expectBeam(second, green, false, "beam 2 with the first pillar turned away");

    // Each click turns the first pillar's window on by a quarter, round to
    // home.
    while (position(0) != 0)
    {
        const int next = (position(0) + 1) % 4;
        ASSERT_TRUE(player.clickObject("06_05_stolbik_01", tq::GamePlayer::kClickBudget)) << player.error();
        ASSERT_TRUE(player.waitUntil([&] { return position(0) == next; }, 300, "the first pillar turned"))
            << player.error();
        player.frames(90);
        std::string why;
        EXPECT_EQ(sideShown(0, why), next) << "pillar 1:" << why << "; see " << screenshot();
    }
    player.frames(60);
    keepShot("06_laser_second_lit");
    expectBeam(second, green, true, "beam 2");
    EXPECT_EQ(faults(), "");
}

// The lava of the pillars' hall wells up as the lava scene's spurts start,
// where the scene's view looks at that moment: none of it shows before;
// risen, the player sees it, standing up through the lake's crust with its
// foot still in its bed, as a liquid rises.
TEST_F(LaserPillars, TheLavaWellsUpWhereTheLavaScenesViewLooks)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(6));
    mLogFrom = Log::captured().size();
    ASSERT_TRUE(cutToCamera(6, 1)) << player.error();
    CObject* lava = gApp.findObject("06_06_lava");
    ASSERT_TRUE(lava && lava->getEntity());
    player.frames(2);
    EXPECT_EQ(pixelsDrawnBy(lava->getEntity()), 0) << "06_06_lava shows before it rises; see " << screenshot();

    CVirtualScript::sendNotifyByName("06_07_scene", SceneCode::kStart, 0);
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("06_06_lava_msz@lock") == 0; }, 900, "the lava risen"))
        << player.error();
    player.frames(2);
    keepShot("06_06_lava_risen");
    EXPECT_EQ(tq::GamePlayer::var("cur_room"), 6);
    EXPECT_GE(pixelsDrawnBy(lava->getEntity()), pixelsSeenByEye())
        << "06_06_lava does not show where the lava scene looks as it rises; see " << screenshot();
    const Ogre::AxisAlignedBox risen = boundsOf("06_06_lava"), crust = boundsOf("06_06_lava_lake");
    EXPECT_GT(risen.getMaximum().z, crust.getMaximum().z) << "06_06_lava " << risen << " under the crust " << crust;
    EXPECT_LE(gapBetween(risen, boundsOf("06_06_table")), 2.0f)
        << "06_06_lava " << risen << " out of its bed " << boundsOf("06_06_table");
    // It wells up clear of the pillars, which rise through nothing but
    // their own lava.
    for (int k = 1; k <= 12; ++k)
    {
        const Ogre::AxisAlignedBox pillar = boundsOf(numberedName("06_06_Stolbik", k));
        ASSERT_TRUE(pillar.isFinite()) << numberedName("06_06_Stolbik", k);
        EXPECT_TRUE(risen.getMaximum().x <= pillar.getMinimum().x || risen.getMinimum().x >= pillar.getMaximum().x ||
                    risen.getMaximum().y <= pillar.getMinimum().y || risen.getMinimum().y >= pillar.getMaximum().y)
            << "06_06_lava " << risen << " wells up round " << numberedName("06_06_Stolbik", k) << " " << pillar;
    }
    EXPECT_EQ(faults(), "");
}

TEST_F(LaserPillars, EveryRingCameraStandsInItsRoomAndSeesItsWallsNotTheDarkBeyond)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(6));
    mLogFrom = Log::captured().size();
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(6, 7));

    // The laser's source and its four pillars stand on room 5's table, and
    // each of the room's cameras shows them whole, above the inventory's
    // bar; the fountain's pool lies on room 4's table; room 2's first camera
    // shows the ledge that the hero falls from whole, under the picture's
    // top, and room 4's fourth the great door in the far wall.
    std::vector<std::string> onTheTable = {"06_05_lazer_source"};
    for (int k = 1; k <= 4; ++k)
        onTheTable.push_back(numberedName("06_05_stolbik_", k));
    std::vector<std::pair<std::string, std::string>> standing = {{"06_04_table", "06_04_voda"}};
    for (const std::string& name : onTheTable)
        standing.emplace_back("06_05_table", name);
    for (const auto& [tableName, name] : standing)
    {
        const Ogre::AxisAlignedBox table = boundsOf(tableName), box = boundsOf(name);
        EXPECT_NEAR(box.getMinimum().z, table.getMaximum().z, 4.0f) << name << "'s foot is off the table's top";
        EXPECT_TRUE(table.getMinimum().x < box.getMinimum().x && box.getMaximum().x < table.getMaximum().x &&
                    table.getMinimum().y < box.getMinimum().y && box.getMaximum().y < table.getMaximum().y)
            << name << " " << box << " reaches past its table " << table;
    }
    std::vector<std::pair<std::string, std::string>> whole;
    for (int camera = 1; camera <= 4; ++camera)
        for (const std::string& name : onTheTable)
            whole.emplace_back(numberedName("06_05_Camera", camera), name);
    for (const char* name : {"06_02_ledge", "06_02_ledge_post_01", "06_02_ledge_post_02"})
        whole.emplace_back("06_02_Camera01", name);
    whole.emplace_back("06_04_Camera04", "06_04_superdver_01");
    for (const auto& [camera, name] : whole)
    {
        CObject* eye = gApp.findObject(camera);
        ASSERT_TRUE(eye && eye->getNode()) << camera;
        eye->getNode()->_update(true, true);
        const Ogre::AxisAlignedBox box = boundsOf(name);
        ASSERT_TRUE(box.isFinite()) << name;
        float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : box.getAllCorners())
        {
            float x = std::nanf(""), y = x;
            tq::worldOnScreenFrom(eye->getNode(), corner, x, y);
            left = std::min(left, x), right = std::max(right, x), top = std::min(top, y), bottom = std::max(bottom, y);
        }
        EXPECT_TRUE(left > 0.02f && right < 0.98f && top > 0.02f && bottom < kViewBottom)
            << name << " from " << camera << " spans " << left << "," << top << " to " << right << "," << bottom
            << " of the picture: cut by its edge or under the bar";
    }

    // The furnished rooms, each a room a person stands in: its ring's
    // cameras at eye height over what they stand on; each hot spot at the
    // thing it answers for, which the plan moves, opens or shows when it is
    // clicked or used (a door, its lock or handles, a slab, a star's slot,
    // a chest's drawer, a diamond's setting, the pillar it is put on, what a
    // piece lies on, the casket's crane); the doors, locks, niches, charts
    // and furniture against their walls, the crane's rod under the ceiling;
    // what the player looks for from camera 1 in sight there; what the plan
    // hides under or behind a thing until it is moved lies there.  Its
    // close-ups are kept as pictures.
    enum Lies
    {
        inside, ///< under the cover's top, within it: a slab that sinks, a boulder that rolls
        behind  ///< beyond the cover northwards, as the room's cameras look
    };
    struct Hidden
    {
        const char* thing;
        const char* cover;
        Lies lies;
    };
    struct Furnished
    {
        int room;
        std::vector<std::pair<const char*, const char*>> spotAt; ///< a hot spot and its thing
        std::vector<std::pair<const char*, const char*>> onWall; ///< a thing and its wall
        std::vector<int> closeUps;
        std::vector<const char*> inSight; ///< what camera 1 shows, nothing standing before it
        std::vector<Hidden> hidden;       ///< what lies under or behind a cover
    };
    const Furnished furnished[] = {
        {1,
         {{"06_01_az_exit_to_02_ct", "06_01_exit"},          // the door's lock, by the door
          {"06_01_az_plita", "06_01_plita"},                 // the lone slab
          {"06_01_az_plita_01", "06_01_plita_01"},           // the first slab of the row
          {"06_01_az_stars_03", "06_01_stars_03"},           // the five star slots...
          {"06_01_az_stars_05", "06_01_stars_05"},           //
          {"06_01_az_stars_07", "06_01_stars_07"},           //
          {"06_01_az_stars_03_mc", "06_01_stars_03_mc"},     // ...their stars behind them
          {"06_01_az_stars_07_mc", "06_01_stars_07_mc"},     //
          {"06_01_az_kluc_01", "06_01_stars_07"},            // the key that rises beside them
          {"06_01_az_stars_all", "06_01_stars_all"}},        // the chart of the stars
         {{"06_01_exit", "06_01_wall_w"},
          {"06_01_exit_to_02_ct", "06_01_wall_w"},
          {"06_01_az_exit_to_02_ct", "06_01_wall_w"},
          {"06_01_tainik", "06_01_wall_n"},
          {"06_01_az_tainik", "06_01_wall_n"},
          {"06_01_stars_all", "06_01_wall_n"}},
         {5, 7},
         {"06_01_stars_03", "06_01_stars_07", "06_01_plita", "06_01_plita_01", "06_01_exit"},
         {{"06_01_stars_kluc_03_01", "06_01_plita_01", inside},    // the star keys' pieces in
          {"06_01_az_stars_kluc_03_01", "06_01_plita_01", inside}, // the slabs that sink to
          {"06_01_stars_kluc_05_02", "06_01_plita", inside},       // show them
          {"06_01_az_stars_kluc_05_02", "06_01_plita", inside}}},
        {2,
         {{"06_02_az_exit_to_03", "06_02_exit_to_03"},       // the door to the statues...
          {"06_02_az_exit_to_03_ct", "06_02_exit_to_03"},    // ...its two handles
          {"06_02_az_exit_to_03_ct2", "06_02_exit_to_03"},   //
          {"06_02_az_wall", "06_02_wall"},                   // the brick screen
          {"06_02_az_stone_01_ct", "06_02_stone_01"},        // the stone that slides aside
          {"06_02_az_stone_01", "06_02_stone_01"},           //
          {"06_02_az_vertelka", "06_02_dial_table"},         // the dials' table
          {"06_02_az_sunduk_02", "06_02_sunduk_body"}},      // the chest
         {{"06_02_exit_to_03", "06_02_wall_w"},
          {"06_02_exit_to_03_ct", "06_02_wall_w"},
          {"06_02_exit_to_03_ct2", "06_02_wall_w"},
          {"06_02_az_exit_to_03", "06_02_wall_w"},
          {"06_02_SimvolKey_2_01", "06_02_wall_n"}},
         {5, 7},
         {"06_02_ledge", "06_02_dial_table", "06_02_stone_01"},
         {{"06_02_SimvolKey_2_01", "06_02_wall", behind},       // the symbol key's piece in
          {"06_02_az_SimvolKey_2_01", "06_02_wall", behind}}},  // the niche behind the screen
        {3,
         {{"06_03_az_exit_to_04", "06_03_exit_to_04"},       // the way on...
          {"06_03_az_exit_to_04_ct", "06_03_exit_to_04"},    // ...and what bars it
          {"06_03_az_exit_to_04_ct2", "06_03_exit_to_04"},   //
          {"06_03_az_exit_to_02", "06_03_exit_to_02"},       // the way back
          {"06_03_az_SimvolKey_1", "06_03_plinth_01"},       // the statues' plinths
          {"06_03_az_SimvolKey_2", "06_03_plinth_02"},       //
          {"06_03_az_statuya02", "06_03_statuya02"},         // the small statue
          {"06_03_az_sunduk_01", "06_03_sunduk_body"},       // the chests
          {"06_03_az_sunducok_02", "06_03_sunducok_body"}},  //
         {{"06_03_exit_to_04", "06_03_wall_n"},
          {"06_03_exit_to_04_ct", "06_03_wall_n"},
          {"06_03_exit_to_04_ct2", "06_03_wall_n"},
          {"06_03_exit_to_02", "06_03_wall_e"}},
         {5, 6, 7},
         {"06_03_rotator", "06_03_plinth_01", "06_03_plinth_02"},
         {}},
        {4,
         {{"06_04_az_sunduk_03", "06_04_sunduk_03_korpus"},     // the chest, its lid
          {"06_04_az_sunduk_03_npz", "06_04_sunduk_03_korpus"}, // and its close-up's zone
          {"06_04_az_sunduk_03_msz", "06_04_sunduk_03"},        //
          {"06_04_az_Valun", "06_04_Valun"},                    // the boulder
          {"06_04_az_Valun_msz", "06_04_valun_stone_02"},       // on its stones
          {"06_04_az_vesy", "06_04_vesy_stand"},                // the scales on their stand
          {"06_04_az_Piramida_2_ct", "06_04_kirpic1_03"},       // the piece held fast in a block
          {"06_04_az_Piramida06", "06_04_table"},               // a piece on the basin's rim
          {"06_04_az_fontan", "06_04_table"},                   // the fountain in its basin
          {"06_04_voda", "06_04_table"},                        //
          {"06_04_az_exit_to_05", "06_04_superdver_01"},        // the great door
          {"06_04_az_exit_to_05_ct", "06_04_superdver_01"},     //
          {"06_04_az_exit_to_05_ct1", "06_04_superdver_01"},    //
          {"06_04_az_exit_to_05_ct2", "06_04_superdver_01"},    //
          {"06_04_az_badgui", "06_04_seat_01"},                 // the men on their seats
          {"06_04_az_badgui_ct", "06_04_seat_02"}},             //
         {{"06_04_superdver_01", "06_04_wall_e"},
          {"06_04_exit_to_03", "06_04_wall_w"},
          {"06_04_az_exit_to_03", "06_04_wall_w"}},
         {6, 7},
         {"06_04_Valun", "06_04_sunduk_03", "06_04_vesy"},
         {{"06_04_Piramida08", "06_04_Valun", inside}, {"06_04_az_Piramida08", "06_04_Valun", inside}}},
        {5,
         {{"06_05_az_kamod_02", "06_05_kamod_02_korpus"},     // the chests of drawers' drawers
          {"06_05_az_kamod_03", "06_05_kamod_03_korpus"},     //
          {"06_05_az_exit_to_06_ct", "06_05_exit_to_06"},     // the door to the lava hall
          {"06_05_az_exit_to_06_ct2", "06_05_exit_to_06"},    //
          {"06_05_az_exit_to_06_msz", "06_05_exit_to_06"},    //
          {"06_05_az_exit_to_06_msz2", "06_05_exit_to_06"},   //
          {"06_05_az_almaz1", "06_05_table"},                 // the diamonds' settings in the
          {"06_05_az_almaz1", "06_05_stolbik_01"},            // laser table's front, each under
          {"06_05_az_almaz2", "06_05_stolbik_02"},            // its pillar
          {"06_05_az_almaz3", "06_05_stolbik_03"},            //
          {"06_05_az_almaz4", "06_05_stolbik_04"},            //
          {"06_05_az_almaz1_02", "06_05_kamod_02_korpus"},    // pieces on the chest of drawers
          {"06_05_az_almaz1_03", "06_05_kamod_02_korpus"},    //
          {"06_05_az_almaz1_04", "06_05_table"},              // and on the laser table
          {"06_05_az_almaz2_03", "06_05_table"},              //
          {"06_05_az_Vaza3_01", "06_05_stand"}},              // the vase on its pedestal
         {{"06_05_kamod_02_korpus", "06_05_wall_n"},
          {"06_05_kamod_03_korpus", "06_05_wall_n"},
          {"06_05_exit_to_06", "06_05_wall_n"}},
         {5},
         {"06_05_exit_to_06", "06_05_kamod_02"},
         {}},
        {6,
         {{"06_06_az_Stolbik_lava", "06_06_table"}},          // over the lake
         {{"06_06_balcony", "06_06_wall_s"},
          {"06_06_gallery_01", "06_06_wall_w"},
          {"06_06_gallery_02", "06_06_wall_e"}},
         {5},
         {"06_06_bank_near", "06_06_bank_far"},
         {}},
        {7,
         {{"06_07_az_DragKey1_01", "06_07_pedestal_01"},      // the keys' sockets in the
          {"06_07_az_DragKey2_01", "06_07_pedestal_02"},      // pedestals' fronts
          {"06_07_az_DragKey3_01", "06_07_pedestal_03"},      //
          {"06_07_az_DragKey4_01", "06_07_pedestal_04"},      //
          {"06_07_az_Cherep_01", "06_07_pedestal_01"},        // the skulls on them
          {"06_07_az_Cherep_04", "06_07_pedestal_04"},        //
          {"06_07_az_Cherep_03_msz2", "06_07_Cherep_03"},     // the zone that lifts a skull
          {"06_07_az_Larec_pult", "06_07_table"},             // the casket's panel in the altar
          {"06_07_az_Larec_npz", "06_07_Larec"},              // and its close-up's zone
          {"06_07_Larec", "06_07_Kran_kristali"},             // the casket on its crane
          {"06_07_az_DragKey3_02", "06_07_table"},            // pieces on the altar
          {"06_07_az_DragKey1_04", "06_07_table"},            //
          {"06_07_az_sunduk_04", "06_07_sunduk_04"},          // the chests
          {"06_07_az_sunducok_01", "06_07_sunducok_01"},      //
          {"06_07_az_dverka", "06_07_dverka"}},               // the little door
         {{"06_07_dverka", "06_07_wall_e"},
          {"06_07_sunduk_04", "06_07_wall_e"},
          {"06_07_sunducok_01", "06_07_wall_e"},
          {"06_07_Kran_kristali", "06_07_ceiling"}},
         {5, 8, 9, 10, 12},
         {"06_07_Larec", "06_07_Larec_pult", "06_07_DragKey1_01", "06_07_DragKey4_01"},
         {{"06_07_DragKey4_06", "06_07_Cherep_03", inside},      // the fourth key's last piece
          {"06_07_az_DragKey4_06", "06_07_Cherep_03", inside}}}, // under the skull that tips back
    };
    for (const Furnished& f : furnished)
    {
        SCOPED_TRACE("room " + std::to_string(f.room));
        for (int camera = 1; camera <= 4; ++camera)
        {
            char name[32];
            std::snprintf(name, sizeof name, "06_%02d_Camera%02d", f.room, camera);
            std::string under;
            const float eye = heightOverGround(positionOf(name), under);
            EXPECT_TRUE(eye > 140.0f && eye < 190.0f) << name << " stands " << eye << " cm over " << under;
        }
        expectSpotsAtTheirThings(f.spotAt);
        expectOnTheirWalls(f.onWall);
        for (const Hidden& h : f.hidden)
        {
            const Ogre::AxisAlignedBox a = boundsOf(h.thing), b = boundsOf(h.cover);
            ASSERT_TRUE(a.isFinite() && b.isFinite()) << h.thing << " or " << h.cover << " draws nothing";
            if (h.lies == behind)
                EXPECT_GE(a.getMinimum().y, b.getMaximum().y) << h.thing << " stands out before " << h.cover;
            else
                EXPECT_LE(a.getMaximum().z, b.getMaximum().z)
                    << h.thing << " reaches up through " << h.cover;
            // Within the cover's outline as the eye meets it: across and up
            // for what stands behind it, across and along for what lies under.
            const int along = h.lies == behind ? 2 : 1;
            EXPECT_TRUE(a.getCenter().x > b.getMinimum().x && a.getCenter().x < b.getMaximum().x &&
                        a.getCenter()[along] > b.getMinimum()[along] && a.getCenter()[along] < b.getMaximum()[along])
                << h.thing << " lies beside " << h.cover << ", not " << (h.lies == behind ? "behind" : "under")
                << " it";
        }
        // From camera 1, where the player looks for them, the first thing
        // drawn at each one's middle is that thing, or a part or hot spot of
        // it (named after it, with or without "az_").
        ASSERT_TRUE(cutToCamera(f.room, 1)) << player.error();
        player.frames(2);
        for (const std::string thing : f.inSight)
        {
            const Ogre::Vector2 at = onScreen(boundsOf(thing).getCenter());
            std::string first = "nothing";
            for (const Ogre::Entity* entity :
                 shownEntitiesAt(gApp.mViewport->getCamera(), gApp.mViewport->getVisibilityMask(), at.x, at.y))
                if (!drawsNothing(entity))
                {
                    first = entity->getParentNode()->getName();
                    break;
                }
            std::string plain = first;
            if (const size_t az = plain.find("_az_"); az != std::string::npos)
                plain.erase(az + 1, 3);
            EXPECT_EQ(plain.rfind(thing, 0), 0u) << thing << " stands behind " << first << " from camera 1; see "
                                                 << screenshot();
        }
        for (int camera : f.closeUps)
        {
            ASSERT_TRUE(cutToCamera(f.room, camera)) << player.error();
            player.frames(2);
            char shot[48];
            std::snprintf(shot, sizeof shot, "06_room_%d_camera_%d", f.room, camera);
            keepShot(shot);
        }
    }
    // The casket on its crane and the stones hang one of their heights over
    // the vault's altar: the drop that the casket scene plays sets each
    // down on the altar's top, neither into it nor in the air.
    const float altar = boundsOf("06_07_table").getMaximum().z;
    for (const char* falling : {"06_07_Larec_anim", "06_07_stones"})
    {
        const Ogre::AxisAlignedBox box = boundsOf(falling);
        ASSERT_TRUE(box.isFinite()) << falling;
        EXPECT_NEAR(box.getMinimum().z - altar, box.getSize().z, 2.0f)
            << falling << " hangs " << box.getMinimum().z - altar << " cm over the altar, " << box.getSize().z
            << " cm tall";
    }

    EXPECT_EQ(faults(), "");
}
} // namespace
