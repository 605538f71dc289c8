/*
 * Plays the dialogs of a location. ON_NOTIFY takes a dialog id and its requester, queues it behind
 * a dialog that is already playing, and startDialog runs it. On the first step, dialogContent
 * fills the step table through dlg_Add and the dlg_AddPers and dlg_AddObj calls; each step holds a
 * subtitle text, a cached voice, an optional camera cut and up to kMaxActions object actions.
 * dlg_playNext shows the next step with text, driven by the voice's timer and by button releases
 * read on the poll timer in ON_TIME. dlg_lastStep tears the dialog down, answers the requester,
 * resets through dlg_Init and starts the next queued request.
 */
#include "02_dialogs.h"
#include "00/00_ginterface_codes.h"
#include "00/00_sfx_env_codes.h"
#include "02_cam_move_codes.h"
#include "02_dialogs_codes.h"

#include "AnimatableObject.h"
#include "Log.h"
#include "Object.h"
#include "SfxCore.h"
#include "Trace.h"
#include "00/ScriptObject.h"

#include <algorithm>
#include <cstring>

namespace
{
// Element names of the dialog strip; the skip button's glow is an element of the text overlay, not
// of the dialog overlay.
const char* const kDialogOverlay = "DialogOverlay";
const char* const kBackCont = "DialogBackCont";
const char* const kSkipText = "DialogSkipText";
const char* const kSkipText2 = "DialogSkipText2";
const char* const kSkipButton = "DialogSkipButton";
const char* const kTextOverlay = "TextLinesOverlay";
const char* const kTextPanel = "TextPanel";
const char* const kSkipFx = "DialogSkipButtonFx";
/// Where the strip stands on the screen unlifted (the lift is getUpShift's).
const float kStripLeft = 0.03f;
const float kStripTop = 0.833333f;
// String id that ON_CREATE sets as the caption of both skip texts.
const int kSkipStringId = 113;
// Index into the input's key-down table that readButtons reads as escape.
const int kEscapeKey = 1;
const int kVoiceGroup = 2;

// Null when the object is not a CAnimatableObject, and the animation cases of playAction then do
// nothing for it.
CAnimatableObject* animatedOf(OBJECT_HANDLE handle)
{
    return dynamic_cast<CAnimatableObject*>(gObjectCollector.get(handle));
}
} // namespace

// The voice tables start empty (-1 ids, zero lengths), so freeCache and getFromVoiceCache find
// nothing before ON_CREATE fills them; mostDerived is not used and the base is built with 0.
sc_02_dialogs::sc_02_dialogs(int mostDerived) : sc_00_msg(0)
{
    (void)mostDerived;
    for (int l = 0; l < kLevels; ++l)
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < kLines; ++i)
            {
                mVoiceIds[l][g][i] = -1;
                mVoiceLens[l][g][i] = 0;
            }
}

// ---------------------------------------------------------------------------
// Building a dialog

void sc_02_dialogs::dlg_Init()
{
    TQ_TRACE(" dlg_Init()");
    // mStep 0 makes the next dlg_playNext build content again through dlg_firstStep, and voice -1
    // on every step keeps dlg_lastStep from stopping sounds of a dialog that is already over.
    mStep = 0;
    mStepCount = 0;
    mDialogId = 0;
    mNotifyObj = 0;
    hasCut = 0;
    afterCam = 0;
    for (Step& step : mSteps)
    {
        step.voice = -1;
        step.text = 0;
    }
}

