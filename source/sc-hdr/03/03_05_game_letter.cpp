/*
 * Builds the letter tile as a stepped clickable piece and logs each focus change with its number
 * before the base class handles it.
 */
#include "03_05_game_letter.h"

#include "Log.h"
#include "Trace.h"

sc_03_05_game_letter::sc_03_05_game_letter(int mostDerived)
    : CClickablePiece(stepped("03_05_game_letter_", "03_minigame_06", PieceCode::kFocus))
{
    (void)mostDerived;
}

void sc_03_05_game_letter::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    Log::print("\nset focus %d", number);
    CClickablePiece::ON_SETFOCUS();
}

void sc_03_05_game_letter::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    Log::print("\nkill focus %d", number);
    CClickablePiece::ON_KILLFOCUS();
}
