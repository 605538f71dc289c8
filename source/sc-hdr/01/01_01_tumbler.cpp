/*
 * Fills in the tumbler's piece kind: the prefix of its object names, the game it reports to, and
 * that game's four codes.
 */
#include "01_01_tumbler.h"
#include "01_minigame_33.h"

const CClickablePiece::Kind sc_01_01_tumbler::kKind = {
    "01_01_game_tumbler_", "01_minigame_33", sc_01_minigame_33::kWordFocus, sc_01_minigame_33::kWordUnfocus,
    sc_01_minigame_33::kWordDown, sc_01_minigame_33::kWordUp};
