// The script registered as "05_08_scene.sc": the armed villain arrives in
// room 05_08.  On 100 the camera flies; 600 ms later the lord, the villain
// with his pistol and the two men with their rifles walk up to the hero.
// The flight's end starts dialog 5058, whose end completes the interface's
// task.  Nothing puts the room back: the actors stay where they stopped.
#pragma once

#include "common/SceneScript.h"

class sc_05_08_scene : public CSceneScript
{
public:
    explicit sc_05_08_scene(int mostDerived = 1);

    void ON_TIME(int id) override;

    /// The camera flight, the voice and the room sound; the actors follow
    /// on the start timer.
    void start1();
    /// The actors appear, armed, and walk up to the hero.
    void start2();

    OBJECT_HANDLE rifle1 = 0;
    OBJECT_HANDLE rifle2 = 0;
    OBJECT_HANDLE pistol = 0;
    int start_timer = 0; ///< 0: none
};
