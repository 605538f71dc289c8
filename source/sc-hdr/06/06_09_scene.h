// The script registered as "06_09_scene.sc": three short cut scenes around
// the casket of location 6, each started by the game interface and
// reported back to it: 100 the casket swings on its crane (done after
// 5.4 s), 200 the hatch opens (done when the hatch's side zone says so),
// 400 the casket moves on while the lava flares up and stones fall (done at
// the end of the second camera flight).  1100 puts the camera back.
#pragma once

#include "common/SceneScript.h"

class sc_06_09_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kHatch = 200,  ///< the hatch opens
        kMoveOn = 400, ///< the casket moves on: lava and stones
    };

    using CSceneScript::CSceneScript;

    void ON_TIME(int id) override;
    void ON_NOTIFY(int code, OBJECT_HANDLE sender) override;

    void start1();
    void start2();
    void start3_1();
    void start3_2();
    void clear() override;

    int stage = 0;      ///< 1 swing, 2 hatch, 3 lava
    int swingTimer = 0; ///< 5.4 s of swinging
    int lavaTimer = 0;  ///< 7.2 s of flaring lava
};
