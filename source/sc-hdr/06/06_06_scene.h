// The script registered as "06_06_scene.sc": the two men of room 06_06 jump
// up and run out through the great door, which gives off dust.  The camera
// flight's echo ends the scene with 100 to the interface; a short dialog
// plays on the way without an answer.  The clear code puts the men and the
// dust away and stops the timeline.
#pragma once

#include "common/SceneScript.h"

class sc_06_06_scene : public CSceneScript
{
public:
    explicit sc_06_06_scene(int mostDerived = 1);

    void ON_TIME(int id) override;

    void start1();
    /// The door's dust starts.
    void start2();
    /// The door's dust stops.
    void start3();
    void clear() override;

    int dialog_delay = 1150; ///< ms from the start to dialog 6057
    int dust_delay = 5000;   ///< ms from the start to the door's dust
    int dialog_timer = 0;    ///< 0: none
    int dust_on_timer = 0;   ///< 0: none
    int dust_off_timer = 0;  ///< 0: none
};
