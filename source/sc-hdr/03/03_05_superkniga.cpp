/*
 * Builds the book as a stepped clickable piece, its numbers shifted by -16.
 */
#include "03_05_superkniga.h"

sc_03_05_superkniga::sc_03_05_superkniga(int mostDerived)
    : CClickablePiece(stepped("03_05_superkniga_left_", "03_minigame_16", PieceCode::kFocus, -16))
{
    (void)mostDerived;
}
