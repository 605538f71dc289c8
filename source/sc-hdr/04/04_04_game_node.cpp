/*
 * Sets the node up as a stepped piece that reports focus to 04_minigame_08.
 */
#include "04_04_game_node.h"

sc_04_04_game_node::sc_04_04_game_node(int mostDerived)
    : CClickablePiece(stepped("04_04_game_node_", "04_minigame_08", PieceCode::kFocus))
{
    (void)mostDerived;
}
