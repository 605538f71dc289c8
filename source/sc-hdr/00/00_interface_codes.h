// The codes the main menu script (the object "interface") takes.  A box
// that asks the player is answered with its code plus the answer (0 no,
// 1 yes) to "00_game_interface"; a tip with its code when the player
// clicks it away, and with its code + kTip once its window has gone.
#pragma once

namespace InterfaceCode
{
enum Code : int
{
    kCloseDialog = 80,      ///< the asking box goes, unanswered
    kAskSkipGame = 90,      ///< asks whether to leave the mini-game
    kAskSkipCutScene = 92,  ///< asks whether to skip the cut scene
    kAskBonus = 94,         ///< asks about the bonus item not picked up
    kGameMenu = 99,         ///< the in-game menu
    kSave = 100,            ///< saves the game
    kSaveAndLeave = 101,    ///< saves the game, which then ends
    kSurvey = 200,          ///< the survey box
    kHideTip = 5000,        ///< the tip window goes
    kTip = 10000,           ///< + N: shows tip N (string N) until a click
    kBonusFound = 15000,    ///< the tip of a bonus found
    kBonusPicked = 15002,   ///< the tip of a bonus picked up
    kGameTip = 16000,       ///< + a mini-game's number: its instructions
};
} // namespace InterfaceCode
