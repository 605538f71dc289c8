/*
 * Runs the in-game interface: menus, inventory slots, hint counter, help gauge, skip button,
 * tutorial, cursor and the story's play threads. ON_CREATE builds the interface, and when
 * game_state is 100 it also builds the current location's threads and starts a frame timer;
 * gameStart then sets the game up as new or restores it from a save. Each ON_TIME reads the input
 * and steps every part in a fixed order. ON_NOTIFY handles the interface's own codes and passes
 * the rest to the threads through offerToThreads. A modal exchange (deactivateWhile) holds the
 * interface until holdObject answers; readAnswer and activateGinterface then release it. The
 * close-up handles are stored in game variables by node name so a save can reopen them.
 */
#include "00_ginterface.h"
#include "00_ginterface_codes.h"
#include "00_hint_codes.h"
#include "00_interface_codes.h"
#include "00_journal_codes.h"
#include "00_loader_codes.h"
#include "00_minigame_starter_codes.h"
#include "00_movies_codes.h"
#include "00_near_plane_zone_codes.h"
#include "00_pauser_codes.h"
#include "02/02_cam_move_codes.h"

#include "Log.h"
#include "Object.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <OgreSceneManager.h>
#include <ois/OISKeyboard.h>

namespace
{
/// The interface's overlays, shown in this order when play is set up.
const char* const kOverlays[] = {
    "__GameInterface",         "__GameInterfaceFx",          "__GameInterfaceBack",
    "__GameInterfaceBackFx",   "__GameInterfaceRot",         "__GameInterfaceRotFx",
    "__GameInterfaceInventory", "__GameInterfaceInventoryFx", "__GameInterfaceInventoryItem",
    "__GameInterfaceBorder",   "__GameInterfaceBorderFx",    "__GameInterfaceNum"};

// The key code is masked to 0..255 before indexing mKeyDown, so 0x1F3 reads slot 0xF3. Without an
// input state, every key counts as up.
bool keyDown(int key)
{
    const CInputState* input = CVirtualScript::getInput();
    return input && input->mKeyDown[key & 0xFF] != 0;
}
} // namespace

// ---------------------------------------------------------------------------
// Handlers

void sc_00_ginterface::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    setConfigI("loader_notify", 0);
    mouseInit();
    pickerInit();
    // Scene clicks stay off until the fade-in code arrives in play mode 1.
    setCursorMode(-1);
    menusInit();
    helpInit();
    counterHideAll();
    invCreate();
    menuShow(2, 1);
    menuHide(0, 1);
    menuHide(3, 1);
    menuShow(1, 1);
    // The play threads are built, and a frame timer started, only in this case.
    if (getConfigI("game_state") == 100)
    {
        initGamePlay();
        timerId = ScriptObject::startFrameTimer(getOwner());
    }
    // A new game stores a full gauge.
    helpRefill = static_cast<float>(getVarI("help_alpha")) * 0.001f;
    setHelpScroll(helpRefill);
}

void sc_00_ginterface::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    ScriptObject::stopFrameTimer(getOwner(), timerId);
    if (cursorObj != 0)
        nodeReturnToRoot("00_cursor");
    invDestroy();
    helpDestroy();
    menusDelete();
    countersDestroy();
}

void sc_00_ginterface::ON_ACTIVATE()
{
    TQ_TRACE(" ON_ACTIVATE()");
    // The window came back: the item pictures are drawn again.
    rttRefresh = 1;
}

