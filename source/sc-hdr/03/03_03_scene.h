// The script registered as "03_03_scene.sc": the lord and the villain in
// room 03_03.  100 wakes the dragon panel, opens the picture zone and flies
// the camera (animation 3/02); when the flight ends the two are placed and
// dialog 3062 plays, whose end answers the interface.
#pragma once

#include "common/SceneScript.h"

class sc_03_03_scene : public CSceneScript
{
public:
    explicit sc_03_03_scene(int mostDerived = 1);

    void clear() override;
    void start1();
    void start2();
};
