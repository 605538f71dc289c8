/*
 * Plays the villain's break-in and the burning of the photograph as a chain of five steps, each
 * run by a kStep notice through nextStep. The end of the villain's first animation, the end of the
 * dialog, the end of the photograph's first animation and endTimer each lead to the next kStep.
 * Timing inside a step comes from one-shot timers that the start functions set and ON_TIME
 * matches. The cigarette's glow and the villain's smoke follow the two timetables of
 * setSigaraTimers1 and setSigaraTimers3. Two 10 ms timers, not cleared when they fire, grow the
 * burnt spot and the flame spot; the flame's size also drives the photograph's smoke.
 */
#include "02_02_scene.h"
#include "00/00_billbord_depth_glow_codes.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>

namespace
{
const char* const kSigaraSmoke = "02_sigara_smoke";
const char* const kVillainSmoke = "02_rot_smoke";
const char* const kPhotoSmoke = "02_foto_smoke";
const char* const kBurning = "orig_00_fono_prof_burning";
const char* const kFire = "orig_00_fono_prof_fire";
} // namespace

sc_02_02_scene::sc_02_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_02_02_scene> kCast[] = {
        {&sc_02_02_scene::villain, "04_villain", CutScene::kHidden},
        {&sc_02_02_scene::cigarette, "00_sigara", CutScene::kHidden},
        {&sc_02_02_scene::glow, "00_sigara_glow"},
        {&sc_02_02_scene::photo, "02_foto_prof", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_02_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    setPositionRotZ(villain, 0.0f, 0.0f, 0.0f, 0.0f);
    attachObjToBone(cigarette, CVirtualScript::findObjectHandle(kSigaraSmoke), "00_sigara_bone_02", true);
    attachObjToBone(villain, CVirtualScript::findObjectHandle(kVillainSmoke), "04_villain_rot_04", true);
    attachObjToBone(photo, CVirtualScript::findObjectHandle(kPhotoSmoke), "00_fono_prof_bone_01", true);
    // The three smoke systems start off; only the timers and start4 switch them on.
    particleSetEmitting(kSigaraSmoke, false);
    particleSetEmitting(kVillainSmoke, false);
    particleSetEmitting(kPhotoSmoke, false);
}

void sc_02_02_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    (void)sndr;
    // The fifth kStep, sent by endTimer, runs stop.
    static void (sc_02_02_scene::*const kChain[])() = {&sc_02_02_scene::start1, &sc_02_02_scene::start2,
                                                       &sc_02_02_scene::start3, &sc_02_02_scene::start4,
                                                       &sc_02_02_scene::stop};
    if (param == kStep)
        nextStep(kChain);
    // The dialog's end leads to start3, and the end of the photograph's first animation leads to
    // start4. The photoAnim != 0 test keeps param 0 from matching before start3 has set photoAnim.
    if ((photoAnim != 0 && param == photoAnim) || param == kDialog)
        sendNotify(mOwner, 0, kStep);
}

void sc_02_02_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // One match a tick: a timer started here may take the slot, and so the
    // id, of the one that just ended.
    if (id == photoShowTimer)
    {
        // clearTimer sets the id to -1, so a one-shot id can match at most once.
        clearTimer(photoShowTimer);
        setVisible(photo, true);
    }
    else if (id == glowTimer1 || id == glowTimer2)
    {
        // Only the timer of the pair that fired is cleared; the other one stays pending.
        clearTimer(id == glowTimer1 ? glowTimer1 : glowTimer2);
        sigaraFireOff();
    }
    else if (id == glowTimer3 || id == glowTimer4)
    {
        clearTimer(id == glowTimer3 ? glowTimer3 : glowTimer4);
        sigaraFireOn();
    }
    else if (id == smokeTimer1 || id == smokeTimer2)
    {
        clearTimer(id == smokeTimer1 ? smokeTimer1 : smokeTimer2);
        villainSmokeOff();
    }
    else if (id == smokeTimer3 || id == smokeTimer4)
    {
        clearTimer(id == smokeTimer3 ? smokeTimer3 : smokeTimer4);
        villainSmokeOn();
    }
    else if (id == burnStartTimer)
    {
        clearTimer(burnStartTimer);
        // burnTickTimer is not cleared when it fires, so the burnt spot grows on every tick from
        // here on.
        burnTickTimer = ScriptObject::startTimer(mOwner, 10, -1);
        setMaterial(photo, 0, kBurning);
        setBurningSpotSize(burnSize);
    }
    else if (id == burnTickTimer)
    {
        // Example: with start4's values, burnSize 0.2 and burnStep 0.0015, 100 ticks give 0.35.
        burnSize += burnStep;
        setBurningSpotSize(burnSize);
    }
    else if (id == fireStartTimer)
    {
        // Fires 389 ms into start4: the photograph takes the fire material and its tick timer
        // starts.
        clearTimer(fireStartTimer);
        fireTickTimer = ScriptObject::startTimer(mOwner, 10, -1);
        setMaterial(photo, 0, kFire);
        setFireSpotSize(fireSize);
    }
    else if (id == fireTickTimer)
    {
        fireSize += fireStep;
        setFireSpotSize(fireSize);
    }
    else if (id == endTimer)
    {
        // Ten seconds into start4 the scene sends itself the fifth kStep.
        clearTimer(endTimer);
        sendNotify(mOwner, 0, kStep);
    }
}

