#include "05_minigame_24.h"
#include "common/ClickablePiece.h"
#include "00/00_near_plane_zone_codes.h"

#include "common/MiniGame.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"
#include "common/OwnMaterial.h"

namespace local_05_minigame_24
{
const char* const kZone = "05_01_az_shkaf_door08";
const char* const kWheel = "05_01_game_number_";
/// The panel is opened by its zone, not by the starter: it stays in place.
const MiniGame::Setup kSetup = {"05_minigame_24", 5, 24, 16024, {"24_snd_00"}, MiniGame::kBoardInRoom};
const int kCount = 6;
const int kCode[3] = {1, 2, 8};
const int kSndTurn = 0;
} // namespace local_05_minigame_24

sc_05_minigame_24::sc_05_minigame_24(int /*mostDerived*/) : CGameFrame(local_05_minigame_24::kSetup, state, local_05_minigame_24::kCount, &solved, &timer)
{
}

void sc_05_minigame_24::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CGameFrame::ON_CREATE();
    setParentByName("Camera", MiniGame::sceneGroup(local_05_minigame_24::kSetup.game));
}

void sc_05_minigame_24::ON_NOTIFY(int param, OBJECT_HANDLE src)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE src)");
    if (param == MiniGame::kZoneOpen)
        show();
    else if (param == MiniGame::kZoneClose)
        hide();
    else if (param == MiniGame::kHint)
        showHint();
    else if (PieceCode::numberOf(param, PieceCode::kPress) >= 0)
        click(param - PieceCode::kPress);
    (void)src;
}

void sc_05_minigame_24::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int i = 0; i < 3; ++i)
        state[i] = local_05_minigame_24::kCode[i];
    saveGame();
}

bool sc_05_minigame_24::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // A digit outside the wheel would never come round to the code.
    for (int value : state)
        if (value < 0 || value > 9)
            return false;
    return true;
}

void sc_05_minigame_24::show()
{
    TQ_TRACE(" show()");
    startGame(0);
}

void sc_05_minigame_24::initGame()
{
    TQ_TRACE(" initGame()");
    init();
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_05_minigame_24::init()
{
    TQ_TRACE(" init()");
    setVisibleByName(MiniGame::sceneGroup(local_05_minigame_24::kSetup.game), true);
    loadState("the lock starts anew");
    for (int i = 0; i < 3; ++i)
    {
        Wheel& w = wheels[i];
        w.object = MiniGame::findWithOwnMaterial(local_05_minigame_24::kWheel, i, w.material);
        w.digit = state[3 + i];
        w.moving = 0;
        w.progress = 0.0f;
        w.start = w.target = w.current = getNumber(w.digit);
    }
}

void sc_05_minigame_24::click(int i)
{
    TQ_TRACE(" click(int i)");
    if (i < 0 || i > 2)
        return;
    sounds.play(local_05_minigame_24::kSndTurn);
    Wheel& w = wheels[i];
    w.start = w.current;
    w.moving = 1;
    w.progress = 0.0f;
    w.digit += 1;
    if (w.digit >= 10)
    {
        // Past 9 the wheel goes on the same way over the texture's seam.
        w.digit = 0;
        w.start += 1.0f;
    }
    w.target = getNumber(w.digit);
    state[3 + i] = w.digit;
    saveGame();
}

void sc_05_minigame_24::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    inc = dt;
    buttonProcess();
}

void sc_05_minigame_24::buttonProcess()
{
    TQ_TRACE(" buttonProcess()");
    bool done = true;
    for (int i = 0; i < 3; ++i)
    {
        Wheel& w = wheels[i];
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
        report();
}

bool sc_05_minigame_24::codeSet() const
{
    TQ_TRACE(" codeSet()");
    for (int i = 0; i < 3; ++i)
        if (state[3 + i] != state[i])
            return false;
    return true;
}

void sc_05_minigame_24::report()
{
    TQ_TRACE(" report()");
    solved = 1;
    saveGame();
    sendNotifyByName(local_05_minigame_24::kZone, NearPlaneCode::kFlyIn, getOwner());
    // The report goes once per opening: no tick, no second report.
    killMyTimer();
}

void sc_05_minigame_24::hide()
{
    TQ_TRACE(" hide()");
    MiniGame::hideBoard(local_05_minigame_24::kSetup.game);
    // The player set the code and left before the last wheel came to rest
    // (or before it started to turn): the wheels stand at the code in the
    // save, and the lock is open all the same, without a second visit.
    // Closed while it is still ticking, it has not reported yet.
    const bool unreported = timer != 0 && solved == 0;
    killMyTimer();
    if (unreported && codeSet())
        report();
}

void sc_05_minigame_24::killMyTimer()
{
    TQ_TRACE(" killMyTimer()");
    ScriptObject::stopFrameTimer(getOwner(), timer);
}

float sc_05_minigame_24::getNumber(int d)
{
    TQ_TRACE(" getNumber(int d)");
    return static_cast<float>(d) * -0.1f;
}

float sc_05_minigame_24::cubeFun(float x)
{
    TQ_TRACE(" cubeFun(float x)");
    return Easing::overshoot(x);
}

