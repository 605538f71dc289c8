/*
 * Gives the code generator's lever the hot-spot cursor on hover and the plain one when the mouse
 * leaves. It still reports both focus changes to the generator through report.
 */
#include "04_06_game_rubilnik.h"

#include "00/ScriptObject.h"
#include "Trace.h"

const CClickablePiece::Kind sc_04_06_game_rubilnik::kKind =
    stepped("04_06_az_generator_koda_", "04_06_az_generator_koda_mg", PieceCode::kFocus);

void sc_04_06_game_rubilnik::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    ScriptObject::hotSpotHovered(getOwner(), 0);
    // The report comes after the cursor change, so the generator hears the focus just as the base
    // piece would report it.
    report(kFocus);
}

void sc_04_06_game_rubilnik::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    ScriptObject::hotSpotLeft(getOwner(), 0);
    report(kFocusLost);
}