void sc_02_dialogs::dlg_Add(int text_id, int snd_id, int room_cam)
{
    TQ_TRACE(" dlg_Add(int text_id, int snd_id, int room_cam)");
    // The content keeps to the step limit; an overlong dialog loses its
    // extra steps instead of writing past the table.
    if (mStepCount >= kMaxSteps)
    {
        Log::print("\nERROR: dialog %d has more than %d steps", mDialogId, kMaxSteps);
        return;
    }
    // The voice is looked up by the text id; snd_id only decides whether the step has a voice at
    // all (-1 none), and len receives the cached length that times the step.
    Step& step = mSteps[mStepCount++];
    int len = 0;
    step.voice = snd_id == -1 ? -1 : getFromVoiceCache(text_id, len);
    step.voiceLen = len;
    step.text = text_id;
    step.roomCam = room_cam;
    step.actionCount = 0;
    // A step with a camera place makes the dialog a long one: it dims the sound and holds the game
    // instead of sending the short-dialog codes.
    if (room_cam != 0)
        hasCut = 1;
}

sc_02_dialogs::Step* sc_02_dialogs::lastStep()
{
    TQ_TRACE(" lastStep()");
    // Null before the first dlg_Add, so addAction refuses actions that come before any step.
    return mStepCount > 0 ? &mSteps[mStepCount - 1] : nullptr;
}

sc_02_dialogs::Action* sc_02_dialogs::addAction(const char* name, int type, const char* anim)
{
    TQ_TRACE(" addAction(const char* name, int type, const char* anim)");
    Step* step = lastStep();
    // The caller gets null and skips its setters when there is no step yet or the last step
    // already holds kMaxActions.
    if (!step || step->actionCount >= kMaxActions)
    {
        Log::print("\nERROR: dialog %d: no room for an action on [%s]", mDialogId, name ? name : "");
        return nullptr;
    }
    Action& action = step->actions[step->actionCount++];
    // The slot is reset first because it may still hold the fields of an action from an earlier
    // dialog.
    action = Action();
    // A name the scene lacks yields a zero handle, which playAction skips.
    action.object = CVirtualScript::findObjectHandle(name ? name : "");
    action.type = type;
    action.anim = anim ? anim : "";
    return &action;
}

void sc_02_dialogs::dlg_AddPersAnim(const char* pers, const char* anim)
{
    TQ_TRACE(" dlg_AddPersAnim(const char* pers, const char* anim)");
    addAction(pers, DLG_ANIM, anim);
}

void sc_02_dialogs::dlg_AddPersAnim2(const char* pers, const char* anim, const char* anim2)
{
    TQ_TRACE(" dlg_AddPersAnim2(const char* pers, const char* anim, const char* anim2)");
    dlg_AddPersBase2(pers, anim, anim2, DLG_ANIM2);
}

void sc_02_dialogs::dlg_AddPersClear(const char* pers, const char* anim)
{
    TQ_TRACE(" dlg_AddPersClear(const char* pers, const char* anim)");
    addAction(pers, DLG_CLEAR, anim);
}

void sc_02_dialogs::dlg_AddPersClear2(const char* pers, const char* anim, const char* anim2)
{
    TQ_TRACE(" dlg_AddPersClear2(const char* pers, const char* anim, const char* anim2)");
    dlg_AddPersBase2(pers, anim, anim2, DLG_CLEAR2);
}

void sc_02_dialogs::dlg_AddPersBase2(const char* pers, const char* anim, const char* anim2, int state)
{
    TQ_TRACE(" dlg_AddPersBase2(const char* pers, const char* anim, const char* anim2, int state)");
    // A null anim2 is stored as an empty string.
    if (Action* action = addAction(pers, state, anim))
        action->anim2 = anim2 ? anim2 : "";
}

void sc_02_dialogs::dlg_AddObjVisible(const char* pers, int vis)
{
    TQ_TRACE(" dlg_AddObjVisible(const char* pers, int vis)");
    // Relies on DLG_SHOW being DLG_HIDE + 1: a nonzero vis gives DLG_SHOW, which playAction turns
    // into setVisible(true).
    addAction(pers, DLG_HIDE + (vis ? 1 : 0));
}

void sc_02_dialogs::dlg_AddObjNotify(const char* obj, int msg)
{
    TQ_TRACE(" dlg_AddObjNotify(const char* obj, int msg)");
    // playAction later sends msg to the object with a source handle of 0.
    if (Action* action = addAction(obj, DLG_NOTIFY))
        action->param = msg;
}

