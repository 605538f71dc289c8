// The in-game interface's guidance of a new player and its sparkles.
//
// Tutorial: up to 32 steps, each shown at most once per game by the window
// on the object "tutorial" (code step + 1; 100 hides it), pointing at a
// hot spot or at a menu button.  The frame offers steps while the player
// plays or idles; the window's answer ends a step.  Which steps were shown
// is saved as "tutorial_task_NN".
//
// Sparkles: when something is won or picked, a particle flies from one
// screen point to another on an eased path, with a burst where it starts
// and one where it lands; the cursor's own particle object follows the
// mouse.  Screen points become scene points under the camera at depth 300.
#include "00_ginterface.h"
#include "00_tutorial_codes.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <cmath>
#include <cstdio>

namespace
{
String tutorialKey(int task)
{
    return ScriptObject::indexedKey("tutorial_task_", task);
}

/// The scene point under the camera at depth 300 of a screen point.
vec3 projected(const vec3& screen)
{
    vec3 out = vec3::ZERO;
    // The z of the point passed in is dropped and 300 used instead, so the -300 that pickerStart
    // stores in from and to never reaches the projection.
    CVirtualScript::screenToPlane(vec3(screen.x, screen.y, 300.0f), out);
    return out;
}

// Fills a printf format with one integer in a 128-byte buffer, which truncates longer results; for
// example "00_pick_%02d" with 1 gives "00_pick_01".
String numbered(const char* format, int n)
{
    char name[128];
    std::snprintf(name, sizeof(name), format, n);
    return name;
}
} // namespace

// ---------------------------------------------------------------------------
// Tutorial

void sc_00_ginterface::setTutorialTask(int task, int value)
{
    TQ_TRACE(" setTutorialTask(int task, int value)");
    // An out-of-range step is ignored. Otherwise the in-memory flag and the saved variable are
    // written together, so the two stay in step.
    if (task < 0 || task >= kTutorialSteps)
        return;
    tutorialTasks[task] = value;
    setVarI(tutorialKey(task), value);
}

// Starts the tutorial for a new game. Every step's shown flag is cleared, both in memory and
// saved, any pending hot spot or button is forgotten, and the window object is looked up again.
void sc_00_ginterface::tutorialInit(int on)
{
    TQ_TRACE(" tutorialInit(int on)");
    tutorialOn = on;
    for (int i = 0; i < kTutorialSteps; ++i)
        setTutorialTask(i, 0);
    tutorialItemA = tutorialItemB = 0;
    tutorialCur = 0;
    tutorialStateOn = 0;
    // -1 means no button is awaited; needForTutorial returns 0 while tutorialMid is -1.
    tutorialMid = tutorialId = -1;
    tutorialAzObj = 0;
    tutorialObj = CVirtualScript::findObjectHandle("tutorial");
    setVarI("tutorial_on", on);
    setVarI("tutorial_cur_task", 0);
    setVarI("tutorial_state", 0);
}

// Restores the step flags and current step from saved variables instead of clearing them. The item
// flags and the awaited button are left as they are.
void sc_00_ginterface::tutorialLoad()
{
    TQ_TRACE(" tutorialLoad()");
    tutorialOn = getVarI("tutorial_on");
    for (int i = 0; i < kTutorialSteps; ++i)
        tutorialTasks[i] = getVarI(tutorialKey(i));
    tutorialCur = getVarI("tutorial_cur_task");
    // A step that was on screen when the game was saved is not on screen
    // now: left set, it would keep every later step away.
    tutorialStateOn = 0;
    setVarI("tutorial_state", 0);
    tutorialObj = CVirtualScript::findObjectHandle("tutorial");
    // The hot spot handle is not saved, so a restored game starts with none.
    tutorialAzObj = 0;
}

// Gate for showing step i; it returns 1 only if the step goes on screen now. Step 7 passes even
// with the tutorial off. Every step is refused if it was already shown, if the interface is
// inactive, if another step is on screen, or if a dialog is starting.
int sc_00_ginterface::tutorialReady(int i)
{
    TQ_TRACE(" tutorialReady(int i)");
    if (i < 0 || i >= kTutorialSteps)
        return 0;
    if (!(tutorialOn || i == 7) || tutorialTasks[i] || !interfaceActive || tutorialStateOn ||
        getConfigI("is_dialog_start") != 0)
        return 0;
    tutorialCur = i;
    // The window answers with this same code, which tutorialState matches against kPage +
    // tutorialCur to end the step.
    sendNotify(tutorialObj, getOwner(), TutorialCode::kPage + i);
    tutorialStateOn = 1;
    setVarI("tutorial_cur_task", i);
    setVarI("tutorial_state", 1);
    // Marked shown as soon as it opens, so it is never offered again even if the player never
    // answers it.
    setTutorialTask(i, 1);
    // Resetting idle time keeps the idle-triggered steps 5 and 6 from following at once.
    idleTime = 0.0f;
    return 1;
}

