/*
 * Runs a clickable zone whose parts slide and turn as it opens and closes. ON_CREATE reads the
 * owner's parameters: its alternative zones, the objects inside, and up to kParts moving parts,
 * each with its own window of the motion. When a game is loaded it also restores an open zone from
 * "lock". Clicks and notifications call opening or closing, which set state and start a frame
 * timer. ON_TIME passes the frame's seconds to update, which advances progress and calls open or
 * close at either end; those stop the timer and answer the requester. update also maps progress
 * into each part's window and eases its position and orientation.
 */
#include "00_move_side_zone.h"
#include "00_ginterface_codes.h"
#include "00_move_side_zone_codes.h"

#include "ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <cmath>

float sc_00_move_side_zone::cubeFunc2(float x)
{
    TQ_TRACE(" cubeFunc2(float x)");
    const float c = cubeFunc(x);
    // Values above 1 are mirrored back below it, so c = 1.1 gives 0.9 and the curve never passes
    // the end pose.
    return c > 1.0f ? 2.0f - c : c;
}

float sc_00_move_side_zone::cubeFunc3(float x)
{
    TQ_TRACE(" cubeFunc3(float x)");
    // Mirrored in both x and y, so the bounce falls near x = 0 instead of x = 1.
    return 1.0f - cubeFunc2(1.0f - x);
}

int sc_00_move_side_zone::getMyParamI(const String& prm)
{
    TQ_TRACE(" getMyParamI(const String& prm)");
    return ScriptObject::objectState(mOwner, prm);
}

void sc_00_move_side_zone::setMyParamI(const String& prm, int val)
{
    TQ_TRACE(" setMyParamI(const String& prm, int val)");
    ScriptObject::setObjectState(mOwner, prm, val);
}

bool sc_00_move_side_zone::loadParam(String& result, const String& base, int id, const String& postfix)
{
    TQ_TRACE(" loadParam(String& result, const String& base, int id, const String& postfix)");
    // The key joins base, the index as two digits and postfix, so ("open_obj_", 3, "_name") asks
    // for "open_obj_03_name".
    return getObjParamS(mOwner, ScriptObject::indexedKey(base, id, postfix), result);
}

void sc_00_move_side_zone::loadObjs()
{
    TQ_TRACE(" loadObjs()");
    // Clears every entry first, so a repeated load leaves no stale used flags behind.
    for (OPEN_OBJ& o : objs)
        o = OPEN_OBJ();
    for (int id = 0; id < kObjs; ++id)
    {
        String name;
        // Reading stops at the first missing index; entries after a gap are never read.
        if (!loadParam(name, "open_obj_", id, "_name"))
            break;
        objs[id].obj = CVirtualScript::findObjectHandle(name);
        objs[id].used = 1;
    }
}

void sc_00_move_side_zone::loadAlts()
{
    TQ_TRACE(" loadAlts()");
    alt_count = 0;
    String name;
    // Asks for one name more than fits; the check inside warns and stops before alts would be
    // written past kAlts.
    while (loadParam(name, "alt_obj_", alt_count, ""))
    {
        if (alt_count == kAlts)
        {
            Log::print("\nWARNING: %s: more than %d alternative zones, the rest are ignored",
                       ScriptObject::nodeName(mOwner).c_str(), kAlts);
            break;
        }
        alts[alt_count++] = CVirtualScript::findObjectHandle(name);
    }
}

void sc_00_move_side_zone::loadPart(int n)
{
    TQ_TRACE(" loadPart(int n)");
    const String base = ScriptObject::indexedKey("move_obj_", n);
    String name;
    // Without a "move_obj_NN" name the part keeps its defaults, with move and rotate both 0, and
    // update never touches it.
    if (!getObjParamS(mOwner, base, name))
        return;
    MOVE_ANIM& anim = anims[n];
    anim.obj = CVirtualScript::findObjectHandle(name);

    const String rotateBase = ScriptObject::indexedKey("rotate_obj_", n);
    vec3 offset = vec3::ZERO;
    vec3 axis = vec3::ZERO;
    float angle = 0.0f;
    // Only whether "_x" exists decides that the part moves; "_y" and "_z" merely fill in the
    // offset.
    const bool hasMove = getObjParamF(mOwner, base + "_x", offset.x);
    getObjParamF(mOwner, base + "_y", offset.y);
    getObjParamF(mOwner, base + "_z", offset.z);
    const bool hasRotate = getObjParamF(mOwner, rotateBase + "_x", axis.x);
    getObjParamF(mOwner, rotateBase + "_y", axis.y);
    getObjParamF(mOwner, rotateBase + "_z", axis.z);
    getObjParamF(mOwner, rotateBase + "_angle", angle);
    const int func = getObjParamI(mOwner, rotateBase + "_func");
    float start = 0.0f;
    float end = 1.0f;
    // Default window 0 to 1: the part moves over the whole motion unless start or end is set.
    getObjParamF(mOwner, ScriptObject::indexedKey("start_obj_", n), start);
    getObjParamF(mOwner, ScriptObject::indexedKey("end_obj_", n), end);

    anim.start = start;
    anim.end = end;
    // A window of zero or negative length is handled in update.
    anim.len = end - start;
    anim.rotate = 0;
    anim.move = 0;
    if (hasMove)
    {
        // The offset is relative to where the node stands at creation: begin (1, 0, 0) with offset
        // (0, 2, 0) ends at (1, 2, 0).
        anim.pos_begin = getPosition(anim.obj);
        anim.pos_end = anim.pos_begin + offset;
        anim.move = 1;
    }
    if (hasRotate)
    {
        anim.q_begin = getOrientation(anim.obj);
        // Each axis component is scaled by angle, so axis (0, 1, 0) with angle 90 turns 90 degrees
        // about y, applied after the starting orientation.
        anim.q_end = anim.q_begin * eulerDegToQuat(axis.x * angle, axis.y * angle, axis.z * angle);
        anim.func = func;
        anim.rotate = 1;
    }
}

