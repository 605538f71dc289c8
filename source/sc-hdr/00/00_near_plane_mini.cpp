#include "00_near_plane_mini.h"
#include "00_fader_codes.h"
#include "00_ginterface_codes.h"
#include "00_interface_codes.h"
#include "00_near_plane_zone_codes.h"
#include "common/MiniGame.h"

#include "ScriptObject.h"
#include "Trace.h"

void sc_00_near_plane_mini::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    cur_cam = getObjParamI(mOwner, "cur_cam");
    cam_in_msg = getObjParamI(mOwner, "cam_in_msg");
    cam_out_msg = getObjParamI(mOwner, "cam_out_msg");
    fader = CVirtualScript::findObjectHandle("00_fader");
    game_interface = CVirtualScript::findObjectHandle("00_game_interface");
    minigame_script = ScriptObject::handleFromParam(mOwner, "minigame_script");
}

void sc_00_near_plane_mini::fly_in()
{
    TQ_TRACE(" fly_in()");
    sendNotify(game_interface, mOwner, GameCode::kCloseUpGame);
    fly_in2();
}

void sc_00_near_plane_mini::fly_in2()
{
    TQ_TRACE(" fly_in2()");
    Log::print("\nfly_in\n");
    state = 1;
    solvedOnTheWay = 0;
    closedOnTheWayOut = 0;
    setCursorMode(1);
    cut(cam_in_msg);
}

void sc_00_near_plane_mini::cut(int code)
{
    TQ_TRACE(" cut(int code)");
    if (fader)
    {
        sendNotify(fader, mOwner, code);
        return;
    }
    // Without the fader nobody would answer, and the interface that kCloseUpGame
    // deactivated would wait for ever: cut without the fade, and take both
    // of the fader's answers at once.
    Log::print("\nWARNING: 00_near_plane_mini: no 00_fader, code %d cuts without a fade", code);
    sendNotifyByName("01_cam_move", code, 0);
    faderAnswer(FaderCode::kCovered);
    faderAnswer(code);
}

void sc_00_near_plane_mini::faderAnswer(int param)
{
    TQ_TRACE(" faderAnswer(int param)");
    if (param == FaderCode::kCovered && state == 1)
        sendNotify(minigame_script, mOwner, MiniGame::kZoneOpen);
    else if (param == cam_in_msg && state == 1)
    {
        state = 2;
        sendNotify(game_interface, mOwner, GameCode::kCloseUpIn);
        CVirtualScript::setPickMask(2);
        sendNotify(minigame_script, mOwner, MiniGame::kZoneViewIn);
        if (solvedOnTheWay == 1)
            panelSolved();
    }
    else if (param == FaderCode::kCovered && state == 3)
    {
        sendNotify(minigame_script, mOwner, MiniGame::kZoneClose);
        closedOnTheWayOut = 1;
        if (finished == 1)
            leaveSolved();
        sendNotifyByName("interface", InterfaceCode::kHideTip, 0);
    }
    else if (param == cam_out_msg && state == 3)
    {
        state = 0;
        sendNotify(game_interface, mOwner, GameCode::kCloseUpOut);
        CVirtualScript::setPickMask(1);
    }
}

void sc_00_near_plane_mini::panelSolved()
{
    TQ_TRACE(" panelSolved()");
    solvedOnTheWay = 0;
    sendNotify(game_interface, 0, GameCode::kBack);
    finished = 1;
}

void sc_00_near_plane_mini::leaveSolved()
{
    TQ_TRACE(" leaveSolved()");
    sendNotify(game_interface, mOwner, GameCode::kGameWon);
    setVisible(mOwner, false);
}

void sc_00_near_plane_mini::solvedOnTheWayOut()
{
    TQ_TRACE(" solvedOnTheWayOut()");
    // The view is already leaving: no second back press, and a report that
    // comes twice counts once.
    if (finished == 1)
        return;
    finished = 1;
    // Past the cover the panel is gone and the zone would not hide on its
    // own any more: it ends the interface's task now.
    if (closedOnTheWayOut == 1)
        leaveSolved();
}

void sc_00_near_plane_mini::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    if (state == 0 && getConfigI("drag_item") == 0 && ScriptObject::cameraMatches(cur_cam))
        fly_in();
}

void sc_00_near_plane_mini::ON_NOTIFY(int param, OBJECT_HANDLE src)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE src)");
    // A missing object has handle 0; a notification without sender is
    // never taken for one of its answers.
    const bool fromFader = src != 0 && src == fader;

    if (param == NearPlaneCode::kPause || param == NearPlaneCode::kResume)
        sendNotify(minigame_script, 0, param);
    else if (param == GameCode::kGameWon && src != 0 && src == game_interface)
    {
        finished = 0;
        setVisible(mOwner, true);
    }
    else if (param == NearPlaneCode::kStartGame)
    {
        Log::print("\n start near plane mini");
        fly_in();
    }

    // The fader's two answers, going in and going out.
    if (fromFader)
        faderAnswer(param);

    if (param == NearPlaneCode::kFlyOut && state == 2)
    {
        state = 3;
        cut(cam_out_msg);
    }

    // A panel that is right as it is shown reports at its first tick, while
    // the fade into its view still runs, and only once: the report waits for
    // the view to arrive rather than being lost.  A piece still turning into
    // place as the player leaves reports while the view flies out: the panel
    // is solved all the same, and the zone leaves it solved.
    const bool fromPanel = param == NearPlaneCode::kFlyIn && src != 0 && src == minigame_script;
    if (fromPanel && state == 2)
        panelSolved();
    else if (fromPanel && state == 1)
        solvedOnTheWay = 1;
    else if (fromPanel && state == 3)
        solvedOnTheWayOut();
    else if (param == NearPlaneCode::kReopen)
        fly_in2();
    else if (param == NearPlaneCode::kHint)
        sendNotify(minigame_script, 0, MiniGame::kHint);
}