void sc_00_ginterface::tutorialAz(int i, OBJECT_HANDLE az)
{
    TQ_TRACE(" tutorialAz(int i, OBJECT_HANDLE az)");
    // The hot spot is kept only when the step actually opened; tutorialFinish later sets its
    // attached flag.
    if (tutorialReady(i))
        tutorialAzObj = az;
}

void sc_00_ginterface::tutorialButton(int i, int mid, int id)
{
    TQ_TRACE(" tutorialButton(int i, int mid, int id)");
    // The menu and id are kept only if the step opened, so needForTutorial matches the button of
    // the step on screen.
    if (tutorialReady(i))
    {
        tutorialMid = mid;
        tutorialId = id;
    }
}

void sc_00_ginterface::tutorialClose()
{
    TQ_TRACE(" tutorialClose()");
    // Only asks the window to hide; the step's state is cleared in tutorialFinish, not here.
    sendNotify(tutorialObj, 0, TutorialCode::kHide);
}

void sc_00_ginterface::tutorialFinish()
{
    TQ_TRACE(" tutorialFinish()");
    // tutorial_on is read back from its variable, so a change made to it while the step was up
    // takes effect here.
    tutorialStateOn = 0;
    setVarI("tutorial_state", 0);
    tutorialOn = getVarI("tutorial_on");
    if (tutorialAzObj != 0)
    {
        setAttachedFlag(tutorialAzObj, 1);
        tutorialAzObj = 0;
    }
    tutorialMid = tutorialId = -1;
    // In mode 1 the interface is reactivated only if no message is held, and the pick mask becomes
    // 1. In mode 2 it is always reactivated, with mask 2. Any other mode leaves both unchanged.
    if (playMode == 1)
    {
        if (holdMessage == 0)
            interfaceActive = 1;
        CVirtualScript::setPickMask(1);
    }
    else if (playMode == 2)
    {
        interfaceActive = 1;
        CVirtualScript::setPickMask(2);
    }
}

void sc_00_ginterface::tutorialNotify(int param)
{
    TQ_TRACE(" tutorialNotify(int param)");
    (void)param;
    // Steps are offered in order. The first one tutorialReady accepts sets tutorialStateOn, so
    // each later offer in the same call is refused.
    if (!interfaceActive || getVarI("is_camera_moving") != 0)
        return;
    // Most steps belong to location 1; only the help step below is offered anywhere.
    if (getVarI("cur_loc") == 1)
    {
        const int cam = getVarI("cur_cam");
        if (tutorialItemA)
            tutorialButton(2, -1, -1);
        if (tutorialItemB)
            tutorialButton(9, -1, -1);
        // A newcomer is first shown what to look at, then what to pick.
        const bool examined = getVarI("01_az_gazeta04_02_msz@moved") || getVarI("01_az_gazeta_luck@moved") ||
                              getVarI("01_az_gazeta04_01_msz@moved") || getVarI("01_az_yshik2_msz@picked") ||
                              getVarI("01_az_korobka_04@moved");
        static const char* const kFirstLook[] = {"01_az_gazeta04_02_msz", "01_az_gazeta_luck", "01_az_gazeta04_01_msz",
                                                 "01_az_yshik2"};
        // cam is checked to be 1 to 4 before indexing kFirstLook. For example, cam 3 picks
        // "01_az_gazeta04_01_msz".
        if (!examined && cam >= 1 && cam <= 4 && !tutorialTasks[0])
            tutorialAz(0, CVirtualScript::findObjectHandle(kFirstLook[cam - 1]));
        // Step 1 is offered only while neither step 2 nor step 9 has been shown. Camera 1 maps to
        // detal_03, 2 to detal_04 and 4 to detal_05.
        if (!tutorialTasks[2] && !tutorialTasks[9] && playMode == 1 && (cam == 1 || cam == 2 || cam == 4))
        {
            const char* part = cam == 1 ? "01_az_detal_03" : cam == 2 ? "01_az_detal_04" : "01_az_detal_05";
            tutorialAz(1, CVirtualScript::findObjectHandle(part));
        }
        // The test cam <= 4 also passes for 0 and negative cameras.
        if (cam <= 4)
            tutorialButton(3, 1, 1);
        const String closeUp = ScriptObject::nodeName(nearPlaneObj);
        if (closeUp == "01_az_yshik" || closeUp == "01_az_yshik2" || closeUp == "01_az_luck")
            tutorialButton(4, 3, ID_BACK);
        if (playMode == 2 && idleTime >= static_cast<float>(getVarI("skip_minigame_time")))
            tutorialButton(6, 3, ID_SKIP);
    }
    // Step 5 points at the help button once idleTime reaches 20 in mode 1.
    if (playMode == 1 && idleTime >= 20.0f)
        tutorialButton(5, 0, ID_HELP);
}

