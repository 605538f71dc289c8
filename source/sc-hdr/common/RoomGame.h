// A game of the mini-game frame that lives in its room instead of on a
// board under the camera: its pieces stand in the room and are laid out
// once at creation, or at each start; no board is shown, hidden or put
// away.  It takes from the frame only the codes it names (none for a game
// that the location's plan alone drives); every other code is one of its
// own.
#pragma once

#include "GameFrame.h"

#include <initializer_list>
#include <vector>

namespace MiniGame
{
class CRoomGame : public CGameFrame
{
public:
    /// When initGame() lays out the pieces.
    enum Layout
    {
        kAtCreation,
        kAtStart,
    };

    /// As CGameFrame; frameCodes are the frame's codes the game answers.
    CRoomGame(const Setup& setup, int* values, int count, int* end, int* tick, std::initializer_list<int> frameCodes,
              Layout layout = kAtCreation);

    /// prepare(); the sounds; a new puzzle unless one is saved; then
    /// initGame() (kAtCreation).
    void ON_CREATE() override;
    /// The frame's codes named at construction, else pieceCode().
    void ON_NOTIFY(int code, OBJECT_HANDLE from) override;

    /// The hint when the player wants hints in games, initGame()
    /// (kAtStart), then started().
    void startGame(OBJECT_HANDLE from) override;
    /// The tick stopped, saveGame(), then closed().
    void quitGame() override;

protected:
    /// One of the pieces turned (or moved) at a click: its sound, and the
    /// new state saved at once.
    void moved(int sound);

private:
    std::vector<int> mFrameCodes;
    int* mTimer;
    Layout mLayout;
};
} // namespace MiniGame
