// The script registered as "04_02_scene.sc": the video telephone of
// location 4.  100 shows the girl on its screen through the render texture
// "girl_rtt" while she plays "drags"; when she is done everything goes back
// to the plain screen.  The option "show_girl_video" tells the room's
// sounds which of the two holds.  Nothing is answered: the interface does
// not wait for this scene.
#pragma once

#include "common/SceneScript.h"

class sc_04_02_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kDragged = 200, ///< the girl's drag is over
    };

    explicit sc_04_02_scene(int mostDerived = 1);

    void ON_CREATE() override;
    void ON_NOTIFY(int param, OBJECT_HANDLE sndr) override;

    void clear() override;
    void start();

    OBJECT_HANDLE screen = 0;
};
