/*
 * Builds the piece's kind with stepped from its prefix, game script and kFocus.
 */
#include "06_01_game_box.h"

const CClickablePiece::Kind sc_06_01_game_box::kKind = stepped("06_01_game_box_", "06_minigame_13", PieceCode::kFocus);
