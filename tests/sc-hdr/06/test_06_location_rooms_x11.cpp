// Location 6's furnished rooms as the real game loads them under Xvfb from
// the loader's code (where each planned thing lies in its camera's picture
// and what it rests on are the rooms fixture's checks, for every location):
// the hot spot of a door, lock, slab, slot, star, screen, stone or table
// stands at its thing, what the plan hides under or behind a thing lies
// there, what hangs on a wall touches it, and every camera of each room's
// ring stands inside the room and sees it up to its top edge.  The close-ups are kept as pictures.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationSixRooms = tq::LocationRooms;

TEST_F(LocationSixRooms, ThingsStandAtTheirHotSpotsUnderTheirCoversAndOnTheirWalls)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(6));

    // Each hot spot and the thing it answers for, which the plan moves,
    // opens or shows when it is clicked or used.
    const std::pair<const char*, const char*> spots[] = {
        // the hall of the stars
        {"06_01_az_exit_to_02_ct", "06_01_exit"},  // the door's lock, by the door
        {"06_01_az_plita", "06_01_plita"},         // the lone slab
        {"06_01_az_plita_01", "06_01_plita_01"},   // the first slab of the row
        {"06_01_az_stars_03", "06_01_stars_03"},   // the five star slots...
        {"06_01_az_stars_05", "06_01_stars_05"},   //
        {"06_01_az_stars_07", "06_01_stars_07"},   //
        {"06_01_az_stars_03_mc", "06_01_stars_03_mc"}, // ...their stars behind them
        {"06_01_az_stars_07_mc", "06_01_stars_07_mc"}, //
        {"06_01_az_kluc_01", "06_01_stars_07"},    // the key that rises beside them
        {"06_01_az_stars_all", "06_01_stars_all"}, // the chart of the stars
        // the gallery of the dials
        {"06_02_az_exit_to_03", "06_02_exit_to_03"},       // the door to the statues...
        {"06_02_az_exit_to_03_ct", "06_02_exit_to_03"},    // ...its two handles
        {"06_02_az_exit_to_03_ct2", "06_02_exit_to_03"},   //
        {"06_02_az_wall", "06_02_wall"},                   // the brick screen
        {"06_02_az_stone_01_ct", "06_02_stone_01"},        // the stone that slides aside
        {"06_02_az_stone_01", "06_02_stone_01"},           //
        {"06_02_az_vertelka", "06_02_dial_table"},         // the dials' table
        {"06_02_az_sunduk_02", "06_02_sunduk_body"},       // the chest
        // the hall of the statues
        {"06_03_az_exit_to_04", "06_03_exit_to_04"},       // the way on...
        {"06_03_az_exit_to_04_ct", "06_03_exit_to_04"},    // ...and what bars it
        {"06_03_az_exit_to_04_ct2", "06_03_exit_to_04"},   //
        {"06_03_az_exit_to_02", "06_03_exit_to_02"},       // the way back
        {"06_03_az_SimvolKey_1", "06_03_plinth_01"},       // the statues' plinths
        {"06_03_az_SimvolKey_2", "06_03_plinth_02"},       //
        {"06_03_az_statuya02", "06_03_statuya02"},         // the small statue
        {"06_03_az_sunduk_01", "06_03_sunduk_body"},       // the chests
        {"06_03_az_sunducok_02", "06_03_sunducok_body"},   //
    };
    for (const auto& [spot, thing] : spots)
    {
        const Ogre::AxisAlignedBox a = boundsOf(spot), b = boundsOf(thing);
        ASSERT_TRUE(!a.isNull() && !b.isNull()) << spot << " or " << thing << " is missing";
        EXPECT_LT(gapBetween(a, b), 30.0f) << spot << " stands apart from " << thing;
    }

    // What the plan hides under a thing until it is moved lies under its top
    // and within its outline: the star keys' pieces under the slabs that
    // sink to show them.  What it hides behind one lies beyond it as the
    // room's cameras look, within its outline: the symbol key's piece in the
    // niche behind the brick screen.
    struct Hidden
    {
        const char* thing;
        const char* cover;
        bool behind; ///< beyond the cover northwards, else under its top
    };
    const Hidden hidden[] = {
        {"06_01_stars_kluc_03_01", "06_01_plita_01", false},
        {"06_01_az_stars_kluc_03_01", "06_01_plita_01", false},
        {"06_01_stars_kluc_05_02", "06_01_plita", false},
        {"06_01_az_stars_kluc_05_02", "06_01_plita", false},
        {"06_02_SimvolKey_2_01", "06_02_wall", true},
        {"06_02_az_SimvolKey_2_01", "06_02_wall", true},
    };
    for (const Hidden& h : hidden)
    {
        const Ogre::AxisAlignedBox a = boundsOf(h.thing), b = boundsOf(h.cover);
        ASSERT_TRUE(a.isFinite() && b.isFinite()) << h.thing << " or " << h.cover << " draws nothing";
        if (h.behind)
            EXPECT_GE(a.getMinimum().y, b.getMaximum().y) << h.thing << " stands out before " << h.cover;
        else
            EXPECT_LE(a.getMaximum().z, b.getMaximum().z) << h.thing << " reaches up through " << h.cover;
        // Within the cover's outline as the eye meets it: across and up
        // for what stands behind it, across and along for what lies under.
        const int along = h.behind ? 2 : 1;
        EXPECT_TRUE(a.getCenter().x > b.getMinimum().x && a.getCenter().x < b.getMaximum().x &&
                    a.getCenter()[along] > b.getMinimum()[along] && a.getCenter()[along] < b.getMaximum()[along])
            << h.thing << " lies beside " << h.cover << ", not " << (h.behind ? "behind" : "under") << " it";
    }

    // The doors, locks, niches and charts touch the walls they are set in.
    const std::pair<const char*, const char*> onWall[] = {
        {"06_01_exit", "06_01_wall_w"},       {"06_01_exit_to_02_ct", "06_01_wall_w"},
        {"06_01_az_exit_to_02_ct", "06_01_wall_w"}, {"06_01_tainik", "06_01_wall_n"},
        {"06_01_az_tainik", "06_01_wall_n"},  {"06_01_stars_all", "06_01_wall_n"},
        {"06_02_exit_to_03", "06_02_wall_w"}, {"06_02_exit_to_03_ct", "06_02_wall_w"},
        {"06_02_exit_to_03_ct2", "06_02_wall_w"}, {"06_02_az_exit_to_03", "06_02_wall_w"},
        {"06_02_SimvolKey_2_01", "06_02_wall_n"},
        {"06_03_exit_to_04", "06_03_wall_n"}, {"06_03_exit_to_04_ct", "06_03_wall_n"},
        {"06_03_exit_to_04_ct2", "06_03_wall_n"}, {"06_03_exit_to_02", "06_03_wall_e"},
    };
    for (const auto& [thing, wall] : onWall)
    {
        const Ogre::AxisAlignedBox a = boundsOf(thing), b = boundsOf(wall);
        ASSERT_TRUE(a.isFinite() && b.isFinite()) << thing << " or " << wall << " draws nothing";
        EXPECT_EQ(gapBetween(a, b), 0.0f) << thing << " stands off " << wall;
    }

    // The close-ups, kept for a look.
    const std::pair<int, int> closeUps[] = {{1, 5}, {1, 7}, {2, 5}, {2, 7}, {3, 5}, {3, 6}, {3, 7}};
    for (const auto& [room, camera] : closeUps)
    {
        ASSERT_TRUE(cutToCamera(room, camera)) << player.error();
        player.frames(2);
        keepShot("06_room_" + std::to_string(room) + "_camera_" + std::to_string(camera));
    }

    // The furnished rooms are closed over the eye: each ring camera stands
    // inside its room and sees it across the top of its picture.
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(6, std::vector<int>{1, 2, 3}));
}
} // namespace
