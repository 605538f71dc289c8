/*
 * Gives each word piece the kind that reports its focus and clicks to 02_minigame_02.
 */
#include "02_03_game_word.h"

const CClickablePiece::Kind sc_02_03_game_word::kKind = stepped("02_03_game_word_", "02_minigame_02", PieceCode::kFocus);
