/*
 * Builds the card as a stepped clickable piece with the plain focus code.
 */
#include "03_06_game_card.h"

sc_03_06_game_card::sc_03_06_game_card(int mostDerived)
    : CClickablePiece(stepped("03_06_game_card_", "03_minigame_36", PieceCode::kFocus))
{
    (void)mostDerived;
}
