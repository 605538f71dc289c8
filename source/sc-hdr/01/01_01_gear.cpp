/*
 * Gear kind: stepped codes from PieceCode::kFocus, reporting to 01_minigame_32.
 */
#include "01_01_gear.h"

const CClickablePiece::Kind sc_01_01_gear::kKind = stepped("01_01_gear_", "01_minigame_32", PieceCode::kFocus);
