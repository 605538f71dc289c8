/*
 * Runs numbered animation records and delayed camera moves, all read from the owner's parameters.
 * ON_CREATE loads both tables, takes the saved current index and replays it, then attaches the
 * owner to a bone when asked. ON_NOTIFY hands every code to notifyAnims and then notifyCammoves.
 * notifyAnims either ends the current animation and moves on to next_anim, or starts the record
 * whose notify code matches. notifyCammoves arms one-shot timers that ON_TIME turns into codes for
 * the camera mover.
 */
#include "00_simple_animator.h"
#include "02/02_cam_move_codes.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <cstdio>

namespace
{
const char* const kCamMove = "01_cam_move";
/// The pick mask of a running mini-game (its starter's, a close-up game's).
const uint32_t kMiniGamePickMask = 2;

// Builds keys such as "anim_03_name" from "anim_", 3 and "_name". Indices 0 to 9 always give two
// digits.
String recordKey(const String& prefix, int index, const String& suffix)
{
    char number[16];
    std::snprintf(number, sizeof(number), "%02d", index);
    return prefix + number + suffix;
}
} // namespace

sc_00_simple_animator::ANIM* sc_00_simple_animator::anim(int index)
{
    TQ_TRACE(" anim(int index)");
    return index >= 0 && index < kRecords ? &mAnims[index] : nullptr;
}

void sc_00_simple_animator::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    const OBJECT_HANDLE own = getOwner();
    loadAnims();
    loadCammoves();
    // The saved index replaces the default. playAnimAt logs an error instead of playing when the
    // index is outside 0 to 9.
    mCurAnim = getMyParamI("cur_anim");
    mNoCamReturn = getObjParamI(own, "no_cam_return");
    playAnimAt(mCurAnim);

    String attachTo;
    String attachBone;
    // Attaching needs both names. Scaling needs "scale" and "bone_to_scale" as well, and applies
    // the same factor on all three axes.
    if (getObjParamS(own, "attach_to", attachTo) && getObjParamS(own, "attach_bone", attachBone))
    {
        mAttachTo = CVirtualScript::findObjectHandle(attachTo);
        float scale = 0.0f;
        String boneToScale;
        if (getObjParamF(own, "scale", scale) && getObjParamS(own, "bone_to_scale", boneToScale))
            bonesSetManual(own, boneToScale, vec3(scale, scale, scale));
        attachObjToBone(mAttachTo, own, attachBone.c_str(), false);
    }
}

void sc_00_simple_animator::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    timerCammoves(id);
}

void sc_00_simple_animator::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    notifyAnims(code, sender);
    notifyCammoves(code, sender);
}

int sc_00_simple_animator::getMyParamI(const String& key)
{
    TQ_TRACE(" getMyParamI(const String& key)");
    return ScriptObject::objectState(getOwner(), key);
}

void sc_00_simple_animator::setMyParamI(const String& key, int value)
{
    TQ_TRACE(" setMyParamI(const String& key, int value)");
    ScriptObject::setObjectState(getOwner(), key, value);
}

int sc_00_simple_animator::loadParam(String& result, const String& prefix, int index, const String& suffix)
{
    TQ_TRACE(" loadParam(String& result, const String& prefix, int index, const String& suffix)");
    return getObjParamS(getOwner(), recordKey(prefix, index, suffix), result) ? 1 : 0;
}

int sc_00_simple_animator::loadParamInt(const String& prefix, int index, const String& suffix)
{
    TQ_TRACE(" loadParamInt(const String& prefix, int index, const String& suffix)");
    return getObjParamI(getOwner(), recordKey(prefix, index, suffix));
}

int sc_00_simple_animator::isLoadParamInt(const String& prefix, int index, const String& suffix, int& value)
{
    TQ_TRACE(" isLoadParamInt(const String& prefix, int index, const String& suffix, int& value)");
    String text;
    // The string read only tests that the key exists. An absent key leaves value as the caller set
    // it, so next_anim keeps index + 1.
    if (!loadParam(text, prefix, index, suffix))
        return 0;
    value = loadParamInt(prefix, index, suffix);
    return 1;
}

void sc_00_simple_animator::loadAnim(ANIM& record, int index)
{
    TQ_TRACE(" loadAnim(ANIM& record, int index)");
    // Each record load also restores the starter from "@parent". After a room load the restored
    // animation can then still answer it.
    loadParent();
    record = ANIM();
    if (!loadParam(record.name, "anim_", index, "_name"))
        return;
    // Only a named record counts. loadAnims stops at the first record without a name, so later
    // records are never read.
    record.used = 1;
    loadParam(record.skel, "anim_", index, "_skel");
    record.times = loadParamInt("anim_", index, "_times");
    record.notify = loadParamInt("anim_", index, "_notify");
    record.owner = getOwner();
    record.speed = loadParamInt("anim_", index, "_speed");
    // By default the successor is the next record. For record 9 that gives 10, which is outside
    // the table, so playAnimAt logs an error there.
    record.next_anim = index + 1;
    isLoadParamInt("anim_", index, "_next_anim", record.next_anim);
    record.sound = loadParamInt("anim_", index, "_sound");
    record.sound_room = loadParamInt("anim_", index, "_sound_room");
}

void sc_00_simple_animator::loadAnims()
{
    TQ_TRACE(" loadAnims()");
    for (ANIM& record : mAnims)
        record.used = 0;
    for (int i = 0; i < kRecords; ++i)
    {
        loadAnim(mAnims[i], i);
        if (!mAnims[i].used)
            break;
    }
}

