// The message base script "00_msg.sc": the notification codes that the room
// scripts, the camera mover, the dialog player, the loader and the in-game
// interface compare with, as fields set from the code headers of the
// scripts that take them, and the tests of camera codes.  Scripts take it as
// a shared base (virtually, like CodeScript); bound to a node on its own it
// ignores every message.
#pragma once

#include "00_loader_codes.h"
#include "00_ginterface_codes.h"
#include "02/02_cam_move_codes.h"
#include "02/02_dialogs_codes.h"
#include "CodeScript.h"

/// The codes every room (scene) script takes besides its own.
namespace SceneCode
{
enum Code : int
{
    kStart = 100,  ///< from the interface's task (or another room's scene): the scene begins
    kClear = 1100, ///< after the scene's cut scene: its actors and props go
    kSkip = 6789,  ///< from the interface: the player skipped the cut scene
};
} // namespace SceneCode

class sc_00_msg : public virtual CodeScript
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_00_msg(int mostDerived = 1)
    {
        (void)mostDerived;
    }

    /// True for the two common-plane camera turns (7770, 7771).
    bool cameraIsCommonPlaneRotation(int code);
    /// True for the near-plane camera codes, 6100 < code < 6700.
    bool cameraIsMoveNearPlane(int code);
    /// True for the near-plane leaving codes 6200 to 6299.
    bool cameraIsNearPlaneOut(int code);
    /// Asks "00_loader" to start the fade acceleration.
    void fadeAccelerateRequest();
    /// Asks "00_loader" to enable the fade acceleration.
    void fadeEnableAccelerate();

    const int mLoaderAnswer = SceneCode::kClear;                ///< a scene clears itself
    const int mStopCode = DialogCode::kStop;                    ///< stop for the dialog and voice players
    const int mCamCommonPlaneA = CamCode::kTurnLeft;            ///< common-plane camera turn, one way
    const int mCamCommonPlaneB = CamCode::kTurnRight;           ///< the same, the other way
    const int mFadeAccelerate = LoaderCode::kFadeAccelerate;    ///< loader: start the fade acceleration
    const int mFadeEnableAccel = LoaderCode::kFadeEnableAccel;  ///< loader: enable the fade acceleration
    const int mLoaderFade1 = LoaderCode::kFadeToBlack;          ///< loader: fade to black
    const int mLoaderFade3 = LoaderCode::kFadeToBlackSlow;      ///< loader: fade to black, slowly
    const int mLoaderFade2 = LoaderCode::kFadeBack;             ///< loader: fade back in
    const int mLoaderFade4 = LoaderCode::kFadeBackSlow;         ///< loader: fade back in, slowly
    const int mNearPlaneMax = CamCode::kNearEnd;                ///< near-plane camera codes lie below
    const int mNearPlaneMin = CamCode::kNearIn;                 ///< near-plane camera codes lie above
    const int mLoaderAnswer2 = GameCode::kShowAllMenus;         ///< the in-game interface shows all again
};