void sc_02_02_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 4, 0);
    sendNotifyByName("01_01_scene_ds", 10148, 0);
    setSigaraTimers1();
    sendNotifyByName("02_02_az_door2_anim", 200, 0);
    camera(CamCode::kCut + 211);

    // The break-in plays once: its end is the cue for the dialog.
    setVisible(villain, true);
    CutScene::showNamed("02_01_door1", false);
    CutScene::stop(villain);
    animAddPoint(villain, "02_01", 1, mOwner, kStep);
    animAddPoint(villain, "02_02", 0, 0);
    CutScene::start(villain);

    CutScene::showNamed("02_02_stena", true);
    setVisibleFlagsByName("02_01_room.scene", 0, 2);

    setVisible(cigarette, true);
    CutScene::play(cigarette, "02_01", CutScene::kStanding);

    const OBJECT_HANDLE door = CVirtualScript::findObjectHandle("02_door1_anim");
    // The door is put at the origin before it is shown, and its break animation plays once with no
    // reporter.
    setPosition(door, vec3(0.0f, 0.0f, 0.0f));
    setVisible(door, true);
    startLinkedAnimation(door, "02_door1_anim_break.skeleton", "break", 1, 0);

    sendNotifyByName("00_movies", 2028, 0);
}

void sc_02_02_scene::start2()
{
    TQ_TRACE(" start2()");
    dialog(kDialog);
    camera(CamCode::kCut + 212);
}

void sc_02_02_scene::start3()
{
    TQ_TRACE(" start3()");
    // The photograph appears 4462 ms into the step, while its animation, started below, already
    // runs.
    photoShowTimer = once(4462);
    setSigaraTimers3();
    camera(CamCode::kFlight + 201);

    setVisible(villain, true);
    CutScene::play(villain, "02_03", CutScene::kStanding);
    CutScene::play(cigarette, "02_03", CutScene::kStanding);

    // photoAnim holds what the animation reports at its end; ON_NOTIFY compares incoming codes
    // with it.
    photoAnim = startLinkedAnimation(photo, "02_02_foto_prof_anim01.skeleton", "anim01", 1, mOwner);
    // Burning starts 13301 ms into start3, using whatever burnSize and burnStep hold at that
    // moment.
    burnStartTimer = once(13301);
    sendNotifyByName("00_movies", 2029, 0);
}

void sc_02_02_scene::start4()
{
    TQ_TRACE(" start4()");
    camera(CamCode::kCut + 213);
    setVisible(photo, true);
    startLinkedAnimation(photo, "02_02_foto_prof_anim02.skeleton", "anim02", 1, 0);

    // These replace the member defaults (burnSize 0.05, burnStep 0.0008, fireSize 0.1, fireStep
    // 0.0001); a burn started before start4 would use those defaults.
    burnSize = 0.2f;
    burnStep = 0.0015f;
    fireSize = 0.005f;
    fireStep = 0.0015f;
    particleSetEmitting(kPhotoSmoke, true);

    fireStartTimer = once(389);
    endTimer = once(10000);
}

void sc_02_02_scene::clearTimer(int& timer)
{
    TQ_TRACE(" clearTimer(int& timer)");
    CutScene::stopTimer(mOwner, timer, -1);
}