void sc_00_ginterface::tutorialState(int param, OBJECT_HANDLE sender)
{
    TQ_TRACE(" tutorialState(int param, OBJECT_HANDLE sender)");
    // The window's answer ends the step only if it carries the current step's code while a step is
    // on screen. With the tutorial off, step 7 is then offered, which tutorialReady allows
    // regardless of tutorialOn.
    if (sender != 0 && sender == tutorialObj && param == TutorialCode::kPage + tutorialCur && tutorialStateOn == 1)
    {
        tutorialFinish();
        if (tutorialOn == 0)
            tutorialButton(7, 0, 0);
    }
    // sender != 0 keeps the empty hot spot handle from matching. Step 0 closes on any message from
    // its hot spot, step 1 only on kClicked.
    if (sender != 0 && sender == tutorialAzObj)
    {
        if (tutorialCur == 0 || (tutorialCur == 1 && param == GameCode::kClicked))
            tutorialClose();
    }
}

int sc_00_ginterface::needForTutorial(int mid, int id)
{
    TQ_TRACE(" needForTutorial(int mid, int id)");
    // Steps 2 and 9 are offered with mid -1, so while one of them is up this returns 0 for every
    // button.
    if (tutorialMid == -1)
        return 0;
    // Any id that id_menu accepts in menu 0 counts; otherwise only the exact awaited pair does.
    if (mid == 0 && id_menu(id))
        return 1;
    return mid == tutorialMid && id == tutorialId ? 1 : 0;
}

// ---------------------------------------------------------------------------
// Sparkles

void sc_00_ginterface::pickerInit()
{
    TQ_TRACE(" pickerInit()");
    nodeSetParent("00_cursor", "Camera");
    cursorObj = CVirtualScript::findObjectHandle("00_cursor");
    // Two slots, so at most two flights are in the air at once.
    pickInit(0);
    pickInit(1);
}

void sc_00_ginterface::pickInit(int i)
{
    TQ_TRACE(" pickInit(int i)");
    pickRecord& p = picks[i];
    p.pickName = numbered("00_pick_%02d", i + 1);
    p.downName = numbered("00_downexplode_%02d", i + 1);
    p.upName = numbered("00_upexplode_%02d", i + 1);
    p.pick = CVirtualScript::findObjectHandle(p.pickName);
    p.down = CVirtualScript::findObjectHandle(p.downName);
    p.up = CVirtualScript::findObjectHandle(p.upName);
    // Only nodes that exist are reparented under the camera.
    for (const String* name : {&p.pickName, &p.downName, &p.upName})
        if (CVirtualScript::findObject(*name))
            nodeSetParent(*name, "Camera");
    // -1 means no burst deadline; pickUpdate acts only on deadlines above 0.
    p.downStop = p.upStop = -1;
    p.active = 0;
    p.t = 0.0f;
    p.speed = 1.0f;
    particleSetEmitting(p.pickName.c_str(), false);
    particleSetEmitting(p.downName.c_str(), false);
    particleSetEmitting(p.upName.c_str(), false);
}

