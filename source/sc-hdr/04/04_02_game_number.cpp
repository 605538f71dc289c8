/*
 * A pillar piece, set up by stepped() with its prefix, target and focus code.
 */
#include "04_02_game_number.h"

sc_04_02_game_number::sc_04_02_game_number(int mostDerived)
    : CClickablePiece(stepped("04_02_az_stolb_act_", "04_02_az_exit_to_03_mg", PieceCode::kFocus, -1))
{
    (void)mostDerived;
}
