/*
 * Moves and fades a menu glow's overlay element. fade colours the material by alpha, shows the
 * overlay while fading in, advances the four-state step and switches the element off once the
 * level is out.
 */
#include "common/MenuGlow.h"
#include "Trace.h"

namespace MenuGlow
{
void move(const Place& glow, float x, float y, float sx, float sy, int picture, int& current,
          const char* const (&pictures)[3])
{
    TQ_TRACE(" MenuGlow::move(const Place& glow, float x, float y, float sx, float sy, int picture, int& current, const char* const (&pictures)[3])");
    CVirtualScript::overlaySetPosition(glow.overlay.c_str(), glow.element.c_str(), nullptr, x, y);
    CVirtualScript::overlaySetSize(glow.overlay.c_str(), glow.element.c_str(), nullptr, sx, sy);
    // The texture is swapped only when the picture changes and is one of the three given.
    if (picture != current && picture >= 0 && picture < 3)
    {
        current = picture;
        CVirtualScript::materialSetTexturePassUnit(glow.material, 0, 0, pictures[picture]);
    }
}

int fadeStepTo(int& state, float& level, float up, float down, float seconds, Bound full, Bound out)
{
    TQ_TRACE(" MenuGlow::fadeStepTo(int& state, float& level, float up, float down, float seconds, Bound full, Bound out)");
    // States 0 and 2 leave the level unchanged and return -1. Example: level 0.9, up 2 and 0.1
    // seconds give 1.1, which is clamped to 1 with state 2.
    if (state == 1)
    {
        level += up * seconds;
        if (level > 1.0f || (full == Bound::Reached && level == 1.0f))
        {
            level = 1.0f;
            state = 2;
            return 2;
        }
    }
    else if (state == 3)
    {
        level -= down * seconds;
        // With Bound::Passed, a level that lands exactly on 0 stays in state 3 until a later frame
        // pushes it below 0.
        if (level < 0.0f || (out == Bound::Reached && level == 0.0f))
        {
            level = 0.0f;
            state = 0;
            return 0;
        }
    }
    return -1;
}

bool fadeStep(int& state, float& level, float up, float down, float seconds)
{
    TQ_TRACE(" MenuGlow::fadeStep(int& state, float& level, float up, float down, float seconds)");
    // Both bounds are Reached, so a level that lands exactly on 0 already counts as out.
    return fadeStepTo(state, level, up, down, seconds, Bound::Reached, Bound::Reached) == 0;
}

void fade(const Place& glow, int& state, float& alpha, float seconds)
{
    TQ_TRACE(" MenuGlow::fade(const Place& glow, int& state, float& alpha, float seconds)");
    CVirtualScript::materialSetColour(glow.material, alpha, alpha, alpha, 1);
    if (state == 1)
    {
        // The overlay and its element are both shown on every frame of the fade-in.
        CVirtualScript::overlaySetVisible(glow.overlay.c_str(), nullptr, nullptr, true);
        CVirtualScript::overlaySetVisible(glow.overlay.c_str(), glow.element.c_str(), nullptr, true);
    }
    if (fadeStep(state, alpha, 2.0f, 3.0f, seconds))
        off(glow, state, alpha);
}

void off(const Place& glow, int& state, float& alpha)
{
    TQ_TRACE(" MenuGlow::off(const Place& glow, int& state, float& alpha)");
    state = 0;
    alpha = 0.0f;
    CVirtualScript::overlaySetVisible(glow.overlay.c_str(), glow.element.c_str(), nullptr, false);
}
} // namespace MenuGlow
