/*
 * Makes and plays a 4 x 4 symbol puzzle. genData places random clues and deduces the rest with
 * gen, fillCC and checkAll. It keeps a set of clues only when they decide every cell, then saves
 * just those clues. state is the saved record: entry j holds box j's cell (kClue + cell for a
 * clue, -1 off the board), and kSymbolEntry + j holds its symbol. initGame lays that record out on
 * the board. Each tick then updates the pointer, the marker, the light and the boxes. select and
 * deselect change state, and genState and fillCC2 rebuild occupied and grid from it. A box's slide
 * ending is the only point at which a win is checked.
 */
#include "05_minigame_10.h"
#include "common/ClickablePiece.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <cmath>

namespace local_05_minigame_10
{
// The sound list is indexed by the kSnd constants below.
const MiniGame::Setup kSetup = {"05_minigame_10", 5, 10, 16010, {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}};
// Length of state handed to the frame.
const int kCount = 40;
// Sixteen cells plus one spare box.
const int kBoxes = 17;
const int kSymbolEntry = 17; ///< state[kSymbolEntry + j]: box j's symbol value
// A clue in cell 5 is stored as 105, and % kClue gives 5 back.
const int kClue = 100;       ///< a cell entry of kClue + cell marks a clue
const float kBoardDepth = 113.359f;

const int kSndWin = 0;
const int kSndTake = 1;
const int kSndPlace = 2;
const int kSndReturn = 3;

// Clues are drawn until they decide the grid; a draw that leaves the grid
// undecided starts over.  The bound keeps a broken random source from
// hanging the room.
const int kAttempts = 100;
const int kRounds = 1000;
} // namespace local_05_minigame_10

// The frame receives the state array, its length and the solved and timer fields to manage.
sc_05_minigame_10::sc_05_minigame_10(int /*mostDerived*/) : CGameFrame(local_05_minigame_10::kSetup, state, local_05_minigame_10::kCount, &solved, &timer)
{
}

// ---------------------------------------------------------------------------
// The puzzle

void sc_05_minigame_10::genData()
{
    TQ_TRACE(" genData()");
    for (int round = 0; round < local_05_minigame_10::kRounds; ++round)
    {
        // Each round starts from a blank record, so a failed round leaves nothing behind.
        for (int& v : state)
            v = 0;
        solved = 0;
        // Index 16 is cleared too: the spare box's entry and the spare grid slot.
        for (int i = 0; i < local_05_minigame_10::kBoxes; ++i)
            grid[i] = state[i] = -1;

        bool complete = false;
        for (int attempt = 0; attempt < local_05_minigame_10::kAttempts && !complete; ++attempt)
        {
            const int cell = ScriptObject::random(16);
            const int symbol = ScriptObject::random(4);
            // A clue goes only on a cell that is empty both in the record and in the last deduced
            // grid.
            if (state[cell] == -1 && grid[cell] == -1)
            {
                state[cell] = local_05_minigame_10::kClue + cell;
                // Clue symbols are stored plus 10; a clue of symbol 2 is stored as 12.
                state[local_05_minigame_10::kSymbolEntry + cell] = symbol + 10;
                // A clue that makes the deduction contradict itself is taken back.
                if (!gen())
                {
                    state[cell] = -1;
                    state[local_05_minigame_10::kSymbolEntry + cell] = 0;
                }
            }
            // Cells filled by deduction count as decided, since gen wrote them into state.
            complete = true;
            for (int i = 0; i < 16; ++i)
                complete = complete && state[i] != -1;
        }
        if (complete && checkAll())
        {
            // Only the clues stay: the player finds the rest.
            for (int i = 0; i < 16; ++i)
                if (state[i] < local_05_minigame_10::kClue)
                    state[i] = -1;
            saveGame();
            return;
        }
    }
    // Never seen with a working random source; an empty grid is a puzzle
    // the player can still solve.
    Log::print("\nWARNING: %s: no puzzle found, the grid starts empty", local_05_minigame_10::kSetup.game);
    // Fallback: every box is off the board, and the record is still saved so it can be loaded.
    for (int& v : state)
        v = 0;
    for (int i = 0; i < local_05_minigame_10::kBoxes; ++i)
        state[i] = -1;
    solved = 0;
    saveGame();
}

