// The cut scenes' places in the generated rooms: every person a cut scene
// places, where its script puts it, stands inside the view of the camera the
// scene shows it through (the camera it cuts to, the cameras of its dialog's
// lines, or the room's own cameras where the scene cuts nowhere), from the
// feet to the head, in front of the camera and within its far plane, and
// upright there (a person laid down is filmed head up).  The
// cameras are read from the generated .scene files as the loader places
// them: the node looks down its -Z axis with OGRE's main camera (45 degrees
// widened by a twentieth, 4:3, clipped at 5 and 20000).
#include <OgreMath.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Place
{
    Ogre::Vector3 position = Ogre::Vector3::ZERO;
    Ogre::Quaternion orientation = Ogre::Quaternion::IDENTITY;
};

/// The text of each of the game's generated scenes, by its file's name.
const std::map<std::string, std::string>& sceneTexts()
{
    static std::map<std::string, std::string> texts;
    if (!texts.empty())
        return texts;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQ_GAME_DIR) + "/media"))
    {
        if (entry.path().extension() != ".scene")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        texts.emplace(entry.path().filename().string(), text.str());
    }
    return texts;
}

/// Every node of the game's generated scenes that carries a place: its
/// position and rotation as written (the rooms' nodes hang under group
/// nodes that stand at the origin unturned).
const std::map<std::string, Place>& scenePlaces()
{
    static std::map<std::string, Place> places;
    if (!places.empty())
        return places;
    const std::regex node("<node name=\"([^\"]+)\"[^>]*>\\s*<position x=\"([-+0-9.e]+)\" y=\"([-+0-9.e]+)\" "
                          "z=\"([-+0-9.e]+)\"/>(\\s*<rotation qw=\"([-+0-9.e]+)\" qx=\"([-+0-9.e]+)\" "
                          "qy=\"([-+0-9.e]+)\" qz=\"([-+0-9.e]+)\"/>)?");
    for (const auto& [file, s] : sceneTexts())
    {
        for (std::sregex_iterator m(s.begin(), s.end(), node), end; m != end; ++m)
        {
            Place p;
            p.position = Ogre::Vector3(std::stof((*m)[2]), std::stof((*m)[3]), std::stof((*m)[4]));
            if ((*m)[5].matched)
                p.orientation = Ogre::Quaternion(std::stof((*m)[6]), std::stof((*m)[7]), std::stof((*m)[8]),
                                                 std::stof((*m)[9]));
            places.emplace((*m)[1], p);
        }
    }
    return places;
}

/// Where a point falls on the screen of a camera at the place: x and y in
/// -1..1 inside the view; false behind the camera or past its far plane.
bool project(const Place& camera, const Ogre::Vector3& point, Ogre::Vector2& screen)
{
    const Ogre::Vector3 local = camera.orientation.Inverse() * (point - camera.position);
    const float depth = -local.z;
    if (depth < 5.0f || depth > 20000.0f)
        return false;
    const float halfHeight = std::tan(Ogre::Degree(45.0f * 1.05f / 2.0f).valueRadians());
    const float halfWidth = halfHeight * 4.0f / 3.0f;
    screen = Ogre::Vector2(local.x / depth / halfWidth, local.y / depth / halfHeight);
    return true;
}

struct Person
{
    const char* who;
    Ogre::Vector3 feet;
    /// How the script turns a person it lays down (standing: none).
    Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
};

struct Shot
{
    const char* scene;  ///< the cut scene
    const char* camera; ///< the camera node that shows it
    std::vector<Person> people;
    /// The file of the generated scene that holds what the people stand on
    /// where it is not the room's own: the stage a picture is filmed on, or
    /// a game's hall that the room's file leaves out.
    const char* ground = nullptr;
    /// How far the game raises the pillars of that file before anyone
    /// stands on them.
    float pillarsRaised = 0.0f;
};

// The lava hall's game raises a pillar this far out of the lava.
const float kPillarRise = 2025.0f;

// A person is 180 tall; feet and head must both be seen.
const float kHeight = 180.0f;

/// Where the person's head is: above the feet, or where the turn lays it.
Ogre::Vector3 headOf(const Person& person)
{
    return person.feet + person.turn * Ogre::Vector3(0, 0, kHeight);
}

// Where the dialogs in location 6's hall of the stars stand the hero and
// 06_02_scene the professor.
const Ogre::Vector3 kHeroInTheHall(-80.408f, 89.844f, -0.183f);
const Ogre::Vector3 kProfessorInTheHall(-191.664f, 216.186f, -0.183f);