void sc_00_move_side_zone::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    hint = getObjParamI(mOwner, "hint");
    String attachTo;
    // Reparents the zone's node under the named node.
    if (getObjParamS(mOwner, "attach_to", attachTo))
        nodeSetParent(ScriptObject::nodeName(mOwner), attachTo);
    loadAlts();
    loadObjs();
    state = 0;
    progress = 0.0f;
    no_hide = getObjParamI(mOwner, "no_hide");
    cur_cam = getObjParamI(mOwner, "cur_cam");
    move_parts_num = getObjParamI(mOwner, "move_parts_num");
    time = 1.0f;
    getObjParamF(mOwner, "time", time);
    if (move_parts_num > kParts)
    {
        Log::print("\nWARNING: %s: %d moving parts, only the first %d move", ScriptObject::nodeName(mOwner).c_str(),
                   move_parts_num, kParts);
        move_parts_num = kParts;
    }
    for (int n = 0; n < move_parts_num; ++n)
        loadPart(n);
    sound_open = getObjParamI(mOwner, "sound_open");
    sound_close = getObjParamI(mOwner, "sound_close");

    // In a loaded game, "lock" 0 means the zone was left open: it jumps to state 2 with progress
    // 1, and update places every part at its open pose without advancing.
    if (getConfigI("load_from_save") != 0)
    {
        if (getMyParamI("lock") == 0)
        {
            state = 2;
            progress = 1.0f;
            update();
        }
    }
    else
    {
        // In a new game the zone starts locked and not moved.
        setMyParamI("lock", 1);
        setMyParamI("moved", 0);
    }
}

void sc_00_move_side_zone::opening(int l)
{
    TQ_TRACE(" opening(int l)");
    // The open sound plays only when the zone is not already open.
    if (sound_open != 0 && state != 2)
        sendNotifyByName("00_movies", sound_open, 0);
    return_back = l;
    state = 1;
    setMyParamI("moved", 1);
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(mOwner);
}

void sc_00_move_side_zone::closing()
{
    TQ_TRACE(" closing()");
    // The close sound plays only when the zone is not already closed.
    if (sound_close != 0 && state != 0)
        sendNotifyByName("00_movies", sound_close, 0);
    state = 3;
    setMyParamI("moved", 0);
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(mOwner);
    // The objects inside disappear as soon as closing starts, not when it ends.
    doObjs(0);
}

void sc_00_move_side_zone::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // dt is kept in a member so that update, also called outside the tick, uses the last frame's
    // seconds.
    dt = ScriptObject::frameSeconds();
    update();
}

void sc_00_move_side_zone::update()
{
    TQ_TRACE(" update()");
    // A "time" of 0 or less would divide by zero: such a zone moves at once.
    const float inc = time > 0.0f ? dt / time : 2.0f;
    if (state == 1)
    {
        const float before = progress;
        progress += inc;
        // The objects appear only in the frame whose step crosses 0.2.
        if (before <= 0.2f && progress > 0.2f)
            doObjs(1);
        if (progress > 1.0f)
        {
            progress = 1.0f;
            // With return_back set, it goes straight into closing; open is skipped, so "lock"
            // stays set and any answer waits for close.
            if (return_back)
                closing();
            else
                open();
        }
    }
    else if (state == 3)
    {
        progress -= inc;
        if (progress <= 0.0f)
        {
            progress = 0.0f;
            state = 0;
            close();
        }
    }
    // Every part in the array is posed on every call, including unloaded ones, whose move and
    // rotate flags are 0.
    for (MOVE_ANIM& anim : anims)
    {
        float ca;
        // Example: start 0.3 and end 0.7 give len 0.4; progress 0.5 gives ca (0.5 - 0.3) / 0.4 =
        // 0.5.
        if (progress < anim.start)
            ca = 0.0f;
        else if (progress > anim.end)
            ca = 1.0f;
        else if (anim.len > 0.0f)
            ca = (progress - anim.start) / anim.len;
        else
            ca = 1.0f; // a window of no length: the part is at its end once reached
        if (anim.move)
            moveUpdate(anim, ca);
        if (anim.rotate)
            rotateUpdate(anim, ca);
    }
}

