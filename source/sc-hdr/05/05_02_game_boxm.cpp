/*
 * Defines the movable box's piece kind for mini-game 10.
 */
#include "05_02_game_boxm.h"

// Adding kSecondFamily to the focus code keeps these boxes apart from the palette's.
const CClickablePiece::Kind sc_05_02_game_boxm::kKind = stepped("05_02_game_boxm_", "05_minigame_10", PieceCode::kFocus + PieceCode::kSecondFamily);
