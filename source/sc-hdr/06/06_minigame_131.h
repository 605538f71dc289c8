// The script registered as "06_minigame_131.sc": the balance scales of room
// 06_04.  A main beam carries cup 0 on one end and a second beam with cups
// 1 and 2 on the other.  Six pyramid weights stand on a shelf or in the
// cups; a weight picked up with the mouse and dropped over a cup goes into
// it (four at most).  Both beams swing under their cups' masses as damped
// springs; cups of 9, 3 and 6 with both beams at rest level win.  The
// weights report the cursor over them ("06_04_game_lead"); the game reads
// the button itself.
#pragma once

#include "common/BoardPointer.h"
#include "common/GameFrame.h"
#include "common/Slide.h"

class sc_06_minigame_131 : public MiniGame::CGameFrame, public MiniGame::CCarrier
{
public:
    static const int kLeads = 6;
    static const int kCups = 3;
    static const int kSlots = 5; ///< the last slot always stays empty
    static const int kSaved = 60;
    static const int kSlotBase = 10; ///< saved: cup t's slots from 10 + 5 t

    enum MoveKind
    {
        kGlide = 1,
        kBounce = 2,
        kHop = 3,
    };

    struct _CUP
    {
        vec3 pos = vec3::ZERO;
        float height = -10.0f;
        int mass = 0;
    };

    struct _LEAD
    {
        int mass = 0;
        OBJECT_HANDLE object = 0;
        MiniGame::CSlide slide;
        vec3 current = vec3::ZERO; ///< relative to its cup while in one
        vec3 shown = vec3::ZERO;
        float height = 0.0f;
        int kind = kGlide;
    };

    /// A beam swinging as a damped spring towards the angle its masses ask.
    struct _BEAM
    {
        float angle = 0.0f;
        float speed = 0.0f;
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_06_minigame_131(int mostDerived = 1);

    void tick(float dt) override;

    /// Every weight on the shelf but weight 5, which stands in cup 2.
    void genData() override;
    void initGame() override;
    /// Whether the loaded array places every weight once, cups filled from
    /// the bottom.
    bool stateValid() const override;
    /// The cup that takes back the weight without a shelf place: the one it
    /// came from while that has room, else the last cup with room.
    int cupWithRoom() const;
    /// Weight w on top of cup t's stack.
    void putInCup(int w, int t);
    /// The cups' stack heights and masses; with place set, the weights in
    /// the cups are put at rest on their places.
    void genState(int place);
    void focusPiece(int i) override;
    void select() override;
    void deselect() override;
    void moveLeads(float dt);
    /// The cups where the scales' bones hold them now.
    void findCups();
    void moveCups(float dt);
    /// One step of a beam towards goal.
    void swing(_BEAM& beam, float goal, float dt);
    void win();
    /// The shelf place of weight w.
    vec3 getPos(int w) const;
    /// The slot of weight w in its cup, -1 when it lies in none.
    int slotOf(int w) const;

    OBJECT_HANDLE scales = 0;
    _BEAM mainBeam;
    _BEAM secondBeam;
    _CUP cups[kCups];
    int selected = -1;
    int dropCup = -1;
    int lastCup = 2; ///< the cup the carried weight came from
    int won = 0;
    _LEAD leads[kLeads];
    vec3 dropPoint = vec3::ZERO;
    MiniGame::CBoardPointer pointer; ///< its drag state is the game's state
    int timerId = 0;
    int saved[kSaved] = {};
};
