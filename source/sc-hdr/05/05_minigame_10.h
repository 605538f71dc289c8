// The script registered as "05_minigame_10.sc": the symbol grid of room
// 05_06, a Latin square of order 4.  Every row, column and 2 x 2 quarter
// must hold each of four symbols once.  Some boxes are given as clues; the
// player drags new boxes from a palette of the four symbols onto the empty
// cells, and placed boxes back off the board.  The game runs in the
// mini-game frame; its board pieces report the palette boxes as 10000 +
// symbol and the movable boxes as 15000 + box on focus (20000 and 25000 on
// loss of focus).  The mouse is read by the game itself.
#pragma once

#include "common/BoardPointer.h"
#include "common/GameFrame.h"
#include "common/Highlight.h"
#include "common/Slide.h"

class sc_05_minigame_10 : public MiniGame::CGameFrame, public MiniGame::CCarrier
{
public:
    /// A palette box: one per symbol.
    struct PaletteBox
    {
        OBJECT_HANDLE handle = 0;
        vec3 pos = vec3::ZERO;
    };

    /// A movable box; its cell is its entry in the saved state.
    struct Box
    {
        int value = 0;            ///< the symbol 0..3, + 10 for a clue
        OBJECT_HANDLE handle = 0;
        MiniGame::CSlide slide;   ///< its move
        vec3 pos = vec3::ZERO;    ///< where it is
    };

    /// mostDerived: set when this builds the whole script (the registry's case).
    explicit sc_05_minigame_10(int mostDerived = 1);

    void tick(float dt) override;

    /// A new puzzle: random clues until they decide the whole grid; saved.
    void genData() override;
    /// Deduces what the clues decide; 0 when they contradict each other.
    /// The deduced cells get boxes of their own in the state.
    int gen();
    /// The grid of the clues alone.
    void fillCC();
    /// The grid of every box on the board.
    void fillCC2();
    /// No symbol twice in a row, column or quarter (empty cells allowed).
    bool checkAll() const;
    /// The row of symbol s in column c, or -1.
    int checkCol(int c, int s) const;
    /// The column of symbol s in row r, or -1.
    int checkRow(int r, int s) const;
    /// The place 0..3 of symbol s in the quarter of cell (r, c), or -1.
    int checkSquare(int r, int c, int s) const;
    /// Every cell holds a box.
    bool end() const;
    /// The saved state lays out on the board without running off it.
    bool stateValid() const override;

    /// The saved state laid out on the board, the tick started.
    void initGame() override;
    /// The occupied cells, from the boxes' entries.
    void genState();
    /// The first box off the board and at rest, or 17 for none.
    int findBoxm() const;
    /// The cell whose centre is within 5 of p on the board's plane, or -1.
    int getNum(const vec3& p) const;
    vec3 getPos(int cell) const;
    /// The material of symbol value v (a clue's own look from 10 on).
    void setSymbol(OBJECT_HANDLE box, int v);

    /// A press takes a box at rest; a drop puts a dragged one down.
    void select() override;
    void deselect() override;
    void moveBoxes(float inc);
    /// The highlight follows the focused box and fades in and out.
    void moveSelect(float inc);
    /// The board light pulses until the grid is solved.
    void moveSvet(float inc);
    void pieceCode(int code, OBJECT_HANDLE from) override;
    void focusBox(int i);
    void unfocusBox();
    void focusBoxm(int j);
    void unfocusBoxm();
    void win();


    PaletteBox palette[4];
    vec3 cells[16];
    Box boxes[17];
    int grid[17] = {};        ///< symbol per cell, -1 empty (one spare)
    int occupied[16] = {};    ///< 1 where a box stands
    int state[40] = {};       ///< the saved state: cells 0..16, symbols 17..33
    int solved = 0;           ///< saved as the array's end value
    /// The cursor on the board's plane; its drag state: idle, a box in
    /// hand, dragging it.
    MiniGame::CBoardPointer pointer;
    int inHand = -1;          ///< the box in hand
    int focusedSymbol = -1;   ///< the palette box under the cursor
    int focusedBox = -1;      ///< the movable box under the cursor
    int cellUnder = -1;       ///< the cell under the box in hand
    vec3 grabOffset = vec3::ZERO; ///< the box in hand from the cursor
    /// "05_06_game_select": on palette box i as 100 + i, or on a box.
    MiniGame::CHighlight marker;
    float svetPhase = 0.0f;   ///< of the board light's five-second pulse
    int timer = 0;
    OBJECT_HANDLE light = 0;     ///< "05_06_game_svet"
};
