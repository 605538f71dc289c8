// Frames of game time for tests that run the game on a real window.
//
// Mesa's software renderer takes most of such a test's time: three quarters
// of its processor time goes to drawing.  A test mostly waits for the game
// (fades, walks, dialogs), and the game's logic does not need a picture, so
// only every so many frames is drawn; the others run the same frame
// listeners with the same game time and update the controllers, but draw
// nothing.  Whatever reads the window first draws the frame it missed, so a
// picture read by a test is always the latest.
#pragma once

namespace tq
{
/// One frame of the given game time; drawn when it is the n-th since the
/// last drawn one (see drawEvery).  False when a frame listener ended the
/// loop.
bool gameFrame(float seconds);

/// How often frames are drawn: every n-th (1: every frame, the default).
/// Set back to 1 by drawEvery(1) or at the end of a test that changed it.
void drawEvery(int n);

/// Draws the latest frame when it was not drawn; called before the
/// window's picture is read.
void drawLatest();
} // namespace tq
