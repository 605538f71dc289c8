/*
 * Runs the open-and-pick zone as a state machine driven by a click, the camera mover's answers, a
 * dialog's answer and a frame timer. The click flies in and plays the opening. The mover's first
 * answer tries the first pick, then the second, against counters in one static map that every
 * instance shares. After a pick a dialog may play before the timer starts; the next release of the
 * left button flies out, and the mover's next answer ends the visit.
 */
#include "00_near_open_zone.h"
#include "00_ginterface_codes.h"
#include "02/02_cam_move_codes.h"

#include "ScriptObject.h"
#include "Trace.h"
#include "common/ParamTable.h"

std::map<int, int>& sc_00_near_open_zone::script_values()
{
    TQ_TRACE(" script_values()");
    // A function-local static, built on the first call and shared by every instance, so one zone's
    // pick moves the counters the others test.
    static std::map<int, int> values;
    return values;
}

void sc_00_near_open_zone::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    cam_move = CVirtualScript::findObjectHandle("01_cam_move");
    picked_obj = ScriptObject::handleFromParam(mOwner, "picked_obj");
    anim_obj = ScriptObject::handleFromParam(mOwner, "anim_obj");
    getObjParamS(mOwner, "open_anim_skeleton", open_anim_skeleton);
    getObjParamS(mOwner, "open_anim", open_anim);
    getObjParamS(mOwner, "close_anim_skeleton", close_anim_skeleton);
    getObjParamS(mOwner, "close_anim", close_anim);
    static const IntParam<sc_00_near_open_zone> kParams[] = {
        {"cam_out", &sc_00_near_open_zone::cam_out},
        {"cam_in", &sc_00_near_open_zone::cam_in},
        {"dialog_id_after_pick", &sc_00_near_open_zone::dialog_id_after_pick},
        {"picked_script_id", &sc_00_near_open_zone::picked_script_id},
        {"picked_script_value", &sc_00_near_open_zone::picked_script_value},
        {"zone_script_id", &sc_00_near_open_zone::zone_script_id},
        {"zone_script_value", &sc_00_near_open_zone::zone_script_value},
        {"update_mission_id", &sc_00_near_open_zone::update_mission_id},
        {"finish_mission_id", &sc_00_near_open_zone::finish_mission_id},
        {"start_mission_id", &sc_00_near_open_zone::start_mission_id},
    };
    readIntParams(*this, mOwner, kParams);
    String name;
    has_pick_02 = getObjParamS(mOwner, "picked_obj_02", name) ? 1 : 0;
    if (has_pick_02)
    {
        picked_obj_02 = CVirtualScript::findObjectHandle(name);
        static const IntParam<sc_00_near_open_zone> kSecondPick[] = {
            {"picked_script_id_02", &sc_00_near_open_zone::picked_script_id_02},
            {"picked_script_value_02", &sc_00_near_open_zone::picked_script_value_02},
            {"zone_script_id_02", &sc_00_near_open_zone::zone_script_id_02},
            {"zone_script_value_02", &sc_00_near_open_zone::zone_script_value_02},
            {"update_mission_id_02", &sc_00_near_open_zone::update_mission_id_02},
            {"start_mission_id_02", &sc_00_near_open_zone::start_mission_id_02},
            {"finish_mission_id_02", &sc_00_near_open_zone::finish_mission_id_02},
            {"dialog_id_after_pick_02", &sc_00_near_open_zone::dialog_id_after_pick_02},
        };
        readIntParams(*this, mOwner, kSecondPick);
    }
}

void sc_00_near_open_zone::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    setCursorMode(3);
}

void sc_00_near_open_zone::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    setCursorMode(1);
}

void sc_00_near_open_zone::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    // Clicks during the flight, the close-up or the way back are ignored.
    if (state != 0)
        return;
    // cam_in is an offset on CamCode::kNearIn, e.g. 3 sends kNearIn + 3; state 1 lets the mover's
    // answer count as arrival.
    sendNotifyByName("01_cam_move", cam_in + CamCode::kNearIn, mOwner);
    state = 1;
    sendNotifyByName("00_game_interface", GameCode::kPlayHeld, 0);
    startLinkedAnimation(anim_obj, open_anim_skeleton, open_anim, 1, mOwner);
}

