/*
 * Runs a pillar-and-beam puzzle. The first kPillars entries of the saved state are pillar
 * positions at 90 degrees each, and the next kPillars entries are used flags. Clicks turn a pillar
 * and codes from 60000 set its used flag, each saving at once. Every frame tick vertProcess eases
 * the pillars, fades each pillar's material toward its lit flag, shortens or restores its beam,
 * and wins when every pillar glows fully and stands unmoving at 0. The lit flags are recomputed
 * after that pass, so a change shows only on the next tick.
 */
#include "06_minigame_29.h"

#include "Puzzle.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <string>

namespace
{
const int kLocation = 6;
const int kNumber = 29;
const int kCount = 8;
const float kStep = 90.0f;
const float kShortLengths[] = {0.19f, 0.26f, 0.185f, 0.71f};
const int kSndTurn = 0;
} // namespace

void sc_06_minigame_29::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    sounds.load({"29_snd_00"});
    if (!isGameEndSet(kLocation, kNumber))
        genData();
    initGame();
}

void sc_06_minigame_29::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    sounds.unload();
}

void sc_06_minigame_29::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    vertProcess(ScriptObject::frameSeconds());
}

void sc_06_minigame_29::ON_NOTIFY(int param, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE from)");
    (void)from;
    if (param >= 40000 && param < 50000)
        click(param - 40000);
    else if (param >= 60000 && param < 70000)
        used(param - 60000);
}

void sc_06_minigame_29::genData()
{
    TQ_TRACE(" genData()");
    gameOver = 0;
    for (int k = 0; k < kPillars; ++k)
    {
        // The + 1 keeps each starting position off 0, the solved one. The used flags start at 0.
        state[k] = ScriptObject::random(3) + 1;
        state[kPillars + k] = 0;
    }
    saveGame();
}

void sc_06_minigame_29::initGame()
{
    TQ_TRACE(" initGame()");
    loadGameArray(kCount, kLocation, kNumber, state, &gameOver);
    for (int k = 0; k < kPillars; ++k)
    {
        Puzzle::repair(kLocation, kNumber, state, k, 0, 3, 0);
        Puzzle::repair(kLocation, kNumber, state, kPillars + k, 0, 1, 0);
        Stolb& s = pillars[k];
        s.pillar = findObjectIndexed("06_05_stolbik_", k + 1);
        // The last pillar's record drives the first beam.
        s.laser = findObjectIndexed("06_05_lazer_", k < 3 ? k + 2 : 1);
        // Position 3 rests the pillar at 270 degrees.
        s.rest(state[k] * kStep);
        s.lit = 0;
        s.glow = 0.0f;
        s.material = "06_lazer" + std::to_string(k + 1);
        s.length = 1.0f;
        // Each beam's scale moves between its own shortened length and 1.
        s.shortLength = kShortLengths[k];
    }
    // Stopping any earlier tick first keeps a repeated initGame from leaving two ticks running.
    ScriptObject::stopFrameTimer(getOwner(), timer);
    timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_06_minigame_29::saveGame()
{
    TQ_TRACE(" saveGame()");
    saveGameArray(kCount, kLocation, kNumber, state, &gameOver);
}

void sc_06_minigame_29::click(int i)
{
    TQ_TRACE(" click(int i)");
    // Without the tick (the game is won) a turn would never be shown: the
    // pillars stay as they stand.
    if (i < 0 || i >= kPillars || !timer)
        return;
    sounds.play(kSndTurn);
    pillars[i].stepOn(state[i], 3, kStep);
    saveGame();
}

void sc_06_minigame_29::used(int i)
{
    TQ_TRACE(" used(int i)");
    // Codes from 60000 carry the pillar index; indices outside the pillars are dropped.
    if (i < 0 || i >= kPillars)
        return;
    state[kPillars + i] = 1;
    saveGame();
}

void sc_06_minigame_29::vertProcess(float inc)
{
    TQ_TRACE(" vertProcess(float inc)");
    // Glow and beam length both change by 3 per second, so a full swing from 0 to 1 takes about a
    // third of a second.
    const float d = 3.0f * inc;
    bool won = true;
    for (int k = 0; k < kPillars; ++k)
    {
        Stolb& s = pillars[k];
        s.advance(inc);
        setOrientationDeg(s.pillar, vec3(0.0f, 0.0f, s.current));

        if (s.lit)
            s.glow = std::min(1.0f, s.glow + d);
        else
            s.glow = std::max(0.0f, s.glow - d);
        if (s.glow < 1.0f)
            won = false;
        materialSetColour(s.material, s.glow, s.glow, s.glow);

        bool cut;
        // Beam k shrinks when pillar k stands still at 0 and the next pillar is used. The last
        // record shrinks whenever the first pillar is used.
        if (k < kPillars - 1)
            cut = state[k] == 0 && !s.moving && state[kPillars + k + 1];
        else
            cut = state[kPillars] != 0;
        if (cut)
            s.length = std::max(s.shortLength, s.length - d);
        else
            s.length = std::min(1.0f, s.length + d);
        setScale(s.laser, vec3(s.length, 1.0f, 1.0f));

        if (state[k] != 0 || s.moving)
            won = false;
    }
    // The win needs full glow on every pillar. Glow grows only from lit flags set on earlier
    // ticks, so it lags a finished chain by about a third of a second.
    if (won)
        win();

    // Lighting forms a chain. The first pillar is lit when used, and each later pillar when it is
    // used and its predecessor is lit, at 0 and still. If pillar index 1 stands off 0, pillars 2
    // and up go dark even when used.
    pillars[0].lit = state[kPillars];
    for (int k = 1; k < kPillars; ++k)
        pillars[k].lit = state[kPillars + k] && pillars[k - 1].lit && state[k - 1] == 0 && !pillars[k - 1].moving;
}

void sc_06_minigame_29::win()
{
    TQ_TRACE(" win()");
    sendNotifyByName("00_game_interface", 111, getOwner());
    ScriptObject::stopFrameTimer(getOwner(), timer);
    gameOver = 1;
    saveGame();
}