void sc_00_ginterface::ON_NOTIFY(int param, OBJECT_HANDLE who)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE who)");
    if (param == GameCode::kPicker)
    {
        // The picker opens where the cursor was last read by ON_TIME.
        pickerStart(cursorX, cursorY, 0.06f, 0.94f);
        gameOnNotify(param, who);
    }
    else if (param == GameCode::kSkipCutScene)
    {
        // The player chose to skip the cut scene: it ends as if it had
        // answered, and is told to stop.
        sendNotify(getOwner(), cutSceneObject, cutSceneCode);
        sendNotify(cutSceneObject, getOwner(), SceneCode::kSkip);
        gameOnNotify(param, who);
    }
    else if (param == GameCode::kFadedIn)
    {
        // Clicks come back only in play mode 1, but the interface becomes active and hints are
        // enabled in any mode.
        if (playMode == 1)
            setCursorMode(0);
        interfaceActive = 1;
        sendNotifyByName("00_hint", HintCode::kEnable, getOwner());
        // waitsHeld is set by a restored gameStart. The first fade-in after it offers the code
        // with waits passed over (offerPastWaits) and clears the flag; later fade-ins go to the
        // threads as usual.
        if (waitsHeld)
        {
            waitsHeld = 0;
            offerPastWaits(param, who);
        }
        else
            gameOnNotify(param, who);
    }
    else if (param == GameCode::kStart && !started)
    {
        // started lets kStart run gameStart only once.
        started = 1;
        gameStart();
    }
    else if (param == GameCode::kShowAllMenus)
        menuShowAll(0);
    else if (param == GameCode::kCloseUpLeft)
    {
        // The close-up is told to leave, and both stored close-ups are cleared; their variables
        // get the node name of handle 0.
        sendNotify(nearPlaneObj, getOwner(), NearPlaneCode::kLeave);
        setNearPlaneObj(0);
        setNearPlaneObj2(0);
        menuShow(1, 0);
        setBackButtonVisible(3);
    }
    else if (param == GameCode::kCloseUpGame && who != 0)
    {
        // The current close-up moves to the second slot and the sender becomes both the close-up
        // and its game. The interface is held until the sender answers exactly
        // NearPlaneCode::kLeave.
        setNearPlaneObj2(nearPlaneObj);
        setNearPlaneObj(who);
        setNearPlaneMini(who);
        setBackButtonVisible(1);
        menuHide(1, 0);
        menuHide(3, 0);
        deactivateWhile(who, NearPlaneCode::kLeave, 1);
        switchHelp(1);
    }
    else if (param == GameCode::kNearPlaneLeft || param == GameCode::kNearPlaneBack || param == GameCode::kCloseUpLeaving)
    {
    }
    else if (param == GameCode::kCloseUp && who != 0)
    {
        // The same entry as a close-up game, except that the tutorial is closed first and no game
        // is recorded.
        tutorialClose();
        setNearPlaneObj2(nearPlaneObj);
        setNearPlaneObj(who);
        setBackButtonVisible(1);
        menuHide(1, 0);
        deactivateWhile(who, NearPlaneCode::kLeave, 1);
    }
    else if (param >= GameCode::kAddHints && param <= GameCode::kAddHints + 5)
    {
        // Codes kAddHints to kAddHints + 5 add 0 to 5 hints. kAddHints + 3 with help_num 2 stores
        // 5 and shows 5.
        const int hints = getVarI("help_num") + param - GameCode::kAddHints;
        setVarI("help_num", hints);
        counterSetCount(kHintCounter, hints, 0.0f);
    }
    else
        gameOnNotify(param, who);

    // The answer of a modal exchange ends the hold.  The tip window answers
    // a closed tip with its code + 10000; the code itself counts as well.
    const bool inRange = param >= holdMessage && param < holdMessage + holdAnswerCount;
    // With holdAnswerCount 2, codes holdMessage and holdMessage + 1 end the hold with answers 0
    // and 1; a closed tip always gives answer 0. The answer counts only when it comes from
    // holdObject.
    const bool tipClosed = holdMessage >= InterfaceCode::kTip && param == holdMessage + InterfaceCode::kTip;
    if ((inRange || tipClosed) && who == holdObject)
    {
        readAnswer(holdMessage, inRange ? param - holdMessage : 0);
        activateGinterface();
    }
    // The tutorial sees every code, whichever branch handled it above.
    tutorialState(param, who);
    if (param == GameCode::kBlackAndBack)
    {
        helpOnBlackScreen();
        // The second black-screen step runs only after kStart and when hintState is 3.
        if (started && hintState == 3)
            helpOnBlackScreen2();
    }
    else if (param == GameCode::kBack)
        menuBackButtonClick(1);
}

