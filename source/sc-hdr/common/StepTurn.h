// A piece that a click turns on by one step about its z axis (the knobs and
// the laser pillars of location 6): it eases into each new angle with the
// springy overshoot in a second, and past its last step it comes round to
// step 0, a whole turn on.
#pragma once

namespace MiniGame
{
struct CStepTurn
{
    /// At rest on angle (degrees).
    void rest(float angle);
    /// A click: position (0..last) one step on, round to 0 past last, and
    /// the turn from the angle shown to step x the new position.
    void stepOn(int& position, int last, float step);
    /// inc seconds of the turn; it ends on its angle.
    void advance(float inc);

    int moving = 0;
    float start = 0.0f; ///< degrees
    float target = 0.0f;
    float current = 0.0f;
    float progress = 0.0f; ///< of the turn, 0..1
};
} // namespace MiniGame