void sc_02_dialogs::dlg_AddPersPosRot(const char* pers, float X, float Y, float Z, float rZ)
{
    TQ_TRACE(" dlg_AddPersPosRot(const char* pers, float X, float Y, float Z, float rZ)");
    // Only the z rotation is kept, because playAction sets the orientation to (0, 0, rZ) degrees.
    if (Action* action = addAction(pers, DLG_POSROT))
    {
        action->x = X;
        action->y = Y;
        action->z = Z;
        action->rZ = rZ;
    }
}

void sc_02_dialogs::dlg_AfterCam(int cam)
{
    TQ_TRACE(" dlg_AfterCam(int cam)");
    // A negative cam keeps dlg_lastStep from cutting after the dialog; 0, the dlg_Init default,
    // sends CamCode::kCut alone, which the camera mover takes as a cut back.
    afterCam = cam;
}

void sc_02_dialogs::dlg_SetNotifyObj(OBJECT_HANDLE notify_obj)
{
    TQ_TRACE(" dlg_SetNotifyObj(OBJECT_HANDLE notify_obj)");
    // dlg_lastStep answers this object with the dialog id unless the dialog was stopped or
    // withdrawn.
    mNotifyObj = notify_obj;
}

void sc_02_dialogs::dlg_SetId(int id)
{
    TQ_TRACE(" dlg_SetId(int id)");
    mDialogId = id;
}

// ---------------------------------------------------------------------------
// Playing

void sc_02_dialogs::getUpShift(float* us)
{
    // The strip is lifted by 0.1458333 when the config value menu_03 is nonzero, otherwise by
    // 0.0625; with 0.0625 its top stands at 0.833333 - 0.0625 = 0.770833.
    TQ_TRACE(" getUpShift(float* us)");
    *us = getConfigI("menu_03") != 0 ? 0.1458333f : 0.0625f;
}

void sc_02_dialogs::readButtons(bool& left, bool& right, bool& escape)
{
    TQ_TRACE(" readButtons(bool& left, bool& right, bool& escape)");
    // With no input state, every button reads as up, so no release is seen.
    const CInputState* input = CVirtualScript::getInput();
    left = input && input->mLeftDown;
    right = input && input->mRightDown;
    escape = input && input->mKeyDown[kEscapeKey] != 0;
}

int sc_02_dialogs::dlg_firstStep()
{
    TQ_TRACE(" dlg_firstStep()");
    // Content is built here from mDialogId, on the first step only; an id that yields no steps
    // leaves mStepCount at 0.
    dialogContent(*this, mDialogId);
    if (mStepCount == 0)
    {
        // The requester is answered at once, as if the dialog had played.
        Log::print("\n\nUnknown dialog id! %d", mDialogId);
        Log::print("\nWARNING: 02_dialogs: there is no dialog %d; its requester is answered at once", mDialogId);
        if (mRequester)
            dlg_SetNotifyObj(mRequester);
        return 0;
    }
    // A nonzero requester becomes the object that dlg_lastStep answers.
    if (mRequester)
        dlg_SetNotifyObj(mRequester);
    // One step and no cut make a short dialog. dlg_lastStep tests the same two values to send the
    // matching end codes, so neither may change while the dialog plays.
    if (mStepCount == 1 && !hasCut)
    {
        sendNotifyByName("00_game_interface", GameCode::kShortDialog, 0);
    }
    else
    {
        sendNotifyByName("00_sfx_env", SfxEnvCode::kVolumeDim, 0);
        sendNotifyByName("00_game_interface", GameCode::kPlayHeld, 0);
    }
    setCursorMode(1);
    overlaySetVisible(kDialogOverlay, nullptr, nullptr, true);
    float us = 0.0f;
    getUpShift(&us);
    // The strip and the text panel go to the same lifted spot; with menu_03 set, the top is
    // 0.833333 - 0.1458333 = 0.6875.
    overlaySetPosition(kDialogOverlay, kBackCont, nullptr, kStripLeft, kStripTop - us);
    overlaySetPosition(kTextOverlay, kTextPanel, nullptr, kStripLeft, kStripTop - us);
    // The button's glow, an overlay of its own, is laid on the button where
    // the strip now stands.
    float buttonLeft = 0.0f, buttonTop = 0.0f;
    overlayGetPosition(kDialogOverlay, kBackCont, kSkipButton, buttonLeft, buttonTop);
    overlaySetPosition(kTextOverlay, kSkipFx, nullptr, kStripLeft + buttonLeft, kStripTop - us + buttonTop);
    // Each tick of this timer on the owner object reaches ON_TIME, which reads the buttons and the
    // cursor; dlg_lastStep kills it.
    mPollTimer = CObject::createTimer(gObjectCollector.get(getOwner()), 1, -1, nullptr);
    // The previous button states are seeded, so the first tick compares against the buttons as
    // they stand now rather than as an earlier dialog left them.
    readButtons(mPrevLeft, mPrevRight, mPrevEscape);
    // The skip button is offered only to dialogs of at most one step; startDialog shows or hides
    // its elements from this flag.
    mSkip = mStepCount <= 1 ? 1 : 0;
    return 1;
}