void sc_00_ginterface::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    const CInputState* input = CVirtualScript::getInput();
    // The previous frame's buttons are kept before the new read, so a change between frames can be
    // seen.
    lButtonPrev = lButton;
    dt = ScriptObject::frameSeconds();
    rButtonPrev = rButton;
    // Without input, the buttons and the cursor keep last frame's values.
    if (input)
    {
        lButton = input->mLeftDown ? 1 : 0;
        rButton = input->mRightDown ? 1 : 0;
        cursorX = input->mCursorX;
        cursorY = input->mCursorY;
    }
    // Cleared each frame. A step below may set it, and it is handled further down in the same
    // frame.
    menuShiftItem = -1;

    moveT();
    processFadeAccelerate();
    menusProcess();
    invProcess();
    processCursorParticles();
    pickerUpdate(dt);
    countersProcess(dt);
    helpProcess(dt);
    skipButtonProcess(dt);
    if (CVirtualScript::cheatsEnabled())
        cheatKeys();
    if (mouseIsLButtonClick())
        sendNotifyByName("00_hint", HintCode::kHide, getOwner());
    if (menuShiftItem != -1)
    {
        menuItemShift(menuShiftItem);
        // The row has closed up: an item that waited for a slot takes one.
        invTakeWaiting();
    }

    // Idle time grows only while the player could act: interface active, play mode 1 or 2, no
    // close-up game, no tutorial waiting for a button, and no mini-game ending or dialog starting.
    const bool playing = playMode == 1 || playMode == 2;
    const bool tutorialWaitsForButton = tutorialStateOn && tutorialMid != -1;
    if (interfaceActive == 1 && playing && nearPlaneMini == 0 && !tutorialWaitsForButton &&
        getConfigI("minigame_ending") == 0 && getConfigI("is_dialog_start") == 0)
        idleTime += dt;
    // Nothing here resets idleTime. Once it passes 7 s with the tutorial on, tutorialNotify runs
    // every frame; at 0.02 s a frame that starts after about 350 idle frames.
    if (idleTime > 7.0f && tutorialOn && playing)
        tutorialNotify(0);
    // rttRefresh counts frames down. ON_ACTIVATE's 1 redraws the item pictures on the next frame,
    // and a value of n would wait n frames.
    if (rttRefresh > 0 && --rttRefresh == 0)
        rttRenderAll();
    if ((tutorialItemA == 1 && !tutorialTasks[2]) || (tutorialItemB == 1 && !tutorialTasks[9]))
        tutorialNotify(0);
    // These checks run each frame, so the journal tutorial button is offered for as long as both
    // variables hold.
    if (getVarI("journal_task_num") > 1 && getVarI("cur_loc") == 1)
        tutorialButton(8, 0, ID_JOURNAL);
    getMatT();
}

// ---------------------------------------------------------------------------
// Frame work

void sc_00_ginterface::moveT()
{
    TQ_TRACE(" moveT()");
    // The inventory lens grows while the cursor is at the screen's bottom.
    if (cursorY > 0.88f && inventoryDisabled == 0 && playMode == 1)
    {
        // Speed 3 per second: the lens goes from 0 to 1 in about a third of a second and shrinks
        // back at the same rate.
        lensFactor += dt * 3.0f;
        if (lensFactor > 1.0f)
            lensFactor = 1.0f;
    }
    else
    {
        lensFactor -= dt * 3.0f;
        if (lensFactor < 0.0f)
            lensFactor = 0.0f;
    }
    lensCentre = getCenterT();
}

void sc_00_ginterface::processFadeAccelerate()
{
    TQ_TRACE(" processFadeAccelerate()");
    if (mouseIsLButtonClick())
        fadeAccelerateRequest();
}

void sc_00_ginterface::skipButtonProcess(float inc)
{
    TQ_TRACE(" skipButtonProcess(float inc)");
    const int time = getVarI("skip_minigame_time");
    // A skip_minigame_time of 0 or less gives 1.1, which the clamp turns into a full, unlocked
    // button at once. With 20 and 0.05 s frames, the charge grows 0.0025 a frame and fills after
    // 400 frames.
    skipCharge = time > 0 ? skipCharge + inc / static_cast<float>(time) : 1.1f;
    if (skipCharge > 1.0f)
    {
        skipCharge = 1.0f;
        skipLocked = 0;
    }
    else
        skipLocked = 1;
    // The fill runs linearly from 0.32 when empty to 0.68 when full; a charge of 0.5 gives 0.5.
    ovSetFill(menus[3].items[ID_SKIP_LINE].main, (1.0f - skipCharge) * 0.32f + skipCharge * 0.68f);
}

