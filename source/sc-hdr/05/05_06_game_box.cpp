/*
 * Defines the clickable-piece kind for the symbol grid's palette boxes.
 */
#include "05_06_game_box.h"

const CClickablePiece::Kind sc_05_06_game_box::kKind = stepped("05_06_game_box_", "05_minigame_10", PieceCode::kFocus);