void sc_00_move_side_zone::moveUpdate(MOVE_ANIM& anim, float ca)
{
    TQ_TRACE(" moveUpdate(MOVE_ANIM& anim, float ca)");
    const float p = cosFunc(ca);
    // A straight blend between the two positions, weighted by the eased p.
    setPosition(anim.obj, anim.pos_begin * (1.0f - p) + anim.pos_end * p);
}

void sc_00_move_side_zone::rotateUpdate(MOVE_ANIM& anim, float ca)
{
    TQ_TRACE(" rotateUpdate(MOVE_ANIM& anim, float ca)");
    float p;
    // Opening or open uses cosFunc when func is nonzero, otherwise the bounce at the open end;
    // closing and closed always use the bounce at the closed end.
    if (state == 1 || state == 2)
        p = anim.func != 0 ? cosFunc(ca) : cubeFunc2(ca);
    else
        p = cubeFunc3(ca);
    setOrientation(anim.obj, Ogre::Quaternion::nlerp(p, anim.q_begin, anim.q_end, true));
}

void sc_00_move_side_zone::open()
{
    TQ_TRACE(" open()");
    state = 2;
    // "lock" 0 is what ON_CREATE reads after loading to restore the open pose.
    setMyParamI("lock", 0);
    ScriptObject::stopFrameTimer(mOwner, timer);
    if (requester != 0)
    {
        const OBJECT_HANDLE target = requester;
        requester = 0; // one answer per request
        sendNotify(target, mOwner, reply);
    }
}

void sc_00_move_side_zone::close()
{
    TQ_TRACE(" close()");
    state = 0;
    if (timer != 0)
    {
        // "lock" is written back to 1 only when the timer id is nonzero.
        setMyParamI("lock", 1);
        ScriptObject::stopFrameTimer(mOwner, timer);
    }
    if (requester != 0)
    {
        const OBJECT_HANDLE target = requester;
        requester = 0;
        sendNotify(target, mOwner, reply);
    }
}

int sc_00_move_side_zone::checkActive(OBJECT_HANDLE obj)
{
    TQ_TRACE(" checkActive(OBJECT_HANDLE obj)");
    return ScriptObject::objectState(obj, "picked") == 0 ? 1 : 0;
}

void sc_00_move_side_zone::doObjs(int v)
{
    TQ_TRACE(" doObjs(int v)");
    Log::print("\n\nDO OBJS\n\n");
    for (const OPEN_OBJ& o : objs)
        if (o.used && o.obj != 0 && checkActive(o.obj))
            setVisible(o.obj, v != 0);
    // Unless no_hide is set, the hot spot hides itself and marks its own "picked", on showing as
    // well as on hiding.
    if (no_hide == 0)
    {
        setVisible(mOwner, false);
        setMyParamI("picked", 1);
    }
}

void sc_00_move_side_zone::closeAlts()
{
    TQ_TRACE(" closeAlts()");
    // Sender 0 becomes the alternatives' requester, so their close answers nobody.
    for (int i = 0; i < alt_count; ++i)
        sendNotify(alts[i], 0, SideZoneCode::kClose);
}

void sc_00_move_side_zone::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    // Clicks are ignored from another camera or while an item is dragged.
    if (!ScriptObject::cameraMatches(cur_cam) || getConfigI("drag_item") != 0)
        return;
    if (state == 0)
    {
        // A player's click drops any pending requester, so that notification is never answered.
        requester = 0;
        // opening sets state 1, so the state 2 branch below cannot also run on the same click;
        // clicks during motion do nothing.
        opening(0);
        closeAlts();
        sendNotifyByName("00_game_interface", GameCode::kClicked, mOwner);
    }
    if (state == 2)
    {
        requester = 0;
        closing();
    }
}

void sc_00_move_side_zone::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    switch (code)
    {
    case SideZoneCode::kOpen:
        // The sender is answered with kOpen once open runs.
        requester = sender;
        reply = SideZoneCode::kOpen;
        opening(0);
        break;
    case SideZoneCode::kOpenAtOnce:
        // Set open at once: only a pending request to open is answered.
        if (reply != SideZoneCode::kOpen)
            requester = 0;
        progress = 1.0f;
        open();
        update();
        break;
    case SideZoneCode::kClose:
    case SideZoneCode::kCloseAll:
        requester = sender;
        reply = code;
        // Closed or not: a closed zone runs its (empty) closing too, which
        // hides its hot spot unless "no_hide" is set.
        closing();
        if (code == SideZoneCode::kCloseAll)
            closeAlts();
        break;
    // Snaps to the closed pose with no sound and no answer; requester is left as it is.
    case SideZoneCode::kLock:
        state = 0;
        progress = 0.0f;
        ScriptObject::stopFrameTimer(mOwner, timer);
        update();
        setMyParamI("lock", 1);
        break;
    case SideZoneCode::kOpenOther:
        requester = sender;
        reply = SideZoneCode::kOpenOther;
        // With return_back set, the zone opens fully and then closes, so the kOpenOther answer
        // comes from close.
        opening(1);
        break;
    default:
        break;
    }
}
