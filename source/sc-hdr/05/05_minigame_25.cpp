/*
 * Runs a timed ride on a wagon. The frame timer drives ON_TIME, which counts unpaused seconds and
 * at 57 calls finish to judge the run from the pulled levers. Lever clicks arrive through
 * pieceCode, mark the lever pulled, hide its zone and refresh a two-digit counter overlay. A lost
 * run shows the failure message and fades to black. At full black onZtmShow resets levers and ride
 * and restarts them, then the fade lifts. Pause codes and the tip window's answers go through
 * setPause, which also halts the wagon's animation.
 */
#include "05_minigame_25.h"
#include "00/00_interface_codes.h"
#include "common/ClickablePiece.h"
#include "05/05_04_scene.h"
#include "00/00_loader_codes.h"
#include "00/00_minigame_starter_codes.h"
#include "00/00_simple_animator_codes.h"

#include "common/MiniGame.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_05_minigame_25
{
// kHint is the setup's hint code and kFailure the message finish sends to the interface; ON_NOTIFY
// takes each both bare and with kTipGone added.
const int kHint = 16016;
const int kFailure = 16017;
// The tip window answers a tip with its code on the click that closes it and
// with the code + 10000 once it has faded out (also when it was closed
// without a click).
const int kTipGone = InterfaceCode::kTip;
// Counted in unpaused frame seconds only, since ON_TIME adds to elapsed only while the ride is not
// paused.
const float kRunSeconds = 57.0f;
// Wagon animation speed while riding; setPause swaps it for 0 to halt the wagon.
const int kWagonSpeed = 250;

const int kSndPull = 0;
const int kSndRide = 1;
const int kSndWin = 2;

const char* const kWagon = "05_03_Vagon01";
const char* const kDoor = "05_03_tonel_door_anim";
const char* const kCounter = "Minigame31";
const char* const kDigits = "Minigame31FX";
const char* const kEnding = "minigame_ending";

/// The ride is in its room; the tip window answers the hint, which pauses
/// the ride.
const MiniGame::Setup kSetup = {"05_minigame_25", 5, 25, kHint,
                                  {"25_snd_00", "25_snd_01", "01_snd_00"},
                                  MiniGame::kHintAnswered | MiniGame::kBoardInRoom};
} // namespace local_05_minigame_25

// One saved int, with gameOver as the saved end value and timer as the tick.
sc_05_minigame_25::sc_05_minigame_25(int /*mostDerived*/) : CGameFrame(local_05_minigame_25::kSetup, &savedValue, 1, &gameOver, &timer)
{
}

void sc_05_minigame_25::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    sounds.load(local_05_minigame_25::kSetup.sounds);
    ztmInit();
    counterCreate();
}

void sc_05_minigame_25::release()
{
    TQ_TRACE(" release()");
    counterDestroy();
}

void sc_05_minigame_25::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    const float inc = ScriptObject::frameSeconds();
    if (!paused)
        elapsed += inc;
    // Clearing running after finish makes this fire once per run; a lost run would otherwise call
    // finish on every tick until start arms running again.
    if (running && elapsed >= local_05_minigame_25::kRunSeconds)
    {
        finish();
        running = 0;
    }
    // The fade runs on the same unpaused time, so pausing the ride also holds the fade where it
    // is.
    if (!paused)
        ztmProcess(inc);
}

void sc_05_minigame_25::ON_NOTIFY(int param, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE from)");
    switch (param)
    {
    // The frame's echo of the shown result: the starter is told to close and the ride is torn
    // down.
    case MiniGame::kResultShown:
        sendNotifyByName("00_minigame_starter", StarterCode::kClose, getOwner());
        quitGame();
        return;
    case local_05_minigame_25::kHint:
        setPause(1);
        return;
    // A click on the failure message resumes a restarted ride. messageAnswered then keeps
    // onZtmShow from pausing it and the kTipGone answer from resuming twice.
    case local_05_minigame_25::kFailure:
        setPause(0);
        messageAnswered = 1;
        return;
    case local_05_minigame_25::kHint + local_05_minigame_25::kTipGone:
        // The hint that paused the ride on its click is gone: ride on.
        setPause(0);
        return;
    case local_05_minigame_25::kFailure + local_05_minigame_25::kTipGone:
        // The failure message closed without a click (the in-game menu, or
        // 5000): the ride must not wait for a click that cannot come.
        if (!messageAnswered)
        {
            setPause(0);
            messageAnswered = 1;
        }
        return;
    case MiniGame::kPause:
        setPause(1);
        return;
    case MiniGame::kResume:
        setPause(0);
        return;
    default:
        CGameFrame::ON_NOTIFY(param, from);
    }
}

void sc_05_minigame_25::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (PieceCode::numberOf(code, PieceCode::kRelease) >= 0)
        click(code - PieceCode::kRelease);
}

