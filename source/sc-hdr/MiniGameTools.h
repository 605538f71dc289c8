// What the board games of location 3 share: the warning about a saved state
// that they cannot play.
#pragma once

namespace MiniGameTools
{
/// Logs that the saved array a_b holds values the game cannot play (the
/// game then draws a new puzzle in its place).
void warnDamagedState(int a, int b);
} // namespace MiniGameTools
