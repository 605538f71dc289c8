// The script registered as "06_minigame_28.sc": the ten turning knobs of
// room 06_02 ("06_02_vertelka_01" to "_10").  Each knob stands at 0, 120 or
// 240 degrees and turns on by 120 degrees, eased, at every click (its piece
// reports 40000 + knob).  Solved when every knob stands at 0, the sixth and
// seventh also at 240.  The game has no board of its own: it takes part in
// the mini-game frame only through 1100, 1200, 2000, 2010 and the skip 2500.
#pragma once

#include "common/RoomGame.h"
#include "common/StepTurn.h"

class sc_06_minigame_28 : public MiniGame::CRoomGame
{
public:
    struct Knob : MiniGame::CStepTurn
    {
        OBJECT_HANDLE handle = 0;
    };

    static const int kKnobs = 10;

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_minigame_28(int mostDerived = 1);

    /// Random positions; saved.
    void genData() override;
    /// The knobs at their saved angles; the tick unless the game is won.
    void initGame() override;
    /// 1200: the win may come from now on.
    void startGame(OBJECT_HANDLE from) override;
    /// Clicks (40000 + knob) and the skip (2500).
    void pieceCode(int code, OBJECT_HANDLE from) override;
    void tick(float dt) override;
    void click(int i);
    /// Turns the knobs on by inc seconds and reports the win once started.
    void vertProcess(float inc);
    /// Whether knob k is right at position pos.
    static bool isOk(int k, int pos);
    void win();
    /// The skip: every knob turns home.
    void win2();

    int positions[kKnobs] = {}; ///< the saved block: 0, 1 or 2 per knob
    Knob knobs[kKnobs];
    int gameOver = 0;
    int started = 0;
    int timer = 0;
};
