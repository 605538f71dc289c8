// The glowing frame that marks the piece under the cursor on a board: it
// lights up over a piece the cursor rests on, follows that piece while it
// moves, and fades out once the cursor has left (or the piece is carried).
// Its material takes the piece's colour family; the frame object and its
// plain material share one name.
#pragma once

#include "VirtualScript.h"
#include "Trace.h"

#include <algorithm>

namespace MiniGame
{
/// A light's level (0..1) one tick of dt seconds on: it comes up three
/// times as fast as it goes down.
inline float glowTowards(float level, bool lit, float dt)
{
    TQ_TRACE(" MiniGame::glowTowards(float level, bool lit, float dt)");
    return lit ? std::min(1.0f, level + 3.0f * dt) : std::max(0.0f, level - dt);
}

struct CHighlight
{
    /// Where a dimming frame goes dark and hides: once below zero, or on
    /// zero itself.
    enum DarkAt
    {
        kBelowZero,
        kAtZero,
    };

    /// At each start: the frame object name found, dark, hidden, on no
    /// piece and in its plain material of the same name.
    void reset(const char* name);
    /// The frame shown over piece i in material.
    void mark(int i, const String& material);
    /// The frame shown over piece i in the material it has.
    void show(int i);
    /// Hidden at once (the game is won).
    void hide() const;
    /// One tick dt seconds long: it brightens three times as fast as it
    /// dims while lit, and is hidden once dark; on a piece it stands on
    /// that piece's object (handleOf(piece)) moved by lift.
    template <class HandleOf>
    void glow(bool lit, float dt, HandleOf handleOf, const vec3& lift = vec3::ZERO, DarkAt dark = kBelowZero)
    {
        TQ_TRACE(" glow(bool lit, float dt, HandleOf handleOf, const vec3& lift = vec3::ZERO, DarkAt dark = kBelowZero)");
        fade(lit, dt, dark);
        if (piece != -1)
            CVirtualScript::setPosition(object, CVirtualScript::getPosition(handleOf(piece)) + lift);
        CVirtualScript::materialSetColour(material, brightness, brightness, brightness);
    }

    OBJECT_HANDLE object = 0;
    float brightness = 0.0f;
    String material;
    int piece = -1; ///< the piece marked last, -1 before any
private:
    void fade(bool lit, float dt, DarkAt dark);
};
} // namespace MiniGame
