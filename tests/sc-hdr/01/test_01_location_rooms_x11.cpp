// The generated rooms of locations 1 and 2 loaded by the real game under
// Xvfb, as those of locations 3 to 6 are: location 1 as a new game loads it,
// location 2 from the loader's code; no fault in the log and no resource
// that OGRE could not find, location 2's plan builds its threads and each of
// its rooms seen from its first camera shows more than a flat colour, what
// stands in it lit by its lights; the bathroom's door, shut or open, stands
// in one place.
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
} // namespace
