/*
 * Camera code tests over sc_00_msg's constant fields, and two fade requests sent by name to
 * "00_loader" with no sender.
 */
#include "00_msg.h"

#include "Trace.h"

bool sc_00_msg::cameraIsCommonPlaneRotation(int code)
{
    TQ_TRACE(" cameraIsCommonPlaneRotation(int code)");
    return code == mCamCommonPlaneA || code == mCamCommonPlaneB;
}

bool sc_00_msg::cameraIsMoveNearPlane(int code)
{
    TQ_TRACE(" cameraIsMoveNearPlane(int code)");
    return mNearPlaneMin < code && code < mNearPlaneMax;
}

bool sc_00_msg::cameraIsNearPlaneOut(int code)
{
    TQ_TRACE(" cameraIsNearPlaneOut(int code)");
    // Integer division keeps the second block of 100 above mNearPlaneMin: code 6250 over 6100
    // gives 150 / 100 = 1.
    return (code - mNearPlaneMin) / 100 == 1;
}

void sc_00_msg::fadeAccelerateRequest()
{
    TQ_TRACE(" fadeAccelerateRequest()");
    sendNotifyByName("00_loader", mFadeAccelerate, 0);
}

void sc_00_msg::fadeEnableAccelerate()
{
    TQ_TRACE(" fadeEnableAccelerate()");
    sendNotifyByName("00_loader", mFadeEnableAccel, 0);
}
