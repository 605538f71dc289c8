/*
 * Gives each letter piece the kind that reports its focus and clicks to 02_minigame_34.
 */
#include "02_02_game_letter.h"

const CClickablePiece::Kind sc_02_02_game_letter::kKind = stepped("02_02_game_letter_", "02_minigame_34", PieceCode::kFocus);
