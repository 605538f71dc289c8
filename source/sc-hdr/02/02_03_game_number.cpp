/*
 * Gives each number plate the kind that reports its focus and clicks to the panel object named
 * below.
 */
#include "02_03_game_number.h"

const CClickablePiece::Kind sc_02_03_game_number::kKind = stepped("02_03_game_number_", "02_03_az_room_stol_diski_door_mg", PieceCode::kFocus);
