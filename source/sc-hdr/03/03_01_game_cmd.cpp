/*
 * Sets up a clickable piece on the "03_01_game_chip_" objects that reports to "03_minigame_04".
 */
#include "03_01_game_cmd.h"

sc_03_01_game_cmd::sc_03_01_game_cmd(int mostDerived)
    : CClickablePiece(stepped("03_01_game_chip_", "03_minigame_04", PieceCode::kFocus))
{
    (void)mostDerived;
}
