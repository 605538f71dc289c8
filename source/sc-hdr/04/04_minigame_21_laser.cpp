/*
 * Answers a show request (250) by showing the cannon's screen and the projector light and
 * resetting the screen to white, then darkens it on a frame timer and sends 250 back to whoever
 * asked once the fade passes 1.
 */
#include "04_minigame_21_laser.h"

#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kScreen = "04_04_LazPushka_ekran";
} // namespace

void sc_04_minigame_21_laser::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
}

void sc_04_minigame_21_laser::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    if (code == kShow)
    {
        requester = from;
        start1();
    }
}

void sc_04_minigame_21_laser::start1()
{
    TQ_TRACE(" start1()");
    // A second request starts the fade again with one tick.
    ScriptObject::restartFrameTimer(getOwner(), timer);
    setVisible(CVirtualScript::findObjectHandle(kScreen), true);
    setVisible(CVirtualScript::findObjectHandle("04_Proektor_svet"), true);
    materialSetColour(kScreen, 1.0f, 1.0f, 1.0f, 1);
    level = 0.0f;
}

void sc_04_minigame_21_laser::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Only ticks of this script's own running timer drive the fade.
    if (id != timer || timer == 0)
        return;
    level += 0.6f * ScriptObject::frameSeconds();
    materialSetColour(kScreen, 1.0f - level, 1.0f - level, 1.0f - level, 1);
    // The answer goes out once, on the tick that carries level past 1 and stops the timer.
    if (level > 1.0f)
    {
        ScriptObject::stopFrameTimer(getOwner(), timer);
        sendNotify(requester, getOwner(), kShow);
    }
}
