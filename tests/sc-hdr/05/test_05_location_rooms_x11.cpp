// The generated rooms of locations 5 and 6 loaded by the real game under
// Xvfb, as those of locations 3 and 4 are: the loader sent to each location
// in turn, the location loaded from its start scene with every object that
// its plan, cut scenes and mini-games name, its plan's threads built, no
// fault in the log, and each room, the flashback's island among them, seen
// from its first camera showing more than a flat colour; the island's
// cameras see its sky all across the top of their pictures.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationRooms = tq::LocationRooms;

TEST_F(LocationRooms, LocationsFiveAndSixLoadFromTheirStartsWithEveryObjectTheirScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    expectLocationsLoad({{5, 7, 35}});

    // The priest's walk over the island (07_04_scene) plays under a day's
    // sky: from each of the island's cameras the top of the picture, edge
    // to edge, meets the island's sky or sea, not the location's dark
    // background.
    // (The island's group keeps the name of the room it stands in for.)
    ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode("07_01_room.scene"));
    const Ogre::SceneNode* island = gApp.mSceneMgr->getSceneNode("07_01_room.scene");
    const uint32_t mask = CVirtualScript::roomVisibilityMask(7) | 0x800u;
    for (const char* name : {"05_07_Camera01", "05_07_Camera02"})
    {
        ASSERT_TRUE(gApp.mSceneMgr->hasSceneNode(name)) << name;
        const Ogre::SceneNode* place = gApp.mSceneMgr->getSceneNode(name);
        const vec3 from = place->_getDerivedPosition();
        lookAt(from, from + place->_getDerivedOrientation() * vec3(0.0f, 0.0f, -100.0f));
        player.frames(2);
        keepShot(std::string(name) + "_sky");
        for (float x : {0.02f, 0.5f, 0.98f})
            EXPECT_TRUE(seesTheRoomAt(gApp.mViewport->getCamera(), mask, island, x, 0.02f))
                << name << " looks out into the dark at (" << x << ", 0.02); see " << screenshot();
    }
    lookBack();

    expectLocationsLoad({{6, 8, 51}});
}
} // namespace
