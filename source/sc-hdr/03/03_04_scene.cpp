/*
 * Keeps the butler's story state and dresses the room to match it, and plays the shot scene as a
 * chain of codes. ON_NOTIFY hands each code to take, so 100 and 101 both re-run start1 and 200
 * runs start2. start2's gun animation reports 300 to run start3, whose fall reports 400 to run
 * stop. clear puts back the hero and the gun, sets the state to 2 and re-runs start1, so the
 * butler ends lying.
 */
#include "03_04_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

#include <OgreQuaternion.h>

namespace local_03_04_scene
{
const char* const kButlerState = "10_butler@state";
const char* const kHeroHand = "01_hero_Bip01_L_Hand";
const char* const kForearm = "10_butler_Bip01_L_Forearm";
const char* const kCalf = "10_butler_Bip01_L_Calf";
} // namespace local_03_04_scene

// Unlike the other scenes, the cues are not registered here; ON_NOTIFY looks them up on each call.
sc_03_04_scene::sc_03_04_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_04_scene> kCast[] = {
        {&sc_03_04_scene::hero, "01_hero_dress"},
        {&sc_03_04_scene::gun, "03_04_gun01"},
        {&sc_03_04_scene::butler, "10_butler", CutScene::kHidden},
        {&sc_03_04_scene::syringe, "10_butler_shpric", CutScene::kHidden},
        {&sc_03_04_scene::syringe2, "10_butler_shpric2", CutScene::kHidden},
        {&sc_03_04_scene::rope1, "03_verevka_butler_01", CutScene::kHidden},
        {&sc_03_04_scene::rope2, "03_verevka_butler_02", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_03_04_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The base runs first; start1 then places the butler as soon as the room is created, without
    // waiting for a code.
    CSceneScript::ON_CREATE();
    start1();
}

void sc_03_04_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    static const CutScene::Cue<sc_03_04_scene> kCues[] = {
        {SceneCode::kStart, &sc_03_04_scene::start1},
        {kPlaceButlerEcho, &sc_03_04_scene::start1},
        {kShot, &sc_03_04_scene::start2},
        {kGunDrawn, &sc_03_04_scene::start3},
        {kButlerFell, &sc_03_04_scene::stop},
    };
    take(kCues, param);
    // The asker waits until the butler is in place.
    if (param == kPlaceButlerEcho && sndr != 0)
        sendNotify(sndr, 0, kPlaceButlerEcho);
}

void sc_03_04_scene::start1()
{
    TQ_TRACE(" start1()");
    // States 0 and 1 share the standing loop; a state outside 0 to 4 changes nothing.
    if (getVarI(local_03_04_scene::kButlerState) == 0 || getVarI(local_03_04_scene::kButlerState) == 1)
    {
        static const CutScene::Point kIdle[] = {
            {"static_01", 3}, {"worry_static_01", 1}, {"static_01", 1}, {"worry_static_02", 1}};
        CutScene::showAt(butler, 563.21f, -641.809f, -0.246942f, -68.741f);
        CutScene::playAll(butler, kIdle, true);
    }
    if (getVarI(local_03_04_scene::kButlerState) == 2 || getVarI(local_03_04_scene::kButlerState) == 3)
    {
        // 2 and 3 share the lying place; only 3 takes the tied animation, the second syringe and
        // the two ropes, carried at the butler's forearm and calf bones.
        const bool tied = getVarI(local_03_04_scene::kButlerState) == 3;
        setPosition(butler, vec3(430.805f, -684.167f, 0.0f));
        setOrientation(butler, Ogre::Quaternion(0.544803f, 0.0f, 0.0f, 0.838564f));
        setVisible(butler, true);
        CutScene::play(butler, tied ? "lie_02" : "lie_01", -1);
        if (tied)
        {
            setVisible(syringe2, true);
            CutScene::carry(butler, rope1, local_03_04_scene::kForearm);
            CutScene::carry(butler, rope2, local_03_04_scene::kCalf);
        }
    }
    if (getVarI(local_03_04_scene::kButlerState) == 4)
    {
        for (OBJECT_HANDLE prop : {butler, rope1, rope2, syringe2})
            setVisible(prop, false);
    }
}

void sc_03_04_scene::start2()
{
    TQ_TRACE(" start2()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 8, 0);
    camera(CamCode::kFlight + 303);
    setPositionRotZ(hero, -164.45f, -745.126f, 0.0f, -9.2f);
    CutScene::carry(hero, gun, local_03_04_scene::kHeroHand);
    setVisible(hero, true);
    // The gun animation runs once and reports kGunDrawn to this scene, whose cue is start3.
    CutScene::play(hero, "gun", 1, getOwner(), kGunDrawn);
}

void sc_03_04_scene::start3()
{
    TQ_TRACE(" start3()");
    sendNotifyByName("00_movies", 3026, 0);
    camera(CamCode::kCut + 437);
    CutScene::showAt(syringe, 0.0f, 0.0f, 0.0f, 0.0f);
    // Nobody waits for the flight's end: an end notice would only be one
    // more code in this scene's queue, and could read as one of its steps.
    animPlay(syringe, "flight", 1, 0);
    setPositionRotZ(butler, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::stop(butler);
    // The fall runs once and reports kButlerFell, which runs stop; the static loop queued after it
    // keeps him lying.
    CutScene::queue(butler, "fall", 1, getOwner(), kButlerFell);
    CutScene::queue(butler, "static", -1);
    CutScene::start(butler);
}

void sc_03_04_scene::stop()
{
    TQ_TRACE(" stop()");
    answer(200);
}

void sc_03_04_scene::clear()
{
    TQ_TRACE(" clear()");
    CutScene::stop(butler);
    // The gun is taken off the hero's hand bone before it is hidden.
    attachObjToBone(hero, gun, local_03_04_scene::kHeroHand, false);
    setVisible(gun, false);
    CutScene::leave(hero);
    setVisible(syringe, false);
    // The state is set before start1 so that start1 takes the lying branch.
    setVarI(local_03_04_scene::kButlerState, 2);
    start1();
}
