/*
 * A stained-glass piece, set up by stepped() with "04_minigame_35" and the focus code.
 */
#include "04_02_game_vitraj.h"

sc_04_02_game_vitraj::sc_04_02_game_vitraj(int mostDerived)
    : CClickablePiece(stepped("04_02_game_vitraj_", "04_minigame_35", PieceCode::kFocus))
{
    (void)mostDerived;
}
