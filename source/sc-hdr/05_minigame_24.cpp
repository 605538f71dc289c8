/*
 * Runs a three-wheel combination lock. Its saved array holds the code in state[0..2], the wheels'
 * digits in state[3..5], and a solved flag. Code 1 opens the view, loads and checks the save and
 * starts a frame timer; codes 30000 to 30002 turn one wheel a digit and save at once. Each tick
 * rolls the moving wheels by scrolling their textures; when all of them stand still on the code,
 * it saves solved, sends 555 to the door zone and stops the timer. Code 2 hides the view and stops
 * the timer.
 */
#include "05_minigame_24.h"

#include "Log.h"
#include "common/MiniGame.h"
#include "ScriptObject.h"
#include "SfxCore.h"
#include "Trace.h"
#include "common/Easing.h"

namespace
{
const char* const kGame = "05_minigame_24";
const char* const kZone = "05_01_az_shkaf_door08";
const char* const kWheel = "05_01_game_number_";
const int kLocation = 5;
const int kNumber = 24;
const int kCount = 6;
const int kHint = 16024;
const int kCode[3] = {1, 2, 8};
} // namespace

void sc_05_minigame_24::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    sound = CSfxCore::loadSound("24_snd_00", 1);
    // A fresh lock is written only while the game is not marked as ended; otherwise init reads the
    // saved one.
    if (!isGameEndSet(kLocation, kNumber))
        genData();
    setVisibleByName(MiniGame::sceneGroup(kGame), false);
    setParentByName("Camera", MiniGame::sceneGroup(kGame));
}

void sc_05_minigame_24::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    CSfxCore::freeSound(sound);
    sound = -1;
}

void sc_05_minigame_24::ON_NOTIFY(int param, OBJECT_HANDLE src)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE src)");
    (void)src;
    if (param == 1)
        show();
    else if (param == 2)
        hide();
    else if (param == MiniGame::kHint)
        showHint();
    else if (param >= 30000 && param < 40000)
        click(param - 30000);
}

void sc_05_minigame_24::genData()
{
    TQ_TRACE(" genData()");
    for (int i = 0; i < 3; ++i)
    {
        state[i] = kCode[i];
        // The wheels start at 0 against the code 1, 2, 8.
        state[3 + i] = 0;
    }
    solved = 0;
    saveGame();
}

void sc_05_minigame_24::saveGame()
{
    TQ_TRACE(" saveGame()");
    saveGameArray(kCount, kLocation, kNumber, state, &solved);
}

void sc_05_minigame_24::show()
{
    TQ_TRACE(" show()");
    init();
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
    if (MiniGame::hintsInGames())
        showHint();
}

void sc_05_minigame_24::init()
{
    TQ_TRACE(" init()");
    setVisibleByName(MiniGame::sceneGroup(kGame), true);
    loadGameArray(kCount, kLocation, kNumber, state, &solved);
    // A digit outside the wheel would never come round to the code: such a
    // save gets a new lock.
    for (int value : state)
    {
        if (value < 0 || value > 9)
        {
            Log::print("\nWARNING: %s: damaged saved state, the lock starts anew", kGame);
            genData();
            break;
        }
    }
    for (int i = 0; i < 3; ++i)
    {
        Wheel& w = wheels[i];
        w.object = findObjectIndexed(kWheel, i);
        w.material = ScriptObject::indexedKey(kWheel, i);
        if (w.object)
            setMaterial(w.object, 0, w.material);
        w.digit = state[3 + i];
        w.moving = 0;
        w.progress = 0.0f;
        // All three values equal the digit's offset, so the wheel rests there until it is clicked.
        w.start = w.target = w.current = getNumber(w.digit);
    }
}

void sc_05_minigame_24::click(int i)
{
    TQ_TRACE(" click(int i)");
    if (i < 0 || i > 2)
        return;
    CSfxCore::playSound(sound, 1, 0, 0);
    Wheel& w = wheels[i];
    w.start = w.current;
    w.moving = 1;
    w.progress = 0.0f;
    w.digit += 1;
    if (w.digit >= 10)
    {
        // Past 9 the wheel goes on the same way over the texture's seam.
        w.digit = 0;
        // From 9 the wheel moves from -0.9 + 1 = 0.1 to 0, the same 0.1 downward step as going
        // from 3 to 4 (-0.3 to -0.4).
        w.start += 1.0f;
    }
    w.target = getNumber(w.digit);
    state[3 + i] = w.digit;
    // Every turn is saved, so a view that is closed and reopened shows the wheels where they were.
    saveGame();
}

void sc_05_minigame_24::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // inc is plain frame seconds, so one turn of a wheel lasts about a second.
    inc = ScriptObject::frameSeconds();
    buttonProcess();
}

void sc_05_minigame_24::buttonProcess()
{
    TQ_TRACE(" buttonProcess()");
    bool done = true;
    for (int i = 0; i < 3; ++i)
    {
        Wheel& w = wheels[i];
        // A wheel counts as done only when it is at rest on its code digit; this is checked before
        // the tick's move.
        if (w.moving || state[3 + i] != state[i])
            done = false;
        if (w.moving)
        {
            w.progress += inc;
            if (w.progress > 1.0f)
            {
                w.progress = 0.0f;
                w.moving = 0;
                w.start = w.current;
            }
            w.current = Easing::interp(w.start, w.target, cubeFun(w.progress));
        }
        materialSetTextureScroll(w.material, 0.0f, w.current);
    }
    if (done)
    {
        solved = 1;
        saveGame();
        sendNotifyByName(kZone, 555, getOwner());
        // The report goes once per opening: no tick, no second report.
        killMyTimer();
    }
}

void sc_05_minigame_24::hide()
{
    TQ_TRACE(" hide()");
    setVisibleByName(MiniGame::sceneGroup(kGame), false);
    killMyTimer();
}

void sc_05_minigame_24::killMyTimer()
{
    TQ_TRACE(" killMyTimer()");
    ScriptObject::stopFrameTimer(getOwner(), timer);
}

void sc_05_minigame_24::showHint()
{
    TQ_TRACE(" showHint()");
    MiniGame::sendHint(kHint);
}

float sc_05_minigame_24::getNumber(int d)
{
    TQ_TRACE(" getNumber(int d)");
    // Digit d sits at texture offset -0.1 d, so 8 is at -0.8.
    return static_cast<float>(d) * -0.1f;
}

float sc_05_minigame_24::cubeFun(float x)
{
    TQ_TRACE(" cubeFun(float x)");
    // The curve runs from 0 to about 1 over 0..1 with an overshoot: 0.5 gives about 1.10, and it
    // settles back to 1.00 near 0.98, so the wheel passes its digit and springs back.
    return 2.9444f * x * x * x - 6.8167f * x * x + 4.8722f * x;
}

