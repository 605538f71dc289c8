// The script registered as "06_05_stolbik.sc": a laser pillar (the room numbers
// them from 1).
#pragma once

#include "common/ClickablePiece.h"

class sc_06_05_stolbik : public CClickablePiece
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_05_stolbik(int mostDerived = 1) : CClickablePiece(kKind)
    {
        (void)mostDerived;
    }

    static const Kind kKind;
};
