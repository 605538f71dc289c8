// The data-only script registered as "msg.sc": it ignores every message and
// holds six of the camera, fade and near-plane codes that several scripts
// share, read from the headers of the scripts that take them.
#pragma once

#include "00_loader_codes.h"
#include "02/02_cam_move_codes.h"
#include "CodeScript.h"

class sc_msg : public virtual CodeScript
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_msg(int mostDerived = 1)
    {
        (void)mostDerived;
    }

    const int mCamCommonPlaneA = CamCode::kTurnLeft;            ///< common-plane camera turn, one way
    const int mCamCommonPlaneB = CamCode::kTurnRight;           ///< the same, the other way
    const int mFadeAccelerate = LoaderCode::kFadeAccelerate;    ///< loader: start the fade acceleration
    const int mFadeEnableAccel = LoaderCode::kFadeEnableAccel;  ///< loader: enable the fade acceleration
    const int mNearPlaneMax = CamCode::kNearEnd;                ///< near-plane camera codes lie below
    const int mNearPlaneMin = CamCode::kNearIn;                 ///< near-plane camera codes lie above
};
