/*
 * Defines the number wheel's piece kind for the cupboard lock.
 */
#include "05_01_game_number.h"

// The kind comes from stepped with the name prefix, the lock's name and the focus code.
const CClickablePiece::Kind sc_05_01_game_number::kKind = stepped("05_01_game_number_", "05_01_az_zamok_mg", PieceCode::kFocus);
