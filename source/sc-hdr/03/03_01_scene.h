// The script registered as "03_01_scene.sc": the hall of location 3, where
// the hero, dressed, meets the butler and then the lord.  The cut-scene is
// a counted chain: each accepted code (the task's 100, the echoes of the
// dialogs 3060 and 3061, the butler's and the lord's way-point 100, the
// loader's 101 at full black) takes the next step, whichever code it was.
// The chain plays once per load of the room; 6789 (the player skipped the
// cut-scene) freezes it, and 1100 clears the hall and has "03_04_scene"
// put the butler back as his story state says.
#pragma once

#include "common/SceneScript.h"

class sc_03_01_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kFirstDialog = 3060,  ///< the first dialog, and its end
        kSecondDialog = 3061, ///< the second dialog, and its end
    };

    explicit sc_03_01_scene(int mostDerived = 1);

    void ON_NOTIFY(int param, OBJECT_HANDLE sndr) override;

    void clear() override;
    void start1();
    void start2();
    void start3();
    void start4();
    void start5();

    int skipped = 0; ///< 1 once the player skipped the cut-scene
};
