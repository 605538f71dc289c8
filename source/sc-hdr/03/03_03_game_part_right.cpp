#include "03_03_game_part_right.h"

namespace local_03_03_game_part_right
{
/// Only the events with a code reach the puzzle.
const CClickablePiece::Kind kKind = {"03_03_game_part_right_", "03_minigame_31", CClickablePiece::kSilent,
                                     CClickablePiece::kSilent, CClickablePiece::kSilent, PieceCode::kRelease};
}

sc_03_03_game_part_right::sc_03_03_game_part_right(int mostDerived)
    : CClickablePiece(local_03_03_game_part_right::kKind)
{
    (void)mostDerived;
}
