/*
 * Defines the palette box's piece kind for mini-game 10.
 */
#include "05_02_game_box.h"

const CClickablePiece::Kind sc_05_02_game_box::kKind = stepped("05_02_game_box_", "05_minigame_10", PieceCode::kFocus);
