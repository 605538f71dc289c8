/*
 * Shows a help glint over objects the player still needs. Creation and every notification restart
 * a single 30-second wait. When the wait ends, a per-frame timer runs processGlint for as long as
 * the script lives. Each frame, processGlint moves mPhase forward by half a frame-second and
 * flashes the glint's material while the phase is below 1. Once the phase reaches 8, a randomly
 * drawn record that meets its checks gets the glint moved above it, which starts a new flash. The
 * billboard is also resized every frame by its distance from the camera.
 */
#include "00_help_bb.h"

#include "Log.h"
#include "Object.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

namespace
{
const uint32_t kIdleMs = 30000;

// Builds a record's parameter key as "obj_", then n as strAddInt writes it with width argument 2,
// then the suffix.
String recordKey(int n, const char* suffix)
{
    String key = "obj_";
    CVirtualScript::strAddInt(n, key, 2);
    return key + suffix;
}

vec3 positionOf(OBJECT_HANDLE handle)
{
    CObject* object = gObjectCollector.get(handle);
    // A handle with no object or no scene node gives ZERO, so a missing target puts the glint 4
    // units above the origin.
    return object && object->getNode() ? object->getNode()->_getDerivedPosition() : vec3::ZERO;
}
} // namespace

void sc_00_help_bb::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    mGlint = CVirtualScript::findObjectHandle("00_help_bb");
    const OBJECT_HANDLE me = getOwner();
    mCount = getObjParamI(me, "count");
    // An out-of-range count is clamped rather than rejected. For example, 20 becomes 16 and -1
    // becomes 0, so no index into mRecords reaches kRecords.
    if (mCount < 0 || mCount > kRecords)
    {
        Log::print("\nWARNING: 00_help_bb: count %d out of 0..%d, %d records used", mCount, kRecords,
                   mCount < 0 ? 0 : kRecords);
        mCount = mCount < 0 ? 0 : kRecords;
    }
    for (int n = 0; n < mCount; ++n)
    {
        __HELP_BB_RECORD& r = mRecords[n];
        String name;
        getObjParamS(me, recordKey(n, "_name"), name);
        r.obj = CVirtualScript::findObjectHandle(name);
        r.cam = getObjParamI(me, recordKey(n, "_cur_cam"));
        getObjParamS(me, recordKey(n, "_var"), r.var);
        getObjParamS(me, recordKey(n, "_cond"), r.condVar);
        r.condValue = getObjParamI(me, recordKey(n, "_cond_value"));
    }
    // Creation arms the wait just as a notification does.
    enable();
    materialBlendColour(mMaterial, 0, 0, 0.0f, 0.0f, 0.0f, 3);
}

void sc_00_help_bb::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    (void)code;
    enable();
}

void sc_00_help_bb::enable()
{
    TQ_TRACE(" enable()");
    CObject* self = gObjectCollector.get(getOwner());
    if (!self)
        return;
    // Every notification restarts the wait; one pending wait is enough, and
    // a stack of them would use up the object's timers.
    if (mArmTimer)
        CObject::killTimer(self, mArmTimer);
    mArmTimer = CObject::createTimer(self, kIdleMs, 1, nullptr);
}

void sc_00_help_bb::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // The "&& mGlintTimer" and "&& mArmTimer" guards stop an id from matching a timer that was
    // never started and is still 0.
    if (id == mGlintTimer && mGlintTimer)
    {
        processGlint();
        return;
    }
    if (id == mArmTimer && mArmTimer)
    {
        mArmTimer = 0;
        // The glint runs once; a later arming does not speed it up.
        if (!mGlintTimer)
            mGlintTimer = ScriptObject::startFrameTimer(getOwner());
    }
}

void sc_00_help_bb::processGlint()
{
    TQ_TRACE(" processGlint()");
    if (mCount == 0)
        return;
    // At half a unit per second the flash lasts 2 s and peaks at phase 0.5 with v = 4 * 0.5 * 0.5
    // = 1. A new target can be picked only at phase 8, which is 16 s after the last move.
    mPhase += ScriptObject::frameSeconds() * 0.5f;
    const float v = mPhase < 1.0f ? 4.0f * mPhase * (1.0f - mPhase) : 0.0f;
    materialBlendColour(mMaterial, 0, 0, v, v, v, 3);
    materialSetTextureRotate(mMaterial, 0, mPhase * 180.0f);

    // A different random record is tried each frame. The check on mCount above keeps the modulo
    // away from zero.
    __HELP_BB_RECORD& r = mRecords[randomInt() % mCount];
    // condMet latches. It is read only after a flash ends, and a later change of the condition
    // variable never clears it.
    if (!r.condMet && mPhase >= 1.0f)
        r.condMet = getVarI(r.condVar) == r.condValue ? 1 : 0;
    if (mPhase >= 8.0f && getVarI("cur_cam") == r.cam && r.doneValue == 0 && r.condMet &&
        getVarI("is_camera_moving") == 0 && getVarI("advanced") == 0)
    {
        // doneValue is stored only here and never reset. A record whose variable reads non-zero
        // when drawn is therefore skipped from then on.
        r.doneValue = getVarI(r.var);
        if (r.doneValue == 0 && r.obj)
        {
            // Moving the glint and zeroing the phase starts a new flash. When the done variable is
            // non-zero, the phase stays at 8 or more and another record is drawn on the next
            // frame.
            setPosition(mGlint, positionOf(r.obj) + vec3(0.0f, 4.0f, 0.0f));
            mPhase = 0.0f;
        }
    }

    // The glint keeps its size on screen however far the camera stands.
    CObject* camera = CVirtualScript::findObject("Camera");
    Ogre::Camera* view = CVirtualScript::getCamera();
    const vec3 eye = camera && camera->getNode() ? camera->getNode()->_getDerivedPosition()
                                                 : (view ? view->getDerivedPosition() : vec3::ZERO);
    // The size grows linearly with distance. For example, a glint 40 units from the eye gets 40 *
    // 0.05 = 2 on each side.
    const float size = 0.05f * eye.distance(positionOf(mGlint));
    billboardSetSize("00_help_bb", size, size);
}