void sc_02_dialogs::playAction(const Step& step, const Action& action)
{
    TQ_TRACE(" playAction(const Step& step, const Action& action)");
    // Persons and objects that the scene lacks were warned about when the
    // dialog was built; their actions are skipped.
    if (!action.object)
        return;
    switch (action.type)
    {
    case DLG_ANIM:
        if (CAnimatableObject* person = animatedOf(action.object))
        {
            animAddPoint(action.object, action.anim, 0, 0);
            person->leavePoint(true);
        }
        break;
    case DLG_ANIM2:
        if (CAnimatableObject* person = animatedOf(action.object))
        {
            animAddTransitionPoint(action.object, action.anim, -1, action.anim2, step.voice, 0, 0);
            person->leavePoint(true);
        }
        break;
    case DLG_CLEAR:
        if (CAnimatableObject* person = animatedOf(action.object))
        {
            // The CLEAR variants stop the person around adding the point and then start it again,
            // unlike the plain variants, which add to a running person and call leavePoint.
            person->stop();
            animAddPoint(action.object, action.anim, 0, 0);
            person->start();
        }
        break;
    case DLG_CLEAR2:
        if (CAnimatableObject* person = animatedOf(action.object))
        {
            person->stop();
            animAddTransitionPoint(action.object, action.anim, -1, action.anim2, step.voice, 0, 0);
            person->start();
        }
        break;
    case DLG_HIDE:
    case DLG_SHOW:
        setVisible(action.object, action.type == DLG_SHOW);
        break;
    case DLG_NOTIFY:
        // The notice carries the action's message with a source handle of 0.
        sendNotify(action.object, 0, action.param);
        break;
    case DLG_POSROT:
        setPosition(action.object, vec3(action.x, action.y, action.z));
        setOrientationDeg(action.object, vec3(0.0f, 0.0f, action.rZ));
        break;
    default:
        break;
    }
}

