// The script registered as "05_02_scene.sc": the worker woman of room 05_02
// idles at her place, in a loop of her standing animations, from the
// room's creation on and again whenever 100 comes (the rooms around send it
// when they put themselves back).  It answers nobody.
#pragma once

#include "common/SceneScript.h"

class sc_05_02_scene : public CSceneScript
{
public:
    explicit sc_05_02_scene(int mostDerived = 1);

    void ON_CREATE() override;

    /// The worker woman at her place, idling in a loop.
    void start1();

};