int sc_05_minigame_10::gen()
{
    TQ_TRACE(" gen()");
    // Deduction always restarts from the clues alone; earlier deduced cells are found again.
    fillCC();
    for (;;)
    {
        // A row of four distinct symbols sums to 6: one empty cell left is
        // decided.  A sum that leaves no symbol means a repeat in the row.
        for (int r = 0; r < 4; ++r)
        {
            int empty = -1;
            int emptyCount = 0;
            int sum = 0;
            for (int c = 0; c < 4; ++c)
            {
                const int v = grid[r * 4 + c];
                if (v == -1)
                {
                    empty = r * 4 + c;
                    ++emptyCount;
                }
                else
                    sum += v;
            }
            if (emptyCount != 1)
                continue;
            // Example: a row holding 0, 1 and 3 sums to 4, so its empty cell must be 2. A row
            // holding 0, 0 and 1 gives 5, which is above 3 and so is a contradiction.
            const int v = 6 - sum;
            if (v > 3)
                return 0;
            // A negative value, as for 1, 3, 3, is left here for checkAll to reject.
            if (v >= 0)
                grid[empty] = v;
        }

        // A symbol missing from a column that fits in only one of its empty
        // cells goes there; fitting nowhere is a contradiction.
        bool changed = false;
        for (int c = 0; c < 4; ++c)
        {
            for (int s = 0; s < 4; ++s)
            {
                if (checkCol(c, s) != -1)
                    continue;
                int count = 0;
                int place = -1;
                for (int r = 0; r < 4; ++r)
                {
                    // A cell can take s only if it is empty and s is in neither its quarter nor
                    // its row.
                    if (grid[r * 4 + c] == -1 && checkSquare(r, c, s) == -1 && checkRow(r, s) == -1)
                    {
                        ++count;
                        place = r * 4 + c;
                    }
                }
                if (count == 0)
                    return 0;
                if (count == 1)
                {
                    grid[place] = s;
                    changed = true;
                }
            }
        }
        // The check runs after every pass, so a repeat made by the row rule also fails.
        if (!checkAll())
            return 0;
        // Only column placements count as progress. The loop stops after a pass that places
        // nothing by the column rule.
        if (!changed)
            break;
    }
    for (int cell = 0; cell < 16; ++cell)
    {
        if (grid[cell] != -1 && state[cell] == -1)
        {
            // Deduced cells are stored under their own cell number with a plain symbol, below
            // kClue, so genData can tell them from clues.
            state[cell] = cell;
            state[local_05_minigame_10::kSymbolEntry + cell] = grid[cell];
        }
    }
    return 1;
}

void sc_05_minigame_10::fillCC()
{
    TQ_TRACE(" fillCC()");
    for (int cell = 0; cell < 16; ++cell)
        grid[cell] = state[cell] >= local_05_minigame_10::kClue ? state[local_05_minigame_10::kSymbolEntry + cell] % 10 : -1;
}

void sc_05_minigame_10::fillCC2()
{
    TQ_TRACE(" fillCC2()");
    for (int& v : grid)
        v = -1;
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
        if (state[j] != -1)
            grid[state[j] % local_05_minigame_10::kClue] = state[local_05_minigame_10::kSymbolEntry + j] % 10;
}

bool sc_05_minigame_10::checkAll() const
{
    TQ_TRACE(" checkAll()");
    int rows[4][4] = {};
    int cols[4][4] = {};
    int quarters[4][4] = {};
    for (int r = 0; r < 4; ++r)
    {
        for (int c = 0; c < 4; ++c)
        {
            const int v = grid[r * 4 + c];
            if (v < 0 || v > 3)
                continue;
            // Quarter index: the cell at row 3, column 1 is in quarter 1 * 2 + 0 = 2.
            if (++rows[r][v] > 1 || ++cols[c][v] > 1 || ++quarters[(r / 2) * 2 + c / 2][v] > 1)
                return false;
        }
    }
    return true;
}

int sc_05_minigame_10::checkCol(int c, int s) const
{
    TQ_TRACE(" checkCol(int c, int s)");
    for (int r = 0; r < 4; ++r)
        if (grid[r * 4 + c] == s)
            return r;
    return -1;
}