void sc_00_simple_animator::loadCammove(CAM_MOVE& move, int index)
{
    TQ_TRACE(" loadCammove(CAM_MOVE& move, int index)");
    move = CAM_MOVE();
    if (!isLoadParamInt("cam_move_", index, "_msg", move.msg))
        return;
    move.used = 1;
    move.notify = loadParamInt("cam_move_", index, "_notify");
    move.time = loadParamInt("cam_move_", index, "_time");
}

void sc_00_simple_animator::loadCammoves()
{
    TQ_TRACE(" loadCammoves()");
    for (int i = 0; i < kRecords; ++i)
    {
        loadCammove(mCamMoves[i], i);
        if (!mCamMoves[i].used)
            break;
    }
}

void sc_00_simple_animator::loadParent()
{
    TQ_TRACE(" loadParent()");
    const String name = getVarS(ScriptObject::varName(getOwner(), "parent"));
    // An empty saved name means no starter, and no lookup is made.
    mParent = name.empty() ? 0 : CVirtualScript::findObjectHandle(name);
}

void sc_00_simple_animator::setParent(OBJECT_HANDLE parent)
{
    TQ_TRACE(" setParent(OBJECT_HANDLE parent)");
    mParent = parent;
    // The starter is saved by node name so that loadParent can find it again by name after a room
    // load.
    setVarS(ScriptObject::varName(getOwner(), "parent"), ScriptObject::nodeName(parent));
}

void sc_00_simple_animator::playAnim(ANIM& record)
{
    TQ_TRACE(" playAnim(ANIM& record)");
    if (!record.used)
    {
        Log::print("\nERROR: You try to play unused animation!");
        return;
    }
    const OBJECT_HANDLE own = getOwner();
    // The returned identity is the value that notifyAnims compares with incoming codes to detect
    // the end.
    if (!record.skel.empty())
        record.identity = startLinkedAnimation(own, record.skel, record.name, record.times, record.owner);
    else
        record.identity = animPlay(own, record.name, record.times, record.owner);
    // Example: with sound_room 5 and "cur_room" 3 no voice is sent. With sound_room 0 the voice is
    // sent in any room.
    if (record.sound != 0 && (record.sound_room == 0 || record.sound_room == getVarI("cur_room")))
        sendNotifyByName("00_movies", record.sound, 0);
    setObjAnimSpeed(own, record.speed);
}

void sc_00_simple_animator::playAnimAt(int index)
{
    TQ_TRACE(" playAnimAt(int index)");
    if (ANIM* record = anim(index))
        playAnim(*record);
    else
        Log::print("\nERROR: You try to play unused animation!");
}

void sc_00_simple_animator::notifyAnims(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" notifyAnims(int code, OBJECT_HANDLE sender)");
    ANIM* current = anim(mCurAnim);
    // An animation that could not start has identity 0, which no end
    // notification carries.
    if (current && current->used && current->identity != 0 && code == current->identity)
    {
        if (mParent)
            sendNotify(mParent, getOwner(), current->notify);
        // The camera goes back only where a code started the animation and
        // the place was kept; an animation of the idle chain moved no
        // camera, and the mover would take a code for no place as the end
        // of its own flight.
        // Nor while a mini-game holds the view (only its pieces can be
        // picked): a lid that opens as its game starts ends behind the game,
        // and the view stays on the game, where its starter put it.
        if (!mNoCamReturn && mSavedRoom >= 0 && mSavedCam >= 0 && CVirtualScript::getPickMask() != kMiniGamePickMask)
            sendNotifyByName(kCamMove, CamCode::kCut + mSavedRoom * 100 + mSavedCam, 0);
        // The place and the starter are cleared before moving on, so the idle successor neither
        // moves the camera back nor answers anyone.
        mSavedRoom = -1;
        mSavedCam = -1;
        setParent(0);
        mCurAnim = current->next_anim;
        // The successor is saved before it plays, so a reload resumes it.
        setMyParamI("cur_anim", mCurAnim);
        playAnimAt(mCurAnim);
        return;
    }
    // The first used record whose notify matches wins. An unused record's default notify of 0
    // cannot take a code 0.
    for (int i = 0; i < kRecords; ++i)
    {
        if (!mAnims[i].used || mAnims[i].notify != code)
            continue;
        // The place is read before the animation starts, so the camera later returns to where it
        // was when the code came.
        mSavedCam = getVarI("cur_cam");
        mSavedRoom = getVarI("cur_room");
        setParent(sender);
        playAnim(mAnims[i]);
        mCurAnim = i;
        setMyParamI("cur_anim", i);
        return;
    }
}

void sc_00_simple_animator::notifyCammoves(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" notifyCammoves(int code, OBJECT_HANDLE sender)");
    (void)sender;
    for (CAM_MOVE& move : mCamMoves)
        if (move.used && move.notify == code)
            move.timer = ScriptObject::startTimer(getOwner(), static_cast<uint32_t>(move.time), 1);
}

void sc_00_simple_animator::timerCammoves(int id)
{
    TQ_TRACE(" timerCammoves(int id)");
    for (CAM_MOVE& move : mCamMoves)
    {
        if (!move.used || move.timer == 0 || move.timer != id)
            continue;
        // Timer ids are reused once a timer is done: a fired move forgets
        // its id so that a later timer cannot fire it again.
        move.timer = 0;
        sendNotifyByName(kCamMove, move.msg, 0);
    }
}
