/*
 * Runs the box puzzle. genData writes an x, y pair per box into cells, the array the frame saves,
 * and genState turns cells and the walls into the occupancy field. initGame places each box at
 * rest on its cell and empties the hands. Each tick reads and carries the pointer, glows the
 * highlight and calls moveBoxes. moveBoxes animates the boxes, tests for the win and steps the
 * held box one cell towards the cursor, keeping cells and field in step. After the win, tick only
 * reads the pointer.
 */
#include "06_minigame_15.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <cmath>
#include <cstdlib>
#include <utility>

namespace local_06_minigame_15
{
const MiniGame::Setup kSetup = {"06_minigame_15", 6, 15, 16015, {"01_snd_00", "01_snd_03"}};
// cells holds two ints per box, so the count is 2 times kBoxes.
const int kCount = 32;
const float kBoardDepth = 113.588f;
// Wall cells are given as x * kSide + y: 12 is the centre (2, 2), and the others are the ends of
// the cross's arms.
const int kWalls[] = {2, 10, 12, 14, 22};
// These are swap attempts: a draw of the same box twice is skipped.
const int kSwaps = 32;

const int kSndWin = 0;
const int kSndMove = 1;
} // namespace local_06_minigame_15

sc_06_minigame_15::sc_06_minigame_15(int /*mostDerived*/) : CGameFrame(local_06_minigame_15::kSetup, cells, local_06_minigame_15::kCount, &gameOver, &timer)
{
}

// ---------------------------------------------------------------------------
// The field

void sc_06_minigame_15::getFieldPos(int i, int& x, int& y)
{
    TQ_TRACE(" getFieldPos(int i, int &x, int &y)");
    // Box i goes to block i / 4, and i % 4 picks its cell inside that block. For example, i = 6
    // lands at (3, 1), in block 1.
    x = ((i / 4) % 2) * 3 + i % 2;
    y = ((i / 4) / 2) * 3 + (i % 4) / 2;
}

int sc_06_minigame_15::block(int x, int y)
{
    TQ_TRACE(" block(int x, int y)");
    if (x == 2 || y == 2)
        return -1;
    // Dividing by 3 maps columns and rows 0..1 to 0 and 3..4 to 1, which gives blocks 0 and 1 on
    // top and 2 and 3 below.
    return x / 3 + (y / 3) * 2;
}

vec3 sc_06_minigame_15::cellPos(int x, int y)
{
    TQ_TRACE(" cellPos(int x, int y)");
    // Columns step 14.5 from x = -29 to 29, and rows step 14.114 from y = 33.228 down to -23.228.
    return vec3((x - 2) * 58.0f / 4.0f, ((4 - y) * 33.228f - y * 23.228f) / 4.0f, -local_06_minigame_15::kBoardDepth);
}

void sc_06_minigame_15::cellAt(const vec3& p, int& x, int& y)
{
    TQ_TRACE(" cellAt(const vec3 &p, int &x, int &y)");
    // Rounded down, not toward zero: a cursor up to a cell beyond the left
    // or top edge must not count as the first column or row.
    x = static_cast<int>(std::floor((p.x + 29.0f) * 4.0f / 58.0f + 0.5f));
    // Both coordinates round to the nearest cell, inverting cellPos: x = 0 gives 2.5, which floors
    // to column 2.
    y = static_cast<int>(std::floor(0.5f - (p.y - 33.228f) * 4.0f / 56.456f));
}

bool sc_06_minigame_15::isWall(int x, int y)
{
    TQ_TRACE(" isWall(int x, int y)");
    for (int w : local_06_minigame_15::kWalls)
        if (w == x * kSide + y)
            return true;
    return false;
}

void sc_06_minigame_15::genData()
{
    TQ_TRACE(" genData()");
    gameOver = 0;
    for (int i = 0; i < kBoxes; ++i)
        getFieldPos(i, cells[2 * i], cells[2 * i + 1]);
    for (int n = 0; n < local_06_minigame_15::kSwaps; ++n)
    {
        const int a = ScriptObject::random(kBoxes);
        const int b = ScriptObject::random(kBoxes);
        if (a == b)
            continue;
        // Swapping whole positions keeps one box per cell and leaves the walls free.
        std::swap(cells[2 * a], cells[2 * b]);
        std::swap(cells[2 * a + 1], cells[2 * b + 1]);
    }
    saveGame();
}

void sc_06_minigame_15::genState()
{
    TQ_TRACE(" genState()");
    for (int& f : field)
        f = 0;
    for (int k = 0; k < kBoxes; ++k)
        field[cells[2 * k] * kSide + cells[2 * k + 1]] = 1;
    for (int w : local_06_minigame_15::kWalls)
        field[w] = 1;
}

