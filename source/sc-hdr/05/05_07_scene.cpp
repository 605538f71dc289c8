/*
 * Runs a timed camera ride. start1 hides the ride's visibility bits, starts the flight and arms
 * two one-shot timers. ON_TIME lights the lamp and then opens the side zone as the timers fire.
 * clear jumps straight to the end state and cancels whatever timer is still pending. Each timer
 * field is zeroed once spent.
 */
#include "05_07_scene.h"
#include "00/00_move_side_zone_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kRoomGroup = "05_05_room.scene";
// Mask passed to setVisibleFlagsByName: start1 sets it to 0, clear sets it to 2.
const uint32_t kRideBits = 2;
} // namespace

sc_05_07_scene::sc_05_07_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Cue<sc_05_07_scene> kCues[] = {
        {SceneCode::kStart, &sc_05_07_scene::start1},
        {CamCode::kFlight + 507, &sc_05_07_scene::stop},
    };
    codes(kCues);
}

void sc_05_07_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == lamp_timer)
    {
        // Zeroing the handle records that the lamp timer has fired.
        lamp_timer = 0;
        lightLamp();
    }
    else if (id == ride_timer)
    {
        ride_timer = 0;
        sendNotifyByName("05_07_scene_msz", SideZoneCode::kOpen, 0);
    }
}

void sc_05_07_scene::start1()
{
    TQ_TRACE(" start1()");
    setVisibleFlagsByName(kRoomGroup, 0, kRideBits);
    camera(CamCode::kCut + 201);
    flight(CamCode::kFlight + 507);
    // A ride asked again starts its timeline again; the earlier timers
    // would light and open at the old times and escape a later clear.
    killTimers();
    // With the defaults the lamp timer fires at 4250 - 1000 = 3250 ms and the ride timer at 4250
    // ms.
    ride_timer = once(ride_length);
    lamp_timer = once(ride_length - lamp_lead);
}

void sc_05_07_scene::stop()
{
    TQ_TRACE(" stop()");
    answer(101);
}

void sc_05_07_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisibleFlagsByName(kRoomGroup, 2, kRideBits);
    sendNotifyByName("05_07_scene_msz", SideZoneCode::kOpenAtOnce, 0);
    lightLamp();
    // Timers are cancelled last, so neither can fire again to repeat the lamp or the zone opening.
    killTimers();
}

void sc_05_07_scene::lightLamp()
{
    TQ_TRACE(" lightLamp()");
    setMaterial(CVirtualScript::findObjectHandle("05_02_Ljuk_Door"), 6, "05_02_Luk/05_02_Luk3_lamp2");
}

void sc_05_07_scene::killTimers()
{
    TQ_TRACE(" killTimers()");
    CutScene::stopTimer(mOwner, ride_timer);
    CutScene::stopTimer(mOwner, lamp_timer);
}
