/*
 * Plays a menu background in which four characters take turns, each shown alone with its "menu"
 * animation, while two units of one material are cross-faded. A per-frame timer runs a state
 * machine. State 0 fades in over 3 s and then holds in state 1. A notification above kTurn pauses
 * the animations and enters state 2. After 2000 clock units, state 3 fades out over 5 s. State 4
 * waits 5000 units and, while rotation is enabled, moves to the next character in state 0. kStop
 * and kTurn only switch rotationEnabled.
 */
#include "00_interf_bk.h"

#include "Object.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <OgreViewport.h>

namespace local_00_interf_bk
{
const char* const kMaterial = "00_menu_rtt";
const char* const kSkeletons[4] = {"01_hero_dress_menu.skeleton", "02_lord_menu.skeleton",
                                   "03_professor_menu.skeleton", "09_girl_menu.skeleton"};

float clockMs()
{
    // Every deadline below is this clock plus a fixed offset, compared in the same units.
    return static_cast<float>(CVirtualScript::getGameClock());
}
} // namespace local_00_interf_bk

OBJECT_HANDLE sc_00_interf_bk::character(int i) const
{
    TQ_TRACE(" character(int i)");
    const OBJECT_HANDLE handles[4] = {hero, lord, prof, girl};
    // i & 3 keeps any index within 0..3. For example, 5 maps to 1 and 4 maps to 0.
    return handles[i & 3];
}

void sc_00_interf_bk::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    hero = CVirtualScript::findObjectHandle("01_hero");
    lord = CVirtualScript::findObjectHandle("02_lord");
    prof = CVirtualScript::findObjectHandle("03_prof");
    girl = CVirtualScript::findObjectHandle("09_girl");
    // The timer id is not kept, because ON_TIME takes no id and acts on every tick.
    ScriptObject::startFrameTimer(getOwner());
    rttSetAutoUpdated("00_rtt_font", true);
    setMaterial(CVirtualScript::findObjectHandle("00_menu_rtt"), -1, local_00_interf_bk::kMaterial);
    materialSetTexturePassUnit(local_00_interf_bk::kMaterial, 1, 0, "00_rtt_font");
    setViewportVisibilityMask(1);
    attachObjToBone(hero, CVirtualScript::findObjectHandle("00_menu_gun"), "01_hero_Bip01_R_Hand", false);
    // Start fully faded. func(0) = 0 puts unit 0 at full colour (1 - 0) and unit 1 at black.
    setOpacity(0.0f);
}

void sc_00_interf_bk::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
}

void sc_00_interf_bk::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    if (code == kStop)
    {
        rotationEnabled = 0;
    }
    else if (code == kTurn)
    {
        rotationEnabled = 1;
    }
    else if (code > kTurn)
    {
        pauseState();
        state = 2;
        nextEventTime = local_00_interf_bk::clockMs() + 2000.0f;
    }
}

float sc_00_interf_bk::func(float x)
{
    TQ_TRACE(" func(float x)");
    // A smooth step: f(0) = 0, f(0.5) = 0.5 and f(1) = 1, with zero slope at both ends.
    return (3.0f - 2.0f * x) * x * x;
}

void sc_00_interf_bk::setOpacity(float a)
{
    TQ_TRACE(" setOpacity(float a)");
    const float s = func(a);
    materialSetColour2(local_00_interf_bk::kMaterial, 0, 1.0f - s, 1.0f - s, 1.0f - s, 1);
    materialSetColour2(local_00_interf_bk::kMaterial, 1, s, s, s, 1);
}

void sc_00_interf_bk::startState(int i)
{
    TQ_TRACE(" startState(int i)");
    for (int c = 0; c < 4; ++c)
    {
        const OBJECT_HANDLE h = character(c);
        setVisible(h, false);
        if (CObject* object = gObjectCollector.get(h))
        {
            object->mAnimTime = 0.0f;
            object->mAnimSpeed = 1.0f;
        }
        setObjAnimParams(h, 0, 0, 3000, -2000);
    }
    state = 0;
    stateStart = local_00_interf_bk::clockMs();
    nextEventTime = local_00_interf_bk::clockMs() + 3000.0f;
    setVisible(character(i), true);
    startLinkedAnimation(character(i), local_00_interf_bk::kSkeletons[i & 3], "menu", 0, 0);
}

void sc_00_interf_bk::pauseState()
{
    TQ_TRACE(" pauseState()");
    for (int c = 0; c < 4; ++c)
        setObjAnimSpeed(character(c), 0);
}

void sc_00_interf_bk::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    float dt = ScriptObject::frameSeconds();
    // dt is capped at 0.03 s, so a 0.5 s hitch moves the fade-in by only 0.01 instead of about
    // 0.17.
    if (dt > 0.03f)
        dt = 0.03f;
    if (state == 0)
    {
        // A fade-in takes 3 s of capped frame time, about 180 frames at 60 frames per second.
        opacity += dt / 3.0f;
        if (opacity > 1.0f)
        {
            opacity = 1.0f;
            state = 1;
        }
        setOpacity(opacity);
    }
    // These checks are not chained with else. A state entered above is handled again in the same
    // frame, so the fade-out begins the moment the wait ends.
    if (state == 2 && local_00_interf_bk::clockMs() > nextEventTime)
    {
        state = 3;
        stateStart = local_00_interf_bk::clockMs();
        nextEventTime = local_00_interf_bk::clockMs() + 5000.0f;
    }
    if (state == 3)
    {
        opacity -= dt / 5.0f;
        if (opacity < 0.0f)
        {
            opacity = 0.0f;
            state = 4;
            nextEventTime = local_00_interf_bk::clockMs() + 5000.0f;
        }
        setOpacity(opacity);
    }
    // With rotation off, the cycle stays in state 4 with the current character faded out.
    if (state == 4 && local_00_interf_bk::clockMs() > nextEventTime && rotationEnabled)
    {
        // index starts at 3 and state at 4 with a deadline of 0, so the first advance shows
        // character 0 as soon as rotation is enabled.
        index = (index + 1) % 4;
        state = 0;
        startState(index);
    }
}
