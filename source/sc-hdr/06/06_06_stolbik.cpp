/*
 * Defines the piece kind for a pillar of the lava jump.
 */
#include "06_06_stolbik.h"

const CClickablePiece::Kind sc_06_06_stolbik::kKind = stepped("06_06_az_Stolbik_lava", "06_minigame_30", PieceCode::kFocus, -1);
