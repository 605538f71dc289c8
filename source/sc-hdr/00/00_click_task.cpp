/*
 * Makes a clickable hot spot that acts on a left-button release once every loaded condition holds.
 * Conditions are read in ON_CREATE as pairs of a game variable and the value it must equal. A
 * click can ask "02_dialogs" for a line: when the plain dialog line is started, the "clicked"
 * notice to "00_game_interface" waits until ON_NOTIFY gets the line's id back. A click can also
 * hide the object and notify an animation script.
 */
#include "00_click_task.h"
#include "00_ginterface_codes.h"
#include "00_tutorial_codes.h"

#include "ScriptObject.h"
#include "Trace.h"
#include "common/ParamTable.h"

void sc_00_click_task::condsInit()
{
    TQ_TRACE(" condsInit()");
    // Every slot is reset, so slots past the first missing parameter stay unused and are never
    // checked.
    for (__MSN_CONDITION& condition : mConditions)
    {
        condition.used = 0;
        condition.value = 0;
        condition.variable.clear();
        condition.initialised = 1;
    }
}

bool sc_00_click_task::loadParam(String& result, const String& base, int n, const String& postfix)
{
    TQ_TRACE(" loadParam(String& result, const String& base, int n, const String& postfix)");
    // The key is built from base, n and postfix, so "cond_" with "_param" and "_val" names the two
    // halves of condition n.
    return getObjParamS(mOwner, ScriptObject::indexedKey(base, n, postfix), result);
}

int sc_00_click_task::loadParamInt(const String& base, int n, const String& postfix)
{
    TQ_TRACE(" loadParamInt(const String& base, int n, const String& postfix)");
    return getObjParamI(mOwner, ScriptObject::indexedKey(base, n, postfix));
}

bool sc_00_click_task::conditionLoad(int n)
{
    TQ_TRACE(" conditionLoad(int n)");
    __MSN_CONDITION& condition = mConditions[n];
    // A condition without its variable parameter ends loading, and its value is not read.
    if (!loadParam(condition.variable, "cond_", n, "_param"))
        return false;
    condition.value = loadParamInt("cond_", n, "_val");
    condition.used = 1;
    return true;
}

void sc_00_click_task::condsLoad()
{
    TQ_TRACE(" condsLoad()");
    condsInit();
    // Loading stops at the first gap: if condition 1 is missing, condition 2 is ignored even when
    // present.
    for (int n = 0; n < kConditions; ++n)
        if (!conditionLoad(n))
            break;
}

bool sc_00_click_task::conditionCheck(const __MSN_CONDITION& condition)
{
    TQ_TRACE(" conditionCheck(const __MSN_CONDITION& condition)");
    // A variable that was never set is compared as whatever getVarI returns for it, so a wanted
    // value of 0 can match it.
    return getVarI(condition.variable) == condition.value;
}

bool sc_00_click_task::condsCheck()
{
    TQ_TRACE(" condsCheck()");
    for (const __MSN_CONDITION& condition : mConditions)
        if (condition.used && !conditionCheck(condition))
            return false;
    return true;
}

void sc_00_click_task::dlgLoad()
{
    TQ_TRACE(" dlgLoad()");
    // dlg_param names a game variable that limits the plain dialog line to once; mDlgParamSet
    // records whether one was given.
    mDlgParamSet = getObjParamS(mOwner, "dlg_param", mDlgParam) ? 1 : 0;
    static const IntParam<sc_00_click_task> kParams[] = {
        {"dlg_id", &sc_00_click_task::mDlgId},
        {"dlg_id_use", &sc_00_click_task::mDlgIdUse},
        {"dlg_obj_use", &sc_00_click_task::mDlgObjUse},
        {"sound_click", &sc_00_click_task::mSoundClick},
    };
    readIntParams(*this, mOwner, kParams);
}

void sc_00_click_task::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    dlgLoad();
    condsLoad();
    mHint = getObjParamI(mOwner, "hint");
    String attachTo;
    if (getObjParamS(mOwner, "attach_to", attachTo))
        nodeSetParent(ScriptObject::nodeName(mOwner), attachTo);
    mAnimScript = ScriptObject::handleFromParam(mOwner, "anim_script");
    mAnimMsg = getObjParamI(mOwner, "anim_msg");
    mHideMe = getObjParamI(mOwner, "hide_me");
}

void sc_00_click_task::sayLine(int id)
{
    TQ_TRACE(" sayLine(int id)");
    // The tutorial is hidden first, then the line id goes to the dialog player with the owner as
    // sender, and the cursor is set to mode -1 until ON_NOTIFY sets it back to 0.
    sendNotifyByName("tutorial", TutorialCode::kHide, 0);
    sendNotifyByName("02_dialogs", id, mOwner);
    setCursorMode(-1);
}

void sc_00_click_task::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    if (!condsCheck())
        return;
    bool linePending = false;
    const int dragItem = getConfigI("drag_item");
    // The use-line plays only while an item is dragged, and, when dlg_obj_use is set, only for
    // that item.
    if (mDlgIdUse != 0 && dragItem != 0 && (mDlgObjUse == 0 || mDlgObjUse == dragItem))
        sayLine(mDlgIdUse);
    // The plain line plays only without a dragged item; once its variable is 1 the line is skipped
    // and the click reports at once below.
    if (mDlgId != 0 && dragItem == 0)
    {
        if (mDlgParamSet)
        {
            if (getVarI(mDlgParam) == 0)
            {
                linePending = true;
                setVarI(mDlgParam, 1);
                sayLine(mDlgId);
            }
        }
        else
        {
            linePending = true;
            sayLine(mDlgId);
        }
        if (mSoundClick != 0)
            sendNotifyByName("00_movies", mSoundClick, 0);
    }
    if (mHideMe != 0)
        setVisible(mOwner, false);
    // When a line was started the clicked notice is left to ON_NOTIFY, so the game interface hears
    // of the click only after the line.
    if (!linePending)
        sendNotifyByName("00_game_interface", GameCode::kClicked, mOwner);
    if (mAnimScript)
        sendNotify(mAnimScript, 0, mAnimMsg);
}

void sc_00_click_task::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    // 0 stands for "no line": a code 0 is no answer of the dialog player.
    if (code == 0 || (code != mDlgId && code != mDlgIdUse))
        return;
    setCursorMode(0);
    sendNotifyByName("00_game_interface", GameCode::kClicked, mOwner);
}

void sc_00_click_task::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    // The hint is read afresh: the story may have changed it since.
    if (condsCheck())
        mHint = getObjParamI(mOwner, "hint");
    CHotSpot::ON_SETFOCUS();
}
