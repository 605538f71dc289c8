// The script registered as "06_07_scene.sc": the lava hall.  On 100 the
// hero jumps back, the camera moves, lava spurts from four particle systems
// and two stone pillars rise out of the lava, easing in and out, while the
// lava under each slows its flow; about 13 seconds later the interface's
// task is answered.  The clear code silences the hall and puts the hero
// away; the pillars stay where they are.
#pragma once

#include "common/SceneScript.h"
#include "common/Easing.h"

class sc_06_07_scene : public CSceneScript
{
public:
    explicit sc_06_07_scene(int mostDerived = 1);

    /// One pillar that rises out of the lava.
    struct Stolb
    {
        OBJECT_HANDLE pillar = 0;
        OBJECT_HANDLE lava = 0;
        OBJECT_HANDLE hotspot = 0;
        int rising = 0;
        float progress = 0.0f; ///< 0 down in the lava, 1 fully up
        vec3 base = vec3::ZERO; ///< where the pillar stood when the room was made
        String pillarMaterial;
        String lavaMaterial;
    };

    void ON_CREATE() override;
    void ON_TIME(int id) override;

    void initStolb();
    /// The hero's jump, the first camera move, the timeline's timers.
    void start1();
    /// The second camera move, the spurts and the pillars' frame tick.
    void start2();
    void stop();
    void clear() override;
    /// Moves both pillars and their lava one frame of inc seconds on.
    void stolbProcess(float inc);
    /// Eases x from 0 to 1 along half a cosine wave.
    static constexpr Easing::Curve cosFunc = Easing::cosine;

    OBJECT_HANDLE debris = 0;
    Stolb stolb[2];
    // Timers of the timeline; 0: none.
    int start2_timer = 0;
    int particles_off_timer = 0;
    int pillar1_timer = 0;
    int stop_timer = 0;
    int pillar_timer = 0;
    int spurt_a_timer = 0;
    int spurt_b_timer = 0;
};
