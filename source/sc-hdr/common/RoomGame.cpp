/*
 * Runs a room-placed framed game. Creation loads sounds and draws a puzzle unless one is saved,
 * and ON_NOTIFY routes each code either through frameCode() or to pieceCode(). Start, quit and
 * each move end in saveGame(), so the saved array follows play.
 */
#include "RoomGame.h"

#include "ScriptObject.h"
#include "Trace.h"

#include <algorithm>

namespace MiniGame
{
CRoomGame::CRoomGame(const Setup& setup, int* values, int count, int* end, int* tick,
                     std::initializer_list<int> frameCodes, Layout layout)
    : CGameFrame(setup, values, count, end, tick), mFrameCodes(frameCodes), mTimer(tick), mLayout(layout)
{
}

void CRoomGame::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    prepare();
    sounds.load(mSetup.sounds);
    // When the game-end flag for this location and number is already set, no new data is
    // generated.
    if (!isGameEndSet(mSetup.location, mSetup.number))
        genData();
    if (mLayout == kAtCreation)
        initGame();
}

void CRoomGame::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    // Only codes listed at construction are offered to frameCode(); the rest go straight to
    // pieceCode().
    const bool framed = std::find(mFrameCodes.begin(), mFrameCodes.end(), code) != mFrameCodes.end();
    // A listed code that frameCode() declines, such as kLeave, also falls through to pieceCode().
    if (!framed || !frameCode(*this, code, getOwner(), from))
        pieceCode(code, from);
}

void CRoomGame::startGame(OBJECT_HANDLE from)
{
    TQ_TRACE(" startGame(OBJECT_HANDLE from)");
    starter = from;
    if (hintsInGames())
        showHint();
    if (mLayout == kAtStart)
        initGame();
    started();
}

void CRoomGame::quitGame()
{
    TQ_TRACE(" quitGame()");
    // mTimer is null for a game built without a tick, and then there is nothing to stop.
    if (mTimer)
        ScriptObject::stopFrameTimer(getOwner(), *mTimer);
    saveGame();
    closed();
}

void CRoomGame::moved(int sound)
{
    TQ_TRACE(" moved(int sound)");
    sounds.play(sound);
    saveGame();
}
} // namespace MiniGame