void sc_02_02_scene::clearSigaraTimers()
{
    TQ_TRACE(" clearSigaraTimers()");
    // All eight are cleared so that no timer from the former timetable fires into the new one.
    for (int* timer : {&glowTimer1, &glowTimer2, &glowTimer3, &glowTimer4, &smokeTimer1, &smokeTimer2, &smokeTimer3,
                       &smokeTimer4})
        clearTimer(*timer);
}

void sc_02_02_scene::setSigaraTimers1()
{
    TQ_TRACE(" setSigaraTimers1()");
    clearSigaraTimers();
    // In order of time: at 6238 ms the villain's smoke starts, at 6311 the glow goes off, at 7190
    // the smoke stops.
    glowTimer1 = once(6311);
    smokeTimer3 = once(6238);
    smokeTimer1 = once(7190);
}

void sc_02_02_scene::setSigaraTimers3()
{
    TQ_TRACE(" setSigaraTimers3()");
    clearSigaraTimers();
    // In order of time: glow on at 5762, off at 6762; smoke on at 7095, off at 8065; glow on at
    // 9360; smoke on at 11222, off at 12060; glow off at 15085.
    glowTimer3 = once(5762);
    glowTimer1 = once(6762);
    glowTimer4 = once(9360);
    glowTimer2 = once(15085);
    smokeTimer3 = once(7095);
    smokeTimer1 = once(8065);
    smokeTimer4 = once(11222);
    smokeTimer2 = once(12060);
}

void sc_02_02_scene::sigaraFireOn()
{
    TQ_TRACE(" sigaraFireOn()");
    // A glowing tip shows no smoke; sigaraFireOff does the reverse.
    particleSetEmitting(kSigaraSmoke, false);
    cigaretteLit = true;
    sendNotify(glow, 0, GlowCode::kShow);
}

void sc_02_02_scene::sigaraFireOff()
{
    TQ_TRACE(" sigaraFireOff()");
    particleSetEmitting(kSigaraSmoke, true);
    cigaretteLit = false;
    sendNotify(glow, 0, GlowCode::kHide);
}

void sc_02_02_scene::villainSmokeOn()
{
    TQ_TRACE(" villainSmokeOn()");
    particleSetEmitting(kVillainSmoke, true);
    villainSmoking = true;
}

void sc_02_02_scene::villainSmokeOff()
{
    TQ_TRACE(" villainSmokeOff()");
    particleSetEmitting(kVillainSmoke, false);
    villainSmoking = false;
}

void sc_02_02_scene::setBurningSpotSize(float size)
{
    TQ_TRACE(" setBurningSpotSize(float size)");
    for (const char* material : {kBurning, kFire})
    {
        // The scroll is 0.25 / size and the scale is size: size 0.2 gives scale 0.2 and scroll
        // 1.25. Size must stay above 0.
        materialSetTextureScroll2(material, 0, 1, 0.0f, 0.25f / size);
        materialSetTextureScale2(material, 0, 1, size, size);
    }
}

void sc_02_02_scene::setFireSpotSize(float size)
{
    TQ_TRACE(" setFireSpotSize(float size)");
    materialSetTextureScroll2(kFire, 0, 2, 0.0f, 0.25f / size);
    materialSetTextureScale2(kFire, 0, 2, size, size);
    // The second spot is 0.8 times the first. Fire size 0.005 gives an inner size of 0.004,
    // scrolls of 50 and 62.5, and a smoke size of 0.03.
    const float inner = 0.8f * size;
    materialSetTextureScroll2(kFire, 1, 1, 0.0f, 0.25f / inner);
    materialSetTextureScale2(kFire, 1, 1, inner, inner);
    setFotoSmokeSize(6.0f * size);
}

void sc_02_02_scene::setFotoSmokeSize(float size)
{
    TQ_TRACE(" setFotoSmokeSize(float size)");
    Ogre::SceneManager* scene = CVirtualScript::getSceneManager();
    // Without a scene manager or the smoke system there is nothing to size, and the call does
    // nothing.
    if (!scene || !scene->hasParticleSystem(kPhotoSmoke))
        return;
    const int emitters = scene->getParticleSystem(kPhotoSmoke)->getNumEmitters();
    for (int i = 0; i < emitters; ++i)
    {
        // Only the ring emitters take a size; every emitter takes the rate.
        particleSetRingSize(kPhotoSmoke, i, size, size, 0.0f);
        // The rate grows from 4 with size: a smoke size of 0.03 gives 4.45.
        particleSetRate(kPhotoSmoke, i, size * 15.0f + 4.0f);
    }
}
