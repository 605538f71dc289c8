// The generated rooms of locations 3 and 4 loaded by the real game under
// Xvfb: after a new game the loader is sent to each location in turn; the
// location loads from its start scene without a missing object, resource or
// script fault in the log, its plan builds its play threads, and each room
// seen from its first camera shows more than a flat colour; the hall's cut
// scenes of location 3 see the hall all round (its gallery resting on its
// walls), and its flashback the island and the sea round it, the camp's
// cannon on its ground and the guard of the officer's report out of view.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationRooms = tq::LocationRooms;

TEST_F(LocationRooms, LocationsThreeAndFourLoadFromTheirStartsWithEveryObjectTheirScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    expectLocationsLoad({{3, 6, 45}});
    // The hall's cut scenes look across it and up at its gallery from its
    // places 21 to 38: along the top of each picture, corner to corner, the
    // hall's own walls or ceiling, not the dark over its walls.
    ASSERT_TRUE(player.waitUntil([&] {
        sc_00_ginterface* gi = gameInterface();
        return gi && gi->started == 1 && gi->playMode == 1 && player.settled();
    }, 6000, "the opening's end", 30)) << player.error();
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
    expectLocationsLoad({{4, 6, 60}});
}
} // namespace
