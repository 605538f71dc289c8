// The slide of a board piece from where it was let go to where it goes:
// its two ends and its progress, eased one tick at a time.  A game keeps
// its own order of the two steps of a tick (ease, then step on; or step
// on, then ease), so that each lands where it always landed.
#pragma once

#include "Easing.h"
#include "Trace.h"

namespace MiniGame
{
struct CSlide
{
    /// The two steps of a tick in the order a game takes them.
    enum Order
    {
        kEaseThenStep, ///< the eased point of the progress so far, then the progress on
        kStepThenEase, ///< the progress on, then the eased point there
    };

    /// At rest on at: no slide.
    void rest(const vec3& at)
    {
        TQ_TRACE(" rest(const vec3& at)");
        start = target = at;
        progress = 1.0f;
    }

    /// A slide from from begins; its target is set by the caller.
    void leave(const vec3& from)
    {
        TQ_TRACE(" leave(const vec3& from)");
        start = from;
        progress = 0.0f;
    }

    /// Whether the slide is under way.
    bool moving() const { TQ_TRACE(" moving()"); return progress < 1.0f; }

    /// One tick of a slide under way: the progress on by step, the point on
    /// the way eased by ease, in the game's order; the point is returned.
    /// Stepped on first, the tick that ends the slide lands on the target:
    /// the ease is the way's up to progress 1 only, and past it a curve that
    /// overshoots runs away (32 times the way at 3, after a hitch).
    vec3 advance(float step, float (*ease)(float), Order order)
    {
        TQ_TRACE(" advance(float step, float (*ease)(float), Order order)");
        if (order == kStepThenEase)
        {
            progress += step;
            if (!moving())
                return target;
        }
        const vec3 at = Easing::interp(start, target, ease(progress));
        if (order == kEaseThenStep)
            progress += step;
        return at;
    }

    vec3 start = vec3::ZERO;
    vec3 target = vec3::ZERO;
    float progress = 1.0f; ///< 0 as it leaves, 1 and above at rest
};
} // namespace MiniGame
