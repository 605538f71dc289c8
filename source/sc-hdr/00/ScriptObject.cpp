/*
 * Thin helpers over CVirtualScript and the global object collector, for scripts that hold only
 * handles. Each helper that needs a scene object resolves the handle through of, and gives
 * nothing, 0 or an empty string when the object is missing. Object state lives in game int
 * variables keyed by node name, so objects that share a node name share state. Frame timers are 1
 * ms endless timers, and the caller keeps each id in an int passed by reference, so stop and
 * restart leave it either 0 or a live id.
 */
#include "ScriptObject.h"
#include "00_hint_codes.h"
#include "Trace.h"

#include "Object.h"

namespace ScriptObject
{
CObject* of(OBJECT_HANDLE handle)
{
    TQ_TRACE(" ScriptObject::of(OBJECT_HANDLE handle)");
    return gObjectCollector.get(handle);
}

String nodeName(OBJECT_HANDLE obj)
{
    TQ_TRACE(" ScriptObject::nodeName(OBJECT_HANDLE obj)");
    // A missing object and an object with a null node name both end as an empty String.
    CObject* object = of(obj);
    const char* name = object ? object->getNodeName() : nullptr;
    return name ? String(name) : String();
}

String varName(OBJECT_HANDLE obj, const String& key)
{
    TQ_TRACE(" ScriptObject::varName(OBJECT_HANDLE obj, const String& key)");
    // With no node name the key becomes "@" + key, e.g. "@open", which every nameless object
    // shares.
    return nodeName(obj) + "@" + key;
}

int objectState(OBJECT_HANDLE obj, const String& key)
{
    TQ_TRACE(" ScriptObject::objectState(OBJECT_HANDLE obj, const String& key)");
    return CVirtualScript::getVarI(varName(obj, key));
}

void setObjectState(OBJECT_HANDLE obj, const String& key, int value)
{
    TQ_TRACE(" ScriptObject::setObjectState(OBJECT_HANDLE obj, const String& key, int value)");
    CVirtualScript::setVarI(varName(obj, key), value);
}

int startTimer(OBJECT_HANDLE handle, uint32_t intervalMs, int repeats)
{
    TQ_TRACE(" ScriptObject::startTimer(OBJECT_HANDLE handle, uint32_t intervalMs, int repeats)");
    CObject* object = of(handle);
    // createTimer gets no extra data (nullptr); a missing object yields id 0, which stopTimer
    // later ignores.
    return object ? CObject::createTimer(object, intervalMs, repeats, nullptr) : 0;
}

void stopTimer(OBJECT_HANDLE handle, int id)
{
    TQ_TRACE(" ScriptObject::stopTimer(OBJECT_HANDLE handle, int id)");
    CObject* object = of(handle);
    if (object && id != 0)
        CObject::killTimer(object, id);
}

int startFrameTimer(OBJECT_HANDLE owner)
{
    TQ_TRACE(" ScriptObject::startFrameTimer(OBJECT_HANDLE owner)");
    // Interval 1 and repeats -1 give the endless per-frame tick.
    return startTimer(owner, 1, -1);
}

void stopFrameTimer(OBJECT_HANDLE owner, int& id)
{
    TQ_TRACE(" ScriptObject::stopFrameTimer(OBJECT_HANDLE owner, int& id)");
    stopTimer(owner, id);
    id = 0;
}

void restartFrameTimer(OBJECT_HANDLE owner, int& id)
{
    TQ_TRACE(" ScriptObject::restartFrameTimer(OBJECT_HANDLE owner, int& id)");
    // The stop zeroes id, so a failed start leaves it 0 rather than a stale id.
    stopFrameTimer(owner, id);
    id = startFrameTimer(owner);
}

float frameSeconds()
{
    TQ_TRACE(" ScriptObject::frameSeconds()");
    // E.g. a 16 ms frame gives 0.016 s.
    return static_cast<float>(CVirtualScript::getFrameMs()) / 1000.0f;
}

String indexedKey(const String& base, int n, const String& suffix)
{
    TQ_TRACE(" ScriptObject::indexedKey(const String& base, int n, const String& suffix)");
    String key = base;
    CVirtualScript::strAddInt(n, key, 2);
    return key + suffix;
}

OBJECT_HANDLE handleFromParam(OBJECT_HANDLE owner, const String& key)
{
    TQ_TRACE(" ScriptObject::handleFromParam(OBJECT_HANDLE owner, const String& key)");
    String name;
    if (!CVirtualScript::getObjParamS(owner, key, name))
        return 0;
    return CVirtualScript::findObjectHandle(name);
}

bool cameraMatches(int curCam)
{
    TQ_TRACE(" ScriptObject::cameraMatches(int curCam)");
    return curCam == 0 || curCam == CVirtualScript::getVarI("cur_cam");
}

void hotSpotHovered(OBJECT_HANDLE owner, int hint)
{
    TQ_TRACE(" ScriptObject::hotSpotHovered(OBJECT_HANDLE owner, int hint)");
    // The highlighted cursor (mode 3) is set only when the sparkle variable is non-zero; otherwise
    // the cursor stays as it is.
    if (CVirtualScript::getVarI("az_sparkle") != 0)
        CVirtualScript::setCursorMode(3);
    if (hint != 0)
        CVirtualScript::sendNotifyByName("00_hint", hint, owner);
}

void hotSpotLeft(OBJECT_HANDLE owner, int hint)
{
    TQ_TRACE(" ScriptObject::hotSpotLeft(OBJECT_HANDLE owner, int hint)");
    // Mode 1 is set whatever the sparkle, undoing the highlight from hotSpotHovered.
    CVirtualScript::setCursorMode(1);
    if (hint != 0)
        CVirtualScript::sendNotifyByName("00_hint", HintCode::kHide, owner);
}

bool leftButtonDown()
{
    TQ_TRACE(" ScriptObject::leftButtonDown()");
    const CInputState* input = CVirtualScript::getInput();
    return input && input->mLeftDown;
}

int random(int n)
{
    TQ_TRACE(" ScriptObject::random(int n)");
    // This is the remainder of the API's randomInt by n, so n must be nonzero.
    return CVirtualScript::randomInt() % n;
}
} // namespace ScriptObject
