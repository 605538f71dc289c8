// The script registered as "05_03_scene.sc": three dialogs of room 05_03,
// each started by its own code from the interface's tasks and answered with
// that code when it has been played, as often as asked.  The clear code
// puts the hero and the worker away, cuts back to the room's view and lets
// the worker woman of room 05_02 take up her place again.
#pragma once

#include "common/SceneScript.h"

class sc_05_03_scene : public CSceneScript
{
public:
    /// The dialogs the interface's tasks start, each answered with its code.
    enum Code : int
    {
        kFirstTalk = 200,  ///< the administrator, once his desk has been used
        kSecondTalk = 102, ///< the administrator again, on the way to room 3
        kAnyTalk = 103,    ///< the administrator whenever spoken to later
    };

    explicit sc_05_03_scene(int mostDerived = 1);

    void clear() override;

    OBJECT_HANDLE worker = 0;
};
