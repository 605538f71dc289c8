/*
 * Upper-node kind: stepped codes from PieceCode::kFocus, reporting to 01_minigame_01.
 */
#include "01_01_game_up_node.h"

const CClickablePiece::Kind sc_01_01_game_up_node::kKind = stepped("01_01_game_up_node_", "01_minigame_01", PieceCode::kFocus);
