/*
 * Drives room 06_09's casket and hatch sequence in stages, choosing each step by the code and its
 * sender. From the game interface, 100 swings the casket (stage 1), kHatch opens the hatch (stage
 * 2), and kMoveOn drops the casket and starts the lava and flight 609 (stage 3). Code kFlight +
 * 609 then starts flight 613, and kFlight + 613, like 100 from the hatch zone, calls stop. Two
 * one-shot timers end the swing and the lava, and clear restores what the reached stage left.
 */
#include "06_09_scene.h"
#include "00/00_simple_animator_codes.h"
#include "00/00_move_side_zone_codes.h"
#include "00/00_particles_codes.h"

#include "common/CutScene.h"
#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kLava[2] = {"06_07_lava_particles", "06_07_lava_particles2"};
} // namespace

void sc_06_09_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    Log::print("\n 06_09_timer %d %d %d", id, swingTimer, lavaTimer);
    // The nonzero check keeps a spent timer (0) from matching; the two ifs are tested
    // independently.
    if (swingTimer && id == swingTimer)
    {
        swingTimer = 0;
        stop();
    }
    if (lavaTimer && id == lavaTimer)
    {
        lavaTimer = 0;
        for (const char* lava : kLava)
            particleSetEmitting(lava, false);
    }
}

void sc_06_09_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    if (lateFlight(code))
        return;
    // The start codes count only from the game interface.
    if (code == SceneCode::kStart && CutScene::isFrom(sender, "00_game_interface"))
        start1();
    else if (code == SceneCode::kStart && CutScene::isFrom(sender, "06_07_Ljuk_msz"))
        stop();
    else if (code == kHatch && CutScene::isFrom(sender, "00_game_interface"))
        start2();
    else if (code == kMoveOn && CutScene::isFrom(sender, "00_game_interface"))
        start3_1();
    else if (code == CamCode::kFlight + 609)
        start3_2();
    else if (code == CamCode::kFlight + 613)
        stop();
    // Kept outside the else-chain, so the loader's answer clears the scene even when it equals one
    // of the codes above.
    if (code == mLoaderAnswer)
        clear();
}

void sc_06_09_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6020);
    stage = 1;
    camera(CamCode::kCut + 730);
    sendNotifyByName("06_07_Larec_anim", PropCode::Casket::kSwing, getOwner());
    // The still casket parts are hidden and the animated casket is shown in their place.
    for (const char* name : {"06_07_Larec", "06_07_Kran_kristali", "06_07_Larec_Door1", "06_07_Larec_Door2"})
        setVisible(CVirtualScript::findObjectHandle(name), false);
    setVisible(CVirtualScript::findObjectHandle("06_07_Larec_anim"), true);
    swingTimer = once(5400);
    // larec_swing stays 1 from the swing until start3_1 resets it at the drop.
    setVarI("larec_swing", 1);
}

void sc_06_09_scene::start2()
{
    TQ_TRACE(" start2()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6021);
    stage = 2;
    camera(CamCode::kCut + 731);
    sendNotifyByName("06_07_Ljuk_msz", SideZoneCode::kOpen, getOwner());
}

void sc_06_09_scene::start3_1()
{
    TQ_TRACE(" start3_1()");
    setVarI("larec_swing", 0);
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6022);
    sendNotify(CVirtualScript::findObjectHandle("00_sfx_env"), 0, 5004);
    stage = 3;
    flight(CamCode::kFlight + 609);
    sendNotifyByName("06_07_Larec_anim", PropCode::Casket::kDrop, getOwner());
    for (const char* lava : kLava)
        particleSetEmitting(lava, true);
    // The lava stops emitting 7200 ms after the drop, through ON_TIME.
    lavaTimer = once(7200);
}

void sc_06_09_scene::start3_2()
{
    TQ_TRACE(" start3_2()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6035);
    flight(CamCode::kFlight + 613);
    sendNotify(CVirtualScript::findObjectHandle("06_07_stones"), 0, 100);
    sendNotify(CVirtualScript::findObjectHandle("06_07_stone_dust_p"), 0, ParticlesCode::kBurst);
}

void sc_06_09_scene::clear()
{
    TQ_TRACE(" clear()");
    // Only stages 1 and 2 put the camera back to cut 701, and only a swinging casket (stage 1) is
    // sent back to rest.
    if (stage == 1 || stage == 2)
        camera(CamCode::kCut + 701);
    if (stage == 1)
        sendNotify(CVirtualScript::findObjectHandle("06_07_Larec_anim"), 0, PropCode::Casket::kRest);
}
