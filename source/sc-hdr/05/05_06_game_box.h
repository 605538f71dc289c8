// The script registered as "05_06_game_box.sc": a symbol box of the palette of
// the symbol grid.
#pragma once

#include "common/ClickablePiece.h"

class sc_05_06_game_box : public CClickablePiece
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_05_06_game_box(int mostDerived = 1) : CClickablePiece(kKind)
    {
        (void)mostDerived;
    }

    static const Kind kKind;
};
