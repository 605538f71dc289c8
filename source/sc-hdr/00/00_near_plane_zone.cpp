/*
 * Runs the close-up zone as a state machine: 0 outside, 1 flying in, 2 in the close-up, 3 flying
 * out. ON_CREATE reads handles, integer parameters, up to kObjs near objects and up to kConds hide
 * conditions. A click starts fly_in, or first a dialog whose answer starts it. Each flight sends
 * the camera mover a code and the loader kMoveBlack; the loader's answer calls blackIn or
 * blackOut, and the mover's answer ends the flight in arrival or returnDone. kFlyOut and kLeave
 * are the two ways back; kCheck hides the zone once its conditions hold.
 */
#include "00_near_plane_zone.h"
#include "00_ginterface_codes.h"
#include "00_loader_codes.h"
#include "00_near_plane_zone_codes.h"
#include "02/02_cam_move_codes.h"

#include "ScriptObject.h"
#include "Trace.h"
#include "common/ParamTable.h"

bool sc_00_near_plane_zone::loadParam(String& res, const String& base, int id, const String& postfix)
{
    TQ_TRACE(" loadParam(String &res, String &base, int id, String &postfix)");
    // Keys come from indexedKey, e.g. "open_obj_", 3, "_name" gives "open_obj_03_name".
    return getObjParamS(mOwner, ScriptObject::indexedKey(base, id, postfix), res);
}

void sc_00_near_plane_zone::initObjs()
{
    TQ_TRACE(" initObjs()");
    for (OPEN_OBJ& o : objs)
        o.used = 0;
}

bool sc_00_near_plane_zone::loadObj(OPEN_OBJ& a, int id)
{
    TQ_TRACE(" loadObj(OPEN_OBJ &a, int id)");
    String name;
    if (!loadParam(name, "open_obj_", id, "_name"))
        return false;
    a.obj = CVirtualScript::findObjectHandle(name);
    // used is set even when the name finds no object; doObjs skips an obj of 0.
    a.used = 1;
    return true;
}

void sc_00_near_plane_zone::loadObjs()
{
    TQ_TRACE(" loadObjs()");
    initObjs();
    // Stops at the first gap: with 00, 01 and 03 given, only 00 and 01 load.
    for (int id = 0; id < kObjs; ++id)
        if (!loadObj(objs[id], id))
            break;
}

void sc_00_near_plane_zone::loadConds()
{
    TQ_TRACE(" loadConds()");
    cond_count = 0;
    for (int nn = 0;; ++nn)
    {
        String param;
        if (!loadParam(param, "cond_", nn, "_param"))
            break;
        // A condition beyond kConds is logged and ends the loop.
        if (cond_count == kConds)
        {
            Log::print("\nWARNING: %s: more than %d hide conditions, the rest are ignored",
                       ScriptObject::nodeName(mOwner).c_str(), kConds);
            break;
        }
        ZONE_COND& cond = conds[cond_count++];
        cond.param = param;
        // Default value 1: "cond_02_param" without "cond_02_value" needs that variable at 1. The
        // string read only tests that the value key exists before it is read as an integer.
        cond.value = 1;
        String value;
        if (loadParam(value, "cond_", nn, "_value"))
            cond.value = getObjParamI(mOwner, ScriptObject::indexedKey("cond_", nn, "_value"));
    }
}

bool sc_00_near_plane_zone::check_cond()
{
    TQ_TRACE(" check_cond()");
    // Every condition must hold; with none the result is true, so returnDone and leave keep the
    // zone hidden.
    for (int i = 0; i < cond_count; ++i)
        if (getVarI(conds[i].param) != conds[i].value)
            return false;
    return true;
}

bool sc_00_near_plane_zone::checkUnlock()
{
    TQ_TRACE(" checkUnlock()");
    String lockVar;
    // Unlocked when there is no "lock_var" or its variable is anything but 1; a locked zone never
    // starts a flight in.
    return !(getObjParamS(mOwner, "lock_var", lockVar) && getVarI(lockVar) == 1);
}

bool sc_00_near_plane_zone::checkActive(OBJECT_HANDLE obj)
{
    TQ_TRACE(" checkActive(OBJECT_HANDLE obj)");
    // An object already picked, clicked or used is left as it is by doObjs.
    return ScriptObject::objectState(obj, "picked") == 0 && ScriptObject::objectState(obj, "clicked") == 0 &&
           ScriptObject::objectState(obj, "used") == 0;
}

