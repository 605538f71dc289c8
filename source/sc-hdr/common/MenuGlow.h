// The glow that lights a menu's button, check box or plaque under the
// pointer: one overlay element whose material is coloured by the glow's
// alpha.  Its state runs 0 off, 1 fading in (2 a second), 2 on, 3 fading out
// (3 a second); it takes one of a menu's three pictures as the lit thing
// asks.  The main menu and the tutorial's window each keep a glow record of
// their own and move it with these.
#pragma once

#include "VirtualScript.h"

namespace MenuGlow
{
/// One frame, seconds long, of a four-state fade of level: 0 out, 1 rising
/// by up a second until it is full (1) and the state 2, 3 falling by down a
/// second until it is out (0) and the state 0.  True in the frame in which
/// it goes out.  The glow fades so, and so do the hover levels of the menus'
/// items.
bool fadeStep(int& state, float& level, float up, float down, float seconds);

/// Where a fade ends: on the bound itself, or only once past it.
enum class Bound
{
    Reached,
    Passed
};
/// The same step with the ends chosen: 2 in the frame in which the level
/// becomes full, 0 in the frame in which it goes out, else -1.
int fadeStepTo(int& state, float& level, float up, float down, float seconds, Bound full, Bound out);

/// Where a glow is drawn.
struct Place
{
    const String& overlay;
    const String& element;
    const String& material;
};

/// Puts the glow over x, y at size sx, sy.  A picture from 0 to 2 other
/// than current becomes the material's texture, from pictures, and current.
void move(const Place& glow, float x, float y, float sx, float sy, int picture, int& current,
          const char* const (&pictures)[3]);
/// One frame of the fade, seconds long; the material takes the alpha first.
void fade(const Place& glow, int& state, float& alpha, float seconds);
/// Off at once: hidden, alpha 0.
void off(const Place& glow, int& state, float& alpha);
} // namespace MenuGlow