void sc_02_dialogs::dlg_playNext()
{
    TQ_TRACE(" dlg_playNext()");
    CObject* own = gObjectCollector.get(getOwner());
    // The loop repeats only for steps without a subtitle: such a step starts its voice, cut and
    // actions, and the next step follows in the same call. The first step with text returns and
    // waits for a click or its voice timer.
    for (;;)
    {
        // A running voice timer is killed first, so that advancing by a click does not leave the
        // old timer to advance a second time.
        if (mVoiceTimer != -1)
        {
            CObject::killTimer(own, mVoiceTimer);
            mVoiceTimer = -1;
        }
        // When dlg_firstStep finds no content, dlg_lastStep(0) still answers the requester set
        // there.
        if (mStep == 0 && !dlg_firstStep())
        {
            dlg_lastStep(0);
            return;
        }
        if (mStep >= mStepCount)
        {
            dlg_lastStep(0);
            return;
        }
        // Only the previous step's voice is stopped here; dlg_lastStep stops all of them.
        if (mStep > 0 && mSteps[mStep - 1].voice != -1)
            CSfxCore::stopSound(mSteps[mStep - 1].voice);

        const Step& step = mSteps[mStep];
        if (step.voice != -1)
        {
            CSfxCore::playSound(step.voice, kVoiceGroup, 0, 0);
            // This timer is as long as the voice; when it fires, ON_TIME advances, so a voiced
            // line moves on by itself.
            mVoiceTimer = CObject::createTimer(own, static_cast<uint32_t>(step.voiceLen > 0 ? step.voiceLen : 0), 1,
                                               nullptr);
        }
        else if (step.voiceLen > 0)
        {
            mVoiceTimer = CObject::createTimer(own, static_cast<uint32_t>(step.voiceLen), 1, nullptr);
        }
        if (step.roomCam != 0)
        {
            Log::print("\n!!!!!!Set cam to %d", step.roomCam);
            // The step's place is cut to, for example 302 sends 5302 for room 3, camera 02;
            // cameraMoved makes the end of the dialog cut again.
            sendNotifyByName("01_cam_move", CamCode::kCut + step.roomCam, 0);
            cameraMoved = 1;
        }
        for (int i = 0; i < step.actionCount; ++i)
            playAction(step, step.actions[i]);
        const int text = step.text;
        if (text != -1)
        {
            overlaySetVisible(kTextOverlay, nullptr, nullptr, true);
            // The wrap width falls back to 70 when the config value is 0.
            int width = getConfigI("dialog_subtitle_max_line_length");
            if (width == 0)
                width = 70;
            // The panel is placed by its line count, y = (0.146 - 0.025 * lines) / 2, so 2 lines
            // sit at 0.048 and 4 lines at 0.023.
            const int lines = overlaySetTextById(kTextOverlay, kTextPanel, "Line", text, width);
            overlaySetPosition(kTextOverlay, kTextPanel, nullptr, 0.47f,
                               (0.146f - 0.025f * static_cast<float>(lines)) / 2.0f);
        }
        // The counter advances before the return, so the next call plays the following step.
        ++mStep;
        if (text != -1)
            return;
    }
}

void sc_02_dialogs::dlg_lastStep(int is_skip)
{
    TQ_TRACE(" dlg_lastStep(int is_skip)");
    CObject* own = gObjectCollector.get(getOwner());
    // Runs both for a dialog that played out (is_skip 0) and for one that was stopped or withdrawn
    // (is_skip 1).
    overlaySetVisible(kDialogOverlay, nullptr, nullptr, false);
    overlaySetVisible(kTextOverlay, nullptr, nullptr, false);
    if (mPollTimer != -1)
    {
        CObject::killTimer(own, mPollTimer);
        mPollTimer = -1;
    }
    if (mVoiceTimer != -1)
    {
        CObject::killTimer(own, mVoiceTimer);
        mVoiceTimer = -1;
    }
    // The voices are stopped and the steps forget them; the loaded sounds stay in the voice cache
    // until freeCache.
    for (Step& step : mSteps)
    {
        if (step.voice != -1)
            CSfxCore::stopSound(step.voice);
        step.voice = -1;
    }
    // Only a played-out dialog that cut the camera cuts to afterCam; withdraw makes its own cut
    // back before calling here.
    if (cameraMoved && !is_skip && afterCam >= 0)
        sendNotifyByName("01_cam_move", CamCode::kCut + afterCam, 0);
    cameraMoved = 0;
    // The requester receives the dialog id as the notice parameter, with this script's owner as
    // the source.
    if (!is_skip && mNotifyObj)
        sendNotify(mNotifyObj, getOwner(), mDialogId);
    // Same test as in dlg_firstStep, and it must run before dlg_Init clears the step count and
    // hasCut, or every dialog would send the long-dialog end codes.
    if (mStepCount == 1 && !hasCut)
    {
        sendNotifyByName("00_game_interface", GameCode::kShortDialogEnd, 0);
    }
    else
    {
        sendNotifyByName("00_sfx_env", SfxEnvCode::kVolumeFull, 0);
        sendNotifyByName("00_game_interface", GameCode::kPlayBack, 0);
    }
    setConfigI("is_dialog_start", 0);
    dlg_Init();
    // Queued requests start in arrival order, and only after dlg_Init has emptied the builder and
    // reset mStep to 0.
    if (!mWaiting.empty())
    {
        const Request next = mWaiting.front();
        mWaiting.erase(mWaiting.begin());
        startDialog(next.id, next.requester);
    }
}