void sc_00_ginterface::showHint(int mid, int id)
{
    TQ_TRACE(" showHint(int mid, int id)");
    // No menu, or the left panel of menu 0, hides the hint instead of showing one.
    if (mid == -1 || (mid == 0 && id == ID_LEFT_PANEL))
    {
        sendNotifyByName("00_hint", HintCode::kHide, getOwner());
        return;
    }
    if (interfaceActive == 0)
        return;
    int need = 0, of = 0;
    // An inventory slot in use shows its item's hint, and an item not yet ready also reports its
    // counter. Any other control's hint id comes from 10 * mid + id, so menu 2, item 4 gives 24.
    if (mid == 3 && id_inventory(id) && slots[id].used)
    {
        sendNotifyByName("00_hint", getHintId(slots[id].id), getOwner());
        if (!slots[id].ready)
        {
            need = counterGetCount(id);
            of = counterGetMax(id);
        }
    }
    else
        sendNotifyByName("00_hint", getHintId(10 * mid + id), getOwner());
    // Both counter variables fall back to 0 unless an unready item set them.
    setVarI("hint_counter_need", need);
    setVarI("hint_counter_of", of);
}

void sc_00_ginterface::cheatKeys()
{
    TQ_TRACE(" cheatKeys()");
    // Keys are tested every frame, so a key held down repeats its action each frame.
    const bool rightShift = keyDown(OIS::KC_RSHIFT);
    const int loc = getVarI("cur_loc");
    const int room = getVarI("cur_room");
    // Right Shift and '.' load the next location; the 1..6 check keeps the target at 7 or below.
    if (rightShift && keyDown(OIS::KC_PERIOD) && loc >= 1 && loc <= 6)
        sendNotifyByName("00_loader", LoaderCode::kLocation + loc + 1, getOwner());
    if (rightShift && keyDown(OIS::KC_M))
        sendNotifyByName("01_cam_move", CamCode::kFreeMove + (room + 1) * 100 + 1, getOwner());
    if (rightShift && keyDown(OIS::KC_N))
        sendNotifyByName("01_cam_move", CamCode::kFreeMove + (room - 1) * 100 + 1, getOwner());
    if (keyDown(OIS::KC_F3))
        dumpLights();
    if (keyDown(OIS::KC_F4))
    {
        // Putting the skip charge or the help gauge at 0.99 leaves the next frame's update to fill
        // it.
        if (playMode == 2 && skipCharge < 1.0f)
            skipCharge = 0.99f;
        else if (playMode == 1 && getVarI("help_num") == 0)
            helpRefill = 0.99f;
    }
    if (keyDown(OIS::KC_F5))
        sendNotifyByName("interface", InterfaceCode::kSave, getOwner());
    if (keyDown(OIS::KC_F6))
    {
        // F6 reloads the current location from its save.
        setConfigI("game_state", 100);
        setConfigI("load_from_save", 1);
        sendNotifyByName("00_loader", LoaderCode::kLocation + loc, getOwner());
    }
}

// ---------------------------------------------------------------------------
// Game flow

void sc_00_ginterface::setSceneClicks(int on)
{
    TQ_TRACE(" setSceneClicks(int on)");
    // The same as the cursor modes: both log "Mouse Cursor OFF", re-pick,
    // and with clicks off drop the hovered object and the cursor sparkle.
    sceneClicksOn = on ? 1 : 0;
    setCursorMode(on ? 0 : -1);
}

void sc_00_ginterface::deactivateWhile(OBJECT_HANDLE o, int msg, int an)
{
    TQ_TRACE(" deactivateWhile(OBJECT_HANDLE o, int msg, int an)");
    if (o == 0)
    {
        // No answer can come from a missing object: the player keeps the
        // interface.
        Log::print("\nWARNING: 00_ginterface: nobody answers code %d; the interface is not held", msg);
        return;
    }
    // The hold is recorded before the message is sent, so the answer can be matched in ON_NOTIFY.
    setCursorMode(-1);
    holdObject = o;
    holdMessage = msg;
    holdAnswerCount = an;
    sendNotify(o, getOwner(), msg);
    interfaceActive = 0;
}

void sc_00_ginterface::activateGinterface()
{
    TQ_TRACE(" activateGinterface()");
    interfaceActive = 1;
    holdMessage = 0;
    // -1 instead of 0 keeps messages sent with a sender of 0 from matching the finished hold.
    holdObject = static_cast<OBJECT_HANDLE>(-1);
    setCursorMode(0);
}

