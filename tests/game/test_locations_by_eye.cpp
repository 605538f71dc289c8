// Locations 2 to 6 as a new player meets them (ByEye.h), each entered by the
// tester's key as its play-through enters it: every object its story needs
// is drawn where the player is looking when the story needs it and a click
// on it reaches its hot spot.  Each view is kept as
// build/screenshots/location_<n>/<nn>_<object>.png.
// ctest: long
#include "06/06_minigame_28.h"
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

// The deal of room 2's dials in which the fifth dial's turn wins their game
// while the sixth stands at its other right mark (240 degrees): the won
// game closes with its dials, and a person does not look for them again.
TEST_F(LocationsByEye, LocationSixDialsWonBeforeTheSixth)
{
    if (!hasRooms(6))
        GTEST_SKIP() << "the game data holds no rooms of location 6 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log -cheats"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(keyToLocation(6));
    auto* dials = tq::scriptNamed<sc_06_minigame_28>("06_minigame_28");
    ASSERT_NE(dials, nullptr);
    const int deal[sc_06_minigame_28::kKnobs] = {1, 1, 1, 1, 1, 2, 0, 0, 0, 0};
    for (int k = 0; k < sc_06_minigame_28::kKnobs; ++k)
    {
        dials->positions[k] = deal[k];
        dials->knobs[k].rest(deal[k] * 120.0f);
    }
    dials->saveGame();
    player.logFault();
    EXPECT_GE(lookAlongTheWay(6, "06_02_az_exit_to_03_ct"), 6);
    EXPECT_EQ(tq::GamePlayer::var("6_28_variable_game_end"), 1);
    EXPECT_EQ(tq::GamePlayer::var("6_28_variable_5"), 2);
    expectCleanLog("location 6's dials won before the sixth");
}
} // namespace

