/*
 * Builds the knob's kind with stepped from its prefix, game, kFocus and -1.
 */
#include "06_02_vertelka.h"

const CClickablePiece::Kind sc_06_02_vertelka::kKind = stepped("06_02_vertelka_", "06_minigame_28", PieceCode::kFocus, -1);
