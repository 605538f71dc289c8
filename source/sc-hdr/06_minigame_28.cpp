/*
 * Runs the ten-knob puzzle, whose saved block is positions plus gameOver. When the end flag is
 * unset, genData draws random positions and saves them; initGame then loads and repairs them,
 * rests each knob at position times 120 degrees and starts a frame tick unless the game is over.
 * Each tick calls vertProcess, which eases every knob, writes its angle and wins once every
 * position passes isOk, no knob turns and the start code has come. A click steps one knob on and
 * saves; the skip code sends every knob home so a later tick wins.
 */
#include "06_minigame_28.h"

#include "common/MiniGame.h"
#include "Puzzle.h"
#include "ScriptObject.h"
#include "Trace.h"

namespace
{
const int kLocation = 6;
const int kNumber = 28;
const int kHint = 16028;
const float kStep = 120.0f;

const int kSndWin = 0;
const int kSndTurn = 1;
} // namespace

void sc_06_minigame_28::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    sounds.load({"01_snd_00", "28_snd_00"});
    // Fresh positions are drawn and saved only when isGameEndSet reports false; initGame below
    // reads the block back either way.
    if (!isGameEndSet(kLocation, kNumber))
        genData();
    initGame();
    // A zero step puts every knob at its rest angle at once. No win can be reported yet because
    // started is still 0.
    vertProcess(0.0f);
}

void sc_06_minigame_28::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    sounds.unload();
}

void sc_06_minigame_28::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    vertProcess(ScriptObject::frameSeconds());
}

void sc_06_minigame_28::ON_NOTIFY(int param, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE from)");
    (void)from;
    // Codes 40000 to 49999 are knob clicks, so 40003 turns knob index 3. click drops indices of 10
    // and above.
    if (param >= 40000 && param < 50000)
        click(param - 40000);
    else if (param == MiniGame::kResultShown)
        sendNotifyByName("00_minigame_starter", MiniGame::kStart, getOwner());
    else if (param == MiniGame::kStart)
    {
        if (MiniGame::hintsInGames())
            showHint();
        // Only after this may vertProcess report a win, so a board already solved on load waits
        // for the start code.
        started = 1;
    }
    else if (param == MiniGame::kSave)
    {
        saveGame();
        sendNotifyByName("interface", 100, 0);
    }
    else if (param == MiniGame::kHint)
        showHint();
    else if (param == 2500)
        win2();
}

void sc_06_minigame_28::genData()
{
    TQ_TRACE(" genData()");
    gameOver = 0;
    for (int& p : positions)
        p = ScriptObject::random(3);
    saveGame();
}

void sc_06_minigame_28::initGame()
{
    TQ_TRACE(" initGame()");
    // Reads positions and gameOver back; on a fresh game genData wrote them just before.
    loadGameArray(kKnobs, kLocation, kNumber, positions, &gameOver);
    for (int k = 0; k < kKnobs; ++k)
    {
        Puzzle::repair(kLocation, kNumber, positions, k, 0, 2, 0);
        Knob& n = knobs[k];
        n.handle = findObjectIndexed("06_02_vertelka_", k + 1);
        // Position 2 rests at 240 degrees, position 1 at 120.
        n.rest(positions[k] * kStep);
    }
    // A won game gets no tick, which also makes click and win2 do nothing.
    if (!gameOver)
        timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_06_minigame_28::saveGame()
{
    TQ_TRACE(" saveGame()");
    saveGameArray(kKnobs, kLocation, kNumber, positions, &gameOver);
}

void sc_06_minigame_28::showHint()
{
    TQ_TRACE(" showHint()");
    MiniGame::sendHint(kHint);
}

void sc_06_minigame_28::click(int i)
{
    TQ_TRACE(" click(int i)");
    // Without the tick (the game is won) a turn would never be shown: the
    // knobs stay as they stand.
    if (i < 0 || i >= kKnobs || !timer)
        return;
    sounds.play(kSndTurn);
    knobs[i].stepOn(positions[i], 2, kStep);
    saveGame();
}

bool sc_06_minigame_28::isOk(int k, int pos)
{
    TQ_TRACE(" isOk(int k, int pos)");
    // Indices 5 and 6, the sixth and seventh knobs, accept 2 as well as 0. So isOk(5, 2) is true
    // while isOk(4, 2) is false.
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
        // The win stops the tick: a knob still turning would stop halfway.
        if (!isOk(k, positions[k]) || n.moving)
            won = false;
    }
    if (won && started)
        win();
}

void sc_06_minigame_28::win()
{
    TQ_TRACE(" win()");
    sounds.play(kSndWin);
    ScriptObject::stopFrameTimer(getOwner(), timer);
    gameOver = 1;
    saveGame();
    MiniGame::announceWin(getOwner());
    // Clearing started keeps any later vertProcess call from reporting a second win.
    started = 0;
}

void sc_06_minigame_28::win2()
{
    TQ_TRACE(" win2()");
    // Without a tick the knobs would never turn home, so the skip is ignored after a win.
    if (!timer)
        return;
    for (int k = 0; k < kKnobs; ++k)
    {
        Knob& n = knobs[k];
        positions[k] = 0;
        n.progress = 0.0f;
        n.target = 0.0f;
        // Each knob eases from its current angle to 0 over the next ticks. Once all stop,
        // vertProcess reports the win, provided started is set.
        n.start = n.current;
        n.moving = 1;
    }
    saveGame();
}
