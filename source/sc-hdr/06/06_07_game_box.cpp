/*
 * Defines the piece kind for a box of the four-colour puzzle.
 */
#include "06_07_game_box.h"

const CClickablePiece::Kind sc_06_07_game_box::kKind = stepped("06_04_game_box_", "06_minigame_15", PieceCode::kFocus);
