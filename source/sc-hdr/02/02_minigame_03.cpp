/*
 * Plays the tube puzzle on the frame game, with state as its saved array. genData draws the steps,
 * and initGame loads them and sets each tube's angle. While the game is neither paused nor won,
 * ON_TIME reads the button and runs click and moveTubes each frame. The state array holds the
 * steps; the tubes' angles only follow it, and check looks at the steps only once a turn has
 * ended.
 */
#include "02_minigame_03.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_02_minigame_03
{
const MiniGame::Setup kSetup = {"02_minigame_03", 2, 3, 16003, {"01_snd_00", "03_snd_01"}};
const char* const kTubePrefix = "02_03_game_03_tube_";
// Twelve steps of 30 degrees make a full turn, so step 11 stands at 330 degrees.
const float kStepDeg = 30.0f;

enum Sound
{
    kWinSound,
    kTurnSound,
};
} // namespace local_02_minigame_03

sc_02_minigame_03::sc_02_minigame_03(int /*mostDerived*/) : CGameFrame(local_02_minigame_03::kSetup, state, kTubes, &won, &timer)
{
}

void sc_02_minigame_03::genData()
{
    TQ_TRACE(" genData()");
    for (int& s : state)
        s = ScriptObject::random(kSteps);
    // The last tube always starts straight.
    state[kTubes - 1] = 0;
    won = 0;
    saveGame();
}

void sc_02_minigame_03::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // t at 1 means no turn is running, so moveTubes leaves the tubes alone until a click.
    t = 1.0f;
    for (int i = 0; i < kTubes; ++i)
    {
        // A step outside the turn would never come round to 0 again.
        if (state[i] < 0 || state[i] >= kSteps)
        {
            Log::print("\nWARNING: %s: saved step %d of tube %d is out of 0..%d", local_02_minigame_03::kSetup.game, state[i], i, kSteps - 1);
            // Brings the step back into range, negatives included: -1 becomes 11 and 13 becomes 1.
            state[i] = ((state[i] % kSteps) + kSteps) % kSteps;
        }
        _TUBE& tube = tubes[i];
        tube.obj = findObjectIndexed(local_02_minigame_03::kTubePrefix, i);
        tube.position = getPosition(tube.obj);
        tube.from = tube.to = tube.current = state[i] * local_02_minigame_03::kStepDeg;
        setOrientationDeg(tube.obj, vec3(0.0f, 0.0f, tube.current));
    }
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_02_minigame_03::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    if (paused || won)
        return;
    mouse.read();
    if (mouse.pressed())
        click();
    moveTubes(ScriptObject::frameSeconds());
}

void sc_02_minigame_03::click()
{
    TQ_TRACE(" click()");
    if (focused == -1)
        return;
    sounds.play(local_02_minigame_03::kTurnSound);
    // A turn still running is finished at once.
    for (int i = 0; i < kTubes; ++i)
        tubes[i].from = tubes[i].to = tubes[i].current = state[i] * local_02_minigame_03::kStepDeg;
    // Only the focused tube now has from unlike to, so the shared t turns just this one.
    _TUBE& tube = tubes[focused];
    tube.from = tube.current;
    state[focused] += 1;
    tube.to = state[focused] * local_02_minigame_03::kStepDeg;
    // The turn from 330 goes on to 360 rather than back to 0.
    if (state[focused] == kSteps)
        state[focused] -= kSteps;
    t = 0.0f;
}

void sc_02_minigame_03::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    if (!knownPiece(i, kTubes, "focus", "tube"))
        return;
    focused = i;
}

void sc_02_minigame_03::moveTubes(float inc)
{
    TQ_TRACE(" moveTubes(float inc)");
    // t rises by 2 per second of frame time, so a turn lasts half a second.
    if (t >= 1.0f)
        return;
    // The ease only nears 1 at its end: a finished turn is set on its step.
    t = std::min(t + inc * 2.0f, 1.0f);
    const float f = t < 1.0f ? Easing::overshoot(t) : 1.0f;
    for (_TUBE& tube : tubes)
    {
        tube.current = Easing::interp(tube.from, tube.to, f);
        setOrientationDeg(tube.obj, vec3(0.0f, 0.0f, tube.current));
    }
    // The win is tested only when a turn has ended, never right after loading.
    if (t >= 1.0f)
        check();
}

void sc_02_minigame_03::check()
{
    TQ_TRACE(" check()");
    // A tube just wrapped counts as 0 here even while its angle still shows 360.
    const int straight = static_cast<int>(std::count(state, state + kTubes, 0));
    if (straight == kTubes)
        win();
}

void sc_02_minigame_03::win()
{
    TQ_TRACE(" win()");
    winGame(local_02_minigame_03::kWinSound);
}
