// The generated rooms of locations 1 and 2 loaded by the real game under
// Xvfb, as those of locations 3 to 6 are: location 1 as a new game loads it,
// location 2 from the loader's code; no fault in the log and no resource
// that OGRE could not find, location 2's plan builds its threads and each of
// its rooms seen from its first camera shows more than a flat colour, what
// stands in it lit by its lights; the bathroom's door, shut or open, stands
// in one place.  The resting check that the loads run tells what holds a
// thing up from what does not.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationRooms = tq::LocationRooms;

TEST_F(LocationRooms, LocationsOneAndTwoLoadWithEveryResourceTheirScenesAndScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(expectRoomsDrawn(1, 1));
    expectLocationsLoad({{2, 4, 33}});
    // The bathroom's door is one door: the plan swaps the shut one of the
    // dark bathroom for the open one when the light goes on, so the two stand
    // in one place, and so do their pictures.
    const std::pair<const char*, const char*> states[] = {{"02_02_az_door2_anim", "02_02_az_door2"},
                                                          {"02_02_door2_anim", "02_02_door2"}};
    for (const auto& [shut, open] : states)
    {
        ASSERT_NE(gApp.findObject(shut), nullptr) << shut;
        ASSERT_NE(gApp.findObject(open), nullptr) << open;
        EXPECT_LT(positionOf(shut).distance(positionOf(open)), 30.0f) << shut << " stands apart from " << open;
    }
}

/// The resting check's own rule, on boxes laid out by hand: a floor, a
/// table, a wall, a low cupboard, a drawer and a hot spot's box.
struct RestingRule : tq::LocationRooms
{
    using LocationRooms::Piece;
    using LocationRooms::whatHoldsUp;
};

TEST(LocationRoomsRestingCheck, TellsWhatHoldsAThingUpFromAGapUnderIt)
{
    using Box = Ogre::AxisAlignedBox;
    const std::vector<RestingRule::Piece> room = {
        {"floor", Box(-500, -500, 0, 500, 500, 0), true},
        {"table", Box(-100, -50, 0, 100, 50, 75), true},
        {"wall", Box(-500, 500, 0, 500, 540, 300), true},
        {"cupboard", Box(300, 300, 0, 400, 500, 120), true},
        {"drawer", Box(150, 100, 50, 210, 140, 70), true},
        {"hot_spot", Box(-300, -300, 0, -200, -200, 200), false},
    };
    struct Case
    {
        const char* what;
        Box thing;
        std::string holds; ///< "" when something holds it up
    };
    const Case cases[] = {
        {"a coin on the floor", Box(200, 0, 0, 212, 12, 2), ""},
        {"a ball 10 cm over the floor", Box(200, 0, 10, 220, 20, 30), "10 cm over floor"},
        {"a ball 3 cm over the table", Box(50, 0, 78, 70, 20, 98), ""},
        {"a ball 30 cm over the table", Box(50, 0, 105, 70, 20, 125), "30 cm over table"},
        {"a ball half sunk into the table", Box(50, 0, 65, 70, 20, 85), ""},
        {"a ball sunk into the table past its middle", Box(50, 0, 50, 70, 20, 90), "50 cm over floor"},
        {"a picture on the wall", Box(0, 496, 150, 60, 500, 200), ""},
        {"a picture 20 cm off the wall", Box(0, 476, 150, 60, 480, 200), "150 cm over floor"},
        {"a picture on the low cupboard's front", Box(330, 290, 60, 370, 297, 100), "60 cm over floor"},
        {"a door set into the low cupboard's front", Box(330, 290, 60, 370, 310, 100), ""},
        {"a door set into the front reaching past the cupboard's side", Box(390, 290, 60, 430, 310, 100),
         "60 cm over floor"},
        {"a door set into the front standing over its top", Box(330, 280, 100, 370, 302, 180), "100 cm over floor"},
        {"a key in the drawer", Box(170, 110, 55, 180, 120, 58), ""},
        {"a key in a hot spot's box", Box(-260, -260, 100, -250, -250, 103), "100 cm over floor"},
        {"a lamp out over the void", Box(900, 900, 100, 920, 920, 120), "nothing under it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestingRule::whatHoldsUp(c.thing, room), c.holds) << c.what;
}
} // namespace
