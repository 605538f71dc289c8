/*
 * Builds the plane as a stepped clickable piece from one fixed kind: its name prefix, its
 * minigame, and the focus code plus the second family.
 */
#include "03_03_game_plane.h"

namespace local_03_03_game_plane
{
const CClickablePiece::Kind kKind =
    CClickablePiece::stepped("03_04_game_plane_", "03_minigame_05", PieceCode::kFocus + PieceCode::kSecondFamily);
}

sc_03_03_game_plane::sc_03_03_game_plane(int mostDerived)
    : CClickablePiece(local_03_03_game_plane::kKind)
{
    (void)mostDerived;
}