// Where the scripts put their people, camera by camera.
const std::vector<Shot> kShots = {
    // Location 1: the agents' arrival (cut to camera 60 as they walk up from
    // their jeep, 63 and 67 for the dialog), the hero thinking (71 and 72),
    // and the professor's end of the opening call, filmed for its picture.
    {"01_03_scene", "01_01_Camera60",
     {{"hero", {524, -336, 0}},
      {"girl setting out", {1051, 92, 0}},
      {"man setting out", {1167, -243, 0}},
      {"boss setting out", {986, -225, 0}},
      {"girl arrived", {700, -272, 0}},
      {"man arrived", {796, -375, 0}},
      {"boss arrived", {651, -325, 0}}}},
    {"01_03_scene", "01_01_Camera63",
     {{"hero", {524, -336, 0}}, {"girl", {700, -272, 0}}, {"man", {796, -375, 0}}, {"boss", {651, -325, 0}}}},
    {"01_03_scene", "01_01_Camera67",
     {{"hero", {524, -336, 0}}, {"girl", {700, -272, 0}}, {"man", {796, -375, 0}}, {"boss", {651, -325, 0}}}},
    {"01_04_scene", "01_01_Camera71", {{"hero", {524, -335, 0}}}},
    {"01_04_scene", "01_01_Camera72", {{"hero", {524, -335, 0}}}},
    {"01_01_scene", "01_01_Camera_prof_01", {{"professor", {-409, 1120, -474}}}},
    {"01_01_scene", "01_01_Camera_prof_02", {{"professor", {-409, 1120, -474}}}},
    // The hero's thoughts: the boss and then the professor, each laid on
    // his back under the yard, filmed for a picture by a rig's camera.
    {"01_04_scene", "01_04_rtt_anim_cam_01",
     {{"boss", {-221.341f, 938.519f, -416.985f}, Ogre::Quaternion(0.247366f, -0.767682f, -0.262897f, 0.529489f)}}},
    {"01_04_scene", "01_04_rtt_anim_cam_02",
     {{"professor", {-167, 558, -374}, Ogre::Quaternion(0.724874f, -0.100557f, -0.672837f, 0.108333f)}}},
    // Location 2: the projector's film (the screen's camera on its three
    // rigs, filming the stage of the film's own file far under the
    // professor's room) and the hero watching it (the dialog's camera 31 of
    // room 3).
    {"02_01_scene", "02_01_rtt_anim_cam01", {{"professor", {-268, 446, -1289}}}, "02_01_scene.scene"},
    {"02_01_scene", "02_01_rtt_anim_cam02", {{"professor", {-268, 446, -1289}}}, "02_01_scene.scene"},
    {"02_01_scene",
     "02_01_rtt_anim_cam03",
     {{"professor", {-268, 446, -1289}}, {"girl", {-126, 741, -1290}}},
     "02_01_scene.scene"},
    {"02_01_scene", "02_03_Camera31", {{"hero", {-709, 29, 0}}}},
    // Location 3: the butler's walk to the hero in the hall (5421; dialog
    // 3060 cuts to 21 to 23), the lord down the steps (5424) and the
    // dialog with him (25 to 31).
    {"03_01_scene", "03_04_Camera21",
     {{"hero", {-44, -798, 0}}, {"butler setting out", {-41, -693, 0}}, {"butler arrived", {-26, -405, 0}}}},
    {"03_01_scene", "03_04_Camera22", {{"hero", {-44, -798, 0}}, {"butler", {-41, -693, 0}}}},
    {"03_01_scene", "03_04_Camera23", {{"hero", {-44, -798, 0}}, {"butler", {-41, -693, 0}}}},
    {"03_01_scene", "03_04_Camera24",
     {{"hero", {-44, -798, 0}}, {"lord setting out", {0, 112, 136}}, {"lord arrived", {0, -141, 8}}}},
    {"03_01_scene", "03_04_Camera25", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera26", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera27", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera28", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera29", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera30", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    {"03_01_scene", "03_04_Camera31", {{"hero", {-44, -798, 0}}, {"lord", {-37, -711, 0}}}},
    // The camp of the flashback that opens the location (07_02_scene, cut
    // to camera 11 of room 7): the leader and his two soldiers, and the
    // officer who runs in to them.
    {"07_02_scene", "03_07_Camera11",
     {{"leader", {6631, -2590, -15}},
      {"first soldier", {6872, -2600, -15}},
      {"second soldier", {6736, -2668, -15}},
      {"officer setting out", {5752, -1982, -15}},
      {"officer arrived", {6464, -2476, -15}}}},
    // Dialog 2052 then cuts to cameras 12 and 13 of the room; its second
    // line steps the first soldier up beside his leader.
    {"07_02_scene", "03_07_Camera12",
     {{"leader", {6631, -2590, -15}},
      {"first soldier stepped up", {6820, -2511, -15}},
      {"second soldier", {6736, -2668, -15}},
      {"officer", {6464, -2476, -15}}}},
    {"07_02_scene", "03_07_Camera13",
     {{"leader", {6631, -2590, -15}},
      {"first soldier stepped up", {6820, -2511, -15}},
      {"second soldier", {6736, -2668, -15}},
      {"officer", {6464, -2476, -15}}}},
    // The hero on the kerb (5201).
    {"03_02_scene", "03_02_Camera01", {{"hero", {0, 0, 0}}}},
    // The lord and the villain on the gallery (5433; dialog 3062 cuts to
    // 33 to 36).
    {"03_03_scene", "03_04_Camera33", {{"lord", {738, 880, 457}}, {"villain", {668, 963, 457}}}},
    {"03_03_scene", "03_04_Camera34", {{"lord", {738, 880, 457}}, {"villain", {668, 963, 457}}}},
    {"03_03_scene", "03_04_Camera35", {{"lord", {738, 880, 457}}, {"villain", {668, 963, 457}}}},
    {"03_03_scene", "03_04_Camera36", {{"lord", {738, 880, 457}}, {"villain", {668, 963, 457}}}},
    // The shot and the fall (5437): the butler falls from where he stood to
    // where he then lies tied (03_05).
    {"03_04_scene", "03_04_Camera37",
     {{"hero with the gun", {-164, -745, 0}}, {"butler shot", {563, -641, 0}}, {"butler lying", {431, -684, 0}}}},
    // The cabinet that shuts on the butler (5438): the scene places both at
    // the origin unturned, and their motions stand the butler in the
    // cabinet beside the landing and the hero before it.
    {"03_07_scene", "03_04_Camera38", {{"butler", {195, 400, 0}}, {"hero", {330, 490, 0}}}},
    // Location 4: the officer's report at the camp (cut to camera 26 of
    // room 7; the dialog's lines cut to 21 to 25).
    {"07_03_scene", "04_07_Camera26",
     {{"guard", {8264, -3290, -12}},
      {"leader", {7109, -3488, -15}},
      {"soldier", {6892, -3748, -15}},
      {"officer setting out", {8590, -3020, -15}},
      {"officer arrived", {7303, -3427, -15}}}},
    {"07_03_scene", "04_07_Camera21", {{"officer", {7303, -3427, -15}}, {"leader", {7109, -3488, -15}}}},
    {"07_03_scene", "04_07_Camera23", {{"officer", {7303, -3427, -15}}, {"leader", {7109, -3488, -15}}}},
    {"07_03_scene", "04_07_Camera25", {{"officer", {7303, -3427, -15}}, {"leader", {7109, -3488, -15}}}},
    // Location 5: the priest's walk over the island (5701, then dialog
    // 6060's cameras 1 and 2 of room 7).
    {"07_04_scene", "05_07_Camera01", {{"priest setting out", {28, 3, 4445}}, {"priest arrived", {658, 3, 4445}}}},
    {"07_04_scene", "05_07_Camera02", {{"priest", {658, 3, 4445}}}},
    // The worker by the wagons (5317).
    {"05_06_scene", "05_03_Camera17", {{"worker", {7616, 194, 0}}}},
    // The villain's arrival, begun where the player stands at the room's
    // camera 1, which has the men in view where they set out and where they
    // arrive; its flight cuts in beside them at once (the flight's views are
    // looked at as the game plays it, CutScenesInView.h), and dialog 5058
    // then cuts to cameras 11 to 16 of room 6, each onto the one who speaks
    // its lines (the villain, the lord or both), from over the hero's
    // shoulder or beside him.
    {"05_08_scene", "05_06_Camera01",
     {{"hero", {-1343, -2666, -834}},
      {"lord setting out", {-1287, -3438, -834}},
      {"villain setting out", {-1213, -3418, -834}},
      {"lord arrived", {-1357, -2817, -834}},
      {"villain arrived", {-1282, -2810, -834}}}},
    {"05_08_scene", "05_06_Camera11", {{"villain", {-1282, -2810, -834}}, {"lord", {-1357, -2817, -834}}}},
    {"05_08_scene", "05_06_Camera12", {{"lord", {-1357, -2817, -834}}, {"villain", {-1282, -2810, -834}}}},
    {"05_08_scene", "05_06_Camera13", {{"lord", {-1357, -2817, -834}}, {"villain", {-1282, -2810, -834}}}},
    {"05_08_scene", "05_06_Camera14",
     {{"villain", {-1282, -2810, -834}},
      {"lord", {-1357, -2817, -834}},
      {"bad guy 1", {-1318, -2963, -834}},
      {"bad guy 2", {-1236, -2886, -834}}}},
    {"05_08_scene", "05_06_Camera15", {{"villain", {-1282, -2810, -834}}, {"lord", {-1357, -2817, -834}}}},
    {"05_08_scene", "05_06_Camera16", {{"lord", {-1357, -2817, -834}}}},
    // Location 6: the villain and his armed men on the gallery as the
    // location opens (the first ring camera), then the villain's line.
    {"06_01_scene", "06_01_Camera01",
     {{"bad guy 1", {-153, -12, 413}}, {"bad guy 2", {-89, -65, 413}}, {"villain", {189, -13, 413}}}},
    {"06_01_scene", "06_01_Camera11", {{"villain", {60, -21, 413}}}},
    // The hero in the hall of the stars while dialog 6051 cuts along the row
    // of its cameras 21 to 28 (06_03_scene), before the professor where
    // 06_02_scene stands him (dialogs 6052 to 6055 cut along the same row,
    // below).
    {"06_03_scene", "06_01_Camera21",
     {{"hero", kHeroInTheHall}, {"professor", kProfessorInTheHall}}},
    {"06_03_scene", "06_01_Camera28",
     {{"hero", kHeroInTheHall}, {"professor", kProfessorInTheHall}}},
    // The shoot-out in the vault (5721 and the villain's line at 21); the
    // villain gone, the dialog after it cuts between the hero and the lord
    // (22 to 28), each over the other's shoulder, and both from the side.
    {"06_10_scene", "06_07_Camera21",
     {{"hero", {4206, 11311, -255}},
      {"villain setting out", {4076, 11855, -255}},
      {"villain arrived", {4157, 11530, -255}},
      {"lord setting out", {4088, 12004, -255}},
      {"lord arrived", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera22", {{"hero", {4206, 11311, -255}}}},
    {"06_10_scene", "06_07_Camera23", {{"lord", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera24", {{"hero", {4206, 11311, -255}}}},
    {"06_10_scene", "06_07_Camera25", {{"lord", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera26", {{"hero", {4206, 11311, -255}}, {"lord", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera27", {{"lord", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera28", {{"hero", {4206, 11311, -255}}}},
    // The lava hall, in the game's own measures: the hero on the near bank,
    // on the risen plates of each row (the lava scene raises the first
    // two) and on the far bank, through the camera the lava scene leaves;
    // the game keeps his feet at one height all the way.  The banks and
    // the pillars are the game's own file's, which sinks the pillars that
    // the game raises before he may jump on them.
    {"06_minigame_30",
     "06_06_Camera01",
     {{"hero on the near bank", {4788, 6873, -256}},
      {"hero on pillar 1", {4638, 7273, -256}},
      {"hero on pillar 2", {4938, 7273, -256}},
      {"hero on pillar 3", {4488, 7673, -256}},
      {"hero on pillar 5", {5088, 7673, -256}},
      {"hero on pillar 6", {4488, 8073, -256}},
      {"hero on pillar 8", {5088, 8073, -256}},
      {"hero on pillar 9", {4338, 8473, -256}},
      {"hero on pillar 12", {5238, 8473, -256}},
      {"hero on the far bank", {4788, 8873, -256}}},
     "06_minigame_30.scene",
     kPillarRise},
    // The statue hall's pictures (06_03_scene): the priest and the girl on
    // the stage under the hall, where its rig's camera films them.
    {"06_03_scene",
     "rtt_anim_cam",
     {{"priest", {-195.25f, 702.728f, -305.145f}}, {"girl", {-175.426f, 835.928f, -249.877f}}},
     "06_03_stage.scene"},
    // The last shot on the island (5831, dialog 6061's 31 to 33).
    {"07_05_scene", "06_08_Camera31",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}}},
    {"07_05_scene", "06_08_Camera33",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}}},
    // The story's frame replays the priest's walk and the last shot on its
    // own island (07_island.scene), through its own cameras of rooms 7
    // and 8.
    {"07_04_scene",
     "07_07_Camera01",
     {{"priest setting out", {28, 3, 4445}}, {"priest arrived", {658, 3, 4445}}},
     "07_island.scene"},
    {"07_04_scene", "07_07_Camera02", {{"priest", {658, 3, 4445}}}, "07_island.scene"},
    {"07_05_scene",
     "07_08_Camera31",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}},
     "07_island.scene"},
    {"07_05_scene",
     "07_08_Camera33",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}},
     "07_island.scene"},
};

/// The professor's dialogs in the hall of the stars (6052 to 6055) cut to
/// the rest of the row of cameras 21 to 30 of room 1.
std::vector<Shot> shots()
{
    std::vector<Shot> all = kShots;
    for (const char* camera : {"06_01_Camera22", "06_01_Camera23", "06_01_Camera24", "06_01_Camera25",
                               "06_01_Camera26", "06_01_Camera27", "06_01_Camera29", "06_01_Camera30"})
        all.push_back({"06_02_scene",
                       camera,
                       {{"hero", kHeroInTheHall}, {"professor", kProfessorInTheHall}}});
    return all;
}

TEST(CutSceneViews, EveryPersonOfAShotStandsInsideTheViewOfItsCamera)
{
    const auto& places = scenePlaces();
    ASSERT_FALSE(places.empty()) << "no generated scenes in " << TQ_GAME_DIR << "/media";
    for (const Shot& shot : shots())
    {
        SCOPED_TRACE(std::string(shot.scene) + " through " + shot.camera);
        auto camera = places.find(shot.camera);
        ASSERT_NE(camera, places.end()) << "no camera " << shot.camera;
        for (const Person& person : shot.people)
        {
            Ogre::Vector2 ends[2];
            for (int head : {0, 1})
            {
                Ogre::Vector2& at = ends[head];
                const Ogre::Vector3 point = head ? headOf(person) : person.feet;
                ASSERT_TRUE(project(camera->second, point, at))
                    << person.who << (head ? "'s head" : "'s feet") << " is behind the camera or too far";
                EXPECT_TRUE(std::abs(at.x) <= 0.95f && std::abs(at.y) <= 0.95f)
                    << person.who << (head ? "'s head" : "'s feet") << " falls at " << at.x << ", " << at.y
                    << " on the screen";
            }
            // Upright on the screen: the head more above the feet than
            // beside them (across measured in the height's units).
            const float up = ends[1].y - ends[0].y;
            const float across = (ends[1].x - ends[0].x) * 4.0f / 3.0f;
            EXPECT_GT(up, std::abs(across)) << person.who << " is seen lying, head at " << ends[1].x << ", "
                                            << ends[1].y << ", feet at " << ends[0].x << ", " << ends[0].y;
        }
    }
}

/// The solid things of a room: the boxes of its generated room scene
/// ("LL_RR_room.scene": its walls, tables, crates and the like) and the
/// shapes of the story's settings that fill a box as the box did (a temple,
/// a tent, barrels, stones...), each as the loader places it, its scale its
/// size round its middle, its floors, flat solids with no inside (the
/// floor's plane is ten units a side), and its pillars, each a block with
/// its sign plate on top (the plate's top 0.54 of the pillar's height over
/// its middle).
struct Solid
{
    std::string name;
    /// The box as it stands before its turn.
    Ogre::Vector3 low, high;
    /// How the solid stands turned about its middle: about the vertical (a
    /// tent with its door towards the people) or tilted (a backdrop square
    /// to a camera); the checks of where people stand read upright ones.
    Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
};

/// Which solids of a scene file to read: those that stand upright, unturned
/// or turned about the vertical (where people stand), or those that stand
/// tilted (a picture's backdrop).
enum class Turned
{
    no,
    yes
};

/// A point as the solid's unturned box sees it.
Ogre::Vector3 inSolid(const Solid& solid, const Ogre::Vector3& p)
{
    const Ogre::Vector3 middle = (solid.low + solid.high) / 2;
    return solid.turn.Inverse() * (p - middle) + middle;
}

/// The solids of one generated scene file, its pillars raised by that much.
std::vector<Solid> sceneSolids(const std::string& text, float pillarsRaised, Turned which = Turned::no)
{
    static const std::regex shape("<node name=\"([^\"]+)\">\\s*<position x=\"([-+0-9.e]+)\" y=\"([-+0-9.e]+)\" "
                                  "z=\"([-+0-9.e]+)\"/>(\\s*<rotation (?:qw=\"([-+0-9.e]+)\" qx=\"([-+0-9.e]+)\" "
                                  "qy=\"([-+0-9.e]+)\" qz=\"([-+0-9.e]+)\"|anglex=\"([-+0-9.e]+)\" "
                                  "angley=\"([-+0-9.e]+)\" anglez=\"([-+0-9.e]+)\")/>)?\\s*<scale x=\"([-+0-9.e]+)\" "
                                  "y=\"([-+0-9.e]+)\" z=\"([-+0-9.e]+)\"/>\\s*<entity [^>]*"
                                  "meshFile=\"(00_(box|wall|floor|pillar3)|"
                                  "07_(step_pyramid|tent|barrel|drum|flag|bush|rock|campfire|altar))\\.mesh\"");
    std::vector<Solid> solids;
    for (std::sregex_iterator m(text.begin(), text.end(), shape), end; m != end; ++m)
    {
        Ogre::Quaternion turn = Ogre::Quaternion::IDENTITY;
        if ((*m)[6].matched)
            turn = Ogre::Quaternion(std::stof((*m)[6]), std::stof((*m)[7]), std::stof((*m)[8]), std::stof((*m)[9]));
        else if ((*m)[10].matched)
        {
            // A row's turn by angles (r=): read where it is about the
            // vertical alone, as the settings' shapes and the rooms' boxes
            // stand turned; a box tipped over by angles is left out.
            if (std::stof((*m)[10]) != 0.0f || std::stof((*m)[11]) != 0.0f)
                continue;
            turn = Ogre::Quaternion(Ogre::Degree(std::stof((*m)[12])), Ogre::Vector3::UNIT_Z);
        }
        const bool upright = (turn * Ogre::Vector3::UNIT_Z).z > 0.9999f;
        if (upright != (which == Turned::no))
            continue;
        const Ogre::Vector3 middle(std::stof((*m)[2]), std::stof((*m)[3]), std::stof((*m)[4]));
        const Ogre::Vector3 scale(std::stof((*m)[13]), std::stof((*m)[14]), std::stof((*m)[15]));
        Ogre::Vector3 low = middle - scale / 2, high = middle + scale / 2;
        if ((*m)[17] == "floor")
        {
            low = middle - Ogre::Vector3(scale.x * 5, scale.y * 5, 0);
            high = middle + Ogre::Vector3(scale.x * 5, scale.y * 5, 0);
        }
        else if ((*m)[17] == "pillar3")
        {
            low.z += pillarsRaised;
            high.z = middle.z + scale.z * 0.54f + pillarsRaised;
        }
        solids.push_back({(*m)[1], low, high, turn});
    }
    return solids;
}

/// The solids of each room by its "LL_RR": those of its room scene and of
/// the other still files named after it ("LL_RR_<what>.scene": the bushes,
/// stones and trees that an island's setting keeps apart, the props of a
/// cut scene that stand in it, like the camp's cannon); the objects of its
/// "_dyn" files are the game's, which come and go.
const std::map<std::string, std::vector<Solid>>& roomSolids()
{
    static std::map<std::string, std::vector<Solid>> rooms;
    if (!rooms.empty())
        return rooms;
    const std::regex file("(\\d\\d_\\d\\d)_[0-9a-z_]+\\.scene");
    const std::regex dynamic("_dyn\\.scene$");
    for (const auto& [name, s] : sceneTexts())
    {
        std::smatch room;
        if (!std::regex_match(name, room, file) || std::regex_search(name, dynamic))
            continue;
        const std::vector<Solid> solids = sceneSolids(s, 0.0f);
        rooms[room[1]].insert(rooms[room[1]].end(), solids.begin(), solids.end());
    }
    return rooms;
}

// A person's body is a column this wide round the line from the feet to
// the head.
const float kBodyRadius = 20.0f;

/// The first solid whose inside the person's body reaches into, looked at
/// along the body from just over the soles to the head (a person standing
/// on a solid's top is not in it); empty if none.
std::string solidAround(const Person& person, const std::vector<Solid>& solids)
{
    const Ogre::Vector3 up = person.turn * Ogre::Vector3::UNIT_Z;
    for (float along = 2.0f; along <= kHeight; along += 4.0f)
    {
        for (const Solid& solid : solids)
        {
            const Ogre::Vector3 p = inSolid(solid, person.feet + up * along);
            if (p.x > solid.low.x - kBodyRadius && p.x < solid.high.x + kBodyRadius &&
                p.y > solid.low.y - kBodyRadius && p.y < solid.high.y + kBodyRadius && p.z > solid.low.z &&
                p.z < solid.high.z)
                return solid.name;
        }
    }
    return {};
}

/// Each person of each shot with the solids of the room the shot's camera
/// films (its name's "LL_RR") and of the file the shot's people stand on,
/// where it has one.
void forEachPersonInItsRoom(
    const std::function<void(const Shot&, const Person&, const std::vector<Solid>&)>& check)
{
    const auto& rooms = roomSolids();
    ASSERT_FALSE(rooms.empty()) << "no generated room scenes in " << TQ_GAME_DIR << "/media";
    for (const Shot& shot : shots())
    {
        std::vector<Solid> solids;
        auto room = rooms.find(std::string(shot.camera).substr(0, 5));
        if (room != rooms.end())
            solids = room->second;
        if (shot.ground)
        {
            auto ground = sceneTexts().find(shot.ground);
            ASSERT_NE(ground, sceneTexts().end()) << "no generated " << shot.ground;
            const std::vector<Solid> more = sceneSolids(ground->second, shot.pillarsRaised);
            ASSERT_FALSE(more.empty()) << shot.ground << " holds nothing to stand on";
            solids.insert(solids.end(), more.begin(), more.end());
        }
        if (!solids.empty())
            for (const Person& person : shot.people)
                check(shot, person, solids);
    }
}

// Every person of a shot stands clear of the solid things of the room the
// shot's camera films (its name's "LL_RR"): where a script puts a person,
// no table, crate or wall of the room stands, or the player sees the legs
// sunk into it (in the hall of the stars of location 6 the hero and the
// professor stood in the room's 40 cm table).  Where the people stand
// comes from the scripts; the rooms make room for them.
TEST(CutSceneViews, EveryPersonOfAShotStandsClearOfTheSolidThingsOfItsRoom)
{
    forEachPersonInItsRoom([](const Shot& shot, const Person& person, const std::vector<Solid>& solids) {
        const std::string solid = solidAround(person, solids);
        EXPECT_EQ(solid, "") << shot.scene << " through " << shot.camera << ": " << person.who << " at "
                             << person.feet << " stands inside " << solid;
    });
}

// How high a standing person's feet are over the surface under them: the
// highest top of the room's solids and floors straight under the feet that
// lies below the person's waist (a top higher up is a thing the body is
// in, which the check above finds); "what" names it.  False where nothing
// is under the feet.
bool heightOverGround(const Person& person, const std::vector<Solid>& solids, float& height, std::string& what)
{
    bool found = false;
    for (const Solid& solid : solids)
    {
        const Ogre::Vector3 p = inSolid(solid, person.feet);
        if (p.x < solid.low.x || p.x > solid.high.x || p.y < solid.low.y || p.y > solid.high.y ||
            solid.high.z > p.z + kHeight / 2 || (found && p.z - solid.high.z >= height))
            continue;
        found = true;
        height = p.z - solid.high.z;
        what = solid.name;
    }
    return found;
}

// Feet this far over the surface or under it are seen in the air or sunk.
const float kFeetOffTheGround = 5.0f;

// Every person a shot films standing stands on the floor or on a solid of
// the room the shot's camera films, or of the stage or hall the shot's
// people stand on, feet neither in the air nor sunk into it: where a script
// puts a person, the room's surface is there: the foot of a flight of
// steps, a stage that a picture is filmed on, the ground of an island and
// the plate of a risen pillar all meet the feet of the one the scene puts
// on them.
TEST(CutSceneViews, EveryPersonOfAShotStandsOnTheGroundOfItsRoom)
{
    forEachPersonInItsRoom([](const Shot& shot, const Person& person, const std::vector<Solid>& solids) {
        if (person.turn != Ogre::Quaternion::IDENTITY)
            return; // laid down
        float height = 0.0f;
        std::string under;
        std::stringstream where;
        where << shot.scene << " through " << shot.camera << ": " << person.who << " at " << person.feet;
        if (!heightOverGround(person, solids, height, under))
            ADD_FAILURE() << where.str() << " stands over nothing of the room";
        else
            EXPECT_LE(std::abs(height), kFeetOffTheGround)
                << where.str() << (height > 0 ? " stands in the air " : " sinks ") << std::abs(height)
                << (height > 0 ? " cm over " : " cm into ") << under;
    });
}

// The check itself: the surface under the feet is the highest one below
// the waist; feet on it, a little in the air or a little sunk are found
// as they are, and where no floor reaches nothing is under them.
TEST(CutSceneViews, TheGroundUnderAPersonIsTheHighestSurfaceBelowTheWaist)
{
    const std::vector<Solid> hall = {{"floor", {-500, -500, 0}, {500, 500, 0}},
                                     {"step", {-150, 0, -50}, {150, 50, 60}},
                                     {"gallery", {-500, 300, 437}, {500, 500, 457}}};
    struct Case
    {
        const char* what;
        Ogre::Vector3 feet;
        bool found;
        float height;
        const char* under;
    } cases[] = {
        {"on the floor", {0, -200, 0}, true, 0, "floor"},
        {"on the step", {0, 25, 60}, true, 0, "step"},
        {"on the step's edge", {150, 50, 60}, true, 0, "step"},
        {"beside the step, in the air", {0, 60, 60}, true, 60, "floor"},
        {"sunk into the step", {0, 25, 40}, true, -20, "step"},
        {"under the gallery", {0, 400, 0}, true, 0, "floor"},
        {"on the gallery", {0, 400, 457}, true, 0, "gallery"},
        {"past the floor's edge", {600, 0, 0}, false, 0, ""},
    };
    for (const Case& c : cases)
    {
        float height = 0.0f;
        std::string under;
        EXPECT_EQ(heightOverGround({"a", c.feet}, hall, height, under), c.found) << c.what;
        EXPECT_EQ(under, c.under) << c.what;
        if (c.found)
        {
            EXPECT_NEAR(height, c.height, 1e-3f) << c.what;
        }
    }
}

// The check itself: a person on a table's top is clear of it, one whose
// feet stand on the floor beside it within a body's width, or under a
// lintel lower than the head, is in it; one lying on the floor under the lintel is
// clear of it; a turned tent is looked at as it stands turned.
TEST(CutSceneViews, APersonIsInASolidWhereTheBodyReachesIntoIt)
{
    const std::vector<Solid> table = {{"table", {-450, -450, 0}, {450, 450, 40}}};
    const std::vector<Solid> lintel = {{"lintel", {-60, -15, 150}, {60, 15, 300}}};
    // A tent 300 x 100 turned an eighth round: its ridge's end reaches
    // (106, 106), out of the unturned box, and where the unturned box's
    // corner would be it leaves open ground.
    const std::vector<Solid> tent = {
        {"tent", {-150, -50, 0}, {150, 50, 220}, Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Z)}};
    struct Case
    {
        const char* what;
        Person person;
        const std::vector<Solid>& solids;
        const char* expected;
    } cases[] = {
        {"on the table's top", {"a", {0, 0, 40}}, table, ""},
        {"on the floor in the table", {"a", {-80, 90, -0.183f}}, table, "table"},
        {"on the floor by the table's edge", {"a", {0, 465, 0}}, table, "table"},
        {"on the floor a step from the table", {"a", {0, 480, 0}}, table, ""},
        {"under a lintel", {"a", {0, 0, 0}}, lintel, "lintel"},
        {"lying under the lintel", {"a", {0, 0, 0}, Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_Y)},
         lintel, ""},
        {"at the turned tent's ridge end", {"a", {100, 100, 0}}, tent, "tent"},
        {"where the unturned tent's corner would be", {"a", {140, -40, 0}}, tent, ""},
    };
    for (const Case& c : cases)
        EXPECT_EQ(solidAround(c.person, c.solids), c.expected) << c.what;
}

// The solids read from a scene file: a box round its middle, a floor's
// plane ten units a side, a pillar from half its height under its middle to
// its sign plate's top, raised as the game raises it, a setting's shape
// turned about the vertical (a row's r=) with its turn; a hot spot (a node
// with a script), a thing of another shape and a box tipped over by a
// row's angles are none.
TEST(CutSceneViews, TheSolidsOfASceneAreItsBoxesFloorsAndPillars)
{
    const std::string scene = R"(
        <node name="crate">
            <position x="100" y="0" z="50"/>
            <scale x="40" y="20" z="100"/>
            <entity name="crate" meshFile="00_box.mesh" material="00_look_crate"/>
        </node>
        <node name="bank">
            <position x="0" y="0" z="-258"/>
            <scale x="60" y="30" z="1"/>
            <entity name="bank" meshFile="00_floor.mesh" material="00_look_floor"/>
        </node>
        <node name="hall">
            <position x="0" y="0" z="0"/>
            <node name="pillar">
                <position x="300" y="400" z="-3895"/>
                <scale x="200" y="200" z="2989"/>
                <entity name="pillar" meshFile="00_pillar3.mesh" material="00_look_stolbik"/>
            </node>
        </node>
        <node name="zone" script="06_06_stolbik.sc">
            <position x="300" y="400" z="-230"/>
            <scale x="220" y="220" z="30"/>
            <entity name="zone" meshFile="00_box.mesh" material="00_empty"/>
        </node>
        <node name="palm">
            <position x="0" y="350" z="0"/>
            <scale x="40" y="40" z="700"/>
            <entity name="palm" meshFile="00_column.mesh" material="00_look_pipe"/>
        </node>
        <node name="tent">
            <position x="800" y="0" z="110"/>
            <rotation anglex="0" angley="0" anglez="-50"/>
            <scale x="300" y="250" z="230"/>
            <entity name="tent" meshFile="07_tent.mesh"/>
        </node>
        <node name="tipped">
            <position x="0" y="-500" z="20"/>
            <rotation anglex="90" angley="0" anglez="0"/>
            <scale x="40" y="40" z="40"/>
            <entity name="tipped" meshFile="00_box.mesh" material="00_look_crate"/>
        </node>
        <node name="backdrop">
            <position x="0" y="500" z="100"/>
            <rotation qw="0.7071068" qx="0.7071068" qy="0" qz="0"/>
            <scale x="200" y="100" z="4"/>
            <entity name="backdrop" meshFile="00_box.mesh" material="00_look_thought"/>
        </node>)";
    for (float raised : {0.0f, 2025.0f})
    {
        SCOPED_TRACE(raised);
        const std::vector<Solid> solids = sceneSolids(scene, raised);
        const Solid expected[] = {
            {"crate", {80, -10, 0}, {120, 10, 100}},
            {"bank", {-300, -150, -258}, {300, 150, -258}},
            {"pillar", {200, 300, -5389.5f + raised}, {400, 500, -2280.94f + raised}},
            {"tent", {650, -125, -5}, {950, 125, 225}, Ogre::Quaternion(Ogre::Degree(-50), Ogre::Vector3::UNIT_Z)},
        };
        ASSERT_EQ(solids.size(), std::size(expected));
        for (size_t i = 0; i < solids.size(); ++i)
        {
            EXPECT_EQ(solids[i].name, expected[i].name);
            EXPECT_TRUE(solids[i].low.positionEquals(expected[i].low, 0.01f)) << expected[i].name << " " << solids[i].low;
            EXPECT_TRUE(solids[i].high.positionEquals(expected[i].high, 0.01f))
                << expected[i].name << " " << solids[i].high;
            EXPECT_TRUE(solids[i].turn.equals(expected[i].turn, Ogre::Degree(0.1f))) << expected[i].name;
        }
    }
    // A tilted box is read apart, as it stands: its size round its middle,
    // turned about it.
    const std::vector<Solid> turned = sceneSolids(scene, 0.0f, Turned::yes);
    ASSERT_EQ(turned.size(), 1u);
    EXPECT_EQ(turned[0].name, "backdrop");
    EXPECT_TRUE(turned[0].low.positionEquals(Ogre::Vector3(-100, 450, 98), 0.01f)) << turned[0].low;
    EXPECT_TRUE(turned[0].high.positionEquals(Ogre::Vector3(100, 550, 102), 0.01f)) << turned[0].high;
    EXPECT_TRUE(turned[0].turn.equals(Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X), Ogre::Degree(0.1f)));
}

