// Location 1 as a new player meets it (ByEye.h): every object its story
// needs is drawn where the player is looking when the story needs it and a
// click on it reaches its hot spot.  Among them the hatch's close-up (camera
// 5), where the second generator part and a coin lie once the lid has slid
// away.  The other locations are looked at so in a long run
// (test_locations_by_eye.cpp).
#include "ByEye.h"

namespace
{
class LocationOneByEye : public tq::LocationByEye {};

TEST_F(LocationOneByEye, EveryObjectTheStoryNeedsIsSeenWhereThePlayerStandsAndAClickOnItReachesIt)
{
    if (!hasRooms(1))
        GTEST_SKIP() << "the game data holds no rooms of location 1 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    // The case ends the location: its closing scenes are not the yard's.
    EXPECT_GE(lookAlongTheWay(1, "01_az_keis"), 30);
    expectCleanLog("location 1 looked at");
}
} // namespace
