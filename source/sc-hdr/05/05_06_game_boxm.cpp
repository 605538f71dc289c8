/*
 * Defines the clickable-piece kind for the grid's movable boxes, in the second code family.
 */
#include "05_06_game_boxm.h"

const CClickablePiece::Kind sc_05_06_game_boxm::kKind = stepped("05_06_game_boxm_", "05_minigame_10", PieceCode::kFocus + PieceCode::kSecondFamily);
