// The script registered as "06_04_scene.sc": two cut scenes of room 06_04.
// 100 lets the hero fall while the camera flies; the scene ends two seconds
// before the fall animation does.  50 plays dialog 6055.  Each ends with
// 100 to the interface; the clear code puts the hero away.
#pragma once

#include "common/SceneScript.h"

class sc_06_04_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kDialogCue = 50, ///< the dialog starts
        kStop = 101,      ///< the fall is over
        kFall = 102,      ///< the hero starts falling
        kFallen = 200,    ///< the fall is played (nothing waits for it)
    };

    explicit sc_06_04_scene(int mostDerived = 1);

    void ON_TIME(int id) override;

    /// The fall: the hero placed, the camera flying, the fall timer set.
    void start1();
    /// The hero starts falling.
    void start2();
    void clear() override;

    int fall_lead = 2;  ///< seconds before the fall's end at which the scene ends
    int fall_timer = 0; ///< 0: none
};
