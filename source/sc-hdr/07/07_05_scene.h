// The script registered as "07_05_scene.sc": the game's last scene.  On 100
// from the game interface the four characters take their last places, the
// closing dialog plays, the loader fades, and the camera flies along while
// a lens flare follows the sun; the current location is reset and the game
// saved, the last caption comes 15 s after the fade, and the end of the
// flight is reported to the game interface.
#pragma once

#include "common/SceneScript.h"

class sc_07_05_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kDialog = 6061, ///< the closing dialog, and its end
    };

    explicit sc_07_05_scene(int mostDerived = 1);

    void ON_TIME(int id) override;

    void start1();
    void start2();
    void start3();
    void start4();
    void start5();
    /// Brightness of the three sun materials.
    void setAlpha(float a);
    /// The flare placed after the sun's place on the screen.
    void flareFrame();

    OBJECT_HANDLE sun = 0;
    float linseSize[4][2] = {}; ///< width and height of the four flare elements
    int dialogTimer = 0;
    int flareTimer = 0;
    int captionTimer = 0;
};
