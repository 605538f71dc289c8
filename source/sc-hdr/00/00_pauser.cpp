/*
 * Fades the pause overlay's material between white and black with a per-frame timer. ON_NOTIFY
 * sets the direction in show and restarts the timer. ON_TIME moves alpha by the frame's seconds,
 * stops the timer at either end, and hides the overlay only once alpha is fully clear.
 */
#include "00_pauser.h"
#include "00_pauser_codes.h"

#include "Trace.h"
#include "ScriptObject.h"

void sc_00_pauser::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    material = "interf/pauser";
    overlay = "PauserOverlay";
    container = "PauseContainer";
    // The material starts white, matching alpha 0.
    materialSetColour(material, 1.0f, 1.0f, 1.0f, 1);
}

void sc_00_pauser::kill()
{
    TQ_TRACE(" kill()");
    ScriptObject::stopFrameTimer(getOwner(), timer);
}

void sc_00_pauser::startTimer()
{
    TQ_TRACE(" startTimer()");
    // Restarting the timer rather than resetting alpha lets a kHide during a fade-in reverse from
    // the current level.
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_00_pauser::ON_NOTIFY(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    if (code == PauserCode::kShow)
    {
        show = 1;
        overlaySetVisible(overlay.c_str(), nullptr, nullptr, true);
        overlaySetVisible(overlay.c_str(), container.c_str(), nullptr, true);
        startTimer();
    }
    else if (code == PauserCode::kHide)
    {
        show = 0;
        startTimer();
    }
}

void sc_00_pauser::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    dt = ScriptObject::frameSeconds();
    if (show == 1)
    {
        // alpha changes by elapsed seconds, so a full fade takes one second.
        alpha += dt;
        if (alpha > 1.0f)
        {
            alpha = 1.0f;
            kill();
        }
    }
    else
    {
        alpha -= dt;
        if (alpha < 0.0f)
        {
            alpha = 0.0f;
            kill();
            // The overlay and container are hidden only after the material is back to white.
            overlaySetVisible(overlay.c_str(), nullptr, nullptr, false);
            overlaySetVisible(overlay.c_str(), container.c_str(), nullptr, false);
        }
    }
    // For example, alpha 0.25 gives a grey of 0.75.
    const float c = 1.0f - alpha;
    materialSetColour(material, c, c, c, 1);
}
