#include "StepTurn.h"
#include "Trace.h"

#include "Easing.h"

namespace MiniGame
{
void CStepTurn::rest(float angle)
{
    TQ_TRACE(" rest(float angle)");
    moving = 0;
    start = target = current = angle;
    progress = 0.0f;
}

void CStepTurn::stepOn(int& position, int last, float step)
{
    TQ_TRACE(" stepOn(int& position, int last, float step)");
    start = current;
    ++position;
    target = position * step;
    progress = 0.0f;
    moving = 1;
    // From the last step on the piece ends at 360, which is 0 again.
    if (position > last)
    {
        position = 0;
        start -= 360.0f;
        current -= 360.0f;
        target -= 360.0f;
    }
}

void CStepTurn::advance(float inc)
{
    TQ_TRACE(" advance(float inc)");
    if (!moving)
        return;
    progress += inc;
    if (progress >= 1.0f)
    {
        // The ease overshoots on the way; the turn ends on its angle.
        progress = 1.0f;
        moving = 0;
        current = target;
    }
    else
    {
        const float f = Easing::overshoot(progress);
        current = target * f + start * (1.0f - f);
    }
}
} // namespace MiniGame