void sc_00_ginterface::readAnswer(int param, int answer)
{
    TQ_TRACE(" readAnswer(int param, int answer)");
    // A mini-game or a close-up game paused behind the exchange goes on.
    if (playMode == 2)
        sendNotifyByName("00_minigame_starter", StarterCode::kResume, 0);
    if (nearPlaneMini != 0)
        sendNotify(nearPlaneMini, 0, NearPlaneCode::kResume);
    switch (param)
    {
    case InterfaceCode::kAskSkipGame: // the box that offers to skip the mini-game
        // Answer 1 leaves the mini-game and puts play mode 5; the resume is sent either way.
        if (answer == 1)
        {
            sendNotifyByName("00_minigame_starter", StarterCode::kLeave, getOwner());
            playMode = 5;
        }
        sendNotifyByName("00_minigame_starter", StarterCode::kResume, getOwner());
        break;
    case InterfaceCode::kGameMenu: // the in-game menu was closed
        setCursorMode(0);
        // tutorial_on is read again because the closed menu may have changed it.
        tutorialOn = getVarI("tutorial_on");
        invDisable(0);
        sendNotifyByName("00_pauser", PauserCode::kHide, 0);
        break;
    case JournalCode::kOpenFromButton: // the journal was closed
        invDisable(0);
        sendNotifyByName("00_pauser", PauserCode::kHide, 0);
        break;
    case InterfaceCode::kBonusPicked: // the bonus tips
    // Both bonus codes remove the bonus item's task and move on to the next bonus.
    case InterfaceCode::kBonusPicked + 1:
        invRemoveTask(bonusItemId);
        bonus_next_task();
        break;
    default:
        break;
    }
}

bool sc_00_ginterface::openJournal(int msg)
{
    TQ_TRACE(" openJournal(int msg)");
    const OBJECT_HANDLE journal = CVirtualScript::findObjectHandle("journal");
    // A missing journal is refused inside deactivateWhile, so the caller gets false and the
    // interface stays free.
    deactivateWhile(journal, msg, 1);
    // Without a journal nothing would ever give the mouse back.
    if (journal == 0)
        return false;
    setCursorMode(-1);
    return true;
}

void sc_00_ginterface::initGamePlay()
{
    TQ_TRACE(" initGamePlay()");
    for (const char* overlay : kOverlays) // a missing one is skipped
        overlaySetVisible(overlay, nullptr, nullptr, true);
    // Threads and waiting items from an earlier play are dropped before the location's plan adds
    // its own.
    threads.clear();
    waitingItems.clear();
    const int loc = getVarI("cur_loc");
    switch (loc)
    {
    case 1:
        initLoc1();
        break;
    case 2:
        initLoc2();
        break;
    case 3:
        initLoc3();
        break;
    case 4:
        initLoc4();
        break;
    case 5:
        initLoc5();
        break;
    case 6:
        initLoc6();
        break;
    case 7: // the last location has no play threads
        break;
    default:
        Log::print("\nWARNING: 00_ginterface: no play plan for location %d", loc);
        break;
    }
}

