/*
 * Gives each tube piece the kind that reports its focus and clicks to 02_minigame_03.
 */
#include "02_03_game_03_tube.h"

const CClickablePiece::Kind sc_02_03_game_03_tube::kKind = stepped("02_03_game_03_tube_", "02_minigame_03", PieceCode::kFocus);
