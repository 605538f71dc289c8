// The script registered as "03_02_scene.sc": the hero on the kerb of room
// 03_02.  Until the board crossing has been played ("01_hero@state" 0) he
// stands there in an idle loop.  100 plays the crossing, answered a second
// before it ends, after which the idle loop no longer comes back; 400
// plays the kerb giving way under him, answered when it is over, after
// which the idle loop comes back.  Both cut straight from the idle loop
// into their animation.
#pragma once

#include "common/SceneScript.h"

class sc_03_02_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kStop = 200,     ///< the crossing is over (answered before its end)
        kIdle = 300,     ///< back to the idle loop
        kKerb = 400,     ///< the kerb gives way under the hero
        kKerbDone = 600, ///< the kerb's fall is over
    };

    explicit sc_03_02_scene(int mostDerived = 1);

    void ON_CREATE() override;
    void ON_TIME(int param) override;

    /// The idle loop on the kerb, queued but not started.
    void addStaticAnimHero();
    void clear() override;
    void start1();
    void start2();
    void start3();
    void start4();
    void stop();

    float crossingTime = 13.115f; ///< seconds the board crossing lasts
    float answerLead = 1.0f; ///< seconds before the crossing's end at which the scene answers
    int answerTimer = -1;
};
