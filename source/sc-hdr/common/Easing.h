// The blends and eases that the mini-games, their displays and their
// pieces move on: one set for all, so that two games that ease alike ease
// the same to the last bit.
#pragma once

#include "VirtualScript.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace Easing
{
/// An ease: progress 0..1 in, eased progress out.  A script whose own
/// name for an ease is kept names one of these rather than wrapping it.
using Curve = float (*)(float);

/// (1 - a) x1 + a x2: a = 0 gives x1, a = 1 gives x2.
inline float interp(float x1, float x2, float a)
{
    TQ_TRACE(" Easing::interp(float x1, float x2, float a)");
    return (1.0f - a) * x1 + a * x2;
}

/// interp on each axis.
inline vec3 interp(const vec3& from, const vec3& to, float a)
{
    TQ_TRACE(" Easing::interp(const vec3& from, const vec3& to, float a)");
    return vec3(interp(from.x, to.x, a), interp(from.y, to.y, a), interp(from.z, to.z, a));
}

/// 2.9444t^3 - 6.8167t^2 + 4.8722t: rises past 1 (about 1.10 at t = 0.5)
/// and settles back on 1 (0.9999 at t = 1), so that a piece seems to snap
/// into its place.
inline float overshoot(float t)
{
    TQ_TRACE(" Easing::overshoot(float t)");
    return 2.9444f * t * t * t - 6.8167f * t * t + 4.8722f * t;
}

/// 3t^2 - 2t^3: starts and ends slowly.
inline float smoothStep(float t)
{
    TQ_TRACE(" Easing::smoothStep(float t)");
    return 3.0f * t * t - 2.0f * t * t * t;
}

/// (2 - t)t up to t = 1, then 1: a quick start and a soft arrival.
inline float easeOut(float t)
{
    TQ_TRACE(" Easing::easeOut(float t)");
    return t <= 1.0f ? (2.0f - t) * t : 1.0f;
}

/// (1 - cos(pi t)) / 2: half a cosine wave from 0 up to 1, slow at both
/// ends.
inline float cosine(float t)
{
    TQ_TRACE(" Easing::cosine(float t)");
    return (1.0f - std::cos(3.1415f * t)) * 0.5f;
}

/// 4t(1 - t): up from 0 to 1 at t = 0.5 and back to 0.
inline float flash(float t)
{
    TQ_TRACE(" Easing::flash(float t)");
    return 4.0f * t * (1.0f - t);
}

/// x moved towards target by rate times the way left per second.  A frame
/// longer than 1 / rate (a hitch) takes it to target, never past: past it
/// the next frames would swing it back from the other side.
inline float approach(float x, float target, float rate, float seconds)
{
    TQ_TRACE(" Easing::approach(float x, float target, float rate, float seconds)");
    return x + (target - x) * std::min(1.0f, rate * seconds);
}

/// One tick of a piece gliding from from to to: the point eased by ease at
/// progress t, which then moves on by step; from progress 1 on, to itself.
inline vec3 glide(const vec3& from, const vec3& to, float& t, float step, Curve ease)
{
    TQ_TRACE(" Easing::glide(const vec3& from, const vec3& to, float& t, float step, Curve ease)");
    if (t >= 1.0f)
        return to;
    const vec3 at = interp(from, to, ease(t));
    t += step;
    return at;
}
} // namespace Easing