int sc_05_minigame_10::checkRow(int r, int s) const
{
    TQ_TRACE(" checkRow(int r, int s)");
    for (int c = 0; c < 4; ++c)
        if (grid[r * 4 + c] == s)
            return c;
    return -1;
}

int sc_05_minigame_10::checkSquare(int r, int c, int s) const
{
    TQ_TRACE(" checkSquare(int r, int c, int s)");
    // Top-left corner of the quarter. For cell (1, 2) this is (0, 2), and k = 3 reads cell 1 * 4 +
    // 3 = 7.
    const int top = r / 2 * 2;
    const int left = c / 2 * 2;
    for (int k = 0; k < 4; ++k)
        if (grid[(top + k / 2) * 4 + left + k % 2] == s)
            return k;
    return -1;
}

bool sc_05_minigame_10::end() const
{
    TQ_TRACE(" end()");
    // Counted by cells, not by box numbers: the spare box may stand on the
    // board while a lower one waits in the palette.
    for (int cell = 0; cell < 16; ++cell)
        if (grid[cell] == -1)
            return false;
    return true;
}

bool sc_05_minigame_10::stateValid() const
{
    TQ_TRACE(" stateValid()");
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
    {
        const int cell = state[j];
        const int value = state[local_05_minigame_10::kSymbolEntry + j];
        if (cell == -1)
            continue;
        // A box is off the board (-1), placed (cells 0..15 with symbols 0..3), or a clue (100..115
        // with 10..13).
        const bool placed = cell >= 0 && cell < 16 && value >= 0 && value <= 3;
        const bool clue = cell >= local_05_minigame_10::kClue && cell < local_05_minigame_10::kClue + 16 && value >= 10 && value <= 13;
        if (!placed && !clue)
            return false;
    }
    return true;
}

// ---------------------------------------------------------------------------
// The board

