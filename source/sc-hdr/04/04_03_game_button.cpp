/*
 * Sets the panel button up as a stepped piece that reports focus to 04_minigame_07.
 */
#include "04_03_game_button.h"

sc_04_03_game_button::sc_04_03_game_button(int mostDerived)
    : CClickablePiece(stepped("04_03_game_button_", "04_minigame_07", PieceCode::kFocus))
{
    (void)mostDerived;
}