/// How far along the ray from the origin the first solid lies that it
/// meets ahead of a camera (from its near plane on); false if none.
bool firstHit(const Ogre::Vector3& start, const Ogre::Vector3& way, const std::vector<Solid>& solids,
              float& distance, std::string& what)
{
    bool found = false;
    for (const Solid& solid : solids)
    {
        // The ray as the solid's unturned box sees it.
        const Ogre::Vector3 from = inSolid(solid, start);
        const Ogre::Vector3 along = solid.turn.Inverse() * way;
        float enter = 5.0f, leave = 20000.0f;
        bool missed = false;
        for (int axis = 0; axis < 3 && !missed; ++axis)
        {
            if (std::abs(along[axis]) < 1e-6f)
            {
                missed = from[axis] < solid.low[axis] || from[axis] > solid.high[axis];
                continue;
            }
            float a = (solid.low[axis] - from[axis]) / along[axis];
            float b = (solid.high[axis] - from[axis]) / along[axis];
            if (a > b)
                std::swap(a, b);
            enter = std::max(enter, a);
            leave = std::min(leave, b);
            missed = enter > leave;
        }
        if (missed || (found && enter >= distance))
            continue;
        found = true;
        distance = enter;
        what = solid.name;
    }
    return found;
}

/// A picture that a cut scene films with a render-to-texture camera: the
/// camera's place and the stage its subjects stand on (the objects of that
/// generated file whose names begin so).
struct Picture
{
    const char* what;
    const char* camera;
    const char* file;
    const char* stage;
};

