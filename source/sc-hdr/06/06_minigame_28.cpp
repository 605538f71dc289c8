/*
 * Runs a ten-knob turning puzzle by overriding CRoomGame's genData, initGame, startGame, pieceCode
 * and tick, with positions handed to the frame as the saved block. A click steps one knob's
 * position and starts its turn, and each tick advances every knob, applies its angle and tests
 * isOk for each saved position. A win needs started, which only startGame sets and win clears, so
 * a board that loads solved reports nothing until the game starts.
 */
#include "06_minigame_28.h"
#include "common/ClickablePiece.h"

#include "common/MiniGame.h"
#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_06_minigame_28
{
const MiniGame::Setup kSetup = {"06_minigame_28", 6, 28, 16028, {"01_snd_00", "28_snd_00"}};
// Three positions of 120 degrees fill the circle, so a saved position of 2 rests the knob at 240
// degrees.
const float kStep = 120.0f;

const int kSndWin = 0;
const int kSndTurn = 1;
} // namespace local_06_minigame_28

sc_06_minigame_28::sc_06_minigame_28(int /*mostDerived*/)
    : CRoomGame(local_06_minigame_28::kSetup, positions, kKnobs, &gameOver, &timer,
                {MiniGame::kResultShown, MiniGame::kStart, MiniGame::kSave, MiniGame::kHint})
{
}

void sc_06_minigame_28::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    vertProcess(dt);
}

void sc_06_minigame_28::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (PieceCode::numberOf(code, PieceCode::kRelease) >= 0)
        click(code - PieceCode::kRelease);
    else if (code == MiniGame::kLeave)
        win2();
}

void sc_06_minigame_28::startGame(OBJECT_HANDLE from)
{
    TQ_TRACE(" startGame(OBJECT_HANDLE from)");
    CRoomGame::startGame(from);
    started = 1;
}

void sc_06_minigame_28::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int& p : positions)
        p = ScriptObject::random(3);
    saveGame();
}

void sc_06_minigame_28::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int k = 0; k < kKnobs; ++k)
    {
        // Checks record k against the bounds 0 and 2 (default 0) before it becomes an angle and an
        // isOk input.
        MiniGame::repair(local_06_minigame_28::kSetup.location, local_06_minigame_28::kSetup.number, positions, k, 0, 2, 0);
        Knob& n = knobs[k];
        n.handle = findObjectIndexed("06_02_vertelka_", k + 1);
        n.rest(positions[k] * local_06_minigame_28::kStep);
    }
    if (!gameOver)
        timer = ScriptObject::startFrameTimer(getOwner());
    // A zero step applies the resting angles at once; started is still 0 here, so loading cannot
    // fire the win.
    vertProcess(0.0f);
}

void sc_06_minigame_28::click(int i)
{
    TQ_TRACE(" click(int i)");
    // Without the tick (the game is won) a turn would never be shown: the
    // knobs stay as they stand.
    if (i < 0 || i >= kKnobs || !timer)
        return;
    // stepOn gets the position record itself with the top position 2, so the saved value and the
    // shown turn change together.
    knobs[i].stepOn(positions[i], 2, local_06_minigame_28::kStep);
    moved(local_06_minigame_28::kSndTurn);
}

bool sc_06_minigame_28::isOk(int k, int pos)
{
    TQ_TRACE(" isOk(int k, int pos)");
    // Position 0 is right for every knob, and knobs 5 and 6 also accept 2: k 5 at 2 passes, k 4 at
    // 2 fails.
    return pos == 0 || ((k == 5 || k == 6) && pos == 2);
}

void sc_06_minigame_28::vertProcess(float inc)
{
    TQ_TRACE(" vertProcess(float inc)");
    bool won = true;
    for (int k = 0; k < kKnobs; ++k)
    {
        Knob& n = knobs[k];
        n.advance(inc);
        setOrientationDeg(n.handle, vec3(0.0f, 0.0f, n.current));
        // Positions count, not the turns still under way.
        if (!isOk(k, positions[k]))
            won = false;
    }
    // Once win clears started, the same solved board cannot report again.
    if (won && started)
        win();
}

void sc_06_minigame_28::win()
{
    TQ_TRACE(" win()");
    ScriptObject::stopFrameTimer(getOwner(), timer);
    gameOver = 1;
    saveGame();
    winGame(local_06_minigame_28::kSndWin);
    started = 0;
}

void sc_06_minigame_28::win2()
{
    TQ_TRACE(" win2()");
    for (int k = 0; k < kKnobs; ++k)
    {
        Knob& n = knobs[k];
        // The saved positions go home at once; each knob turns from its drawn angle to 0, and a
        // later tick with started set finds every knob right and calls win.
        positions[k] = 0;
        n.progress = 0.0f;
        n.target = 0.0f;
        n.start = n.current;
        n.moving = 1;
    }
    saveGame();
}
