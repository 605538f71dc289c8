/*
 * Fades in the survey end screen and exits on a click. start1, run on SceneCode::kStart, shows the
 * overlay at opacity 0 and starts the timer whose ticks drive ON_TIME. Each tick raises alpha;
 * once alpha reaches 1, a fresh left-button press opens the survey link and ends the game.
 */
#include "02_03_scene.h"
#include "00/00_interface_codes.h"

#include "00/ScriptObject.h"
#include "Trace.h"

void sc_02_03_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
}

void sc_02_03_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    (void)param;
    prevButton = curButton;
    curButton = ScriptObject::leftButtonDown() ? 1 : 0;
    // Alpha rises by 0.3 per second, so the overlay is fully shown after about 3.3 s.
    alpha += ScriptObject::frameSeconds() * 0.3f;
    if (alpha < 1.0f)
    {
        setAlpha(alpha);
        return;
    }
    // Only a new press counts: a button held since the fade began does not.
    if (prevButton == 0 && curButton != 0)
    {
        shellOpen("survey\\url.url");
        CVirtualScript::exitGame();
    }
}

void sc_02_03_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    (void)sndr;
    if (param == SceneCode::kStart)
        start1();
}

void sc_02_03_scene::start1()
{
    TQ_TRACE(" start1()");
    setCursorMode(-1);
    overlaySetVisible("surveyBuildScreenOverlay", nullptr, nullptr, true);
    fadeTimer = ScriptObject::startTimer(mOwner, 1, -1);
    setAlpha(0.0f);
    sendNotifyByName("interface", InterfaceCode::kSurvey, 0);
}

void sc_02_03_scene::setAlpha(float a)
{
    TQ_TRACE(" setAlpha(float alpha)");
    materialSetAlpha("surveyBuildScreen", a);
}
