// The generated rooms of locations 5 and 6 loaded by the real game under
// Xvfb, as those of locations 3 and 4 are: the loader sent to each location
// in turn, the location loaded from its start scene with every object that
// its plan, cut scenes and mini-games name, its plan's threads built, no
// fault in the log, and each room, the flashback's island among them, seen
// from its first camera showing more than a flat colour; the cameras of
// location 5's cut scenes see walls (the island's, its sky) all across the
// top of their pictures.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationRooms = tq::LocationRooms;

TEST_F(LocationRooms, LocationsFiveAndSixLoadFromTheirStartsWithEveryObjectTheirScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    expectLocationsLoad({{5, 7, 35}});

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
    lookBack();

    expectLocationsLoad({{6, 8, 51}});
}
} // namespace
