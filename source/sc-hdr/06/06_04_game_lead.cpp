/*
 * Defines the piece kind that the balance scales' weight is built from.
 */
#include "06_04_game_lead.h"

const CClickablePiece::Kind sc_06_04_game_lead::kKind = stepped("06_04_Piramida_", "06_minigame_131", PieceCode::kFocus);