void sc_02_dialogs::withdraw(OBJECT_HANDLE requester)
{
    TQ_TRACE(" withdraw(OBJECT_HANDLE requester)");
    // A scene asks for its dialog and is cleared before the request comes
    // here (skipped in the frame its flight landed): the stop before the
    // clearing found nothing to stop, and the dialog would play over the
    // game that follows and leave the view where it ends.
    const auto mine = [requester](const Request& request) { return request.requester == requester; };
    // Queued requests of this requester are dropped even when the running dialog belongs to
    // someone else.
    mWaiting.erase(std::remove_if(mWaiting.begin(), mWaiting.end(), mine), mWaiting.end());
    // Nothing more happens unless a dialog is playing and it belongs to this requester.
    if (mStepCount == 0 || mRequester != requester)
        return;
    Log::print("\n02_dialogs: dialog %d is withdrawn by its requester", mDialogId);
    // The view goes back to the place held when the dialog began, because dlg_lastStep(1) makes no
    // afterCam cut.
    if (cameraMoved)
        sendNotifyByName("01_cam_move", CamCode::kCut + mCameraAtStart, 0);
    dlg_lastStep(1);
}

void sc_02_dialogs::skip_dialog()
{
    TQ_TRACE(" skip_dialog()");
    // The skip advances one step, just like a click elsewhere; it is offered only for dialogs of
    // at most one step, where that step is the end.
    dlg_playNext();
}

void sc_02_dialogs::skipButtonProcess()
{
    TQ_TRACE(" skipButtonProcess()");
    // The glow rises by 3 per second of frame time and falls by 1 per second. From 0 it is full
    // after a third of a second of hover, and it is hidden about a second after the cursor leaves.
    if (mSkipHover)
    {
        mSkipGlow += 3.0f * mFrameTime;
        if (mSkipGlow > 1.0f)
            mSkipGlow = 1.0f;
    }
    else
    {
        mSkipGlow -= mFrameTime;
        if (mSkipGlow < 0.0f)
        {
            mSkipGlow = 0.0f;
            overlaySetVisible(kTextOverlay, kSkipFx, nullptr, false);
        }
    }
    // The button glow is drawn as a grey from black to white.
    materialSetColour(kSkipFx, mSkipGlow, mSkipGlow, mSkipGlow, 1);
}

// ---------------------------------------------------------------------------
// Voice cache

void sc_02_dialogs::parseId(int _sfx_id, int& lev, int& room, int& id)
{
    TQ_TRACE(" parseId(int _sfx_id, int& lev, int& room, int& id)");
    // Splits a decimal voice id: 20315 gives lev 2, room 3, id 15; addVoiceToCache2 rebuilds the
    // same number as the sound's name.
    id = _sfx_id % 100;
    room = (_sfx_id / 100) % 100;
    lev = _sfx_id / 10000;
}

void sc_02_dialogs::initVoiceCache()
{
    TQ_TRACE(" initVoiceCache()");
    // Clears the tables without freeing any sound, then loads every voice that dialogVoices lists
    // for cur_loc.
    for (int l = 0; l < kLevels; ++l)
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < kLines; ++i)
            {
                mVoiceIds[l][g][i] = -1;
                mVoiceLens[l][g][i] = 0;
            }
    for (int id : dialogVoices(getVarI("cur_loc")))
        addVoiceToCache(id);
}

