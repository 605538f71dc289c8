// The script registered as "05_minigame_25.sc": the lever run on the wagon.
// The camera rides on "05_03_Vagon01" through the tunnel while the player
// pulls the fifteen levers along the way (their hot zones report 40000 +
// lever); a two-digit counter shows how many are left.  The run is decided
// after 57 seconds: every lever pulled wins; otherwise the failure message
// is shown, the screen fades to black, levers and ride are reset and the
// run starts again, paused until the message has been dismissed.  The game
// runs in the mini-game frame; it answers the frame's echo of its win by
// quitting at once.
#pragma once

#include "common/GameFrame.h"
#include "Trace.h"

class sc_05_minigame_25 : public MiniGame::CGameFrame
{
public:
    static const int kLevers = 15;

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_05_minigame_25(int mostDerived = 1);

    /// The sounds, the fade and the counter; the run has no puzzle to draw.
    void ON_CREATE() override;
    /// The run's clock: it runs out even while the ride is paused.
    using MiniGame::CGameFrame::ON_TIME; // the other overload stays callable
    void ON_TIME(int id) override;
    /// The frame's codes, but its echo of the win closes the game and a
    /// pause also stops the wagon; the tips' answers pause and resume.
    void ON_NOTIFY(int param, OBJECT_HANDLE from) override;

    /// The ride set up and begun.
    void startGame(OBJECT_HANDLE from) override;
    /// Nothing to draw: every run starts with all levers up.
    void genData() override { TQ_TRACE(" genData()"); }
    /// Levers up, hot zones shown, counter full, the ride back at its start.
    void initGame() override;
    /// The ride begins and the 57 seconds with it.
    void start();
    void quitGame() override;
    /// The levers' clicks: 40000 + lever.
    void pieceCode(int code, OBJECT_HANDLE from) override;
    void release() override;
    void click(int i);
    int restCount() const;
    /// The 57 seconds are over: won, or the failure and its fade.
    void finish();
    void setPause(int i);

    void counterCreate();
    void counterDestroy();
    void counterInit();
    void counterHide();
    void counterSetCount(int c);

    void ztmInit();
    void ztmShow(int z);
    void ztmHide();
    void ztmProcess(float inc);
    /// Full black: the run is reset and starts again.
    void onZtmShow();
    void onZtmHide();

    int gameOver = 0;
    int messageAnswered = 0;
    OBJECT_HANDLE zones[kLevers] = {};
    OBJECT_HANDLE levers[kLevers] = {};
    int pulled[kLevers] = {};
    int won = 0;
    float elapsed = 0.0f; ///< seconds of the run
    int timer = 0;
    int running = 0;      ///< the 57 seconds are armed
    int savedValue = 0;   ///< the saved array's one element

    String fadeOverlay;
    String fadeContainer;
    String fadeMaterial;
    int fadeDirection = 0; ///< 1 towards black, 0 back
    float fadeAlpha = 0.0f;
};
