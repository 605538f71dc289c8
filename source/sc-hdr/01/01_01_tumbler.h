// The script registered as "01_01_tumbler.sc": a sliding switch of the
// switches-and-lamps lock. It reports to "01_minigame_33" as N + 10000
// (focus), N + 20000 (loss of focus), N + 30000 (button down) and N + 40000
// (button up), N being the number after "01_01_game_tumbler_" in its object's
// name.
#pragma once

#include "common/ClickablePiece.h"

class sc_01_01_tumbler : public CClickablePiece
{
public:
    static const Kind kKind;

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_01_01_tumbler(int mostDerived = 1) : CClickablePiece(kKind)
    {
        (void)mostDerived;
    }
};
