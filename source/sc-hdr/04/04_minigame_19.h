// The script registered as "04_minigame_19.sc", bound to the exit of room
// 04_02 ("04_02_az_exit_to_03_mg"): six pillars, each with a drum of eight
// positions and a number plate that shows the number its drum must show.
// A click on a pillar turns its drum one step forward.  A task of the story
// asks with 100 and hears 100 back once every drum shows its number.  The
// targets and the drums' positions stay in the saved game (location 4,
// game 19).
//
// The pillars' hot spots ("04_02_az_stolb_act_NN", 01 to 06) send 30000
// plus their drum's index on a press.
#pragma once

#include "common/RoomGame.h"
#include "Trace.h"
#include "common/StepTurn.h"

class sc_04_minigame_19 : public MiniGame::CRoomGame
{
public:
    /// The codes the script takes.
    enum Code : int
    {
        kCheck = 100, ///< the room asks whether every drum shows its number; answered with the same code when they do
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_04_minigame_19(int mostDerived = 1);

    static const int kDrums = 6;
    static const int kPositions = 8;
    static const int kSaved = 12;
    /// One position of a drum, in degrees of its turn; a whole turn of the
    /// drum is one of its texture.
    static constexpr float kStep = 45.0f;

    void genData() override;
    /// At creation: the drums and plates dressed from the save.
    void initGame() override;
    void tick(float step) override;
    void click(int p);
    void barabanProcess();

    int& target(int r) { TQ_TRACE(" target(int r)"); return data[r]; }
    int& position(int r) { TQ_TRACE(" position(int r)"); return data[kDrums + r]; }

    struct Drum
    {
        OBJECT_HANDLE pillar = 0;
        OBJECT_HANDLE plate = 0;
        OBJECT_HANDLE sign = 0;
        String signMaterial;
        String plateMaterial;
        String drumMaterial;
        MiniGame::CStepTurn turn;
    };
    /// The drum's texture scrolled to its turn.
    void showDrum(const Drum& d);

    int data[kSaved] = {};
    int gameEnd = 0;
    Drum drums[kDrums];
    OBJECT_HANDLE requester = 0;
    float dt = 0.0f;
    int timer = 0;

protected:
    void pieceCode(int code, OBJECT_HANDLE from) override;
};
