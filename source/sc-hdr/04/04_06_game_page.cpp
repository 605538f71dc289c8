/*
 * Defines the card's kind as a stepped piece that reports focus to 04_minigame_09, the same puzzle
 * the templates report to.
 */
#include "04_06_game_page.h"

const CClickablePiece::Kind sc_04_06_game_page::kKind = stepped("04_06_game_page_", "04_minigame_09", PieceCode::kFocus);
