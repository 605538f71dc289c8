/*
 * Defines the piece kind for a laser pillar of room 06_05.
 */
#include "06_05_stolbik.h"

const CClickablePiece::Kind sc_06_05_stolbik::kKind = stepped("06_05_stolbik_", "06_minigame_29", PieceCode::kFocus, -1);