// initGame must come before start: it sends wagon and door back, and start then sends them on.
void sc_05_minigame_25::startGame(OBJECT_HANDLE from)
{
    TQ_TRACE(" startGame(OBJECT_HANDLE from)");
    ScriptObject::restartFrameTimer(getOwner(), timer);
    sounds.loop(local_05_minigame_25::kSndRide);
    starter = from;
    setParentByName("Camera", "05_minigame_10.scene");
    cameraAttachToBone(CVirtualScript::findObjectHandle(local_05_minigame_25::kWagon), "05_03_Vagon01_bone02");
    if (MiniGame::hintsInGames())
        showHint();
    initGame();
    start();
}

// Runs at each start and again at full black after a loss, so every lever is rebuilt up rather
// than read from the save.
void sc_05_minigame_25::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    sendNotifyByName(local_05_minigame_25::kWagon, PropCode::Ride::kBack, 0);
    sendNotifyByName(local_05_minigame_25::kDoor, PropCode::Ride::kBack, 0);
    for (int i = 0; i < kLevers; ++i)
    {
        // Scene names count from 1, so index i looks up number i + 1.
        zones[i] = findObjectIndexed("05_04_az_Rubilnik_", i + 1);
        levers[i] = findObjectIndexed("05_04_Rubilnik_", i + 1);
        pulled[i] = 0;
        setVisible(zones[i], true);
        // A lever model that is not found is skipped, but its hot zone is still shown.
        if (levers[i])
            setMaterial(levers[i], 1, "05_Rubilnik/05_Rubilnik2");
    }
    counterInit();
    // All levers were just reset, so this shows 15.
    counterSetCount(restCount());
    elapsed = 0.0f;
}

void sc_05_minigame_25::start()
{
    TQ_TRACE(" start()");
    sendNotifyByName(local_05_minigame_25::kWagon, PropCode::kOpen, getOwner());
    sendNotifyByName(local_05_minigame_25::kDoor, PropCode::kOpen, 0);
    running = 1;
    elapsed = 0.0f;
}

// Undoes startGame. The sound stops, wagon and door go back and the camera returns to the room's
// bone. gameOver is saved as 1 before the tick stops.
void sc_05_minigame_25::quitGame()
{
    TQ_TRACE(" quitGame()");
    sounds.stop(local_05_minigame_25::kSndRide);
    sendNotifyByName(local_05_minigame_25::kWagon, PropCode::Ride::kBack, 0);
    sendNotifyByName(local_05_minigame_25::kDoor, PropCode::Ride::kBack, 0);
    cameraAttachToBone(CVirtualScript::findObjectHandle("01_cam_move"), "00_anim_cam_bone");
    gameOver = 1;
    saveGame();
    ScriptObject::stopFrameTimer(getOwner(), timer);
    running = 0;
    counterHide();
    onZtmHide();
    // Closed during the failure's fade, the reset at full black never
    // comes: the ending flag must not outlive the game.
    if (getConfigI(local_05_minigame_25::kEnding))
        setConfigI(local_05_minigame_25::kEnding, 0);
    sendNotifyByName("05_04_scene", sc_05_04_scene::kGone, 0);
    setVisible(CVirtualScript::findObjectHandle("01_hero_worker"), false);
}

void sc_05_minigame_25::click(int i)
{
    TQ_TRACE(" click(int i)");
    // An index that knownPiece rejects does nothing, not even the sound.
    if (!knownPiece(i, kLevers, "pull", "lever"))
        return;
    sounds.play(local_05_minigame_25::kSndPull);
    setVisible(zones[i], false);
    pulled[i] = 1;
    if (levers[i])
        setMaterial(levers[i], 1, "05_Rubilnik/05_Rubilnik3");
    // restCount recounts from pulled, so a second click on a pulled lever leaves the counter
    // unchanged.
    counterSetCount(restCount());
}

// Counts levers still up; with only pulled[3] and pulled[7] set it returns 13.
int sc_05_minigame_25::restCount() const
{
    TQ_TRACE(" restCount()");
    int rest = 0;
    for (int p : pulled)
        rest += p == 0;
    return rest;
}

void sc_05_minigame_25::finish()
{
    TQ_TRACE(" finish()");
    // won stays set so that onZtmShow does not reset a won run.
    won = restCount() == 0;
    if (won)
    {
        winGame(local_05_minigame_25::kSndWin);
        sendNotifyByName("00_loader", LoaderCode::kMiniGameBlack, getOwner());
    }
    else
    {
        sendNotifyByName("interface", local_05_minigame_25::kFailure, getOwner());
        // Cleared so that onZtmShow pauses the restarted run until the message is answered.
        messageAnswered = 0;
        ztmShow(90);
        // The ending flag lasts until full black, where onZtmShow clears it, or until quitGame
        // clears it.
        setConfigI(local_05_minigame_25::kEnding, 1);
    }
}

void sc_05_minigame_25::setPause(int i)
{
    TQ_TRACE(" setPause(int i)");
    paused = i;
    setObjAnimSpeed(CVirtualScript::findObjectHandle(local_05_minigame_25::kWagon), i == 0 ? local_05_minigame_25::kWagonSpeed : 0);
}

// ---------------------------------------------------------------------------
// The counter of levers left