void sc_00_near_plane_zone::doObjs(int v)
{
    TQ_TRACE(" doObjs(int v)");
    for (const OPEN_OBJ& o : objs)
        if (o.used == 1 && o.obj != 0 && checkActive(o.obj))
            setVisible(o.obj, v != 0);
}

void sc_00_near_plane_zone::fly_in()
{
    TQ_TRACE(" fly_in()");
    if (!checkUnlock())
        return;
    sendNotify(game_interface, mOwner, GameCode::kCloseUp);
    // State 1 comes before the camera code so the mover's answer counts as arrival and the
    // loader's kMoveBlack answer calls blackIn.
    state = 1;
    sendNotify(cam_move, mOwner, cam_in + CamCode::kNearIn);
    sendNotify(loader, mOwner, LoaderCode::kMoveBlack);
    fadeEnableAccelerate();
    setCursorMode(1);
    setVisible(mOwner, false);
    if (anim_script)
    {
        sendNotify(anim_script, mOwner, anim_open_msg);
        if (sound_open)
            sendNotify(movies, 0, sound_open);
    }
    if (anim_script2)
    {
        sendNotify(anim_script2, mOwner, anim_open_msg2);
        // sound_open goes out once for each animated object that is set, so twice when both are.
        if (sound_open)
            sendNotify(movies, 0, sound_open);
    }
}

void sc_00_near_plane_zone::to_close()
{
    TQ_TRACE(" to_close()");
    // Reached on kOpenDone: state 2 without a flight, so kFlyOut or kLeave is taken next.
    state = 2;
    doObjs(1);
    setVisible(mOwner, false);
    sendNotify(game_interface, mOwner, GameCode::kCloseUpLeaving);
}

void sc_00_near_plane_zone::blackIn()
{
    TQ_TRACE(" blackIn()");
    // Called on the loader's kMoveBlack answer in state 1: the mover gets kFinishFlight and the
    // opening's black-phase code goes out.
    sendNotify(cam_move, 0, CamCode::kFinishFlight);
    sendNotify(anim_script, mOwner, anim_open_msg_black);
    // Near objects show at the black point unless show_obj_after_zoomin puts them off to arrival.
    if (show_obj_after_zoomin == 0)
        doObjs(1);
    sendNotify(game_interface, mOwner, GameCode::kCloseUpIn);
}

void sc_00_near_plane_zone::arrival()
{
    TQ_TRACE(" arrival()");
    if (show_obj_after_zoomin != 0)
        doObjs(1);
    if (dlg_id_near != 0)
    {
        sendNotifyByName("02_dialogs", dlg_id_near, mOwner);
        // Cleared after sending, so only the first arrival plays the near dialog.
        dlg_id_near = 0;
    }
    state = 2;
    sendNotifyByName("00_game_interface", GameCode::kNearPlaneLeft, 0);
}

void sc_00_near_plane_zone::flyOut()
{
    TQ_TRACE(" flyOut()");
    // Objects hide before the flight out; state 3 is set before the lock test, so a locked zone
    // still flies out but sends no close sound or animation codes.
    doObjs(0);
    sendNotify(cam_move, mOwner, cam_out + CamCode::kNearOut);
    sendNotify(loader, mOwner, LoaderCode::kMoveBlack);
    fadeEnableAccelerate();
    state = 3;
    if (!checkUnlock())
        return;
    if (sound_close)
        sendNotify(movies, 0, sound_close);
    if (anim_script)
        sendNotify(anim_script, mOwner, anim_close_msg);
    if (anim_script2)
        sendNotify(anim_script2, mOwner, anim_close_msg2);
}

void sc_00_near_plane_zone::blackOut()
{
    TQ_TRACE(" blackOut()");
    sendNotify(cam_move, 0, CamCode::kFinishFlight);
    sendNotify(anim_script, mOwner, anim_close_msg_black);
}

void sc_00_near_plane_zone::returnDone()
{
    TQ_TRACE(" returnDone()");
    state = 0;
    sendNotify(game_interface, mOwner, GameCode::kCloseUpOut);
    if (!check_cond())
        setVisible(mOwner, true);
}

void sc_00_near_plane_zone::leave()
{
    TQ_TRACE(" leave()");
    // Leaves without a camera or loader code: state goes to 0 at once, and a locked zone only
    // hides its objects.
    doObjs(0);
    state = 0;
    if (checkUnlock())
    {
        if (sound_close)
            sendNotify(movies, 0, sound_close);
        if (anim_script)
            sendNotify(anim_script, mOwner, anim_close_msg);
    }
    // The close-up seen from location 3, room 4, camera 5 is left into a
    // view in which the zone stays hidden.
    const bool keepHidden = getVarI("cur_loc") == 3 && getVarI("cur_room") == 4 && getVarI("cur_cam") == 5;
    if (!keepHidden && !check_cond())
        setVisible(mOwner, true);
}