void sc_00_ginterface::gameStart()
{
    TQ_TRACE(" gameStart()");
    playMode = 1;
    // Play mode 1 and pick mask 1 come first, so later steps see an active game.
    CVirtualScript::setPickMask(1);
    const bool restored = getConfigI("load_from_save") != 0;
    // Each slot is loaded from the save or emptied for a new game.
    for (int i = 0; i < kSlots; ++i)
    {
        if (restored)
            loadItem(i);
        else
            ereaseItem(i);
    }
    if (restored)
        loadWaiting();
    else
        invSaveWaiting(); // none: a new game clears an old list
    setBackButtonVisible(0);
    setSkipButtonVisible(0);
    showIcon(ID_HELP, 1);
    hideIcon(ID_INSTRUCTION, 1);
    showIcon(ID_JOURNAL, 1);
    if (restored)
    {
        // The close-up handles come back from the names stored in game variables; an empty name
        // gives 0.
        getNearPlaneObj();
        getNearPlaneObj2();
        getNearPlaneMini();
        menuShow(3, 1);
        menuShow(0, 1);
        // The close-ups the player was in are opened again.
        if (nearPlaneObj != 0)
        {
            menuHide(1, 1);
            sendNotify(nearPlaneObj, 0, NearPlaneCode::kReopen);
            setBackButtonVisible(2);
        }
        if (nearPlaneObj2 != 0)
        {
            sendNotify(nearPlaneObj2, 0, NearPlaneCode::kReopen);
            setBackButtonVisible(2);
        }
        if (nearPlaneMini != 0)
            menuHide(3, 1);
        if (getVarI("bonus_item_id") != 0)
            loadBonus();
        tutorialLoad();
    }
    else
    {
        // A new game starts with no bonus running.
        for (const char* key : {"bonus_help_on", "bonus_item_id", "bonus_time", "bonus_id"})
            setVarI(key, 0);
        const int loc = getVarI("cur_loc");
        // Only locations 1, 2 and 7 read tutorial_on on a new game; every other location starts
        // with the tutorial off.
        tutorialInit(loc == 1 || loc == 2 || loc == 7 ? getVarI("tutorial_on") : 0);
    }
    const int hints = getVarI("help_num");
    // Without hints, the counter and its menu item go to state 3 and the counter is hidden.
    if (hints == 0)
    {
        counters[kHintCounter].state = 3;
        menus[0].items[ID_HELP_NUM].showState = 3;
        counterHide(kHintCounter);
    }
    else
        counterVisible(kHintCounter, 1);
    // In a close-up's game the instruction button stands where the hint
    // button was, as when the player went in.
    if (restored && nearPlaneMini != 0)
        switchHelp(1);
    for (_PLAY_THREAD& t : threads)
        threadStart(t);
    if (restored)
    {
        // Node visibility is restored from the scene root only when a scene manager exists.
        if (CVirtualScript::getSceneManager())
            loadVisibility(CVirtualScript::getSceneManager()->getRootSceneNode());
        // The check that threadStart leaves to a continued game: a task
        // that completes at once does so over the restored scene.  A wait
        // stands as the save left it (waitsHeld): it was checked last when
        // its variable did not yet hold, and only a message moves it on.
        waitsHeld = 1;
        offerPastWaits(0, 0);
    }
    counterSetCount(kHintCounter, hints, 0.0f);
    // The flag is cleared so that later readers see a running game rather than a load.
    setConfigI("load_from_save", 0);
    // A new location's first thread takes hints; a continued game's threads
    // take them as the save has it: the story may have switched them off.
    if (!restored)
        setThreadActiveForHelp(0, 1);
    // The movie player, when present, is asked to check the current place.
    if (OBJECT_HANDLE movies = CVirtualScript::findObjectHandle("00_movies"))
        sendNotify(movies, 0, MoviesCode::kCheckPlace);
}

void sc_00_ginterface::gameOnNotify(int param, OBJECT_HANDLE who)
{
    TQ_TRACE(" gameOnNotify(int param, OBJECT_HANDLE who)");
    offerToThreads(param, who, false);
}

void sc_00_ginterface::offerPastWaits(int param, OBJECT_HANDLE who)
{
    TQ_TRACE(" offerPastWaits(int param, OBJECT_HANDLE who)");
    offerToThreads(param, who, true);
}

void sc_00_ginterface::offerToThreads(int param, OBJECT_HANDLE who, bool pastWaits)
{
    TQ_TRACE(" offerToThreads(int param, OBJECT_HANDLE who, bool pastWaits)");
    // The last dropped item is read once per offer, because reading it resets it, so every thread
    // sees the same item.
    const int lastId = mouseGetLastId();
    for (size_t i = 0; i < threads.size();)
    {
        _PLAY_THREAD& t = threads[i];
        // A thread counts as waiting only when waits are passed over and its current task, in
        // range, is a TT_GET_PARAM.
        const bool waiting = pastWaits && t.cur_task >= 0 && t.cur_task < t.task_count() &&
                             t.tasks[t.cur_task].type == TT_GET_PARAM;
        if (!waiting)
        {
            // When a thread advances, the scan starts again at the first thread, so earlier
            // threads see the new state; otherwise it goes on to the next.
            i = threadCheckForNextStep(t, param, who, lastId) ? 0 : i + 1;
            continue;
        }
        // Only the room's part of the check.
        if (t.room >= 0 && getVarI("cur_room") == t.room)
            setThreadActiveForHelp(t.id, 1);
        ++i;
    }
}

// ---------------------------------------------------------------------------
// Helpers

int sc_00_ginterface::getObjStateI(OBJECT_HANDLE obj, const String& prm) const
{
    TQ_TRACE(" getObjStateI(OBJECT_HANDLE obj, const String& prm)");
    return ScriptObject::objectState(obj, prm);
}

void sc_00_ginterface::setObjStateI(OBJECT_HANDLE obj, const String& prm, int value)
{
    TQ_TRACE(" setObjStateI(OBJECT_HANDLE obj, const String& prm, int value)");
    ScriptObject::setObjectState(obj, prm, value);
}

