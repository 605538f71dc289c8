// A game's button caption: one string-table text drawn twice in the game's
// own overlay, a dark shadow a little below and to the right of the light
// front text, both "CounterComment" text areas at z-order 150.
#pragma once

#include "VirtualScript.h"

namespace MiniGame
{
/// Creates the shadow and front elements of overlay with the caption text
/// (a string-table id) at height charHeight, the front one at (x, y).
void createShadowCaption(const String& overlay, const String& shadow, const String& front, int text, float x,
                         float y, float charHeight);
/// Destroys both elements.
void destroyShadowCaption(const String& overlay, const String& shadow, const String& front);
} // namespace MiniGame
