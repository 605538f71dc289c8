// The script registered as "05_04_scene.sc": the worker man of room 05_04
// with his gadget at the thigh and his screwdriver in the hand, idling in a
// loop.  200 sends him away for good ("bob_hide"); a later visit or saved
// game keeps him and his tools hidden, though his way-points still run.
#pragma once

#include "common/SceneScript.h"

class sc_05_04_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kGone = 200, ///< the man and his tools go
    };

    explicit sc_05_04_scene(int mostDerived = 1);

    void ON_CREATE() override;

    /// The man at his place, idling in a loop.
    void start1();
    /// The man and his tools are gone.
    void start2();

    OBJECT_HANDLE worker_man = 0;
    OBJECT_HANDLE gadget = 0;
    OBJECT_HANDLE screwdriver = 0;
};
