/*
 * Runs the window light and the fresco through two fades, each tracked by its own timer. 100
 * starts the fade-in, which gives the fresco its lit look at once and saves state 1 when the light
 * passes full. 200 starts the fade-out from full, which also darkens the lit fresco material; when
 * the light drops below zero it changes the window, hides the light and saves state 2. ON_CREATE
 * puts the saved state back without any fade. Each frame, ON_TIME steps whichever fade owns the
 * timer that fired, by the frame's seconds.
 */
#include "04_freska.h"

#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>

namespace
{
const char* const kStateVar = "freska@state";
const char* const kLight = "04_vitrag_svet";
const char* const kLitFresco = "04_02_freska_01_02";
/// Light level per second of either fade.
const float kFadeSpeed = 0.4f;

// An object that cannot be found is skipped, and the other pieces still take their material.
void setMaterialOf(const char* object, const char* material)
{
    const OBJECT_HANDLE h = CVirtualScript::findObjectHandle(object);
    if (h)
        CVirtualScript::setMaterial(h, 0, material);
}
} // namespace

void sc_04_freska::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    init();
}

void sc_04_freska::init()
{
    TQ_TRACE(" init()");
    const int state = getVarI(kStateVar);
    // State 1 only gives the fresco its lit material, and state 2 only changes the window; neither
    // touches the light object.
    if (state == 1)
        lightFresco();
    else if (state == 2)
        changeWindow();
}

void sc_04_freska::lightFresco()
{
    TQ_TRACE(" lightFresco()");
    setMaterialOf("04_02_freska_01", kLitFresco);
    setMaterialOf("04_02_freska_sunduk01", kLitFresco);
}

void sc_04_freska::changeWindow()
{
    TQ_TRACE(" changeWindow()");
    setMaterialOf("04_vitrag_02", "04_01_room/04_window");
}

void sc_04_freska::setLight(float value)
{
    TQ_TRACE(" setLight(float value)");
    // The fade's last step runs past its end; colours stay within 0..1.
    const float v = std::min(std::max(value, 0.0f), 1.0f);
    // For example, a fade-in step to 1.02 is drawn as 1, and a fade-out step to -0.01 is drawn as
    // 0.
    materialSetColour(kLight, v, v, v);
}

void sc_04_freska::ON_NOTIFY(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    if (code == kLightUp)
        start1();
    else if (code == kFadeOut)
        start2();
}

void sc_04_freska::start1()
{
    TQ_TRACE(" start1()");
    // Two fades at once would pull the level both ways and never end.
    ScriptObject::stopFrameTimer(getOwner(), fadeOutTimer);
    ScriptObject::stopFrameTimer(getOwner(), fadeInTimer);
    // The fade-in always starts from dark, whatever level the light had before.
    level = 0.0f;
    setLight(0.0f);
    const OBJECT_HANDLE light = CVirtualScript::findObjectHandle(kLight);
    if (light)
        setVisible(light, true);
    // The fresco takes its lit material at the start of the fade, not at its end.
    fadeInTimer = ScriptObject::startFrameTimer(getOwner());
    lightFresco();
}

void sc_04_freska::stop1()
{
    TQ_TRACE(" stop1()");
    ScriptObject::stopFrameTimer(getOwner(), fadeInTimer);
    // The state is saved only here, so a room left during the fade keeps its earlier state.
    setVarI(kStateVar, 1);
}

void sc_04_freska::start2()
{
    TQ_TRACE(" start2()");
    ScriptObject::stopFrameTimer(getOwner(), fadeInTimer);
    ScriptObject::stopFrameTimer(getOwner(), fadeOutTimer);
    // The fade-out always starts from full light, whatever level was reached before.
    level = 1.0f;
    fadeOutTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_04_freska::stop2()
{
    TQ_TRACE(" stop2()");
    ScriptObject::stopFrameTimer(getOwner(), fadeOutTimer);
    changeWindow();
    const OBJECT_HANDLE light = CVirtualScript::findObjectHandle(kLight);
    if (light)
        setVisible(light, false);
    setVarI(kStateVar, 2);
}

void sc_04_freska::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == 0)
        return;
    if (id == fadeInTimer)
        fadeIn(ScriptObject::frameSeconds());
    else if (id == fadeOutTimer)
        fadeOut(ScriptObject::frameSeconds());
}

void sc_04_freska::fadeIn(float dt)
{
    TQ_TRACE(" fadeIn(float dt)");
    // At 0.4 per second the level passes 1 after about two and a half seconds.
    level += kFadeSpeed * dt;
    setLight(level);
    if (level > 1.0f)
        stop1();
}

void sc_04_freska::fadeOut(float dt)
{
    TQ_TRACE(" fadeOut(float dt)");
    level -= kFadeSpeed * dt;
    setLight(level);
    const float v = std::max(level, 0.0f);
    // Pass 1 of the lit fresco material darkens along with the light and never goes below zero.
    materialSetColour2(kLitFresco, 1, v, v, v, 1);
    // Only a level below zero ends the fade, so the last frame is always drawn at zero.
    if (level < 0.0f)
        stop2();
}
