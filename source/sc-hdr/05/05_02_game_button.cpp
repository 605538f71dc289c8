/*
 * Defines the arcade button's kind, passing an extra -1 to stepped.
 */
#include "05_02_game_button.h"

const CClickablePiece::Kind sc_05_02_game_button::kKind = stepped("05_02_az_game", "05_02_game_mg", PieceCode::kFocus, -1);
