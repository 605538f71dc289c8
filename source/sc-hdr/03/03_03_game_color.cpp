/*
 * Sets up a clickable piece on the "03_03_game_cristals_" objects that reports to
 * "03_minigame_05".
 */
#include "03_03_game_color.h"

sc_03_03_game_color::sc_03_03_game_color(int mostDerived)
    : CClickablePiece(stepped("03_03_game_cristals_", "03_minigame_05", PieceCode::kFocus))
{
    (void)mostDerived;
}
