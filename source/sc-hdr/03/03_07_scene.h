// The script registered as "03_07_scene.sc": the tied butler is shut into
// the turning cabinet of location 3.  100 plays it: the butler turns with
// the cabinet, gagged, the hero closes it, the cabinet's doors swing to.
// The scene answers the interface 1.5 s before the hero's animation ends
// and then sets the butler's story state to 4 (gone), which "03_04_scene"
// applies.  Clearing puts the room's own cabinet doors back and locks the
// cabinet's zone.
#pragma once

#include "common/SceneScript.h"

class sc_03_07_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kShut = 300, ///< the cabinet is shut
    };

    explicit sc_03_07_scene(int mostDerived = 1);

    void ON_TIME(int param) override;

    void clear() override;
    void start1();
    void stop();

    OBJECT_HANDLE door1 = 0; ///< the cabinet doors that the cut-scene animates
    OBJECT_HANDLE door2 = 0;
    OBJECT_HANDLE flap = 0;  ///< the gag on the butler's head
    float answerLead = 1.5f; ///< seconds before the end of "close_shkaf" at which the scene answers
    int answerTimer = 0;
    OBJECT_HANDLE rope1 = 0;
    OBJECT_HANDLE rope2 = 0;
};
