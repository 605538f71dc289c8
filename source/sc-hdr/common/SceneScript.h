// The script of one cut scene: it plays the camera mover's flights and cuts
// and the dialog player's dialogs with itself as sender (so that their ends
// come back to it), and answers the in-game interface's task when it is
// over.  A scene keeps its own timeline, actors and codes; what it shares
// with every other scene is here, and its actors' handling in CutScene.
//
// A scene names its cast and the codes it steps on in its constructor (two
// tables); on creation the base then looks the cast and the players up and
// hides the actors that wait off stage, and every code goes through the
// tables.  A scene that does more on creation or on a code overrides the
// handler and calls the base's first.
#pragma once

#include "00/00_msg.h"
#include "Trace.h"
#include "common/CutScene.h"

#include <functional>

class CSceneScript : public virtual CodeScript, public virtual sc_00_msg
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit CSceneScript(int mostDerived = 1) : sc_00_msg(0)
    {
        (void)mostDerived;
    }

    /// Looks the cast up (hiding its hidden members) and the players.
    void ON_CREATE() override;
    /// The code goes through the scene's tables (see codes).
    void ON_NOTIFY(int code, OBJECT_HANDLE sender) override;

    /// Undoes what the scene showed; the loader's answer (the room is
    /// being left or loaded afresh) asks for it.
    virtual void clear() { TQ_TRACE(" clear()"); }

    /// The scene's actors and props: looked up on creation, the ones marked
    /// CutScene::kHidden hidden then.  The table outlives the scene.
    template <class T, size_t N>
    void cast(const CutScene::Partner<T> (&partners)[N])
    {
        TQ_TRACE(" cast(const CutScene::Partner<T> (&partners)[N])");
        mFindCast = [this, &partners] { CutScene::findAll(static_cast<T&>(*this), partners); };
        mHideCast = [this, &partners] {
            const T& scene = static_cast<const T&>(*this);
            for (const CutScene::Partner<T>& p : partners)
                if (p.hidden)
                    setVisible(scene.*p.handle, false);
        };
    }
    /// Hides the cast's members marked CutScene::kHidden again: the end of
    /// a scene that leaves nobody of its own on stage.
    void hideCast();
    /// The codes the scene steps on, taken as take() does; the tables
    /// outlive the scene.
    template <class T, size_t N>
    void codes(const CutScene::Cue<T> (&cues)[N])
    {
        TQ_TRACE(" codes(const CutScene::Cue<T> (&cues)[N])");
        mCodes = [this, &cues](int code) { take(cues, code); };
    }
    template <size_t N>
    void codes(const CutScene::DialogStep (&steps)[N])
    {
        TQ_TRACE(" codes(const CutScene::DialogStep (&steps)[N])");
        mCodes = [this, &steps](int code) { take(steps, code); };
    }
    template <size_t N, class T, size_t M>
    void codes(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M])
    {
        TQ_TRACE(" codes(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M])");
        mCodes = [this, &steps, &cues](int code) { take(steps, cues, code); };
    }

    /// What a scene does with a code: the dialog step it belongs to, else
    /// the steps of its cues; the loader's answer clears the scene.  True
    /// when a step or cue took the code.
    template <class T, size_t N>
    bool take(const CutScene::Cue<T> (&cues)[N], int code)
    {
        TQ_TRACE(" take(const CutScene::Cue<T> (&cues)[N], int code)");
        if (CutScene::cue(static_cast<T&>(*this), cues, code))
            return true;
        if (code == mLoaderAnswer)
            clear();
        return false;
    }
    template <size_t N>
    bool take(const CutScene::DialogStep (&steps)[N], int code)
    {
        TQ_TRACE(" take(const CutScene::DialogStep (&steps)[N], int code)");
        if (playDialogStep(steps, code))
            return true;
        if (code == mLoaderAnswer)
            clear();
        return false;
    }
    template <size_t N, class T, size_t M>
    bool take(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M], int code)
    {
        TQ_TRACE(" take(const CutScene::DialogStep (&steps)[N], const CutScene::Cue<T> (&cues)[M], int code)");
        return playDialogStep(steps, code) || take(cues, code);
    }

    /// Looks up the camera mover ("01_cam_move") and the dialog player
    /// ("02_dialogs").
    void findPlayers();
    /// A camera flight or cut that nobody waits for.
    void camera(int code);
    /// A camera flight whose end comes back to the scene as its code.
    void flight(int code);
    /// Keeps track of the flight and the dialog the scene waits for and of
    /// the clear code, which withdraws the dialog not yet answered; true
    /// when code is the end of the flight that was under way when the
    /// scene was cleared: a late end that starts nothing.  ON_NOTIFY asks
    /// it first; a scene that takes its codes itself does the same.
    bool lateFlight(int code);
    /// Asks the dialog player for a dialog whose end comes back as its id.
    void dialog(int id);
    /// The scene is over: 100 to the interface from the scene's object.
    void stop();
    /// code to the interface from the scene's object: the end of one of
    /// several steps that the interface's tasks wait for.
    void answer(int code);
    /// Plays the dialog step that code belongs to (see CutScene::DialogStep).
    template <size_t N>
    bool playDialogStep(const CutScene::DialogStep (&steps)[N], int code)
    {
        TQ_TRACE(" playDialogStep(const CutScene::DialogStep (&steps)[N], int code)");
        // A start code asks for its dialog as dialog() does, so that the
        // clearing knows what to withdraw; the rest as every scene does.
        for (const CutScene::DialogStep& step : steps)
            if (step.start == code)
            {
                dialog(step.dialog);
                return true;
            }
        return CutScene::playDialogStep(steps, code, dialogs, getOwner());
    }
    /// A one-shot timer of the scene's own object (see CutScene::startOnce).
    int once(int intervalMs);

    /// The next step of the scene's counted chain (see CutScene::chain):
    /// the n-th call takes step n-1; a call beyond the chain takes none.
    template <class T, size_t N>
    void nextStep(void (T::*const (&steps)[N])())
    {
        TQ_TRACE(" nextStep(void (T::*const (&steps)[N])())");
        CutScene::chain(static_cast<T&>(*this), steps, ++step);
    }
    /// How many steps of the counted chain have been taken.
    int step = 0;

    OBJECT_HANDLE camMove = 0;
    OBJECT_HANDLE dialogs = 0;

    /// The story's principal characters, for the scenes that cast them
    /// (each under the name of the costume it shows).
    OBJECT_HANDLE hero = 0;
    OBJECT_HANDLE professor = 0;
    OBJECT_HANDLE girl = 0;
    OBJECT_HANDLE villain = 0;
    OBJECT_HANDLE lord = 0;
    OBJECT_HANDLE butler = 0;
    /// The story's other recurring characters: the villain's two gunmen,
    /// the agents' boss, the priest and the worker woman.
    OBJECT_HANDLE bad_guy1 = 0;
    OBJECT_HANDLE bad_guy2 = 0;
    OBJECT_HANDLE boss = 0;
    OBJECT_HANDLE priest = 0;
    OBJECT_HANDLE worker_woman = 0;

private:
    /// The flight the scene waits for; the one that was under way when the
    /// scene was cleared, whose late end is dropped.
    int mFlightUnderWay = 0;
    int mFlightCleared = 0;
    /// The dialog asked for (dialog(), a dialog step) and not answered yet.
    int mDialogAsked = 0;
    std::function<void()> mFindCast;
    std::function<void()> mHideCast;
    std::function<void(int)> mCodes;
};
