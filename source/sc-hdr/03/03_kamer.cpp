/*
 * Swings its own object by a frame timer, started on creation unless the kept stop flag is set;
 * code 100 stops the timer and sets the flag for good.
 */
#include "03_kamer.h"

#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kStopped = "03_kamer@stop";
} // namespace

void sc_03_kamer::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    if (getVarI(kStopped) == 0)
        start();
}

void sc_03_kamer::ON_NOTIFY(int param, OBJECT_HANDLE /*sndr*/)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    if (param != kStop)
        return;
    // frameTimer 0 marks a camera that is already stopped, so a second stop stops no timer.
    if (frameTimer != 0)
        ScriptObject::stopTimer(getOwner(), frameTimer);
    setVarI(kStopped, 1);
    frameTimer = 0;
}

void sc_03_kamer::start()
{
    TQ_TRACE(" start()");
    frameTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_03_kamer::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    phase += 0.05f * ScriptObject::frameSeconds();
    if (phase > 1.0f)
        phase -= 1.0f;
    float b = 0.0f;
    func(phase, &b);
    // At phase 0.25 the triangle gives 0.5, so the angle is 170 + 20 × 0.5 = 180 degrees.
    setOrientationDeg(getOwner(), vec3(0.0f, 0.0f, 170.0f + 20.0f * b));
}

void sc_03_kamer::func(float a, float* b)
{
    TQ_TRACE(" func(float a, float *b)");
    if (a <= 0.0f || a >= 1.0f)
        *b = 0.0f;
    else if (a <= 0.5f)
        *b = a / 0.5f;
    else
        *b = 1.0f - (a - 0.5f) / 0.5f;
}
