/*
 * Lower-node kind: focus codes shifted by kSecondFamily, press and release codes unshifted,
 * reporting to 01_minigame_01.
 */
#include "01_01_game_down_node.h"

const CClickablePiece::Kind sc_01_01_game_down_node::kKind = {
    "01_01_game_down_node_", "01_minigame_01", PieceCode::kFocus + PieceCode::kSecondFamily,
    PieceCode::kFocusLost + PieceCode::kSecondFamily, PieceCode::kPress, PieceCode::kRelease};
