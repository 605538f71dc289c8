/*
 * Makes the code box's door a hot spot that reports only its release to the code generator's
 * puzzle, as its kKind sets out, and changes the cursor as the mouse enters and leaves it.
 */
#include "04_05_game_KodLarec_Door.h"

#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_04_05_game_KodLarec_Door
{
/// Only the events with a code reach the puzzle.
const CClickablePiece::Kind kKind = {"04_05_az_KodLarec_Door_", "04_06_az_generator_koda_mg", CClickablePiece::kSilent,
                                     CClickablePiece::kSilent, CClickablePiece::kSilent, PieceCode::kOtherPress};
}

sc_04_05_game_KodLarec_Door::sc_04_05_game_KodLarec_Door(int mostDerived)
    : CClickablePiece(local_04_05_game_KodLarec_Door::kKind)
{
    (void)mostDerived;
}

void sc_04_05_game_KodLarec_Door::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    // Focus changes only the cursor here, and nothing is reported.
    ScriptObject::hotSpotHovered(getOwner(), 0);
}

void sc_04_05_game_KodLarec_Door::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    ScriptObject::hotSpotLeft(getOwner(), 0);
}
