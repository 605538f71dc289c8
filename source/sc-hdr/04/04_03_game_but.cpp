/*
 * Sets the button up as a stepped piece that reports focus to 04_minigame_20.
 */
#include "04_03_game_but.h"

sc_04_03_game_but::sc_04_03_game_but(int mostDerived)
    : CClickablePiece(stepped("04_03_game_but_", "04_minigame_20", PieceCode::kFocus, 1))
{
    (void)mostDerived;
}