float sc_00_ginterface::pickerStart(float x1, float y1, float x2, float y2)
{
    TQ_TRACE(" pickerStart(float x1, float y1, float x2, float y2)");
    // The first free slot is taken. With both busy, 0 is returned and nothing flies.
    int i = 0;
    while (i < 2 && picks[i].active)
        ++i;
    if (i == 2)
        return 0.0f;
    pickRecord& p = picks[i];
    p.from = vec3(x1, y1, -300.0f);
    p.to = vec3(x2, y2, -300.0f);
    p.active = 1;
    particleSetEmitting(p.pickName.c_str(), true);
    particleSetVisible(p.pickName.c_str(), true);
    const float distance = std::sqrt((x1 - x2) * (x1 - x2) + (y1 - y2) * (y1 - y2));
    // Every flight crosses the screen at 0.7 screen widths a second; one
    // that goes nowhere lands in the next frame.
    p.speed = distance > 0.0f ? 0.7f / distance : 1.0e6f;
    pickStartDownExpl(i);
    return distance > 0.0f ? 1.0f / p.speed : 0.0f;
}

void sc_00_ginterface::pickerUpdate(float inc)
{
    TQ_TRACE(" pickerUpdate(float inc)");
    pickUpdate(0, inc);
    pickUpdate(1, inc);
}

// Moves a flight and retires its bursts. The eased position uses t clamped to 1, so the landing
// frame puts the particle exactly at to. Bursts are checked even when the flight is inactive, so
// they still expire after landing.
void sc_00_ginterface::pickUpdate(int i, float inc)
{
    TQ_TRACE(" pickUpdate(int i, float inc)");
    pickRecord& p = picks[i];
    if (p.active)
    {
        p.t += inc * p.speed;
        vec3 at;
        vec3_lerp(at, p.from, p.to, cosFunc(p.t > 1.0f ? 1.0f : p.t));
        setPosition(p.pick, projected(at));
        if (p.t > 1.0f)
        {
            p.active = 0;
            p.t = 0.0f;
            particleSetEmitting(p.pickName.c_str(), false);
            pickStartUpExpl(i);
        }
    }
    // The game clock is truncated to int before comparing with the burst deadlines.
    const int clock = static_cast<int>(CVirtualScript::getGameClock());
    if (p.downStop > 0 && p.downStop < clock)
        pickStopDownExpl(i);
    if (p.upStop > 0 && p.upStop < clock)
        pickStopUpExpl(i);
}

// Restarts the effect from time 0 at the projected point. It writes a deadline 1000 clock units
// ahead through stop into the slot's downStop or upStop.
void sc_00_ginterface::startBurst(OBJECT_HANDLE node, const String& name, const vec3& at, int& stop)
{
    TQ_TRACE(" startBurst(OBJECT_HANDLE node, const String& name, const vec3& at, int& stop)");
    particleRestart(name.c_str(), 0.0f);
    setPosition(node, projected(at));
    particleSetEmitting(name.c_str(), true);
    particleSetVisible(name.c_str(), true);
    stop = static_cast<int>(CVirtualScript::getGameClock()) + 1000;
}

void sc_00_ginterface::stopBurst(const String& name, int& stop)
{
    TQ_TRACE(" stopBurst(const String& name, int& stop)");
    // Only emission stops; the node is left visible. Resetting stop to -1 keeps pickUpdate from
    // stopping it again.
    particleSetEmitting(name.c_str(), false);
    stop = -1;
}

void sc_00_ginterface::pickStartDownExpl(int i)
{
    TQ_TRACE(" pickStartDownExpl(int i)");
    pickRecord& p = picks[i];
    // The start burst sits at the flight's origin.
    startBurst(p.down, p.downName, p.from, p.downStop);
}

void sc_00_ginterface::pickStartUpExpl(int i)
{
    TQ_TRACE(" pickStartUpExpl(int i)");
    pickRecord& p = picks[i];
    // The landing burst sits at the flight's destination.
    startBurst(p.up, p.upName, p.to, p.upStop);
}

void sc_00_ginterface::pickStopDownExpl(int i)
{
    TQ_TRACE(" pickStopDownExpl(int i)");
    stopBurst(picks[i].downName, picks[i].downStop);
}

void sc_00_ginterface::pickStopUpExpl(int i)
{
    TQ_TRACE(" pickStopUpExpl(int i)");
    stopBurst(picks[i].upName, picks[i].upStop);
}

void sc_00_ginterface::processCursorParticles()
{
    TQ_TRACE(" processCursorParticles()");
    // A missing "00_cursor" was reported once when the sparkles were set up.
    if (cursorObj != 0)
        setPosition(cursorObj, projected(vec3(cursorX, cursorY, 300.0f)));
}