void sc_05_minigame_25::counterCreate()
{
    TQ_TRACE(" counterCreate()");
    struct Panel
    {
        const char* overlay;
        const char* element;
        const char* material;
        int z;
        Ogre::Vector2 position;
        Ogre::Vector2 size;
    };
    // The border fills the right quarter of the top. The digits lie over it at z 110; the second
    // starts at 0.9208984 + 0.03125 = 0.9521484, right after the first.
    const Panel panels[] = {
        {local_05_minigame_25::kCounter, "Border", "03_03_game_counter_border", 100, {0.75f, 0.0f}, {0.25f, 0.1666667f}},
        {local_05_minigame_25::kDigits, "NUM1", "03_03_game_counter_num1", 110, {0.9208984f, 0.03125f}, {0.03125f, 0.0416667f}},
        {local_05_minigame_25::kDigits, "NUM2", "03_03_game_counter_num2", 110, {0.9521484f, 0.03125f}, {0.03125f, 0.0416667f}},
    };
    for (const Panel& p : panels)
        overlayCreatePanel(p.overlay, p.element, nullptr, p.material, &p.position, &p.size, p.z);
}

void sc_05_minigame_25::counterDestroy()
{
    TQ_TRACE(" counterDestroy()");
    overlayDestroy(local_05_minigame_25::kCounter, nullptr, nullptr);
    overlayDestroy(local_05_minigame_25::kDigits, nullptr, nullptr);
}

void sc_05_minigame_25::counterInit()
{
    TQ_TRACE(" counterInit()");
    overlaySetVisible(local_05_minigame_25::kCounter, nullptr, nullptr, true);
    overlaySetVisible(local_05_minigame_25::kDigits, nullptr, nullptr, true);
}

void sc_05_minigame_25::counterHide()
{
    TQ_TRACE(" counterHide()");
    overlaySetVisible(local_05_minigame_25::kCounter, nullptr, nullptr, false);
    overlaySetVisible(local_05_minigame_25::kDigits, nullptr, nullptr, false);
}

// c is split into tens and units: for c = 7 the first digit is keyed 0 and the second 7.
void sc_05_minigame_25::counterSetCount(int c)
{
    TQ_TRACE(" counterSetCount(int c)");
    materialSetTexturePassUnit("03_03_game_counter_num1", 0, 0,
                               ScriptObject::indexedKey("05_02_score_", c / 10, ".tga"));
    materialSetTexturePassUnit("03_03_game_counter_num2", 0, 0,
                               ScriptObject::indexedKey("05_02_score_", c % 10, ".tga"));
}

// ---------------------------------------------------------------------------
// The fade to black and back

void sc_05_minigame_25::ztmInit()
{
    TQ_TRACE(" ztmInit()");
    fadeOverlay = "LoaderOverlay2";
    fadeContainer = "LoaderContainer2";
    fadeMaterial = "interf/00_black2";
    fadeDirection = 0;
    fadeAlpha = 0.0f;
}

// Only turns the fade towards black; ztmProcess raises the alpha on later ticks.
void sc_05_minigame_25::ztmShow(int z)
{
    TQ_TRACE(" ztmShow(int z)");
    overlaySetVisible(fadeOverlay.c_str(), nullptr, nullptr, true);
    overlaySetZOrder(fadeOverlay.c_str(), z);
    fadeDirection = 1;
}

void sc_05_minigame_25::ztmHide()
{
    TQ_TRACE(" ztmHide()");
    fadeDirection = 0;
}

void sc_05_minigame_25::ztmProcess(float inc)
{
    TQ_TRACE(" ztmProcess(float inc)");
    if (fadeDirection == 1)
    {
        if (fadeAlpha < 1.0f)
        {
            // A third of the frame time per tick: 60 ticks of 0.05 s raise alpha by 1.0, so black
            // takes about three seconds.
            fadeAlpha += inc / 3.0f;
            if (fadeAlpha >= 1.0f)
            {
                fadeAlpha = 1.0f;
                // Reached once per fade, since alpha is then held at 1 and no longer below it.
                onZtmShow();
            }
        }
    }
    else if (fadeAlpha > 0.0f)
    {
        // Back out at full rate, about one second from black.
        fadeAlpha -= inc;
        if (fadeAlpha <= 0.0f)
            onZtmHide();
    }
    materialSetAlpha(fadeMaterial, fadeAlpha);
}

// Under full black a lost run is rebuilt and restarted and the fade turns back. If the failure
// message is still unanswered, the ride pauses itself through its own kPause.
void sc_05_minigame_25::onZtmShow()
{
    TQ_TRACE(" onZtmShow()");
    if (won)
        return;
    setConfigI(local_05_minigame_25::kEnding, 0);
    initGame();
    ztmHide();
    start();
    if (!messageAnswered)
        sendNotify(getOwner(), 0, MiniGame::kPause);
}

// Alpha back at 0, so the next ztmShow fades from transparent.
void sc_05_minigame_25::onZtmHide()
{
    TQ_TRACE(" onZtmHide()");
    overlaySetVisible(fadeOverlay.c_str(), nullptr, nullptr, false);
    fadeAlpha = 0.0f;
}
