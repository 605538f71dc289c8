// The script registered as "05_06_scene.sc": the worker stands worried by
// the wagons of room 05_03 while the two wagon side zones open.  101 starts
// the scene and 100 ends it, answering the interface with 101.
#pragma once

#include "common/SceneScript.h"

class sc_05_06_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kBegin = 101, ///< the worker stands worried, the side zones open
        kEnd = 100,   ///< the scene ends (answered with 101)
    };

    explicit sc_05_06_scene(int mostDerived = 1);

    void start1();
    void stop();

    OBJECT_HANDLE worker = 0;
};
