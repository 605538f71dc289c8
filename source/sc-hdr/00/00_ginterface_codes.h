// The codes the in-game interface (the object "00_game_interface") takes.
// Those it does not act on itself go on to the play threads, whose tasks
// wait for a code from a given object: the names below for those are the
// senders' meanings.
#pragma once

namespace GameCode
{
enum Code : int
{
    kCloseUpOut = 1,         ///< from a close-up (a zone's or a game's): the view is out again
    kCloseUpIn = 2,          ///< from a close-up: the view is in
    kGameHintClosed = 3,     ///< a mini-game's instructions were closed
    kAnswerSkipGame = 90,    ///< + the answer (1 yes) to "leave the mini-game?"
    kSkipCutScene = 93,      ///< yes to "skip the cut scene?": it ends now
    kAnswerBonus = 94,       ///< + the answer to the question about the bonus
    kGameMenuClosed = 99,    ///< the in-game menu was closed
    kPlayBack = 100,         ///< a dialog, a scene or a close-up is over: play goes on
    kPlayHeld = 101,         ///< a dialog with cuts or a room move has begun
    kResultGone = 103,       ///< a mini-game's result text went by itself
    kGameWon = 111,          ///< a mini-game without the frame was won
    kShortDialogEnd = 200,   ///< a dialog of one line without a cut has ended
    kShortDialog = 201,      ///< a dialog of one line without a cut has begun
    kCloseUp = 300,          ///< from a close-up: it becomes the current one
    kCloseUpLeft = 301,      ///< the current close-up was left
    kCloseUpLeaving = 302,   ///< taken and ignored
    kCloseUpGame = 303,      ///< as kCloseUp, for a close-up that holds a game
    kNearPlaneLeft = 304,    ///< taken and ignored
    kNearPlaneBack = 305,    ///< taken and ignored
    kFadedIn = 550,          ///< the loader's fade-in of a new scene is over
    kStart = 555,            ///< play begins (once)
    kClicked = 777,          ///< a hot spot was clicked or given an item (sender: the hot spot)
    kBlackAndBack = kClicked, ///< the loader's answer on black (the hint's fade)
    kPicker = 800,           ///< the picture picker flies to the journal button
    kAddHints = 900,         ///< + 0..5: that many hints more
    kBack = 999,             ///< as a click on the back button
    kShowAllMenus = 1101,    ///< all of the interface shows again
    kZoneUpdate = 7000,      ///< + an id: an item put into an opening close-up, update
    kZoneStart = 8000,       ///< + an id: the same, first step
    kZoneFinish = 9000,      ///< + an id: the same, last step
};
} // namespace GameCode
