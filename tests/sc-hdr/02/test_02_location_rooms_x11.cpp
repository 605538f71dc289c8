// Location 2's rooms as the real game loads them under Xvfb from the loader's
// code: the hot spot of a door, lock, mat, curtain, switch, screen, lamp,
// cord or chest stands at that thing (where each planned thing lies in its
// camera's picture is the rooms fixture's check, for every location).
// ctest: timeout 600
#include "LocationRoomsFixture.h"

namespace
{
using LocationTwoRooms = tq::LocationRooms;

TEST_F(LocationTwoRooms, EveryHotSpotStandsAtItsThing)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(2));

    // Each hot spot and the thing it answers for, which the plan moves,
    // opens or swaps when it is clicked or used.
    const std::pair<const char*, const char*> spots[] = {
        {"02_01_az_zamok", "02_01_zamok1"},                    // the hall door's lock
        {"02_01_az_exit_to_02", "02_01_door1"},                // that door
        {"02_01_az_kovrik", "02_kovrik"},                      // the hall's mat...
        {"02_01_az_Key1", "02_kovrik"},                        // ...and the key under it
        {"02_02_az_exit_to_03_ct", "02_02_az_exit_to_03"},     // the kitchen's door to room 3
        {"02_02_az_shtory_01", "02_shtory_01"},                // the curtains...
        {"02_02_az_shtory_02", "02_shtory_02"},                //
        {"02_02_az_Konvert_03", "02_shtory_02"},               // ...and the envelope behind one
        {"02_02_az_vklucatel2_02_ct", "02_02_vklucatel2_02"},  // the bathroom's switch
        {"02_02_az_door2", "02_02_door2_anim"},                // the bathroom's door
        {"02_02_az_kovrik2", "02_kovrik2"},                    // the bath mat...
        {"02_02_az_Konvert_05", "02_kovrik2"},                 // ...and the envelope under it
        {"02_02_az_box1_door3", "02_02_az_box1_anim"},         // the cupboard's third door
        {"02_02_az_taburetka", "02_02_taburetka_02"},          // the stool put together
        {"02_02_az_Konvert_01_ct", "02_02_az_Konvert_01"},     // the envelope out of reach, then reached
        {"02_03_az_room_ekran", "02_room_ekran"},              // the projector's screen
        {"02_03_az_Proektor", "02_03_Proektor_svet"},          // the projector
        {"02_03_az_exit_to_04_ct", "02_03_az_exit_to_04"},     // the passage to the study
        {"02_03_az_exit_to_04_ct2", "02_03_az_exit_to_04"},    //
        {"02_03_az_torsher", "02_torsher"},                    // the floor lamp...
        {"02_03_az_torsher_ct", "02_torsher"},                 //
        {"02_03_az_shnur2", "02_shnur1"},                      // ...its broken cord...
        {"02_03_az_shnur2", "02_shnur2"},                      // ...and the cord mended
        {"02_03_az_zamok2", "02_zamok2"},                      // the chest's lock...
        {"02_03_az_sunducok_01", "02_03_az_sunducok_01_anim"}, // ...and lid
        {"02_03_az_Lightbulb", "02_03_az_room_tumba_door"},    // the bulb behind its door
        {"02_03_az_izolenta", "02_03_az_room_komod_door"},     // the tape behind its door
        {"02_03_az_doc", "02_03_az_room_stol_diski_door"},     // the document behind the desk's door
    };
    for (const auto& [spot, thing] : spots)
    {
        const Ogre::AxisAlignedBox a = boundsOf(spot), b = boundsOf(thing);
        ASSERT_TRUE(!a.isNull() && !b.isNull()) << spot << " or " << thing << " is missing";
        EXPECT_LT(gapBetween(a, b), 30.0f) << spot << " stands apart from " << thing;
    }
}
} // namespace