void sc_00_near_open_zone::startWait()
{
    TQ_TRACE(" startWait()");
    // A second start would leave the first timer running for ever.
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(mOwner);
}

bool sc_00_near_open_zone::tryPick(OBJECT_HANDLE obj, int pickedId, int pickedValue, int zoneId, int zoneValue,
                                   int updateId, int startId, int finishId, int dialogId)
{
    TQ_TRACE(" tryPick(OBJECT_HANDLE obj, int pickedId, int pickedValue, int zoneId, int zoneValue, int updateId, int startId, int finishId, int dialogId)");
    std::map<int, int>& values = script_values();
    // std::map::operator[] inserts 0 for an unseen id. With pickedId 5 needing 0 and zoneId 7
    // needing 2, the pick holds only once counter 7 is 2 while counter 5 is 0; raising counter 5
    // to 1 fails this test next time.
    if (values[pickedId] != pickedValue || values[zoneId] != zoneValue)
        return false;
    setVisible(obj, false);
    values[pickedId] += 1;
    int task = 0;
    // Only the first nonzero of the update, start and finish ids sends a task, as its base code
    // plus the id.
    if (updateId != 0)
        task = GameCode::kZoneUpdate + updateId;
    else if (startId != 0)
        task = GameCode::kZoneStart + startId;
    else if (finishId != 0)
        task = GameCode::kZoneFinish + finishId;
    if (task != 0)
        sendNotifyByName("00_game_interface", task, 0);
    // With a dialog the wait starts on its answer in ON_NOTIFY; without one it starts now.
    if (dialogId != 0)
        sendNotifyByName("02_dialogs", dialogId, mOwner);
    else
        startWait();
    return true;
}

void sc_00_near_open_zone::ON_NOTIFY(int param, OBJECT_HANDLE src)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE src)");
    // 0 stands for "no dialog"; a code 0 is no dialog's answer.
    if (param != 0 && (param == dialog_id_after_pick || param == dialog_id_after_pick_02))
        startWait();
    // The dialog answer is tested above because it does not come from the camera mover; the src 0
    // test keeps a sender-less notice from matching a cam_move of 0.
    if (src == 0 || src != cam_move)
        return;
    if (state == 1)
    {
        // State moves to 2 before the picks, so a further answer from the mover in the close-up
        // matches no branch.
        state = 2;
        if (tryPick(picked_obj, picked_script_id, picked_script_value, zone_script_id, zone_script_value,
                    update_mission_id, start_mission_id, finish_mission_id, dialog_id_after_pick))
            return;
        // Without "picked_obj_02" the second pick has ids and values 0: it
        // takes nothing, and raises counter 0 while that is 0.
        if (tryPick(picked_obj_02, picked_script_id_02, picked_script_value_02, zone_script_id_02,
                    zone_script_value_02, update_mission_id_02, start_mission_id_02, finish_mission_id_02,
                    dialog_id_after_pick_02))
            return;
        // Neither pick held: the wait still starts so the player can leave the close-up.
        startWait();
    }
    else if (state == 3)
    {
        state = 0;
        sendNotifyByName("00_game_interface", GameCode::kPlayBack, 0);
    }
}

void sc_00_near_open_zone::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // An edge test across ticks: the previous tick's button against this one, so only a release
    // after a press counts.
    lbutton_before = lbutton_now;
    lbutton_now = ScriptObject::leftButtonDown() ? 1 : 0;
    if (lbutton_before != 0 && lbutton_now == 0)
    {
        // Flies out with cam_out on the same kNearIn base and stops the wait timer; state 3 makes
        // the mover's next answer end the visit.
        sendNotifyByName("01_cam_move", cam_out + CamCode::kNearIn, mOwner);
        state = 3;
        ScriptObject::stopFrameTimer(mOwner, timer);
        startLinkedAnimation(anim_obj, close_anim_skeleton, close_anim, 1, 0);
    }
}
