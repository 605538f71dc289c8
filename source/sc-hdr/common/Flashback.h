// A flashback of the last location: the parchment "07_papirus" frames it
// while the leader and his soldiers wait for the officer, who comes to them
// with his scroll and reports his arrival to the scene; the arrival starts
// the scene's dialog.  Once cleared for good the scene takes no code but a
// further clear.
#pragma once

#include "common/SceneScript.h"

class CFlashback : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kArrived = 101, ///< the walk is over: the dialog starts
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit CFlashback(int mostDerived = 1) : CSceneScript(mostDerived) {}

    /// The code goes through the scene's dialog steps and cues (see
    /// CSceneScript::take) until the scene is cleared; afterwards only the
    /// loader's answer clears it again.
    template <size_t N, class T, size_t M>
    void takeUntilCleared(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M], int code)
    {
        TQ_TRACE(" takeUntilCleared(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M], int code)");
        if (!cleared)
            take(steps, cues, code);
        else if (code == mLoaderAnswer)
            clear();
    }

    /// The parchment shows or goes.
    void showParchment(bool shown);
    /// The officer appears at from and goes on the way (his gait and the
    /// place by the others) with the scroll in his right hand; he reports
    /// kArrived to the scene when he is there.
    void officerComes(const CutScene::Placement& from, const CutScene::Walk& way, OBJECT_HANDLE scroll);

    OBJECT_HANDLE officer = 0;
    /// The leader and his soldier with the halberd.
    OBJECT_HANDLE marvek = 0;
    OBJECT_HANDLE conq = 0;
    OBJECT_HANDLE alebarda = 0;
    int cleared = 0;
};
