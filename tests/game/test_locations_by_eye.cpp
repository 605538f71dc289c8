// Locations 2 to 6 as a new player meets them (ByEye.h), each entered by the
// tester's key as its play-through enters it: every object its story needs
// is drawn where the player is looking when the story needs it and a click
// on it reaches its hot spot.  Each view is kept as
// build/screenshots/location_<n>/<nn>_<object>.png.
// ctest: long
#include "ByEye.h"

namespace
{
class LocationsByEye : public tq::LocationByEye
{
protected:
    void lookAtLocation(int location)
    {
        if (!hasRooms(location))
            GTEST_SKIP() << "the game data holds no rooms of location " << location << " yet";
        ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
        ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
        ASSERT_NO_FATAL_FAILURE(keyToLocation(location));
        player.logFault();
        EXPECT_GE(lookAlongTheWay(location), 20);
        expectCleanLog("location " + std::to_string(location) + " looked at");
    }
};

TEST_F(LocationsByEye, LocationTwo) { lookAtLocation(2); }
TEST_F(LocationsByEye, LocationThree) { lookAtLocation(3); }
TEST_F(LocationsByEye, LocationFour) { lookAtLocation(4); }
TEST_F(LocationsByEye, LocationFive) { lookAtLocation(5); }
TEST_F(LocationsByEye, LocationSix) { lookAtLocation(6); }
} // namespace
