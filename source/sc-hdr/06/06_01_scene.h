// The script registered as "06_01_scene.sc": the armed men and the villain
// arrive in room 06_01.  On 100 the two men stand with their rifles in hand,
// the villain walks up and the camera flies; the flight's end starts dialog
// 6050, whose end completes the interface's task.  The clear code puts the
// actors away, cuts back to the room's view and restarts the professor's
// loop in room 06_02.
#pragma once

#include "common/SceneScript.h"

class sc_06_01_scene : public CSceneScript
{
public:
    explicit sc_06_01_scene(int mostDerived = 1);

    void start1();
    void clear() override;
    /// The rifles in the men's hands.
    void attachGuns();

    OBJECT_HANDLE gun1 = 0;
    OBJECT_HANDLE gun2 = 0;
};