const Picture kPictures[] = {
    {"the professor's end of the opening call", "01_01_Camera_prof_01", "01_01_room.scene", "01_prof_"},
    {"the professor's end of the opening call", "01_01_Camera_prof_02", "01_01_room.scene", "01_prof_"},
    {"the hero's thought of the boss", "01_04_rtt_anim_cam_01", "01_01_room.scene", "01_04_thought_"},
    {"the hero's thought of the professor", "01_04_rtt_anim_cam_02", "01_01_room.scene", "01_04_thought_"},
    {"the projector's film", "02_01_rtt_anim_cam01", "02_01_scene.scene", "02_01_scene_"},
    {"the projector's film", "02_01_rtt_anim_cam02", "02_01_scene.scene", "02_01_scene_"},
    {"the projector's film", "02_01_rtt_anim_cam03", "02_01_scene.scene", "02_01_scene_"},
    {"the statue hall's pictures", "rtt_anim_cam", "06_03_stage.scene", "06_03_stage_"},
};

// Every ray of a picture's camera, to the picture's corners and edges and
// through its middle, meets the picture's stage: the player sees the place
// the scene's people are in to the picture's edges, not a person on a patch
// of floor in the dark with the underside of the room above as a band along
// the top (the professor of location 1's call and the projector's film).
TEST(CutSceneViews, APicturesCameraSeesItsStageToThePicturesEdges)
{
    const auto& places = scenePlaces();
    const float halfHeight = std::tan(Ogre::Degree(45.0f * 1.05f / 2.0f).valueRadians());
    const float halfWidth = halfHeight * 4.0f / 3.0f;
    for (const Picture& picture : kPictures)
    {
        SCOPED_TRACE(std::string(picture.what) + " through " + picture.camera);
        auto camera = places.find(picture.camera);
        ASSERT_NE(camera, places.end()) << "no camera " << picture.camera;
        auto file = sceneTexts().find(picture.file);
        ASSERT_NE(file, sceneTexts().end()) << "no generated " << picture.file;
        std::vector<Solid> stage;
        std::vector<Solid> all = sceneSolids(file->second, 0.0f);
        const std::vector<Solid> turned = sceneSolids(file->second, 0.0f, Turned::yes);
        all.insert(all.end(), turned.begin(), turned.end());
        for (const Solid& solid : all)
            if (solid.name.rfind(picture.stage, 0) == 0)
                stage.push_back(solid);
        ASSERT_FALSE(stage.empty()) << picture.file << " holds no " << picture.stage << "..";
        for (float x : {-1.0f, 0.0f, 1.0f})
            for (float y : {-1.0f, 0.0f, 1.0f})
            {
                const Ogre::Vector3 direction =
                    camera->second.orientation * Ogre::Vector3(x * halfWidth, y * halfHeight, -1.0f);
                float distance = 0.0f;
                std::string what;
                EXPECT_TRUE(firstHit(camera->second.position, direction, stage, distance, what))
                    << "the ray to (" << x << ", " << y << ") of the picture meets nothing of the stage";
            }
    }
}

