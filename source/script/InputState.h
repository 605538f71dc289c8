// What scripts read of the input layer: the held keys and buttons, the
// cursor position and whether clicks reach the game.  The input layer
// (CInput) keeps these fields and updates them once a frame; scripts get
// them read-only through CVirtualScript::getInput.
#pragma once

struct CInputState
{
    /// Down or up, by OIS key code (Escape is 1).
    unsigned char mKeyDown[256] = {};
    /// A left or middle press sets it, a left release clears it.
    bool mLeftDown = false;
    bool mRightDown = false;
    /// The cursor in 0..1 of the game's picture, (0, 0) at the top left.
    float mCursorX = 0.5f;
    float mCursorY = 0.5f;
    /// Clicks and the wheel reach the game only while this is not 0.
    int mCursorOn = 0;

    bool cursorOn() const { return mCursorOn != 0; }
};
