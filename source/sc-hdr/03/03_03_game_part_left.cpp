#include "03_03_game_part_left.h"

namespace local_03_03_game_part_left
{
/// Only the events with a code reach the puzzle.
const CClickablePiece::Kind kKind = {"03_03_game_part_left_", "03_minigame_31", CClickablePiece::kSilent,
                                     CClickablePiece::kSilent, CClickablePiece::kSilent, PieceCode::kPress};
}

sc_03_03_game_part_left::sc_03_03_game_part_left(int mostDerived)
    : CClickablePiece(local_03_03_game_part_left::kKind)
{
    (void)mostDerived;
}
