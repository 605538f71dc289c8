// The script registered as "06_05_scene.sc": the hero stands before the two
// seated men of room 06_05.  100 and 200 reach the scene by one of two
// camera flights; the end of either starts dialog 6056, whose end completes
// the interface's task.  The clear code puts the three away.
#pragma once

#include "common/SceneScript.h"

class sc_06_05_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kSecondFlight = 200, ///< the actors in place, the second flight
    };

    explicit sc_06_05_scene(int mostDerived = 1);

    /// The actors in place, the first flight.
    void start1_a();
    /// The actors in place, the second flight.
    void start1_b();
    using CodeScript::init; // the other overload stays callable
    void init();
    void clear() override;

};