void sc_05_minigame_10::initGame()
{
    TQ_TRACE(" initGame()");
    loadState("a new puzzle is made");

    marker.reset("05_06_game_select");
    light = CVirtualScript::findObjectHandle("05_06_game_svet");
    svetPhase = 0.0f;

    for (int i = 0; i < 4; ++i)
    {
        PaletteBox& p = palette[i];
        p.handle = findObjectIndexed("05_06_game_box_", i);
        setSymbol(p.handle, i);
        p.pos = getPosition(p.handle);
    }
    for (int cell = 0; cell < 16; ++cell)
        cells[cell] = getPosition(findObjectIndexed("05_06_game_box_empty_", cell)) + vec3(0.0f, 0.0f, 0.1f);
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
    {
        Box& b = boxes[j];
        b.handle = findObjectIndexed("05_06_game_boxm_", j);
        // The symbol is read even for hidden boxes; select overwrites it when the box is taken.
        b.value = state[local_05_minigame_10::kSymbolEntry + j];
        if (state[j] == -1)
            setVisible(b.handle, false);
        else
        {
            b.slide.rest(getPos(state[j] % local_05_minigame_10::kClue));
            b.pos = b.slide.target;
            setSymbol(b.handle, b.value);
            setVisible(b.handle, true);
        }
        // Every box starts at rest, so moveBoxes will not slide it.
        b.slide.progress = 1.0f;
    }
    genState();

    // A game closed with a box in hand starts again with empty hands: the
    // box went back off the board with the state saved at the close.
    pointer.drop();
    inHand = -1;
    focusedSymbol = -1;
    focusedBox = -1;
    cellUnder = -1;

    // The per-frame tick starts only after the board is laid out.
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_05_minigame_10::genState()
{
    TQ_TRACE(" genState()");
    for (int& o : occupied)
        o = 0;
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
        if (state[j] != -1)
            occupied[state[j] % local_05_minigame_10::kClue] = 1;
}

int sc_05_minigame_10::findBoxm() const
{
    TQ_TRACE(" findBoxm()");
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
        if (state[j] < 0 && !boxes[j].slide.moving())
            return j;
    return local_05_minigame_10::kBoxes;
}

int sc_05_minigame_10::getNum(const vec3& p) const
{
    TQ_TRACE(" getNum(const vec3 &p)");
    for (int cell = 0; cell < 16; ++cell)
        if (std::fabs(cells[cell].x - p.x) < 5.0f && std::fabs(cells[cell].y - p.y) < 5.0f)
            return cell;
    return -1;
}

vec3 sc_05_minigame_10::getPos(int cell) const
{
    TQ_TRACE(" getPos(int cell)");
    return cells[cell];
}

void sc_05_minigame_10::setSymbol(OBJECT_HANDLE box, int v)
{
    TQ_TRACE(" setSymbol(OBJECT_HANDLE box, int v)");
    if (!box)
        return;
    // Symbols 0..3 use the "05_06_game_box_" materials, and clues 10..13 use the "fixed" ones with
    // 10 taken off.
    if (v < 10)
        setMaterial(box, 0, ScriptObject::indexedKey("05_06_game_box_", v));
    else
        setMaterial(box, 0, ScriptObject::indexedKey("05_06_game_box_fixed_", v - 10));
}

// ---------------------------------------------------------------------------
// Play

void sc_05_minigame_10::tick(float inc)
{
    TQ_TRACE(" tick(float inc)");
    // The pointer goes first, so moveBoxes reads this frame's planePoint.
    pointer.carryTick(local_05_minigame_10::kBoardDepth, *this, solved);
    moveSelect(inc);
    moveSvet(inc);
    moveBoxes(inc);
}

void sc_05_minigame_10::select()
{
    TQ_TRACE(" select()");
    if (focusedSymbol != -1)
    {
        const int j = findBoxm();
        if (j < local_05_minigame_10::kBoxes)
        {
            Box& b = boxes[j];
            inHand = j;
            pointer.grab();
            const vec3& from = palette[focusedSymbol].pos;
            // The offset is taken from the palette box, so the free box appears there lifted 1 on
            // z and then follows the cursor.
            grabOffset = vec3(from.x - pointer.planePoint.x, from.y - pointer.planePoint.y, 1.0f);
            b.slide.progress = 1.0f;
            b.value = focusedSymbol;
            setVisible(b.handle, true);
            setSymbol(b.handle, b.value);
            state[local_05_minigame_10::kSymbolEntry + j] = focusedSymbol;
            sounds.play(local_05_minigame_10::kSndTake);
        }
    }
    // Clue entries are kClue and above, so they cannot be picked up.
    if (focusedBox != -1 && state[focusedBox] < local_05_minigame_10::kClue)
    {
        Box& b = boxes[focusedBox];
        sounds.play(local_05_minigame_10::kSndTake);
        inHand = focusedBox;
        pointer.grab();
        grabOffset = vec3(b.pos.x - pointer.planePoint.x, b.pos.y - pointer.planePoint.y, 1.0f);
        b.slide.progress = 1.0f;
        // Lifting the box frees its cell in occupied at once.
        state[focusedBox] = -1;
        genState();
    }
}

void sc_05_minigame_10::deselect()
{
    TQ_TRACE(" deselect()");
    // Needs a box in hand: inHand is used as an index.
    Box& b = boxes[inHand];
    b.slide.leave(b.pos);
    // A drop beside the board or on a taken cell sends the box back to its symbol's palette box,
    // off the board.
    if (cellUnder == -1 || occupied[cellUnder] == 1)
    {
        b.slide.target = palette[b.value % 10].pos;
        state[inHand] = -1;
        sounds.play(local_05_minigame_10::kSndReturn);
    }
    else
    {
        b.slide.target = getPos(cellUnder);
        state[inHand] = cellUnder;
        genState();
        sounds.play(local_05_minigame_10::kSndPlace);
    }
    inHand = -1;
    pointer.drop();
}

void sc_05_minigame_10::moveBoxes(float inc)
{
    TQ_TRACE(" moveBoxes(float inc)");
    // Reset every frame; only the dragged box sets it.
    cellUnder = -1;
    for (int j = 0; j < local_05_minigame_10::kBoxes; ++j)
    {
        Box& b = boxes[j];
        if (j == inHand && pointer.dragState != MiniGame::CBoardPointer::kIdle)
        {
            b.pos = pointer.planePoint + grabOffset;
            cellUnder = getNum(b.pos);
        }
        else if (b.slide.moving())
        {
            // The slide advances at three times the frame increment.
            b.pos = b.slide.advance(inc * 3.0f, Easing::easeOut, MiniGame::CSlide::kEaseThenStep);
            // The move ends on its target, however the frames fell.
            if (!b.slide.moving())
            {
                b.pos = b.slide.target;
                if (state[j] == -1)
                    setVisible(b.handle, false);
                // The grid is rebuilt from state only when a slide ends, so the win test sees
                // boxes at rest.
                fillCC2();
                // Tested against solved, so winning happens once.
                if (!solved && end() && checkAll())
                    win();
            }
        }
        setPosition(b.handle, b.pos);
    }
}

void sc_05_minigame_10::moveSelect(float inc)
{
    TQ_TRACE(" moveSelect(float inc)");
    // The marker fades out when nothing is focused, while dragging, or once the grid is solved.
    const bool dark =
        (focusedSymbol == -1 && focusedBox == -1) || pointer.dragState != MiniGame::CBoardPointer::kIdle || solved;
    // Palette boxes are marked as 100 + their symbol.
    const auto handleOf = [this](int i) { return i >= 100 ? palette[i - 100].handle : boxes[i].handle; };
    marker.glow(!dark, inc, handleOf, vec3::ZERO, MiniGame::CHighlight::kAtZero);
}

void sc_05_minigame_10::moveSvet(float inc)
{
    TQ_TRACE(" moveSvet(float inc)");
    // After solving, the phase keeps running until the current pulse ends, then stays at 0.
    if (!solved || svetPhase != 0.0f)
    {
        svetPhase += inc / 5.0f;
        if (svetPhase >= 1.0f)
        {
            svetPhase = 0.0f;
            // Solved, the light goes out at the end of its pulse.
            if (solved)
                setVisible(light, false);
        }
    }
    // Grey goes from 0 at phase 0 to 1 at phase 0.5, for example 0.5 - 0.5 * cos(pi) = 1, and back
    // to 0.
    const float grey = 0.5f - 0.5f * std::cos(2.0f * svetPhase * 3.1415f);
    materialSetColour("05_06_game_svet", grey, grey, grey);
}

void sc_05_minigame_10::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // The palette's boxes are the first family, the board's the second.
    const int second = PieceCode::kSecondFamily;
    // Codes are taken off their family's base: a palette focus code minus kFocus gives the symbol.
    if (PieceCode::numberOf(code, PieceCode::kFocus, second) >= 0)
        focusBox(code - PieceCode::kFocus);
    else if (PieceCode::numberOf(code, PieceCode::kFocusLost, second) >= 0)
        unfocusBox();
    else if (PieceCode::numberOf(code, PieceCode::kFocus + second, second) >= 0)
        focusBoxm(code - PieceCode::kFocus - second);
    else if (PieceCode::numberOf(code, PieceCode::kFocusLost + second, second) >= 0)
        unfocusBoxm();
}

void sc_05_minigame_10::focusBox(int i)
{
    TQ_TRACE(" focusBox(int i)");
    if (i < 0 || i > 3)
        return;
    focusedSymbol = i;
    if (!solved)
        marker.show(100 + i);
}

void sc_05_minigame_10::unfocusBox()
{
    TQ_TRACE(" unfocusBox()");
    focusedSymbol = -1;
}

void sc_05_minigame_10::focusBoxm(int j)
{
    TQ_TRACE(" focusBoxm(int j)");
    // Clue boxes, whose value is 10 and above, never take focus, and no box takes it once the grid
    // is solved.
    if (j < 0 || j >= local_05_minigame_10::kBoxes || solved || boxes[j].value >= 10)
        return;
    focusedBox = j;
    marker.show(j);
}

void sc_05_minigame_10::unfocusBoxm()
{
    TQ_TRACE(" unfocusBoxm()");
    focusedBox = -1;
}

void sc_05_minigame_10::win()
{
    TQ_TRACE(" win()");
    // Plays the win sound through the frame's win handling.
    winGame(local_05_minigame_10::kSndWin);
}

