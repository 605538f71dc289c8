/*
 * Thin helpers over the script API that cut scenes call step by step. Actor functions resolve a
 * handle to its animated object and act only when one exists. play, playAll and walk stop the
 * actor first, which empties its way-point list, then append points and start it, so their list
 * replaces whatever it ran before. Dialog steps and a scene's end go out as codes to
 * "00_game_interface" with the scene as sender.
 */
#include "common/CutScene.h"

#include "AnimatableObject.h"
#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <OgreAnimationState.h>

namespace CutScene
{
bool isFrom(OBJECT_HANDLE sender, const char* name)
{
    TQ_TRACE(" CutScene::isFrom(OBJECT_HANDLE sender, const char* name)");
    // The sender test comes first: findObjectHandle gives 0 for a missing name, and a sender of 0
    // would otherwise match it.
    return sender != 0 && sender == CVirtualScript::findObjectHandle(name);
}

CAnimatableObject* actor(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::actor(OBJECT_HANDLE handle)");
    // The dynamic_cast yields null for an object that is not animatable, so stop, start and
    // setCyclic skip it like a missing actor.
    return handle ? dynamic_cast<CAnimatableObject*>(ScriptObject::of(handle)) : nullptr;
}

void stop(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::stop(OBJECT_HANDLE handle)");
    if (CAnimatableObject* walker = actor(handle))
        walker->stop();
}

void start(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::start(OBJECT_HANDLE handle)");
    if (CAnimatableObject* walker = actor(handle))
        walker->start();
}

void nextPoint(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::nextPoint(OBJECT_HANDLE handle)");
    // The second argument picks the target point: 0 here for the next one, 1 in skipToLast for the
    // last.
    CAnimatableObject::setPoint(handle, 0);
}

void skipToLast(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::skipToLast(OBJECT_HANDLE handle)");
    CAnimatableObject::setPoint(handle, 1);
}

void setCyclic(OBJECT_HANDLE handle, bool cyclic)
{
    TQ_TRACE(" CutScene::setCyclic(OBJECT_HANDLE handle, bool cyclic)");
    // Only the actor's loop flag is set; the list and the run are left as they are.
    if (CAnimatableObject* walker = actor(handle))
        walker->mLoop = cyclic ? 1 : 0;
}

void queue(OBJECT_HANDLE handle, const String& name, int loops, OBJECT_HANDLE target, int code)
{
    TQ_TRACE(" CutScene::queue(OBJECT_HANDLE handle, const String& name, int loops, OBJECT_HANDLE target, int code)");
    // The API logs a missing actor; a scene whose actor is not in the room
    // goes on quietly instead.
    if (handle != 0)
        CVirtualScript::animAddPoint(handle, name, loops, target, code);
}

void walkTo(OBJECT_HANDLE handle, const String& name, const vec3& position, float rotZ, OBJECT_HANDLE target,
            int code)
{
    TQ_TRACE(" CutScene::walkTo(OBJECT_HANDLE handle, const String& name, const vec3& position, float rotZ, OBJECT_HANDLE target, int code)");
    if (handle != 0)
        CVirtualScript::animAddRotatedPoint(handle, vec3(0.0f, 0.0f, rotZ), name, position, 1, 1, target, code);
}

void play(OBJECT_HANDLE handle, const String& anim, int loops, OBJECT_HANDLE target, int code)
{
    TQ_TRACE(" CutScene::play(OBJECT_HANDLE handle, const String& anim, int loops, OBJECT_HANDLE target, int code)");
    // Stopping first empties the list, so anim becomes the only way-point; start must follow the
    // queue or nothing runs.
    stop(handle);
    queue(handle, anim, loops, target, code);
    start(handle);
}

void playAll(OBJECT_HANDLE handle, const Point* points, size_t count, bool cyclic)
{
    TQ_TRACE(" CutScene::playAll(OBJECT_HANDLE handle, const Point* points, size_t count, bool cyclic)");
    stop(handle);
    for (size_t i = 0; i < count; ++i)
        queue(handle, points[i].anim, points[i].loops);
    // Only a cyclic call touches the loop flag; with cyclic false the flag is left as it was.
    if (cyclic)
        setCyclic(handle, true);
    start(handle);
}

void walk(OBJECT_HANDLE handle, const Walk& way, OBJECT_HANDLE target, int code, bool leaveWait)
{
    TQ_TRACE(" CutScene::walk(OBJECT_HANDLE handle, const Walk& way, OBJECT_HANDLE target, int code, bool leaveWait)");
    stop(handle);
    // Order matters: the wait point runs first, then the walk, whose arrival sends code, then the
    // arrival animation.
    queue(handle, way.wait, way.waitLoops);
    walkTo(handle, way.anim, way.to, way.rotZ, target, code);
    queue(handle, way.arrive, way.arriveLoops);
    start(handle);
    // Called after start, so the actor is already on the wait point that this skips.
    if (leaveWait)
        nextPoint(handle);
}

void place(OBJECT_HANDLE handle, const Placement& where)
{
    TQ_TRACE(" CutScene::place(OBJECT_HANDLE handle, const Placement& where)");
    CVirtualScript::setPositionRotZ(handle, where.x, where.y, where.z, where.turnDeg);
}

void showAt(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg)
{
    TQ_TRACE(" CutScene::showAt(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg)");
    // Made visible before it is moved, in the same call, so it appears already at its place in
    // that frame.
    CVirtualScript::setVisible(handle, true);
    CVirtualScript::setPositionRotZ(handle, x, y, z, angleDeg);
}

void showAt(OBJECT_HANDLE handle, const Placement& where)
{
    TQ_TRACE(" CutScene::showAt(OBJECT_HANDLE handle, const Placement& where)");
    CVirtualScript::setVisible(handle, true);
    place(handle, where);
}

void enter(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg)
{
    TQ_TRACE(" CutScene::enter(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg)");
    showAt(handle, x, y, z, angleDeg);
    // Stopped after showing, so whatever list it ran before does not move it off the new place.
    stop(handle);
}

void leave(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::leave(OBJECT_HANDLE handle)");
    CVirtualScript::setVisible(handle, false);
    stop(handle);
}

void carry(OBJECT_HANDLE carrier, OBJECT_HANDLE prop, const char* bone)
{
    TQ_TRACE(" CutScene::carry(OBJECT_HANDLE carrier, OBJECT_HANDLE prop, const char* bone)");
    // Shown before attaching, since attachObjToBone does not change visibility.
    CVirtualScript::setVisible(prop, true);
    CVirtualScript::attachObjToBone(carrier, prop, bone, false);
}

void putAway(OBJECT_HANDLE carrier, OBJECT_HANDLE prop)
{
    TQ_TRACE(" CutScene::putAway(OBJECT_HANDLE carrier, OBJECT_HANDLE prop)");
    // Detached before hiding: hiding works on the node, and a prop still on a bone would stay
    // visible.
    CVirtualScript::attachObjToBone(carrier, prop, nullptr, false);
    CVirtualScript::setVisible(prop, false);
}

void stopOwnAnimation(OBJECT_HANDLE handle)
{
    TQ_TRACE(" CutScene::stopOwnAnimation(OBJECT_HANDLE handle)");
    // Logged before the checks, so the message appears even for a missing object or one without an
    // animation state.
    Log::print("\nstopping ani");
    CObject* object = ScriptObject::of(handle);
    if (!object || !object->mAnimState)
        return;
    object->mAnimState->setEnabled(false);
    object->mAnimState->setLoop(false);
    object->setAnimation(nullptr, 0, nullptr);
}

void showNamed(const String& name, bool visible)
{
    TQ_TRACE(" CutScene::showNamed(const String& name, bool visible)");
    CVirtualScript::setVisible(CVirtualScript::findObjectHandle(name), visible);
}

void placeLike(OBJECT_HANDLE object, OBJECT_HANDLE model)
{
    TQ_TRACE(" CutScene::placeLike(OBJECT_HANDLE object, OBJECT_HANDLE model)");
    // Both must resolve to objects; otherwise neither position nor orientation is copied.
    if (!ScriptObject::of(object) || !ScriptObject::of(model))
        return;
    CVirtualScript::setPosition(object, CVirtualScript::getPosition(model));
    CVirtualScript::setOrientation(object, CVirtualScript::getOrientation(model));
}

void showParchment(bool visible)
{
    TQ_TRACE(" CutScene::showParchment(bool visible)");
    CVirtualScript::overlaySetVisible("CutSceneOverlay", nullptr, nullptr, visible);
    // The overlay and its container are switched separately; both must change for the frame to
    // show or hide.
    CVirtualScript::overlaySetVisible("CutSceneOverlay", "CutSceneContainer", nullptr, visible);
}

void answerInterface(OBJECT_HANDLE self, int code)
{
    TQ_TRACE(" CutScene::answerInterface(OBJECT_HANDLE self, int code)");
    CVirtualScript::sendNotifyByName("00_game_interface", code, self);
}

void finished(OBJECT_HANDLE scene)
{
    TQ_TRACE(" CutScene::finished(OBJECT_HANDLE scene)");
    // 100 is the code the interface takes as the end of a cut scene.
    answerInterface(scene, 100);
}

int startOnce(OBJECT_HANDLE owner, int intervalMs)
{
    TQ_TRACE(" CutScene::startOnce(OBJECT_HANDLE owner, int intervalMs)");
    // A negative interval is clamped to 0, so -250 fires at the next frame instead of wrapping to
    // a huge unsigned value.
    return ScriptObject::startTimer(owner, intervalMs > 0 ? static_cast<uint32_t>(intervalMs) : 0u, 1);
}

void stopTimer(OBJECT_HANDLE owner, int& timer, int none)
{
    TQ_TRACE(" CutScene::stopTimer(OBJECT_HANDLE owner, int& timer, int none)");
    // Both 0 and -1 mean no timer; afterwards timer holds none either way, so a second call does
    // nothing.
    if (timer != 0 && timer != -1)
        ScriptObject::stopTimer(owner, timer);
    timer = none;
}

bool playDialogStep(const DialogStep* steps, size_t count, int code, OBJECT_HANDLE dialogs, OBJECT_HANDLE self)
{
    TQ_TRACE(" CutScene::playDialogStep(const DialogStep* steps, size_t count, int code, OBJECT_HANDLE dialogs, "
             "OBJECT_HANDLE self)");
    // Start codes first: a code that starts a step is never taken for the
    // end of another step's dialog.
    for (size_t i = 0; i < count; ++i)
        if (steps[i].start == code)
        {
            CVirtualScript::sendNotify(dialogs, self, steps[i].dialog);
            return true;
        }
    for (size_t i = 0; i < count; ++i)
        if (steps[i].dialog == code)
        {
            answerInterface(self, steps[i].answer);
            return true;
        }
    return false;
}
} // namespace CutScene