// The check itself: a ray meets the nearest of the boxes and floors ahead
// of it, passes beside or behind them, and meets a floor from above.
TEST(CutSceneViews, ARayMeetsTheNearestSolidAheadOfIt)
{
    const std::vector<Solid> stage = {{"floor", {-500, -500, 0}, {500, 500, 0}},
                                      {"back", {-500, 400, 0}, {500, 420, 300}},
                                      {"near", {-50, 100, 0}, {50, 120, 100}},
                                      // A board 20 thick, 200 wide, across the X axis at 200
                                      // and turned an eighth about Z.
                                      {"turned", {190, -100, 100}, {210, 100, 300},
                                       Ogre::Quaternion(Ogre::Degree(45), Ogre::Vector3::UNIT_Z)}};
    struct Case
    {
        const char* what;
        Ogre::Vector3 from, direction;
        bool found;
        float distance;
        const char* hit;
    } cases[] = {
        {"ahead onto the near box", {0, 0, 50}, {0, 1, 0}, true, 100, "near"},
        {"over the near box onto the back", {0, 0, 200}, {0, 1, 0}, true, 400, "back"},
        {"down onto the floor", {0, 0, 200}, {0, 0, -1}, true, 200, "floor"},
        {"over the back into the dark", {0, 0, 400}, {0, 1, 0}, false, 0, ""},
        {"away from all", {0, 0, 200}, {0, -1, 0.5f}, false, 0, ""},
        {"onto the turned board's middle", {0, 0, 200}, {1, 0, 0}, true, 200 - 10 * std::sqrt(2.0f), "turned"},
        {"where the board would reach unturned", {0, 0, 200}, {1, -0.475f, 0}, false, 0, ""},
    };
    for (const Case& c : cases)
    {
        float distance = 0.0f;
        std::string hit;
        EXPECT_EQ(firstHit(c.from, c.direction, stage, distance, hit), c.found) << c.what;
        EXPECT_EQ(hit, c.hit) << c.what;
        if (c.found)
        {
            EXPECT_NEAR(distance, c.distance, 1e-3f) << c.what;
        }
    }
}

