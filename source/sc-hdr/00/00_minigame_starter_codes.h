// The codes the mini-game starter (the object "00_minigame_starter") takes.
// A request for game N flies the view to the game's close-up behind the
// fader, starts the game, and once the game is over flies back and answers
// the requester with its own request code.
#pragma once

namespace StarterCode
{
enum Code : int
{
    kGame = 1000,      ///< + N (0 to 99): play mini-game N
    kGameOver = 1200,  ///< from the game: its win has been shown, fly back
    kLeave = 1201,     ///< from the in-game interface: the player leaves the game
    kClose = 1300,     ///< from a game played behind the loader: close it now
    kPause = 1400,     ///< passed on to the game as it came
    kResume = 1500,    ///< passed on to the game as it came
    kSave = 2000,      ///< passed on to the running game
    kHint = 2010,      ///< passed on to the running game
};
} // namespace StarterCode
