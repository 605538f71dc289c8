// The script registered as "04_minigame_21.sc", bound to the laser cannon
// of room 04_04 ("04_04_az_LazernajaPushka_mg"): seven wall switches with
// coloured lamps.  Five of them carry the five colours, two are decoys; the
// cannon's screen shows a start colour, and the coloured switches must be
// pulled in colour order from it.  A wrong pull spoils the run: no pull is
// taken until the room asks for a check (100), which lets the coloured
// switches back up.  A check that finds five right pulls solves the puzzle:
// the requester (its close-up, registered with 1) is told to fly out and
// the cannon's plasma fades out.  The switch codes, pulls and start colour stay in the saved game
// (location 4, game 21).
//
// The switches' hot spots ("04_04_az_rubilnik_NN", 01 to 07) send 30000
// plus the switch's index on a press; each switch's lever is moved by its
// side zone ("04_04_az_rubilnik_NN_msz": 100 down, 105 down at once, 200
// up).
#pragma once

#include "common/RoomGame.h"
#include "Trace.h"

class sc_04_minigame_21 : public MiniGame::CRoomGame
{
public:
    /// The codes the script takes.
    enum Code : int
    {
        kCheck = 100,    ///< the room asks for a check of the switches
        kShowZone = 200, ///< the exit zone shows
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_04_minigame_21(int mostDerived = 1);

    static const int kSwitches = 7;
    static const int kColours = 5; ///< codes 0..4; 5 and 6 are the decoys
    static const int kSaved = 17;
    static const int kPulled = 7; ///< saved index of switch 0's pulled flag
    static const int kStart = 15; ///< saved index of the start colour
    static const int kCount = 16; ///< saved index of the pulls since a reset
    /// The lamp's colour of a pulled switch (and of the decoys).
    static const int kPulledColour = 7;

    using MiniGame::CGameFrame::ON_TIME; // the other overload stays callable
    void ON_TIME(int id) override;

    void genData() override;
    /// At creation: the switches and the screen dressed from the save.
    void initGame() override;
    void set_color(int i, int c);
    void plazmaSetAlpha(float a);
    void showAz();
    void click(int p);
    void Color(int p);
    void check();
    void end();

    int& code(int i) { TQ_TRACE(" code(int i)"); return data[i]; }
    int& pulled(int i) { TQ_TRACE(" pulled(int i)"); return data[kPulled + i]; }

    struct Switch
    {
        OBJECT_HANDLE lever = 0;
        OBJECT_HANDLE hotSpot = 0;
        OBJECT_HANDLE zone = 0;
        String lamp;
    };

    int data[kSaved] = {};
    int gameEnd = 0;
    Switch switches[kSwitches];
    int clean = 1; ///< no wrong pull since the last check
    float plasma = 0.0f;
    OBJECT_HANDLE requester = 0;
    int timer = 0;

protected:
    void pieceCode(int code, OBJECT_HANDLE from) override;
};
