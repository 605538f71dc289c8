// The cut scenes' places in the generated rooms: every person a cut scene
// places, where its script puts it, stands inside the view of the camera the
// scene shows it through (the camera it cuts to, the cameras of its dialog's
// lines, or the room's own cameras where the scene cuts nowhere), from the
// feet to the head, in front of the camera and within its far plane.  The
// cameras are read from the generated .scene files as the loader places
// them: the node looks down its -Z axis with OGRE's main camera (45 degrees
// widened by a twentieth, 4:3, clipped at 5 and 20000).
#include <OgreMath.h>
#include <OgreQuaternion.h>
#include <OgreVector.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

/// Every node of the game's generated scenes that carries a place: its
/// position and rotation as written (the rooms' nodes hang under group
/// nodes that stand at the origin unturned).
const std::map<std::string, Place>& scenePlaces()
{
    static std::map<std::string, Place> places;
    if (!places.empty())
        return places;
    const std::regex node("<node name=\"([^\"]+)\">\\s*<position x=\"([-+0-9.e]+)\" y=\"([-+0-9.e]+)\" "
                          "z=\"([-+0-9.e]+)\"/>(\\s*<rotation qw=\"([-+0-9.e]+)\" qx=\"([-+0-9.e]+)\" "
                          "qy=\"([-+0-9.e]+)\" qz=\"([-+0-9.e]+)\"/>)?");
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQ_GAME_DIR) + "/media"))
    {
        if (entry.path().extension() != ".scene")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string s = text.str();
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
};

struct Shot
{
    const char* scene;  ///< the cut scene
    const char* camera; ///< the camera node that shows it
    std::vector<Person> people;
};

// A person is 180 tall; feet and head must both be seen.
const float kHeight = 180.0f;

// Where the scripts put their people, camera by camera.
const std::vector<Shot> kShots = {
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
    // The villain's arrival: it cuts nowhere, so the room's four cameras
    // show it begin; dialog 5058 then cuts to cameras 11 to 16 of room 6.
    {"05_08_scene", "05_06_Camera01",
     {{"hero", {-1343, -2666, -834}},
      {"lord setting out", {-1287, -3438, -834}},
      {"villain setting out", {-1213, -3418, -834}},
      {"lord arrived", {-1357, -2817, -834}},
      {"villain arrived", {-1282, -2810, -834}}}},
    {"05_08_scene", "05_06_Camera11",
     {{"hero", {-1343, -2666, -834}},
      {"lord", {-1357, -2817, -834}},
      {"villain", {-1282, -2810, -834}},
      {"bad guy 1", {-1318, -2963, -834}},
      {"bad guy 2", {-1236, -2886, -834}}}},
    {"05_08_scene", "05_06_Camera16",
     {{"hero", {-1343, -2666, -834}},
      {"lord", {-1357, -2817, -834}},
      {"villain", {-1282, -2810, -834}},
      {"bad guy 1", {-1318, -2963, -834}},
      {"bad guy 2", {-1236, -2886, -834}}}},
    // Location 6: the villain and his armed men on the gallery as the
    // location opens (the first ring camera), then the villain's line.
    {"06_01_scene", "06_01_Camera01",
     {{"bad guy 1", {-153, -12, 413}}, {"bad guy 2", {-89, -65, 413}}, {"villain", {189, -13, 413}}}},
    {"06_01_scene", "06_01_Camera11", {{"villain", {60, -21, 413}}}},
    // The hero in the hall of the stars while dialog 6051 cuts along the row
    // of its cameras 21 to 28 (06_03_scene).
    {"06_03_scene", "06_01_Camera21", {{"hero", {-80.408f, 89.844f, -0.183f}}}},
    {"06_03_scene", "06_01_Camera28", {{"hero", {-80.408f, 89.844f, -0.183f}}}},
    // The shoot-out in the vault (5721 and its dialogs' cameras 21 to 28).
    {"06_10_scene", "06_07_Camera21",
     {{"hero", {4206, 11311, -255}},
      {"villain setting out", {4076, 11855, -255}},
      {"villain arrived", {4157, 11530, -255}},
      {"lord setting out", {4088, 12004, -255}},
      {"lord arrived", {4170, 11675, -255}}}},
    {"06_10_scene", "06_07_Camera28",
     {{"hero", {4206, 11311, -255}}, {"villain", {4157, 11530, -255}}, {"lord", {4170, 11675, -255}}}},
    // The lava hall, in the game's own measures: the hero on the near bank,
    // on the risen plates of each row (the lava scene raises the first
    // two) and on the far bank, through the camera the lava scene leaves.
    {"06_minigame_30", "06_06_Camera01",
     {{"hero on the near bank", {4788, 6873, -256}},
      {"hero on pillar 1", {4638, 7273, -230}},
      {"hero on pillar 2", {4938, 7273, -230}},
      {"hero on pillar 3", {4488, 7673, -230}},
      {"hero on pillar 5", {5088, 7673, -230}},
      {"hero on pillar 6", {4488, 8073, -230}},
      {"hero on pillar 8", {5088, 8073, -230}},
      {"hero on pillar 9", {4338, 8473, -230}},
      {"hero on pillar 12", {5238, 8473, -230}},
      {"hero on the far bank", {4788, 8873, -256}}}},
    // The last shot on the island (5831, dialog 6061's 31 to 33).
    {"07_05_scene", "06_08_Camera31",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}}},
    {"07_05_scene", "06_08_Camera33",
     {{"hero", {119, -23, 4445}}, {"boss", {233, -5, 4445}}, {"girl", {263, 63, 4445}}, {"professor", {44, 34, 4445}}}},
};

TEST(CutSceneViews, EveryPersonOfAShotStandsInsideTheViewOfItsCamera)
{
    const auto& places = scenePlaces();
    ASSERT_FALSE(places.empty()) << "no generated scenes in " << TQ_GAME_DIR << "/media";
    for (const Shot& shot : kShots)
    {
        SCOPED_TRACE(std::string(shot.scene) + " through " + shot.camera);
        auto camera = places.find(shot.camera);
        ASSERT_NE(camera, places.end()) << "no camera " << shot.camera;
        for (const Person& person : shot.people)
            for (float up : {0.0f, kHeight})
            {
                Ogre::Vector2 at;
                const Ogre::Vector3 point = person.feet + Ogre::Vector3(0, 0, up);
                ASSERT_TRUE(project(camera->second, point, at))
                    << person.who << (up > 0 ? "'s head" : "'s feet") << " is behind the camera or too far";
                EXPECT_TRUE(std::abs(at.x) <= 0.95f && std::abs(at.y) <= 0.95f)
                    << person.who << (up > 0 ? "'s head" : "'s feet") << " falls at " << at.x << ", " << at.y
                    << " on the screen";
            }
    }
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
