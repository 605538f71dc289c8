/*
 * Runs the mini-game frame's lifecycle over the game's saved array, which it reaches only through
 * the pointers given at construction. Creation loads or draws the puzzle. Notify codes go to the
 * frame, zone or piece handlers, and the timer drives tick unless the game is paused. Start and
 * quit run openGame and closeGame, which call the game's hooks at fixed points.
 */
#include "GameFrame.h"
#include "common/ClickablePiece.h"

#include "Log.h"
#include "SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>

namespace MiniGame
{
// mSetup is a reference member, so the Setup passed in must outlive the frame.
CGameFrame::CGameFrame(const Setup& setup, int* values, int count, int* end, int* tick)
    : mSetup(setup), mValues(values), mCount(count), mEnd(end), mTick(tick)
{
}

void CGameFrame::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    createGame(true, true);
}

void CGameFrame::createGame(bool board, bool load)
{
    TQ_TRACE(" createGame(bool board, bool load)");
    prepare();
    sounds.load(mSetup.sounds);
    if (board)
        hideBoard(mSetup.game);
    // When no end value is recorded for this location and number, genData draws a new puzzle.
    // Otherwise the saved array is read only when load is set.
    if (!isGameEndSet(mSetup.location, mSetup.number))
        genData();
    else if (load)
        loadGameArray(mCount, mSetup.location, mSetup.number, mValues, mEnd);
}

void CGameFrame::clearState()
{
    TQ_TRACE(" clearState()");
    std::fill(mValues, mValues + mCount, 0);
    *mEnd = 0;
}

void CGameFrame::winGame(int sound)
{
    TQ_TRACE(" winGame(int sound)");
    sounds.play(sound);
    announceWin(getOwner());
    *mEnd = 1;
}

void CGameFrame::loadState(const char* outcome)
{
    TQ_TRACE(" loadState(const char* outcome)");
    loadGameArray(mCount, mSetup.location, mSetup.number, mValues, mEnd);
    // A valid load ends here. Otherwise the damaged state is logged and replaced by a fresh
    // puzzle.
    if (stateValid())
        return;
    if (outcome)
        Log::print("\nWARNING: %s: damaged saved state, %s", mSetup.game, outcome);
    else
        warnDamagedState(mSetup.location, mSetup.number);
    genData();
}

void CGameFrame::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    sounds.unload();
    release();
}

void CGameFrame::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    // A zone panel never passes codes to frameCode. Any code other than the hint, or the pause
    // pair under kPausable, falls to pieceCode.
    if (mSetup.flags & kZonePanel)
    {
        // Of the frame's codes a zone's panel takes the hint, and the pause
        // when it has one.
        if (code == kHint)
            showHint();
        else if ((mSetup.flags & kPausable) && (code == kPause || code == kResume))
            paused = code == kPause ? 1 : 0;
        else
            pieceCode(code, from);
        return;
    }
    // Codes that frameCode does not take go on to the game's pieces.
    if (!frameCode(*this, code, getOwner(), from))
        pieceCode(code, from);
}

void CGameFrame::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    if (!paused)
        tick(ScriptObject::frameSeconds());
}

void CGameFrame::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // A code whose numberOf for kFocus is non-negative focuses piece code - kFocus. With focus
    // codes at 10000 + n, 10003 focuses piece 3.
    if (PieceCode::numberOf(code, PieceCode::kFocus) >= 0)
        focusPiece(code - PieceCode::kFocus);
    else if (PieceCode::numberOf(code, PieceCode::kFocusLost) >= 0)
        unfocusPiece();
}

bool CGameFrame::knownPiece(int i, int count, const char* event, const char* piece) const
{
    TQ_TRACE(" knownPiece(int i, int count, const char* event, const char* piece)");
    if (i >= 0 && i < count)
        return true;
    Log::print("\nWARNING: %s: %s on %s %d, which the game does not have", mSetup.game, event, piece, i);
    return false;
}

bool CGameFrame::zoneCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" zoneCode(int code, OBJECT_HANDLE from)");
    // Under kZonePanel a close neither saves nor goes through quitGame. Otherwise it is an
    // ordinary quit, with a save.
    if (code == kZoneOpen)
        startGame(from);
    else if (code == kZoneClose && (mSetup.flags & kZonePanel))
        closeGame(true, false);
    else if (code == kZoneClose)
        quitGame();
    else
        return false;
    return true;
}

void CGameFrame::startGame(OBJECT_HANDLE from)
{
    TQ_TRACE(" startGame(OBJECT_HANDLE from)");
    openGame(from, !(mSetup.flags & kBoardInRoom), true, false);
}

void CGameFrame::quitGame()
{
    TQ_TRACE(" quitGame()");
    closeGame(true);
}

void CGameFrame::openGame(OBJECT_HANDLE from, bool board, bool layout, bool hintFirst)
{
    TQ_TRACE(" openGame(OBJECT_HANDLE from, bool board, bool layout, bool hintFirst)");
    // starter is set first, so initGame and started can read it.
    starter = from;
    if (board)
        showBoard(mSetup.game);
    // The hint is shown at most once: before initGame when hintFirst is set, otherwise after it.
    if (hintFirst && hintsInGames())
        showHint();
    if (layout)
        initGame();
    if (!hintFirst && hintsInGames())
        showHint();
    started();
}

void CGameFrame::closeGame(bool board, bool save)
{
    TQ_TRACE(" closeGame(bool board, bool save)");
    // A game without a frame timer passes a null tick pointer, so nothing is stopped.
    if (mTick)
        ScriptObject::stopFrameTimer(getOwner(), *mTick);
    if (save)
        saveGame();
    if (board)
        putBoardAway(mSetup.game);
    closed();
}

void CGameFrame::saveGame()
{
    TQ_TRACE(" saveGame()");
    saveGameArray(mCount, mSetup.location, mSetup.number, mValues, mEnd);
}

void CGameFrame::showHint()
{
    TQ_TRACE(" showHint()");
    // With kHintWhileOpen, a won game (*mEnd nonzero) shows no more hints.
    if ((mSetup.flags & kHintWhileOpen) && *mEnd)
        return;
    sendNotifyByName("interface", mSetup.hint, (mSetup.flags & kHintAnswered) ? getOwner() : 0);
}
} // namespace MiniGame
