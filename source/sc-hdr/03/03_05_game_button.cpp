/*
 * Builds the door-panel button as a stepped clickable piece with the plain focus code.
 */
#include "03_05_game_button.h"

sc_03_05_game_button::sc_03_05_game_button(int mostDerived)
    : CClickablePiece(stepped("03_05_game_button_", "03_05_az_Door01", PieceCode::kFocus))
{
    (void)mostDerived;
}
