// The script registered as "04_06_game_drotik_00.sc": a dart of the darts
// panel in room 04_06; the panel hears its focus and loss of focus.
#pragma once

#include "common/ClickablePiece.h"

class sc_04_06_game_drotik_00 : public CClickablePiece
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_04_06_game_drotik_00(int mostDerived = 1) : CClickablePiece(kKind)
    {
        (void)mostDerived;
    }

    static const Kind kKind;
};