int sc_00_ginterface::getParamI(String& name, int i, const String& prm) const
{
    TQ_TRACE(" getParamI(String& name, int i, const String& prm)");
    // name is a non-const reference handed to strAddInt, so the caller's string may come back
    // changed.
    strAddInt(i, name, 2);
    return getVarI(name + prm);
}

void sc_00_ginterface::setParamI(String& name, int i, const String& prm, int val)
{
    TQ_TRACE(" setParamI(String& name, int i, const String& prm, int val)");
    setVarI(ScriptObject::indexedKey(name, i, prm), val);
}

void sc_00_ginterface::getValueObject(const String& param, OBJECT_HANDLE& variable) const
{
    TQ_TRACE(" getValueObject(const String& param, OBJECT_HANDLE& variable)");
    const String name = getVarS(param);
    // An empty stored name gives handle 0 without a lookup.
    variable = name.empty() ? 0 : CVirtualScript::findObjectHandle(name);
}

void sc_00_ginterface::setValueObject(const String& param, OBJECT_HANDLE obj)
{
    TQ_TRACE(" setValueObject(const String& param, OBJECT_HANDLE obj)");
    // The object is kept by node name, which getValueObject turns back into a handle after a load.
    setVarS(param, ScriptObject::nodeName(obj));
}

void sc_00_ginterface::getNearPlaneMini()
{
    TQ_TRACE(" getNearPlaneMini()");
    getValueObject("near_plane_mini", nearPlaneMini);
}

void sc_00_ginterface::getNearPlaneObj()
{
    TQ_TRACE(" getNearPlaneObj()");
    getValueObject("near_plane_obj", nearPlaneObj);
}

void sc_00_ginterface::getNearPlaneObj2()
{
    TQ_TRACE(" getNearPlaneObj2()");
    getValueObject("near_plane_obj2", nearPlaneObj2);
}

void sc_00_ginterface::setNearPlaneMini(OBJECT_HANDLE obj)
{
    TQ_TRACE(" setNearPlaneMini(OBJECT_HANDLE obj)");
    nearPlaneMini = obj;
    setValueObject("near_plane_mini", obj);
}

void sc_00_ginterface::setNearPlaneObj(OBJECT_HANDLE obj)
{
    TQ_TRACE(" setNearPlaneObj(OBJECT_HANDLE obj)");
    nearPlaneObj = obj;
    setValueObject("near_plane_obj", obj);
}

void sc_00_ginterface::setNearPlaneObj2(OBJECT_HANDLE obj)
{
    TQ_TRACE(" setNearPlaneObj2(OBJECT_HANDLE obj)");
    nearPlaneObj2 = obj;
    setValueObject("near_plane_obj2", obj);
}

// ---------------------------------------------------------------------------
// The mouse record

void sc_00_ginterface::mouseInit()
{
    TQ_TRACE(" mouseInit()");
    attachedItemId = 0;
    lastItemId = 0;
    // drag_item mirrors the carried item in the config, with 0 for none.
    setConfigI("drag_item", 0);
}

void sc_00_ginterface::mouseAttach(int id)
{
    TQ_TRACE(" mouseAttach(int id)");
    attachedItemId = id;
    // The carried item is also the last one, so a click while dragging reports it.
    lastItemId = id;
    setConfigI("drag_item", id);
}

void sc_00_ginterface::mouseDetach()
{
    TQ_TRACE(" mouseDetach()");
    // The release point is the cursor position last read by ON_TIME.
    releaseX = cursorX;
    releaseY = cursorY;
    // lastItemId stays set, so the next offer to the threads still sees the dropped item.
    attachedItemId = 0;
    setConfigI("drag_item", 0);
}

void sc_00_ginterface::forgetDroppedItem()
{
    TQ_TRACE(" forgetDroppedItem()");
    // A task that starts or ends has taken the drop it was waiting for: an
    // item kept after its use (it flew back to its slot) is not carried by
    // the next click.  An item still hanging on the cursor stays carried.
    lastItemId = attachedItemId;
}

int sc_00_ginterface::mouseGetLastId()
{
    TQ_TRACE(" mouseGetLastId()");
    // Read and reset together. After dropping item 5, the first call returns 5 and the next
    // returns 0; while item 5 is still attached, every call returns 5.
    const int id = lastItemId;
    lastItemId = attachedItemId;
    return id;
}