void sc_02_dialogs::addVoiceToCache(int _sfx_id)
{
    TQ_TRACE(" addVoiceToCache(int _sfx_id)");
    int lev = 0;
    int room = 0;
    int id = 0;
    parseId(_sfx_id, lev, room, id);
    addVoiceToCache2(lev, room, id);
}

void sc_02_dialogs::addVoiceToCache2(int lev, int room, int id)
{
    TQ_TRACE(" addVoiceToCache2(int lev, int room, int id)");
    // Parts outside the tables are dropped without a log, unlike a failed load.
    if (lev < 0 || lev >= kLevels || room < 0 || room >= kGroups || id < 0 || id >= kLines)
        return;
    const String name = std::to_string(lev * 10000 + room * 100 + id);
    // When the load fails the slot keeps -1, so lookups report no voice.
    const int sound = CSfxCore::loadSound(name, 1);
    if (sound < 0)
    {
        Log::print("\nERROR: Add sound %d-%d-%d to cache failed!", lev, room, id);
        return;
    }
    mVoiceIds[lev][room][id] = sound;
    // The cached length times the step; a negative result is stored as 0.
    const int len = CSfxCore::cacheVoice(name);
    mVoiceLens[lev][room][id] = len > 0 ? len : 0;
}

int sc_02_dialogs::getFromVoiceCache(int _sfx_id, int& len)
{
    TQ_TRACE(" getFromVoiceCache(int _sfx_id, int& len)");
    len = 0;
    if (_sfx_id == -1)
        return -1;
    int lev = 0;
    int room = 0;
    int id = 0;
    parseId(_sfx_id, lev, room, id);
    // A line of another location, or no line at all, has no cached voice.
    if (_sfx_id < 0 || lev >= kLevels)
        return -1;
    len = mVoiceLens[lev][room][id];
    return mVoiceIds[lev][room][id];
}

void sc_02_dialogs::freeCache()
{
    TQ_TRACE(" freeCache()");
    for (int l = 0; l < kLevels; ++l)
        for (int g = 0; g < kGroups; ++g)
            for (int i = 0; i < kLines; ++i)
                if (mVoiceIds[l][g][i] > -1)
                {
                    CSfxCore::freeSound(mVoiceIds[l][g][i]);
                    mVoiceIds[l][g][i] = -1;
                }
}

// ---------------------------------------------------------------------------
// Handlers

void sc_02_dialogs::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // 0.04 stays as the skip text height unless getConfigF overwrites it.
    float charSize = 0.04f;
    getConfigF("dialog_close_button_char_size", charSize);
    overlaySetVisible(kDialogOverlay, nullptr, nullptr, false);
    for (const char* element : {kSkipText, kSkipText2})
    {
        overlaySetCaption(kDialogOverlay, kBackCont, element, kSkipStringId, -1, 0, nullptr);
        overlaySetCharHeight(kDialogOverlay, kBackCont, element, charSize);
    }
    // The skip text's place on the screen with the strip unlifted, where
    // the poll lifts the hot area from as far as the strip stands lifted.
    float left = 0.0f, top = 0.0f;
    overlayGetPosition(kDialogOverlay, kBackCont, kSkipText, left, top);
    // For a text offset of (0.8, 0.05), the hot area starts at x 0.83 and, under a lift of 0.0625,
    // at y 0.883333 - 0.0625 = 0.820833.
    mSkipX = kStripLeft + left;
    mSkipY = kStripTop + top;
    mSkipWidth = 0.078125f;
    mSkipHeight = 0.0416667f;
    // The voice cache is filled before dlg_Init resets the player.
    initVoiceCache();
    dlg_Init();
}

void sc_02_dialogs::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    freeCache();
}

