/*
 * Makes a flickering tint. Each frame, ON_TIME interpolates a grey level from from to to over
 * duration. Whenever elapsed reaches duration, a new random target and length are drawn, and the
 * previous target becomes the start of the next glide.
 */
#include "00_random_flash.h"

#include "ScriptObject.h"
#include "Trace.h"

void sc_00_random_flash::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    timer = ScriptObject::startFrameTimer(getOwner());
    getObjParamS(getOwner(), "material", material);
    // duration 0 makes the first tick draw a glide at once; that glide starts from 0.
    elapsed = duration = from = to = 0.0f;
}

void sc_00_random_flash::ON_TIME(int /*id*/)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (elapsed >= duration)
    {
        from = to;
        // A draw of 0 gives 0.2 and a draw of 99 gives 0.992.
        to = static_cast<float>(ScriptObject::random(100)) * 0.008f + 0.2f;
        elapsed = 0.0f;
        // Glides last from 0.1 s (draw 0) to 0.397 s (draw 99).
        duration = static_cast<float>(ScriptObject::random(100)) * 0.003f + 0.1f;
    }
    elapsed += ScriptObject::frameSeconds();
    // k passes 1 by at most one frame; the level is then extrapolated a little.
    const float k = elapsed / duration;
    const float c = (1.0f - k) * from + k * to;
    materialSetColour2(material, 1, c, c, c, 1);
}