bool sc_06_minigame_15::stateValid() const
{
    TQ_TRACE(" stateValid()");
    int taken[kSide * kSide] = {};
    for (int k = 0; k < kBoxes; ++k)
    {
        const int x = cells[2 * k];
        const int y = cells[2 * k + 1];
        // The post-increment flags a second box on the same cell.
        if (x < 0 || x >= kSide || y < 0 || y >= kSide || isWall(x, y) || taken[x * kSide + y]++)
            return false;
    }
    return true;
}

void sc_06_minigame_15::initGame()
{
    TQ_TRACE(" initGame()");
    loadState("a new arrangement is made");
    background = CVirtualScript::findObjectHandle("06_07_game_fon");
    getPosition(background);
    initSelect();
    for (int i = 0; i < kBoxes; ++i)
    {
        Box& b = boxes[i];
        b.handle = findObjectIndexed("06_07_game_box_", i);
        // rest leaves the slide still at the cell, so no move plays at the start.
        b.slide.rest(cellPos(cells[2 * i], cells[2 * i + 1]));
        b.pos = b.slide.target;
        setPosition(b.handle, b.pos);
        setColor(i);
    }
    genState();
    // A game closed with a box in hand starts again with empty hands.
    pointer.drop();
    selected = -1;
    focused = -1;
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_06_minigame_15::initSelect()
{
    TQ_TRACE(" initSelect()");
    frame.reset("06_07_game_box_select");
}

void sc_06_minigame_15::setColor(int i)
{
    TQ_TRACE(" setColor(int i)");
    if (boxes[i].handle)
        setMaterial(boxes[i].handle, 0, ScriptObject::indexedKey("06_07_game_box_", i / 4));
}

// ---------------------------------------------------------------------------
// Play

void sc_06_minigame_15::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    if (i < 0 || i >= kBoxes)
        return;
    focused = i;
    // The highlight moves only while nothing is held and before the win.
    if (pointer.dragState == MiniGame::CBoardPointer::kIdle && !gameOver)
    {
        frame.mark(i, ScriptObject::indexedKey("06_07_game_box_select_", i / 4));
    }
}

void sc_06_minigame_15::tick(float inc)
{
    TQ_TRACE(" tick(float inc)");
    pointer.read(local_06_minigame_15::kBoardDepth);
    if (gameOver)
        return;
    pointer.carry(*this);
    moveSelect(inc);
    moveBoxes(inc);
}

void sc_06_minigame_15::select()
{
    TQ_TRACE(" select()");
    if (focused == -1)
        return;
    selected = focused;
    pointer.grab();
}

void sc_06_minigame_15::deselect()
{
    TQ_TRACE(" deselect()");
    pointer.drop();
    selected = -1;
}

void sc_06_minigame_15::moveSelect(float inc)
{
    TQ_TRACE(" moveSelect(float inc)");
    frame.glow(focused != -1, inc, [this](int k) { return boxes[k].handle; });
}

void sc_06_minigame_15::moveBoxes(float inc)
{
    TQ_TRACE(" moveBoxes(float inc)");
    bool won = true;
    for (int k = 0; k < kBoxes; ++k)
    {
        Box& b = boxes[k];
        if (b.slide.moving())
        {
            b.pos = b.slide.advance(3.0f * inc, Easing::overshoot, MiniGame::CSlide::kStepThenEase);
            // The move has ended on its cell: its progress rests at 1.
            if (!b.slide.moving())
                b.slide.progress = 1.0f;
            // Any moving box holds back the win.
            won = false;
        }
        setPosition(b.handle, b.pos);
        // Box k belongs to block k / 4; a box on the cross never matches, because block returns -1
        // there.
        if (block(cells[2 * k], cells[2 * k + 1]) != k / 4)
            won = false;
    }
    // Won, the boxes stay: a move started now would never be played.
    if (won)
    {
        win();
        return;
    }

    int mx = 0;
    int my = 0;
    cellAt(pointer.planePoint, mx, my);
    // The cursor's cell must lie on the field and be free; walls and boxes both block it.
    if (selected == -1 || mx < 0 || mx >= kSide || my < 0 || my >= kSide || field[mx * kSide + my])
        return;
    const int dx = mx - cells[2 * selected];
    const int dy = my - cells[2 * selected + 1];
    // Only an orthogonal neighbour is taken, so a fast cursor drags the box one cell per tick, and
    // a diagonal or farther cell leaves it where it is.
    if (std::abs(dx) + std::abs(dy) != 1)
        return;
    Box& b = boxes[selected];
    cells[2 * selected] = mx;
    cells[2 * selected + 1] = my;
    // The move starts from where the box is drawn, even mid-move, and field is rebuilt so the
    // box's old cell frees at once.
    b.slide.leave(b.pos);
    b.slide.target = cellPos(mx, my);
    genState();
    sounds.play(local_06_minigame_15::kSndMove);
}

void sc_06_minigame_15::win()
{
    TQ_TRACE(" win()");
    winGame(local_06_minigame_15::kSndWin);
    frame.hide();
}
