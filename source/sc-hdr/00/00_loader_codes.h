// The codes the loader "00_loader" takes: scene changes, full-screen fades
// and the loading window.  Senders name them from here; the loader answers
// a fade that waits for black with the code it was sent.
#pragma once

namespace LoaderCode
{
enum Code : int
{
    kFadeToBlack = 101,      ///< black, answered with 101 (twice); it stays black
    kFadeBack = 102,         ///< back from black, no answer
    kFadeToBlackSlow = 103,  ///< as 101, five times slower
    kFadeBackSlow = 104,     ///< as 102, five times slower
    kMoveBlack = 666,        ///< black under the menus (z-order 100), answered, then back
    kBlackAndBack = 777,     ///< black, answered, then back
    kBlackAndBack2 = 888,    ///< the same, a second requester's code
    kLocation = 1000,        ///< + 1..98: go to that location or mini-game scene
    kMainMenu = 1100,        ///< fade out to the main menu
    kMainMenuSlow = 1101,    ///< the same, fifteen times slower (0.1 for 1.5)
    kWindowReady = 1111,     ///< the new location's pictures are ready: wait for a key
    kMenuAfterGame = 1200,   ///< the end of a mini-game played from the menu
    kGameEnd = 1300,         ///< the end of the game: main menu and the survey
    kMiniGameBlack = 1500,   ///< black, answered with 1500
    kMiniGameBack = 1501,    ///< back from a 1500; answered with 1501 once clear
    kFadeAccelerate = 2222,  ///< speed the running fade up (after 2223)
    kFadeEnableAccel = 2223, ///< the running fade may be sped up
    kLocationSlow = 5000,    ///< + 1..98: as kLocation, with a slow fade (0.2 for 1.5)
    kReload = 10000,         ///< + 1..98: reload that location, "cur_loc" untouched
};
} // namespace LoaderCode
