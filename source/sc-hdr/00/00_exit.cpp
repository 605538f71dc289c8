#include "00_exit.h"
#include "00_ginterface_codes.h"
#include "02/02_cam_move_codes.h"

#include "ScriptObject.h"
#include "Trace.h"
#include "common/ParamTable.h"

void sc_00_exit::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    mCamMove = CVirtualScript::findObjectHandle("01_cam_move");
    static const IntParam<sc_00_exit> kParams[] = {
        {"to_room", &sc_00_exit::mToRoom},
        {"to_cam", &sc_00_exit::mToCam},
        {"from_room", &sc_00_exit::mFromRoom},
        {"anim_msg", &sc_00_exit::mAnimMsg},
        {"hint", &sc_00_exit::mHint},
        {"cur_cam", &sc_00_exit::mCurCam},
    };
    readIntParams(*this, mOwner, kParams);
    mAnimScript = ScriptObject::handleFromParam(mOwner, "anim_script");
}

bool sc_00_exit::condsCheck()
{
    TQ_TRACE(" condsCheck()");
    return ScriptObject::cameraMatches(mCurCam);
}

bool sc_00_exit::enter()
{
    TQ_TRACE(" enter()");
    if (!condsCheck())
        return false;
    if (mAnimScript)
        sendNotify(mAnimScript, mOwner, mAnimMsg);
    sendNotify(mCamMove, mOwner, CamCode::kFreeMove + mToRoom * 100 + mToCam);
    sendNotifyByName("00_game_interface", GameCode::kCloseUpLeft, mOwner);
    // No clicks until the camera mover reports that the flight has ended.
    setCursorMode(-1);
    return true;
}

void sc_00_exit::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    enter();
}

void sc_00_exit::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    // A request from a camera this exit does not work from is not taken,
    // so nobody is left to answer later.
    if (code == kGo && enter())
    {
        mReplyTarget = sender;
        mReplyCode = 100;
    }
    // Without a camera mover no sender is the camera mover.
    if (sender != 0 && sender == mCamMove)
    {
        setCursorMode(0);
        // One answer per request: a later click must not answer it again.
        const OBJECT_HANDLE target = mReplyTarget;
        const int reply = mReplyCode;
        mReplyTarget = 0;
        mReplyCode = 0;
        if (target)
            sendNotify(target, mOwner, reply);
    }
}
