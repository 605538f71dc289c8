/*
 * Defines the dart's kind as a stepped piece that reports focus to 04_minigame_23.
 */
#include "04_06_game_drotik_00.h"

const CClickablePiece::Kind sc_04_06_game_drotik_00::kKind = stepped("04_06_game_drotik_", "04_minigame_23", PieceCode::kFocus);