void sc_00_near_plane_zone::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    cam_move = CVirtualScript::findObjectHandle("01_cam_move");
    movies = CVirtualScript::findObjectHandle("00_movies");
    game_interface = CVirtualScript::findObjectHandle("00_game_interface");
    loader = CVirtualScript::findObjectHandle("00_loader");
    anim_script = ScriptObject::handleFromParam(mOwner, "anim_script");
    anim_script2 = ScriptObject::handleFromParam(mOwner, "anim_script2");
    static const IntParam<sc_00_near_plane_zone> kParams[] = {
        {"hint", &sc_00_near_plane_zone::hint},
        {"cam_out", &sc_00_near_plane_zone::cam_out},
        {"cam_in", &sc_00_near_plane_zone::cam_in},
        {"in_msg", &sc_00_near_plane_zone::in_msg},
        {"dlg_id", &sc_00_near_plane_zone::dlg_id},
        {"dlg_id_near", &sc_00_near_plane_zone::dlg_id_near},
        {"show_obj_after_zoomin", &sc_00_near_plane_zone::show_obj_after_zoomin},
        {"cur_cam", &sc_00_near_plane_zone::cur_cam},
        {"anim_open_msg", &sc_00_near_plane_zone::anim_open_msg},
        {"anim_open_msg2", &sc_00_near_plane_zone::anim_open_msg2},
        {"anim_open_msg_black", &sc_00_near_plane_zone::anim_open_msg_black},
        {"anim_close_msg", &sc_00_near_plane_zone::anim_close_msg},
        {"anim_close_msg2", &sc_00_near_plane_zone::anim_close_msg2},
        {"anim_close_msg_black", &sc_00_near_plane_zone::anim_close_msg_black},
        {"sound_open", &sc_00_near_plane_zone::sound_open},
        {"sound_close", &sc_00_near_plane_zone::sound_close},
    };
    readIntParams(*this, mOwner, kParams);
    loadObjs();
    loadConds();
}

void sc_00_near_plane_zone::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    // Clicks count only from cur_cam and while config "loader_notify" is 0.
    if (!ScriptObject::cameraMatches(cur_cam) || getConfigI("loader_notify") != 0)
        return;
    // While dlg_id is nonzero each click replays the dialog, whatever the state; its answer in
    // ON_NOTIFY clears it and starts fly_in.
    if (dlg_id != 0)
    {
        // The flight follows the dialog's answer.
        sendNotifyByName("02_dialogs", dlg_id, mOwner);
        setCursorMode(1);
    }
    else if (state == 0)
        fly_in();
}

void sc_00_near_plane_zone::ON_NOTIFY(int param, OBJECT_HANDLE src)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE src)");
    // A code 0 stands for "no dialog" and "no message", never for an answer.
    if (param != 0 && param == dlg_id)
    {
        dlg_id = 0;
        fly_in();
    }
    if (in_msg != 0 && param == in_msg)
        fly_in();

    if (param == NearPlaneCode::kReopen)
        state = 2;
    else if (param == NearPlaneCode::kFlyIn)
        fly_in();
    else if (param == NearPlaneCode::kOpenDone)
        to_close();
    else if (param == LoaderCode::kMoveBlack)
    {
        // The loader's answer is only a black point; returning keeps it from the camera and code
        // tests below.
        if (state == 1)
            blackIn();
        else if (state == 3)
            blackOut();
        return;
    }

    // Without a camera mover, no sender is the camera mover.
    const bool fromCamera = src != 0 && src == cam_move;
    // Mover answers are tested first, so in state 1 or 3 any notice from cam_move ends the flight,
    // whatever its code.
    if (fromCamera && state == 1)
        arrival();
    else if (param == NearPlaneCode::kFlyOut && state == 2)
        flyOut();
    else if (param == NearPlaneCode::kLeave && state == 2)
        leave();
    else if (fromCamera && state == 3)
        returnDone();
    else if (param == NearPlaneCode::kCheck)
    {
        // kCheck only hides; a zone whose conditions hold here stays hidden, since returnDone and
        // leave test the same conditions.
        if (check_cond())
            setVisible(mOwner, false);
    }
}