// Every person of a shot is seen from its camera with nothing of the room
// between: the lines from the camera to the chest and to the head meet no
// wall, table or crate of the room before the body.  A camera set inside a
// wall, or behind a cupboard from the people it films, shows the player
// the inside of a box.
TEST(CutSceneViews, EveryPersonOfAShotIsSeenFromItsCameraPastTheThingsOfItsRoom)
{
    const auto& places = scenePlaces();
    forEachPersonInItsRoom([&](const Shot& shot, const Person& person, const std::vector<Solid>& solids) {
        auto camera = places.find(shot.camera);
        ASSERT_NE(camera, places.end()) << "no camera " << shot.camera;
        const Ogre::Vector3 up = person.turn * Ogre::Vector3::UNIT_Z;
        for (float height : {kHeight * 0.7f, kHeight * 0.95f})
        {
            const Ogre::Vector3 way = person.feet + up * height - camera->second.position;
            float distance = 0.0f;
            std::string what;
            if (firstHit(camera->second.position, way.normalisedCopy(), solids, distance, what))
                EXPECT_GT(distance, way.length() - kBodyRadius)
                    << shot.scene << " through " << shot.camera << ": " << what << " stands between the camera and "
                    << person.who << " (" << distance << " of " << way.length() << " away)";
        }
    });
}

