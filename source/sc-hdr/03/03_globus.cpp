/*
 * Shows the globe and turns it once the hot spot is clicked. start runs on a click, or on creation
 * when the click is already kept. It hides the hot spot, shows the globe and light, blackens both
 * materials and starts a frame timer. Each ON_TIME then advances the angle t and sets both
 * materials to func(t).
 */
#include "03_globus.h"
#include "00/00_movies_codes.h"

#include "00/ScriptObject.h"
#include "Trace.h"

#include <cmath>

namespace
{
const char* const kClicked = "03_globus@click";
const char* const kMaterials[2] = {"03_globus", "03_kosmosvet"};
const float kDegreesPerSecond = 4.0f;
} // namespace

void sc_03_globus::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    globe = CVirtualScript::findObjectHandle("03_06_globus");
    light = CVirtualScript::findObjectHandle("03_kosmosvet");
    if (getVarI(kClicked) != 0)
    {
        t = 1.0f;
        start();
    }
    else
    {
        setVisible(globe, false);
        setVisible(light, false);
    }
}

void sc_03_globus::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    start();
}

void sc_03_globus::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    ScriptObject::hotSpotHovered(getOwner(), 0);
}

void sc_03_globus::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    setCursorMode(1);
}

void sc_03_globus::ON_NOTIFY(int /*param*/, OBJECT_HANDLE /*sndr*/)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
}

void sc_03_globus::start()
{
    TQ_TRACE(" start()");
    sendNotifyByName("00_movies", MoviesCode::kCheckPlace, 0);
    frameTimer = ScriptObject::startFrameTimer(getOwner());
    setVisible(getOwner(), false);
    setVisible(globe, true);
    setVisible(light, true);
    for (const char* material : kMaterials)
        materialSetColour(material, 0.0f, 0.0f, 0.0f, 1);
    setVarI(kClicked, 1);
}

void sc_03_globus::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    // t grows 4 degrees per second of frame time, so it measures both the turn and the time since
    // start.
    t += kDegreesPerSecond * ScriptObject::frameSeconds();
    setOrientationDeg(globe, vec3(0.0f, 0.0f, t));
    const float c = func(t);
    for (const char* material : kMaterials)
        materialSetColour(material, c, c, c, 1);
}

float sc_03_globus::func(float a)
{
    TQ_TRACE(" func(float a)");
    // s is seconds since start: at a = 2, s = 0.5 and y = 0.25 times the absolute cosine of 15.7,
    // about 0.25, so the brightness is about 0.75; past s = 1 it is 1.
    const float s = a / kDegreesPerSecond;
    if (s > 1.0f)
        return 1.0f;
    const float y = std::fabs((1.0f - s) * (1.0f - s) * std::cos(31.4f * s));
    return 1.0f - y;
}
