/*
 * Defines the template's kind as a stepped piece that reports focus to 04_minigame_09.
 */
#include "04_06_game_template.h"

const CClickablePiece::Kind sc_04_06_game_template::kKind = stepped("04_06_game_template_", "04_minigame_09", PieceCode::kFocus);