void sc_02_dialogs::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // The frame time is read on every timer tick, so skipButtonProcess fades by the length of the
    // last frame.
    mFrameTime = ScriptObject::frameSeconds();
    if (id == mVoiceTimer)
    {
        // The one-shot timer is over: its id may be handed out again.
        mVoiceTimer = -1;
        dlg_playNext();
        return;
    }
    if (id != mPollTimer)
        return;
    bool left = false;
    bool right = false;
    bool escape = false;
    readButtons(left, right, escape);
    // Only releases count: a button that was down on the previous tick and is up on this one.
    const bool leftUp = mPrevLeft && !left;
    const bool otherUp = (mPrevRight && !right) || (mPrevEscape && !escape);

    bool skipped = false;
    if (mSkip)
    {
        // Without input, the cursor counts as the screen centre.
        float x = 0.5f;
        float y = 0.5f;
        if (const CInputState* input = CVirtualScript::getInput())
        {
            x = input->mCursorX;
            y = input->mCursorY;
        }
        float us = 0.0f;
        getUpShift(&us);
        // The unlifted hot area is raised by the current lift on every tick, so it follows a
        // change of menu_03 during the dialog.
        if (mSkipX < x && x < mSkipX + mSkipWidth && mSkipY - us < y && y < mSkipY + mSkipHeight - us)
        {
            mSkipHover = 1;
            overlaySetVisible(kTextOverlay, kSkipFx, nullptr, true);
            // The release over the button is the skip; it does not count as
            // a click as well, which would advance a second time.
            if (leftUp)
            {
                skip_dialog();
                skipped = true;
            }
        }
        else
        {
            mSkipHover = 0;
        }
        skipButtonProcess();
    }
    // A left release anywhere else advances one step.
    if (leftUp && !skipped)
        dlg_playNext();
    // Right and escape advance only while a dialog remains. The left release above may have ended
    // it, and a dlg_playNext with mStep 0 would build a new dialog from the reset id.
    if (otherUp && mStepCount > 0)
        dlg_playNext();
    // This tick still finishes after dlg_lastStep has killed the poll timer.
    mPrevLeft = left;
    mPrevRight = right;
    mPrevEscape = escape;
}

void sc_02_dialogs::ON_NOTIFY(int param, OBJECT_HANDLE s)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE s)");
    Log::print("\n-------dialog %d\n", param);
    // mStopCode ends the dialog at once, without answering its requester and without cutting back.
    if (param == mStopCode)
    {
        Log::print("\n\nSTOP DIALOG\n");
        dlg_lastStep(1);
        return;
    }
    if (param == DialogCode::kWithdraw)
    {
        withdraw(s);
        return;
    }
    // Any request made during a dialog is queued, including a second request for the same id.
    if (mStepCount > 0)
    {
        // One dialog at a time: this one plays after the current one, and
        // both requesters are answered.
        Log::print("\n02_dialogs: dialog %d waits for dialog %d", param, mDialogId);
        mWaiting.push_back({param, s});
        return;
    }
    startDialog(param, s);
}

void sc_02_dialogs::startDialog(int id, OBJECT_HANDLE requester)
{
    TQ_TRACE(" startDialog(int id, OBJECT_HANDLE requester)");
    mRequester = requester;
    // The starting place is kept as room * 100 + camera, for example 203 for room 2, camera 3,
    // which withdraw cuts back to.
    mCameraAtStart = getVarI("cur_room") * 100 + getVarI("cur_cam");
    dlg_SetId(id);
    // Set before playing: a dialog that ends at once clears it again.
    setConfigI("is_dialog_start", 1);
    dlg_playNext();
    // mSkip is known only after dlg_playNext has run dlg_firstStep, so the skip elements are set
    // afterwards.
    for (const char* element : {kSkipText, kSkipText2, kSkipButton})
        overlaySetVisible(kDialogOverlay, kBackCont, element, mSkip != 0);
    overlaySetVisible(kTextOverlay, kSkipFx, nullptr, mSkip != 0);
}
