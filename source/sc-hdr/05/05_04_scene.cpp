/*
 * Runs the worker man of room 05_04. He carries the gadget on his thigh bone and the screwdriver
 * in his hand. He idles in a loop until kGone hides him and his tools. The "bob_hide" variable
 * keeps that state across visits and saves.
 */
#include "05_04_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
const char* const kThigh = "12_workman_Bip01_R_Thigh";
const char* const kHand = "12_workman_Bip01_R_Hand";
// Six idle steps: static_01 twice, then static_02 twice, static_03 and static_04.
const CutScene::Point kIdle[] = {{"static_01", 1}, {"static_02", 1}, {"static_01", 1},
                                 {"static_03", 1}, {"static_02", 1}, {"static_04", 1}};
} // namespace

sc_05_04_scene::sc_05_04_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_04_scene> kCast[] = {
        {&sc_05_04_scene::worker_man, "12_worker_man"},
        {&sc_05_04_scene::gadget, "05_03_worker_man_hrenovina"},
        {&sc_05_04_scene::screwdriver, "05_03_otvertka01"},
    };
    static const CutScene::Cue<sc_05_04_scene> kCues[] = {
        {SceneCode::kStart, &sc_05_04_scene::start1},
        {kGone, &sc_05_04_scene::start2},
    };
    cast(kCast);
    codes(kCues);
}

void sc_05_04_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // Once "bob_hide" is 1, all three stay hidden and the tools are not attached. start1 below
    // still runs either way.
    if (getVarI("bob_hide") == 1)
    {
        setVisible(worker_man, false);
        setVisible(gadget, false);
        setVisible(screwdriver, false);
    }
    else
    {
        attachObjToBone(worker_man, gadget, kThigh, false);
        attachObjToBone(worker_man, screwdriver, kHand, false);
    }
    start1();
}

void sc_05_04_scene::start1()
{
    TQ_TRACE(" start1()");
    // The position is set directly, with a rotation of -113.
    setPositionRotZ(worker_man, 6892.0f, 258.0f, 0.0f, -113.0f);
    CutScene::playAll(worker_man, kIdle, true);
}

void sc_05_04_scene::start2()
{
    TQ_TRACE(" start2()");
    // The tools are attached to their bones again before all three are hidden.
    attachObjToBone(worker_man, gadget, kThigh, false);
    setVisible(gadget, false);
    attachObjToBone(worker_man, screwdriver, kHand, false);
    setVisible(screwdriver, false);
    setVisible(worker_man, false);
    // A later ON_CREATE reads this and keeps the man and his tools hidden.
    setVarI("bob_hide", 1);
}
