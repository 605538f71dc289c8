/*
 * Button kind: no name prefix, 01_minigame_33's button codes, silent on press.
 */
#include "01_01_button.h"
#include "01_minigame_33.h"

const CClickablePiece::Kind sc_01_01_button::kKind = {
    nullptr, "01_minigame_33", sc_01_minigame_33::kButtonFocus, sc_01_minigame_33::kButtonUnfocus, kSilent,
    sc_01_minigame_33::kButtonUp};
