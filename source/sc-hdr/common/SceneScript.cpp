#include "common/SceneScript.h"

#include "02/02_dialogs_codes.h"
#include "Log.h"
#include "Trace.h"

void CSceneScript::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    if (mFindCast)
        mFindCast();
    findPlayers();
    hideCast();
}

void CSceneScript::hideCast()
{
    TQ_TRACE(" hideCast()");
    if (mHideCast)
        mHideCast();
}

void CSceneScript::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    if (lateFlight(code))
        return;
    if (mCodes)
        mCodes(code);
}

bool CSceneScript::lateFlight(int code)
{
    TQ_TRACE(" lateFlight(int code)");
    // A flight of the scene that lands as the scene is cleared (the player
    // skipped it as the view arrived, or the flight goes on after the
    // clearing) answers after the clearing: its next steps would cut the
    // view away from the player into a scene that is over, and wait there
    // for ever.
    if (code != 0 && code == mFlightCleared)
    {
        Log::print("\nWARNING: %s: its flight %d ended after the scene was cleared, and is dropped",
                   getName().c_str(), code);
        mFlightCleared = 0;
        return true;
    }
    if (code == mLoaderAnswer)
    {
        mFlightCleared = mFlightUnderWay;
        mFlightUnderWay = 0;
        // A dialog asked for in the pass that brought the clearing comes to
        // the dialog player after its stop; the clearing takes it back.
        if (mDialogAsked != 0)
            sendNotify(dialogs, getOwner(), DialogCode::kWithdraw);
        mDialogAsked = 0;
    }
    else if (code != 0 && code == mDialogAsked)
        mDialogAsked = 0;
    else if (code == mFlightUnderWay)
        mFlightUnderWay = 0;
    return false;
}

void CSceneScript::findPlayers()
{
    TQ_TRACE(" findPlayers()");
    camMove = CVirtualScript::findObjectHandle("01_cam_move");
    dialogs = CVirtualScript::findObjectHandle("02_dialogs");
}

void CSceneScript::camera(int code)
{
    TQ_TRACE(" camera(int code)");
    sendNotify(camMove, 0, code);
}

void CSceneScript::flight(int code)
{
    TQ_TRACE(" flight(int code)");
    mFlightUnderWay = code;
    mFlightCleared = 0;
    sendNotify(camMove, getOwner(), code);
}

void CSceneScript::dialog(int id)
{
    TQ_TRACE(" dialog(int id)");
    mDialogAsked = id;
    sendNotify(dialogs, getOwner(), id);
}

void CSceneScript::stop()
{
    TQ_TRACE(" stop()");
    CutScene::finished(getOwner());
}

void CSceneScript::answer(int code)
{
    TQ_TRACE(" answer(int code)");
    CutScene::answerInterface(getOwner(), code);
}

int CSceneScript::once(int intervalMs)
{
    TQ_TRACE(" once(int intervalMs)");
    return CutScene::startOnce(getOwner(), intervalMs);
}
