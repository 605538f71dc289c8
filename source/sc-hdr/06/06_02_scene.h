// The script registered as "06_02_scene.sc": the professor of room 06_02
// idles in a loop from the room's creation on, and again on 100 (the rooms
// around send it when they put themselves back).  Three dialogs, each
// started by its own code from the interface's tasks and answered with that
// code, in any order and as often as asked.
#pragma once

#include "common/SceneScript.h"

class sc_06_02_scene : public CSceneScript
{
public:
    /// The professor's three talks, each answered with its code.
    enum Code : int
    {
        kFirstTalk = 200,
        kSecondTalk = 201,
        kThirdTalk = 202,
    };

    explicit sc_06_02_scene(int mostDerived = 1);

    void ON_CREATE() override;

    /// The professor at his place, idling in a loop.
    void start();
    void clear() override;
};
