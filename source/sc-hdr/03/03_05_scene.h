// The script registered as "03_05_scene.sc": the butler lying on the floor
// of location 3 is tied up.  100 sets his story state to 3 (tied) and has
// "03_04_scene" put him into the room so; its echo 101 starts the lying
// loop and the camera animation 3/04, whose end answers the interface with
// 200.
#pragma once

#include "common/SceneScript.h"

class sc_03_05_scene : public CSceneScript
{
public:
    explicit sc_03_05_scene(int mostDerived = 1);

    void clear() override;
    using CodeScript::init; // the other overload stays callable
    void init();
    void start();
    void stop();
};
