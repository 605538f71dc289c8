// The script registered as "04_01_scene.sc": the lift ride into location
// 4.  100 starts the lift and the hero's ride with the camera animation
// 4/01; three seconds before the hero's "lift" animation ends the hero is
// taken away and the plate zone "04_02_plita_msz" asked to close, and its
// answer 200 ends the scene.
#pragma once

#include "common/SceneScript.h"

class sc_04_01_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kLiftUp = 101, ///< the lift is up (answered before its end)
        kStop = 200,   ///< the scene is over
    };

    explicit sc_04_01_scene(int mostDerived = 1);

    void ON_TIME(int param) override;

    void clear() override;
    void start1();
    void start2();

    OBJECT_HANDLE lift = 0;
    int answerLead = 3; ///< seconds before the end of the hero's "lift" at which the ride ends
    int answerTimer = -1;
};
