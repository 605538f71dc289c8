/*
 * Plays the cabinet scene from its single start cue. start1 starts the butler's turn, the hero's
 * closing animation and the doors, and arms a one-shot timer whose tick in ON_TIME runs stop. stop
 * releases the props from the butler's bones, answers 100, records state 4 and restarts
 * 03_04_scene, which then hides the butler. clear restores the hall doors, hides the animated ones
 * and stops the timer.
 */
#include "03_07_scene.h"
#include "00/00_move_side_zone_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_03_07_scene
{
const char* const kHead = "10_butler_Bip01_Head";
const char* const kForearm = "10_butler_Bip01_L_Forearm";
const char* const kCalf = "10_butler_Bip01_L_Calf";
const char* const kHallDoors[2] = {"03_04_hall_shk2_door1", "03_04_hall_shk2_door2"};
} // namespace local_03_07_scene

sc_03_07_scene::sc_03_07_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_07_scene> kCast[] = {
        {&sc_03_07_scene::hero, "01_hero_dress"},
        {&sc_03_07_scene::butler, "10_butler"},
        {&sc_03_07_scene::rope1, "03_verevka_butler_01"},
        {&sc_03_07_scene::rope2, "03_verevka_butler_02"},
        {&sc_03_07_scene::flap, "03_07_butler_klap", CutScene::kHidden},
        {&sc_03_07_scene::door1, "03_shk2_door1"},
        {&sc_03_07_scene::door2, "03_shk2_door2"},
    };
    static const CutScene::Cue<sc_03_07_scene> kCues[] = {{SceneCode::kStart, &sc_03_07_scene::start1}};
    cast(kCast);
    codes(kCues);
}

void sc_03_07_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // Only the answer timer's tick counts; any other timer is ignored.
    if (param == answerTimer)
        stop();
}

void sc_03_07_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 3042, 0);

    CutScene::enter(butler, 0.0f, 0.0f, 0.0f, 0.0f);
    // A transition from shkaf into shkaf_rot is added before the butler's clips start.
    animAddTransitionPoint(butler, "shkaf", -1, "shkaf_rot", -1);
    CutScene::start(butler);
    CutScene::carry(butler, flap, local_03_07_scene::kHead);

    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::play(hero, "close_shkaf", 1, getOwner(), kShut);
    // The delay is the clip length minus answerLead in milliseconds: a 6000 ms clip with the 1.5 s
    // lead gives 6000 - 1500 = 4500.
    answerTimer = once(animGetCurrentLength(hero, "close_shkaf") - static_cast<int>(answerLead * 1000.0f));

    // The room's own cabinet and what stands in front of it make way for
    // the animated cabinet.
    for (const char* name : {"03_korob3_03", "03_korob2_05", "03_Shield_05", local_03_07_scene::kHallDoors[0], local_03_07_scene::kHallDoors[1]})
        setVisible(CVirtualScript::findObjectHandle(name), false);

    // Nobody waits for the doors: an end notice would only be one more
    // code in this scene's queue, and could read as one of its steps.
    setVisible(door1, true);
    animPlay(door1, "close", 1, 0);
    setVisible(door2, true);
    animPlay(door2, "close", 1, 0);

    camera(CamCode::kCut + 438);
}

void sc_03_07_scene::stop()
{
    TQ_TRACE(" stop()");
    // The ropes and the gag are taken off the butler's bones before 03_04_scene hides him for
    // state 4.
    attachObjToBone(butler, rope1, local_03_07_scene::kForearm, false);
    attachObjToBone(butler, rope2, local_03_07_scene::kCalf, false);
    attachObjToBone(butler, flap, local_03_07_scene::kHead, false);
    answer(100);
    // The state goes in before the notice, so 03_04_scene's start1 reads 4.
    setVarI("10_butler@state", 4);
    sendNotifyByName("03_04_scene", SceneCode::kStart, 0);
}

void sc_03_07_scene::clear()
{
    TQ_TRACE(" clear()");
    for (const char* name : local_03_07_scene::kHallDoors)
        setVisible(CVirtualScript::findObjectHandle(name), true);
    setVisible(door1, false);
    setVisible(door2, false);
    sendNotifyByName("03_04_az_hall_shk2_msz", SideZoneCode::kLock, 0);
    camera(CamCode::kCut + 402);
    setVisible(flap, false);
    CutScene::leave(hero);
    CutScene::stop(butler);
    // The timer is stopped as well, in case clear comes before the answer.
    CutScene::stopTimer(getOwner(), answerTimer, -1);
}
