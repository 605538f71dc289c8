/*
 * Defines a wagon-ride lever. It reports focus changes and its release, and it toggles the
 * hot-spot cursor.
 */
#include "05_04_game_rubilnik.h"

#include "00/ScriptObject.h"
#include "Trace.h"

const CClickablePiece::Kind sc_05_04_game_rubilnik::kKind = stepped("05_04_az_Rubilnik_", "05_minigame_25", PieceCode::kFocus, -1);

void sc_05_04_game_rubilnik::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    // Each report is paired with the hot-spot call, so the cursor follows focus.
    report(kFocus);
    ScriptObject::hotSpotHovered(getOwner(), 0);
}

void sc_05_04_game_rubilnik::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    report(kFocusLost);
    ScriptObject::hotSpotLeft(getOwner(), 0);
}

void sc_05_04_game_rubilnik::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    // Sends getOwner along, which tells the ride which lever was let go.
    report(kButtonUp, getOwner());
}
