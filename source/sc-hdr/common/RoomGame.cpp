#include "RoomGame.h"

#include "Trace.h"

#include <algorithm>

namespace MiniGame
{
CRoomGame::CRoomGame(const Setup& setup, int* values, int count, int* end, int* tick,
                     std::initializer_list<int> frameCodes, Layout layout)
    : CGameFrame(setup, values, count, end, tick), mFrameCodes(frameCodes), mLayout(layout)
{
}

void CRoomGame::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    createGame(false, false);
    if (mLayout == kAtCreation)
        initGame();
}

void CRoomGame::ON_NOTIFY(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE from)");
    const bool framed = std::find(mFrameCodes.begin(), mFrameCodes.end(), code) != mFrameCodes.end();
    if (!framed || !frameCode(*this, code, getOwner(), from))
        pieceCode(code, from);
}

void CRoomGame::startGame(OBJECT_HANDLE from)
{
    TQ_TRACE(" startGame(OBJECT_HANDLE from)");
    openGame(from, false, mLayout == kAtStart, true);
}

void CRoomGame::quitGame()
{
    TQ_TRACE(" quitGame()");
    closeGame(false);
}

void CRoomGame::moved(int sound)
{
    TQ_TRACE(" moved(int sound)");
    sounds.play(sound);
    saveGame();
}
} // namespace MiniGame