// The parchment of the flashbacks is an overlay round the picture; the
// object that carries its script stands among the people of each
// flashback's setting, so a thing drawn there would hang in their shots (a
// sheet floated at the leader's waist in the camps of locations 3 and 4).
TEST(CutSceneViews, TheParchmentsObjectDrawsNothingInAnySetting)
{
    const std::regex parchment("<node name=\"07_papirus\"[^>]*>([\\s\\S]*?)</node>");
    int found = 0;
    for (const auto& [file, s] : sceneTexts())
    {
        for (std::sregex_iterator m(s.begin(), s.end(), parchment), end; m != end; ++m, ++found)
            EXPECT_EQ((*m)[1].str().find("<entity"), std::string::npos)
                << file << " draws the parchment's object: " << (*m)[1].str();
    }
    // Locations 1, 3, 4 and 5 and the story's frame play the flashbacks.
    EXPECT_GE(found, 5);
}

// The check itself: a point straight ahead is in the middle, one behind is
// not seen, one off to the side falls outside.
TEST(CutSceneViews, TheProjectionPutsAPointAheadInTheMiddleAndOneBehindNowhere)
{
    Place camera;
    camera.position = Ogre::Vector3(0, -1000, 0);
    // -Z towards +Y: a quarter turn about X.
    camera.orientation = Ogre::Quaternion(Ogre::Degree(90), Ogre::Vector3::UNIT_X);
    Ogre::Vector2 at;
    ASSERT_TRUE(project(camera, Ogre::Vector3(0, 0, 0), at));
    EXPECT_NEAR(at.x, 0.0f, 1e-4f);
    EXPECT_NEAR(at.y, 0.0f, 1e-4f);
    EXPECT_FALSE(project(camera, Ogre::Vector3(0, -2000, 0), at));
    ASSERT_TRUE(project(camera, Ogre::Vector3(1000, 0, 0), at));
    EXPECT_GT(at.x, 1.0f);
    ASSERT_TRUE(project(camera, Ogre::Vector3(0, 0, 300), at));
    EXPECT_GT(at.y, 0.0f);
}
} // namespace
