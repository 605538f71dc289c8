/*
 * Passes a laser-cannon switch's press and release on to the cannon's puzzle only after the cannon
 * has been used and only while this switch is not marked pulled. Before the cannon is used, a
 * release just asks the dialog script for the hero's remark. ON_CREATE has to run before any
 * click, because it builds the name of the pulled flag that isFree reads.
 */
#include "04_04_game_rubilnik.h"

#include "Trace.h"

#include <OgreStringConverter.h>

namespace local_04_04_game_rubilnik
{
/// Only the events with a code reach the puzzle.
const CClickablePiece::Kind kKind = {"04_04_az_rubilnik_", "04_04_az_LazernajaPushka_mg", CClickablePiece::kSilent,
                                     CClickablePiece::kSilent, PieceCode::kPress, PieceCode::kRelease, -1};
/// The cannon puzzle's pulled flags follow its seven other values.
const int kFirstPulledFlag = 7;
// Sent to 02_dialogs when a switch is clicked before the cannon has been used.
const int kRemarkDialog = 4054;
} // namespace local_04_04_game_rubilnik

sc_04_04_game_rubilnik::sc_04_04_game_rubilnik(int mostDerived)
    : CClickablePiece(local_04_04_game_rubilnik::kKind)
{
    (void)mostDerived;
}

void sc_04_04_game_rubilnik::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CClickablePiece::ON_CREATE();
    // Switch number 0 reads 4_21_variable_7, and switch 6 reads 4_21_variable_13.
    pulledVar = "4_21_variable_" + Ogre::StringConverter::toString(number + local_04_04_game_rubilnik::kFirstPulledFlag);
}

void sc_04_04_game_rubilnik::ON_LBUTTONDOWN()
{
    TQ_TRACE(" ON_LBUTTONDOWN()");
    // When either check fails, the press is dropped and the puzzle hears nothing.
    if (cannonUsed() && isFree())
        CClickablePiece::ON_LBUTTONDOWN();
}

void sc_04_04_game_rubilnik::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    if (!cannonUsed())
    {
        // The remark is asked for only while the config value is_dialog_start is 0, so at any
        // other time the click does nothing.
        if (getConfigI("is_dialog_start") == 0)
            sendNotifyByName("02_dialogs", local_04_04_game_rubilnik::kRemarkDialog, 0);
    }
    else if (isFree())
        CClickablePiece::ON_LBUTTONUP();
}

int sc_04_04_game_rubilnik::isFree() const
{
    TQ_TRACE(" isFree()");
    return getVarI(pulledVar) == 0 ? 1 : 0;
}

int sc_04_04_game_rubilnik::cannonUsed()
{
    TQ_TRACE(" cannonUsed()");
    return getVarI("04_04_az_LazernajaPushka@used") != 0 ? 1 : 0;
}
