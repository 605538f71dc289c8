// What the cut scenes and their walking actors do alike: actors are
// animated objects driven through way-point lists (placed, given a list,
// started, stopped), props ride on an actor's bone and are put away again,
// a scene steps on the codes it hears through a table of cues and ends by
// answering the in-game interface.
//
// A scene looks its actors up once; an actor that is missing leaves handle
// 0.  Where a function says so, it then does nothing, so that the scene's
// later steps run on without it (its way-point answers simply never come);
// the rest hand the handle to the script API, which logs the missing actor.
//
// A dialog step is one line of a table: the code that starts the step, the
// dialog it asks of the dialog player (with the scene as sender, so that the
// dialog's id comes back when it has been played) and the code that the
// scene answers the interface with when that id comes back.  Most scenes
// answer the code that started the step, so that the interface's task knows
// which of several dialogs ended.
#pragma once

#include "VirtualScript.h"
#include "Trace.h"

#include <cstddef>

class CAnimatableObject;

namespace CutScene
{
/// The loops of a standing way-point: the count the script API gives a
/// point queued without one, long enough to stand for the whole scene.
const int kStanding = 1000;

/// Whether sender is the object of that name: a code that several objects
/// send tells its senders apart so (a missing sender is no one, and is not
/// taken for a missing object).
bool isFrom(OBJECT_HANDLE sender, const char* name);
/// The animated object of a handle, or null (0, a free slot, a plain object).
CAnimatableObject* actor(OBJECT_HANDLE handle);

/// Ends the actor's run and empties its way-point list; no actor, nothing.
void stop(OBJECT_HANDLE handle);
/// Begins the run at the current way-point; no actor, nothing.
void start(OBJECT_HANDLE handle);
/// Leaves the actor's current way-point for the next one at once: an actor
/// started on its opening pose moves straight on to its walk.
void nextPoint(OBJECT_HANDLE handle);
/// Leaves the current way-point straight for the last one of the list, so
/// that an animation queued behind an idle loop plays at once.
void skipToLast(OBJECT_HANDLE handle);
/// Whether the run starts again with the first way-point after the last.
void setCyclic(OBJECT_HANDLE handle, bool cyclic);

/// Appends a standing way-point that plays name loops times (-1: without
/// end); target hears code when it is done (0: nobody).  Nothing for
/// handle 0.
void queue(OBJECT_HANDLE handle, const String& name, int loops, OBJECT_HANDLE target = 0, int code = 0);
/// Appends a way-point that walks with name to position and turns to
/// rotZ degrees about Z on arrival; target hears code there.  Nothing for
/// handle 0.
void walkTo(OBJECT_HANDLE handle, const String& name, const vec3& position, float rotZ, OBJECT_HANDLE target,
            int code);
/// The actor plays anim loops times (-1: without end) from now on, on a
/// way-point list of its own: stop, the point, start; target hears code
/// when it is done (0: nobody).  Nothing for handle 0.
void play(OBJECT_HANDLE handle, const String& anim, int loops, OBJECT_HANDLE target = 0, int code = 0);
/// One standing way-point: an animation and how many times it plays.
struct Point
{
    const char* anim;
    int loops;
};
/// Stops, then queues the points one after the other and starts; with
/// cyclic the run repeats them without end (an idle loop of several
/// animations).  Nothing for handle 0.
void playAll(OBJECT_HANDLE handle, const Point* points, size_t count, bool cyclic);

template <size_t N>
void playAll(OBJECT_HANDLE handle, const Point (&points)[N], bool cyclic)
{
    TQ_TRACE(" CutScene::playAll(OBJECT_HANDLE handle, const Point (&points)[N], bool cyclic)");
    playAll(handle, points, N, cyclic);
}

/// A walk up to a place: the actor waits in one animation, walks with
/// another to the place (turned there) and plays a third on arrival.
struct Walk
{
    const char* wait;
    int waitLoops; ///< kStanding, or -1: without end
    const char* anim;
    vec3 to;
    float rotZ; ///< degrees about Z, on the way and at the place
    const char* arrive;
    int arriveLoops;
};
/// Gives the actor the walk's three way-points and starts it; target
/// hears code on arrival (0: nobody).  Nothing for handle 0.  With leaveWait the actor leaves its
/// waiting point at once and the walk begins now; otherwise the scene
/// sends it on later with nextPoint.
void walk(OBJECT_HANDLE handle, const Walk& way, OBJECT_HANDLE target = 0, int code = 0, bool leaveWait = true);

/// Where a character of a shot stands and which way it faces.
struct Placement
{
    float x, y, z;
    float turnDeg; ///< about the Z axis
};
/// Puts the object at its place, turned.
void place(OBJECT_HANDLE handle, const Placement& where);
/// Shows the actor and puts it at (x, y, z) turned angleDeg about Z.
void showAt(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg);
/// Shows the actor at its place.
void showAt(OBJECT_HANDLE handle, const Placement& where);
/// Shows the actor, places it and stops whatever it did: the usual opening
/// of a step.
void enter(OBJECT_HANDLE handle, float x, float y, float z, float angleDeg);
/// Hides the actor and stops it.
void leave(OBJECT_HANDLE handle);

/// Shows the prop and hangs it on the carrier's bone.
void carry(OBJECT_HANDLE carrier, OBJECT_HANDLE prop, const char* bone);
/// Takes a prop off the carrier's bone back onto its own node and hides
/// it: hiding looks only at the node, so a prop left on a bone would stay
/// in sight, and a prop back on its node can be hung on a bone again.
void putAway(OBJECT_HANDLE carrier, OBJECT_HANDLE prop);

/// Stops what the object plays on its own clock (logged even when nothing
/// plays); no end notification follows.
void stopOwnAnimation(OBJECT_HANDLE handle);
/// Shows or hides the object of that name (a missing one is logged).
void showNamed(const String& name, bool visible);
/// The object's node takes the node position and orientation of another
/// object's node.
void placeLike(OBJECT_HANDLE object, OBJECT_HANDLE model);
/// Shows or hides the parchment frame ("CutSceneOverlay" and its container);
/// nothing without the overlay, and a missing container is logged.
void showParchment(bool visible);

/// code to "00_game_interface" with self as sender: only an answer from the
/// object that the task started completes the task.
void answerInterface(OBJECT_HANDLE self, int code);
/// The cut scene is over: 100 to "00_game_interface" from the scene's object.
void finished(OBJECT_HANDLE scene);

/// A timer of intervalMs on the scene's own object that fires once; a
/// negative interval (an animation shorter than the lead the scene wants)
/// fires at the next frame.  0 when there is no object.
int startOnce(OBJECT_HANDLE owner, int intervalMs);
/// Stops the timer unless it is none (0 or -1) and sets it to none.
void stopTimer(OBJECT_HANDLE owner, int& timer, int none = 0);

/// One dialog of a scene: started by start, answered with answer.
struct DialogStep
{
    int start;  ///< code from the interface's task (or a camera flight's end)
    int dialog; ///< dialog id asked of "02_dialogs"
    int answer; ///< code sent to "00_game_interface" when the dialog ends
};
/// Plays the step that code belongs to: a start code asks dialogs for its
/// dialog, a dialog's id answers the interface.  False for any other code.
bool playDialogStep(const DialogStep* steps, size_t count, int code, OBJECT_HANDLE dialogs, OBJECT_HANDLE self);

template <size_t N>
bool playDialogStep(const DialogStep (&steps)[N], int code, OBJECT_HANDLE dialogs, OBJECT_HANDLE self)
{
    TQ_TRACE(" CutScene::playDialogStep(const DialogStep (&steps)[N], int code, OBJECT_HANDLE dialogs, OBJECT_HANDLE self)");
    return playDialogStep(steps, N, code, dialogs, self);
}

/// One code a scene steps on and the step it takes.
template <class T>
struct Cue
{
    int code;
    void (T::*step)();
};
/// Takes the steps of every cue of that code, in the table's order; false
/// when none has it.
template <class T, size_t N>
bool cue(T& scene, const Cue<T> (&cues)[N], int code)
{
    TQ_TRACE(" CutScene::cue(T& scene, const Cue<T> (&cues)[N], int code)");
    bool taken = false;
    for (const Cue<T>& c : cues)
        if (c.code == code)
        {
            (scene.*c.step)();
            taken = true;
        }
    return taken;
}
/// The steps of a counted chain: the n-th accepted code takes step n-1,
/// whichever code it was; a count beyond the chain takes none.
template <class T, size_t N>
void chain(T& scene, void (T::*const (&steps)[N])(), int n)
{
    TQ_TRACE(" CutScene::chain(T& scene, void (T::*const (&steps)[N])(), int n)");
    if (n < 1 || static_cast<size_t>(n) > N)
        return;
    // The pointer is read into a local before the call: g++ 12's bounds
    // instrumentation of a call straight through an array of member-function
    // pointers checks a wrong index and reads through it.
    void (T::*const step)() = steps[n - 1];
    (scene.*step)();
}

/// Marks a partner that the scene hides when it is created.
const bool kHidden = true;
/// A member handle of a scene and the name of the object it holds.
template <class T>
struct Partner
{
    OBJECT_HANDLE T::*handle;
    const char* name;
    bool hidden = false; ///< kHidden: out of sight until the scene shows it
};
/// Looks every partner up by name.
template <class T, size_t N>
void findAll(T& scene, const Partner<T> (&partners)[N])
{
    TQ_TRACE(" CutScene::findAll(T& scene, const Partner<T> (&partners)[N])");
    for (const Partner<T>& p : partners)
        scene.*p.handle = CVirtualScript::findObjectHandle(p.name);
}
} // namespace CutScene
