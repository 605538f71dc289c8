/*
 * On code 100 a frame tick starts. Each tick raises the fade level by 0.4 per second of frame time
 * and writes it to both passes of the "06_voda" material. Once the level passes 1.0 the tick stops
 * and "06_04_voda" is hidden.
 */
#include "06_water_switcher.h"

#include "00/ScriptObject.h"
#include "Trace.h"

void sc_06_water_switcher::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The material starts at level 0, which the first tick then raises.
    setAlpha(0.0f);
}

void sc_06_water_switcher::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    if (code == kSwitch)
        start1();
}

void sc_06_water_switcher::start1()
{
    TQ_TRACE(" start1()");
    // A second 100 must not leave a tick running whose id is lost: the fade
    // would never end.
    ScriptObject::restartFrameTimer(mOwner, timer);
}

void sc_06_water_switcher::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    alpha += ScriptObject::frameSeconds() * 0.4f;
    setAlpha(alpha);
    // At 0.4 per second the level passes 1.0 after about 2.5 s of frames.
    if (alpha > 1.0f)
    {
        ScriptObject::stopFrameTimer(mOwner, timer);
        setVisible(CVirtualScript::findObjectHandle("06_04_voda"), false);
    }
}

void sc_06_water_switcher::setAlpha(float a)
{
    TQ_TRACE(" setAlpha(float a)");
    materialBlendColour("06_voda", 0, 0, a, a, a, 2);
    materialBlendColour("06_voda", 0, 1, a, a, a, 2);
}
