// The game's start and frames of game time for tests that run the game on a
// real window.
//
// Mesa's software renderer takes most of such a test's time: three quarters
// of its processor time goes to drawing.  A test mostly waits for the game
// (fades, walks, dialogs), and the game's logic does not need a picture, so
// only every so many frames is drawn; the others run the same frame
// listeners with the same game time and update the controllers, but draw
// nothing.  Whatever reads the window first draws the frame it missed, so a
// picture read by a test is always the latest.
#pragma once

#include <functional>
#include <string>

namespace tq
{
/// Starts the game as its entry point does: the edition's layout values
/// ("loc.cfg"), then the command line's switches, then the set-up that
/// opens the window.  A test's pictures are then those a player sees.
/// beforeSetUp, when given, runs once the user folder's name is known (it
/// is among the layout values) and before the set-up reads the options.
/// False when the set-up fails.
bool startGame(const std::string& switches, const std::function<void()>& beforeSetUp = {});

/// One frame of the given game time; with fast frames, drawn when it is
/// the thirtieth since the last drawn one.  False when a frame listener ended
/// the loop.
bool gameFrame(float seconds);

/// Fast frames on or off (off by default; a test that turns them on turns
/// them off at its end): one frame in thirty is drawn, and the frames are not
/// paced to the display but come as fast as the machine runs them.
void fastFrames(bool on);

/// Draws the latest frame when it was not drawn; called before the
/// window's picture is read.
void drawLatest();
} // namespace tq
