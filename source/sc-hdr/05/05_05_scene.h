// The script registered as "05_05_scene.sc": four dialogs of room 05_05,
// each started by its own code from the interface's tasks and answered with
// that code when it has been played.  The clear code sends the worker man
// back to his place in room 05_04, cuts back to the room's view and puts
// the worker away.
#pragma once

#include "common/SceneScript.h"

class sc_05_05_scene : public CSceneScript
{
public:
    /// The dialogs the interface's tasks start, each answered with its code.
    enum Code : int
    {
        kFirstTalk = SceneCode::kStart, ///< the worker met at the aquarium
        kInstrumentsGiven = 101,        ///< the five instruments handed over
        kConsoleSeen = 102,             ///< back from the console
        kAnyTalk = 103,                 ///< the worker whenever spoken to later
    };

    explicit sc_05_05_scene(int mostDerived = 1);

    void clear() override;

    OBJECT_HANDLE worker_man = 0;
    OBJECT_HANDLE worker = 0;
};
