/*
 * Plays the lava hall's cut scene as a chain of one-shot timers plus one repeating frame tick.
 * start1 starts the hero's jump and arms steps at 4 s, 7.5 s, 8 s and 13.2 s. The 4 s step,
 * start2, arms the two spurts and starts the frame tick, which calls stolbProcess with the frame's
 * seconds. Later timers raise each pillar's rising flag, after which its progress climbs, easing
 * the pillar up and slowing its lava's scroll. stop ends the tick and answers 100, and clear stops
 * every timer.
 */
#include "06_07_scene.h"
#include "00/00_simple_animator_codes.h"
#include "00/00_move_side_zone_codes.h"
#include "00/00_sfx_env_codes.h"
#include "common/Easing.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <cmath>

namespace local_06_07_scene
{
const char* const kParticles[] = {"06_06_lava_particles_01", "06_06_lava_particles_02", "06_06_lava_particles_03",
                                  "06_06_lava_particles_04"};
// Height added to a pillar's base z once its progress reaches 1.
const float kRise = 2025.0f;
} // namespace local_06_07_scene

sc_06_07_scene::sc_06_07_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_07_scene> kCast[] = {
        {&sc_06_07_scene::hero, "01_hero_worker"},
        {&sc_06_07_scene::debris, "06_06_oblomki"},
    };
    static const CutScene::Cue<sc_06_07_scene> kCues[] = {{SceneCode::kStart, &sc_06_07_scene::start1}};
    cast(kCast);
    codes(kCues);
}

void sc_06_07_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    initStolb();
}

void sc_06_07_scene::initStolb()
{
    TQ_TRACE(" initStolb()");
    for (int i = 0; i < 2; ++i)
    {
        Stolb& s = stolb[i];
        // Object lookups take i + 1 while the material keys below take i, so stolb[0] pairs object
        // 1 with key index 0.
        s.pillar = findObjectIndexed("06_06_Stolbik", i + 1);
        s.lava = findObjectIndexed("06_06_Stolbik_lava", i + 1);
        s.hotspot = findObjectIndexed("06_06_az_Stolbik_lava", i + 1);
        s.rising = 0;
        s.progress = 0.0f;
        // Read once at creation, so stolbProcess always blends from this starting height and not
        // from the pillar's last drawn place.
        s.base = getPosition(s.pillar);
        s.pillarMaterial = ScriptObject::indexedKey("06_06_stolbik/06_06_Stolbik_", i);
        if (s.pillar)
            setMaterial(s.pillar, 2, s.pillarMaterial);
        s.lavaMaterial = ScriptObject::indexedKey("06_lava_", i);
        // A separate lava material for each pillar lets stolbProcess scroll each lava by that
        // pillar's own progress.
        if (s.lava)
            setMaterial(s.lava, 0, s.lavaMaterial);
    }
}

void sc_06_07_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // 0 is the "none" value of every timer field, so id 0 must not match an unarmed timer.
    if (id == 0)
        return;
    if (id == start2_timer)
    {
        start2_timer = 0;
        start2();
    }
    else if (id == particles_off_timer)
    {
        particles_off_timer = 0;
        for (const char* p : local_06_07_scene::kParticles)
            particleSetEmitting(p, false);
        // Pillar 2 starts rising at 7.5 s, when the spurts stop; pillar 1 follows half a second
        // later at 8 s.
        stolb[1].rising = 1;
    }
    else if (id == pillar1_timer)
    {
        pillar1_timer = 0;
        stolb[0].rising = 1;
    }
    else if (id == stop_timer)
    {
        stop_timer = 0;
        stop();
    }
    else if (id == pillar_timer)
        stolbProcess(ScriptObject::frameSeconds());
    else if (id == spurt_a_timer)
    {
        spurt_a_timer = 0;
        particleSetEmitting(local_06_07_scene::kParticles[0], true);
        particleSetEmitting(local_06_07_scene::kParticles[2], true);
    }
    else if (id == spurt_b_timer)
    {
        spurt_b_timer = 0;
        particleSetEmitting(local_06_07_scene::kParticles[1], true);
        particleSetEmitting(local_06_07_scene::kParticles[3], true);
    }
}

void sc_06_07_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 4, 0);
    sendNotifyByName("00_movies", 6019, 0);
    camera(CamCode::kCut + 601);
    camera(CamCode::kFlight + 607);

    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::play(hero, "back_jump", 1);

    // Offsets count from start1. start2's own timers then put the spurts at 4.72 s and 5.08 s.
    start2_timer = once(4000);
    particles_off_timer = once(7500);
    pillar1_timer = once(8000);
    stop_timer = once(13200);

    sendNotify(debris, 0, PropCode::Debris::kDrop);
}

void sc_06_07_scene::start2()
{
    TQ_TRACE(" start2()");
    spurt_a_timer = once(720);
    spurt_b_timer = once(1080);
    CutScene::leave(hero);
    camera(CamCode::kCut + 601);
    flight(CamCode::kFlight + 608);
    sendNotifyByName("06_06_lava_msz", SideZoneCode::kOpen, 0);
    sendNotify(debris, 0, PropCode::Debris::kSink);
    // A second run must not leave the first run's tick going beside its own.
    ScriptObject::restartFrameTimer(mOwner, pillar_timer);
}

void sc_06_07_scene::stop()
{
    TQ_TRACE(" stop()");
    // Only the frame tick is stopped here; every other timer has a shorter delay than this 13.2 s
    // step.
    ScriptObject::stopFrameTimer(mOwner, pillar_timer);
    answer(100);
}

void sc_06_07_scene::clear()
{
    TQ_TRACE(" clear()");
    camera(CamCode::kCut + 601);
    ScriptObject::stopFrameTimer(mOwner, pillar_timer);
    sendNotify(debris, 0, PropCode::Debris::kRest);
    CutScene::leave(hero);
    for (const char* p : local_06_07_scene::kParticles)
        particleSetEmitting(p, false);
    // The pending steps are killed, not only forgotten: a hall cleared and
    // started again and again would otherwise fill the object's timer pool.
    for (int* timer : {&start2_timer, &particles_off_timer, &pillar1_timer, &stop_timer, &spurt_a_timer,
                       &spurt_b_timer})
        ScriptObject::stopFrameTimer(mOwner, *timer);
}

void sc_06_07_scene::stolbProcess(float inc)
{
    TQ_TRACE(" stolbProcess(float inc)");
    for (Stolb& s : stolb)
    {
        if (s.rising)
        {
            // Progress grows by a fifth of the frame's seconds, so a full rise takes 5 s. Pillar
            // 1, started at 8 s, is fully up at 13 s, and pillar 2 at 12.5 s, both before stop at
            // 13.2 s.
            s.progress += inc * 0.2f;
            if (s.progress > 1.0f)
                s.progress = 1.0f;
        }
        // Every tick rewrites both pillars from their base and progress, whether they are rising
        // or not.
        const float c = cosFunc(s.progress);
        if (s.pillar)
            setPosition(s.pillar, vec3(s.base.x, s.base.y, (1.0f - c) * s.base.z + c * (s.base.z + local_06_07_scene::kRise)));
        // The scroll follows raw progress linearly, not the eased c: 1.5 at 0, 1.1 at 0.5 and 0.7
        // at 1.
        materialSetTextureScroll2(s.lavaMaterial, 0, 1, 0.0f, (1.0f - s.progress) * 1.5f + s.progress * 0.7f);
    }
}
