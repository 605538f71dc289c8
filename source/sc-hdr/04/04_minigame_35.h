// The script registered as "04_minigame_35.sc": the stained-glass puzzle of
// room 04_02.  Eleven glass pieces lie scattered and turned on a board; the
// player drags each to its place and turns it upright.  A piece dropped near
// its place while upright snaps in and stays; when all eleven are in, the
// game is won.  A small arrow shows over the centre of the hovered piece,
// and a click there turns the piece a quarter.
//
// The pieces ("04_02_game_vitraj_NN") report focus and loss of focus; the
// game reads the mouse itself.  Start, pause, save and end come from the
// mini-game frame; the layout stays in the saved game under location 2,
// game 35.
#pragma once

#include "common/SavedState.h"
#include "Trace.h"
#include "common/BoardPointer.h"
#include "common/GameFrame.h"

class sc_04_minigame_35 : public MiniGame::CGameFrame, public MiniGame::CCarrier
{
public:
    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_04_minigame_35(int mostDerived = 1);

    static const int kPieces = 11;
    static const int kSaved = 44;

    void tick(float dt) override;
    void ON_NOTIFY(int code, OBJECT_HANDLE from) override;

    // -- the frame ----------------------------------------------------------
    void win();

    void genData() override;
    void initGame() override;

    void focusPiece(int i) override;
    void select() override;
    void deselect() override;
    /// A quarter turn of the focused piece, which is then put down.
    void rotate();
    /// Whether the cursor is over the focused piece's centre.
    bool isCenter() const;
    void moveVitrajs(float dt);
    void moveVitraj(int i, float dt);

    // -- the arrow ----------------------------------------------------------
    void arrowInit();
    void moveArrow(float dt);
    void hideArrow();

    /// The board point of a grid place, at depth z.
    static vec3 gridToWorld(int x, int y, float z);
    /// Stores the grid place of p as piece i's.
    void setGrid(int i, const vec3& p);

    struct Piece
    {
        OBJECT_HANDLE object = 0;
        vec3 place = vec3::ZERO; ///< where it belongs
        vec3 start = vec3::ZERO;
        vec3 target = vec3::ZERO;
        vec3 current = vec3::ZERO;
        float progress = 1.0f; ///< of its move; 1 at rest
        float startAngle = 0.0f;
        float angle = 0.0f;
        float targetAngle = 0.0f;
    };

    int& gridX(int i) { TQ_TRACE(" gridX(int i)"); return data[4 * i]; }
    int& gridY(int i) { TQ_TRACE(" gridY(int i)"); return data[4 * i + 1]; }
    int& fixed(int i) { TQ_TRACE(" fixed(int i)"); return data[4 * i + 2]; }
    int& rotation(int i) { TQ_TRACE(" rotation(int i)"); return data[4 * i + 3]; }

    int data[kSaved] = {};
    int gameOver = 0;
    Piece pieces[kPieces];
    int placesRead = 0; ///< the places have been taken from the scene

    float arrowAlpha = 0.0f;
    int arrowShowing = 0;
    int arrowPiece = -1;

    /// Its drag state: idle, a piece picked up, dragged.
    MiniGame::CBoardPointer pointer;
    int selected = -1;
    vec3 grab = vec3::ZERO;
    int allPlaced = 0;

    int timer = 0;

protected:
    void prepare() override;
    void release() override;
    void closed() override;
};
