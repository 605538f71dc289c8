// The script registered as "06_minigame_29.sc": the four laser pillars of
// room 06_05 ("06_05_stolbik_01" to "_04").  Each pillar stands in one of
// four quarter turns and turns on by 90 degrees, eased, at every click (its
// piece reports 40000 + pillar).  The location's task plan makes pillars
// usable with 60000 + pillar.  A usable pillar lights once the beam reaches
// it; the beam runs on from a pillar to the next only while that pillar
// stands at the first quarter and at rest.  All four alight and home: the
// game tells "00_game_interface" with 111.  No mini-game frame is involved.
#pragma once

#include "common/RoomGame.h"
#include "common/StepTurn.h"

class sc_06_minigame_29 : public MiniGame::CRoomGame
{
public:
    struct Stolb : MiniGame::CStepTurn
    {
        OBJECT_HANDLE pillar = 0;
        OBJECT_HANDLE laser = 0;   ///< the beam this pillar's record drives
        int lit = 0;               ///< the beam reaches the pillar
        float glow = 0.0f;         ///< 0..1, follows lit
        float length = 1.0f;       ///< the beam's x scale
        float shortLength = 1.0f;  ///< the beam cut off by the next pillar
        String material;
    };

    static const int kPillars = 4;
    /// + a pillar: the pillar may now be used (its crystal was put on it).
    static const int kItemUsed = 60000;

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_minigame_29(int mostDerived = 1);

    /// Random positions, never the first quarter; nothing usable; saved.
    void genData() override;
    void initGame() override;
    /// Clicks (PieceCode::kRelease + pillar) and the usable pillars (kItemUsed + pillar).
    void pieceCode(int code, OBJECT_HANDLE from) override;
    void tick(float dt) override;
    void click(int i);
    void used(int i);
    void vertProcess(float inc);
    void win();

    /// The saved block: positions of pillars 0..3, then their usable flags.
    int state[2 * kPillars] = {};
    Stolb pillars[kPillars];
    int gameOver = 0;
    int timer = 0;
};
