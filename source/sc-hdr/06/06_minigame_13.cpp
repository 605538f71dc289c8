/*
 * Runs the sliding-lines puzzle each frame. tick reads the cursor and hands this script to the
 * pointer's carry, then moveBoxes draws the held or settling line and moveSelect draws the
 * highlight. The saved array holds two boards: the goal pictures at indexes 0 to 24, and the
 * pictures now on the boxes from kShown on, so saving, loading and the win test all work on it.
 * select fixes the held row and column, and moveBoxes picks row or column and the whole-cell shift
 * while dragging. deselect rewrites the line's pictures by that shift and starts the settle ease,
 * and the end of that ease checks for the win.
 */
#include "06_minigame_13.h"

#include "Object.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_06_minigame_13
{
const MiniGame::Setup kSetup = {"06_minigame_13", 6, 13, 16013, {"01_snd_00", "01_snd_01", "01_snd_02"}};
const int kPictures = 3;

enum Sound
{
    kSndWin = 0,
    kSndDrag = 1,
    kSndRelease = 2,
};

// The boxes in the camera's space: a grid of pitch kPitch from (kLeft,
// kBottom); the goal cells a smaller grid beside it.
const float kDepth = 114.586f;
// kRight - kLeft and kTop - kBottom are both 34.453, exactly four pitches, so the five home
// positions of a line sit kPitch apart.
const float kLeft = -32.75f;
const float kRight = 1.703f;
const float kBottom = -7.963f;
const float kTop = 26.49f;
const float kPitch = 8.61325f;
// A whole line is five pitches, 43.066. The derived sizes are half a pitch (4.307), a quarter
// pitch (2.153) and half a line (21.533).
const float kLine = 5.0f * kPitch;
const float kHalfPitch = kLine / 10.0f;
const float kQuarterPitch = kLine / 20.0f;
const float kHalfLine = kLine / 2.0f;

struct Pattern
{
    // Five rows of five cells, where '1' marks each cell draw stamps with the picture.
    const char* rows[5];
    // When false, the pattern is always stamped from the top left corner with no shift.
    bool shifted;
};

const Pattern kPatterns[5] = {
    {{"10010", "01001", "10100", "01010", "00100"}, true},
    {{"00011", "00110", "01100", "11000", "10001"}, true},
    {{"00000", "01111", "01001", "01001", "01111"}, true},
    {{"11111", "10001", "10101", "10101", "11101"}, false},
    {{"01010", "10001", "00100", "10001", "01010"}, true},
};

/// The springy ease folded back under 1: a bounce at the end.
float fun1(float a)
{
    const float f = Easing::overshoot(a);
    // Values the ease pushes past 1 are mirrored below it, so 1.1 becomes 0.9. The settling offset
    // therefore never passes 0 but dips back from it.
    return f >= 1.0f ? 2.0f - f : f;
}

/// x brought into [low, low + kLine).
float wrapLine(float x, float low)
{
    // Example with low -32.75: x 15 leaves the second loop as 15 - 43.066 = -28.066.
    while (x < low)
        x += kLine;
    // A cursor dragged further than a line to the right or upwards must not
    // carry boxes off the board.
    while (x >= low + kLine)
        x -= kLine;
    return x;
}
} // namespace local_06_minigame_13

sc_06_minigame_13::sc_06_minigame_13(int /*mostDerived*/) : CGameFrame(local_06_minigame_13::kSetup, saved, kSaved, &won, &timerId)
{
}

void sc_06_minigame_13::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // The cursor is read before the won test, so it keeps updating after a win.
    pointer.read(local_06_minigame_13::kDepth);
    if (won)
        return;
    // A grab never becomes a drag in the tick that takes it: the press
    // point is still under the cursor.
    const int before = pointer.dragState;
    pointer.carry(*this);
    if (before == MiniGame::CBoardPointer::kGrabbed && pointer.dragState == MiniGame::CBoardPointer::kDragging)
    {
        sounds.play(local_06_minigame_13::kSndDrag);
        const float dx = pointer.planePoint.x - pointer.pressPoint[0];
        const float dy = pointer.planePoint.y - pointer.pressPoint[1];
        // The direction is chosen at the moment the drag starts, from the larger component, and a
        // tie goes to the row.
        direction = std::fabs(dy) <= std::fabs(dx) ? kRow : kColumn;
    }
    moveBoxes(dt);
    moveSelect(dt);
}

void sc_06_minigame_13::genData()
{
    TQ_TRACE(" genData()");
    // The goal is built at indexes 0 to 24. The second picture is stamped after the first, so it
    // wins any cell the two patterns share.
    clearState();
    draw(1);
    draw(2);
    // The goal is copied onto the shown board and scrambled by 25 random swaps. Swaps only
    // permute, so each picture appears as often as it does in the goal.
    std::copy(saved, saved + kBoxes, saved + kShown);
    for (int n = 0; n < kBoxes; ++n)
    {
        const int a = ScriptObject::random(kBoxes) + kShown;
        const int b = ScriptObject::random(kBoxes) + kShown;
        if (a != b)
            std::swap(saved[a], saved[b]);
    }
    saveGame();
}

void sc_06_minigame_13::draw(int p)
{
    TQ_TRACE(" draw(int p)");
    const local_06_minigame_13::Pattern& pattern = local_06_minigame_13::kPatterns[ScriptObject::random(5)];
    int u = ScriptObject::random(kSide);
    int v = ScriptObject::random(kSide);
    // Pattern cell (i, j) lands on board cell ((u + i) % 5, (v + j) % 5). With u 3, pattern row 4
    // goes to board row 2.
    if (!pattern.shifted)
        u = v = 0;
    for (int i = 0; i < kSide; ++i)
        for (int j = 0; j < kSide; ++j)
            if (pattern.rows[i][j] == '1')
                saved[kSide * ((u + i) % kSide) + (v + j) % kSide] = p;
}

bool sc_06_minigame_13::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // Both boards may hold only picture numbers 0 to 2, the range setPic and setPic2 turn into
    // material names.
    for (int k = 0; k < kBoxes; ++k)
        if (saved[k] < 0 || saved[k] >= local_06_minigame_13::kPictures || saved[kShown + k] < 0 || saved[kShown + k] >= local_06_minigame_13::kPictures)
            return false;
    return true;
}

void sc_06_minigame_13::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    highlight.reset("06_01_game_select");
    spare = CVirtualScript::findObjectHandle("06_01_game_box_move");
    for (int k = 0; k < kBoxes; ++k)
    {
        const int r = k / kSide;
        const int c = k % kSide;
        _BOX& box = boxes[k];
        box.box = findObjectIndexed("06_01_game_box_", k);
        box.goal = findObjectIndexed("06_01_game_pic_", k);
        // Goal cells are spaced evenly between the given corners: column c sits at x = 26.837 +
        // 4.559c, and row r at y = 9.3 + 4.559r.
        box.goalPos = vec3((26.837f * (4 - c) + 45.074f * c) / 4.0f, (9.3f * (4 - r) + 27.537f * r) / 4.0f, -local_06_minigame_13::kDepth);
        setPosition(box.goal, box.goalPos);
        // Goal cells show saved[k], and boxes show saved[kShown + k].
        setPic2(k, saved[k]);
        setPic(k, saved[kShown + k]);
        box.home = vec3((local_06_minigame_13::kRight * c + local_06_minigame_13::kLeft * (4 - c)) / 4.0f, (local_06_minigame_13::kTop * r + local_06_minigame_13::kBottom * (4 - r)) / 4.0f, -local_06_minigame_13::kDepth);
        setPosition(box.box, box.home);
    }
    setVisible(spare, false);
    // A new start begins with nothing held and no line moving.
    pointer.drop();
    direction = kNone;
    // A settle of 1 means no line is easing, which select requires.
    settle = 1.0f;
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

void sc_06_minigame_13::setPic(int k, int p)
{
    TQ_TRACE(" setPic(int k, int p)");
    setMaterial(boxes[k].box, 0, ScriptObject::indexedKey("06_01_game_pic_", p));
    boxes[k].picture = p;
}

void sc_06_minigame_13::setPic2(int k, int p)
{
    TQ_TRACE(" setPic2(int k, int p)");
    setMaterial(boxes[k].goal, 0, ScriptObject::indexedKey("06_01_game_pic_", p));
    boxes[k].goalPicture = p;
}

void sc_06_minigame_13::setPic3(int p)
{
    TQ_TRACE(" setPic3(int p)");
    // The material is not set again while the spare keeps showing the same picture.
    if (p == sparePicture)
        return;
    setMaterial(spare, 0, ScriptObject::indexedKey("06_01_game_pic_", p));
    sparePicture = p;
}

void sc_06_minigame_13::select()
{
    TQ_TRACE(" select()");
    // A new grab waits until the previous line has settled, so its pictures and shift are final.
    if (focused == -1 || settle < 1.0f)
        return;
    pointer.grab();
    // Example: focused 13 gives row 2, column 3.
    heldRow = focused / kSide;
    heldColumn = focused % kSide;
    setVisible(spare, true);
    // The new drag may still change direction until it moves half a pitch.
    mayTurn = 1;
}

void sc_06_minigame_13::lineHome(int line)
{
    TQ_TRACE(" lineHome(int line)");
    for (int n = 0; n < kSide; ++n)
    {
        // Uses the held row or column, so heldRow and heldColumn must already be set.
        const int k = line == kRow ? kSide * heldRow + n : kSide * n + heldColumn;
        setPosition(boxes[k].box, boxes[k].home);
    }
}

void sc_06_minigame_13::moveBoxes(float dt)
{
    TQ_TRACE(" moveBoxes(float dt)");
    const bool held = pointer.dragState != MiniGame::CBoardPointer::kIdle;
    const float dx = pointer.planePoint.x - pointer.pressPoint[0];
    const float dy = pointer.planePoint.y - pointer.pressPoint[1];
    // Once the cursor is half a pitch from the press point on either axis, the direction is locked
    // for the rest of this drag.
    if (std::fabs(dx) > local_06_minigame_13::kHalfPitch || std::fabs(dy) > local_06_minigame_13::kHalfPitch)
        mayTurn = 0;
    // Only a line in the hand turns: a released one settles as it went.
    if (mayTurn && pointer.dragState == MiniGame::CBoardPointer::kDragging)
    {
        // Switching needs the other axis to dominate while the current axis stays under a quarter
        // pitch. The abandoned line is put home first so it does not stay shifted.
        if (std::fabs(dy) < std::fabs(dx) && direction == kColumn && std::fabs(dy) < local_06_minigame_13::kQuarterPitch)
        {
            lineHome(kColumn);
            direction = kRow;
        }
        if (std::fabs(dy) > std::fabs(dx) && direction == kRow && std::fabs(dx) < local_06_minigame_13::kQuarterPitch)
        {
            lineHome(kRow);
            direction = kColumn;
        }
    }

    float offset = 0.0f;
    if (held)
    {
        offset = direction == kRow ? dx : dy;
        dragOffset = offset;
    }
    else
    {
        // After release, settle climbs 5 per second, so the ease from the leftover dragOffset back
        // to 0 takes 0.2 s.
        settle = std::min(1.0f, settle + 5.0f * dt);
        offset = Easing::interp(dragOffset, 0.0f, local_06_minigame_13::fun1(settle));
    }

    // When the line has settled and is not held, every box of it is placed exactly at home.
    const bool atHome = settle >= 1.0f && !held;
    if (direction != kNone && heldRow >= 0)
    {
        const vec3& anchor = boxes[kSide * heldRow + heldColumn].home;
        float least = 0.0f;
        int leastAt = 0;
        for (int n = 0; n < kSide; ++n)
        {
            const int k = direction == kRow ? kSide * heldRow + n : kSide * n + heldColumn;
            const float home = direction == kRow ? boxes[k].home.x : boxes[k].home.y;
            // Each box goes to home + offset, wrapped onto the board span. Example: a row dragged
            // 10 to the right moves its last box from 1.703 to 11.703, and wrapping puts it at
            // -31.363, at the left end.
            const float at = atHome ? home : local_06_minigame_13::wrapLine(home + offset - local_06_minigame_13::kLine, direction == kRow ? local_06_minigame_13::kLeft : local_06_minigame_13::kBottom);
            setPosition(boxes[k].box, direction == kRow ? vec3(at, anchor.y, anchor.z) : vec3(anchor.x, at, anchor.z));
            if (n == 0 || at < least)
            {
                least = at;
                leastAt = n;
            }
        }
        // The spare box shows the box that comes in at the low end.
        const int previous = (leastAt + kSide - 1) % kSide;
        if (direction == kRow)
        {
            setPosition(spare, vec3(least - local_06_minigame_13::kPitch, anchor.y, anchor.z));
            setPic3(boxes[kSide * heldRow + previous].picture);
        }
        else
        {
            setPosition(spare, vec3(anchor.x, least - local_06_minigame_13::kPitch, anchor.z));
            setPic3(boxes[kSide * previous + heldColumn].picture);
        }
    }

    // shift counts whole cells from 0 to 5, rounded. Example: offset 10 gives t 10 and shift 1.
    // Offset -10 gives t 33.066 and shift 4, which is one cell the other way round the line.
    float t = offset - local_06_minigame_13::kLine;
    while (t < 0.0f)
        t += local_06_minigame_13::kLine;
    shift = static_cast<int>(t / local_06_minigame_13::kPitch + 0.5f);
    if (held)
    {
        // While the line is held, dragOffset keeps only the part beyond whole cells, within half a
        // line either way. Offset 10 with shift 1 leaves 1.387, the distance the line eases back
        // on release.
        dragOffset = offset - (shift % kSide) * local_06_minigame_13::kPitch;
        while (dragOffset < -local_06_minigame_13::kHalfLine)
            dragOffset += local_06_minigame_13::kLine;
        while (dragOffset > local_06_minigame_13::kHalfLine)
            dragOffset -= local_06_minigame_13::kLine;
    }

    // settle reaches exactly 1 through std::min, so this runs once, on the first frame after the
    // ease ends. It clears the line and checks the two boards for a win.
    if (direction != kNone && settle == 1.0f && !held)
    {
        direction = kNone;
        setVisible(spare, false);
        bool solved = true;
        for (int k = 0; k < kBoxes; ++k)
            solved = solved && saved[kShown + k] == saved[k];
        if (solved)
            win();
    }
}

void sc_06_minigame_13::deselect()
{
    TQ_TRACE(" deselect()");
    int pictures[kSide];
    for (int n = 0; n < kSide; ++n)
    {
        const int k = direction == kRow ? kSide * heldRow + n : kSide * n + heldColumn;
        pictures[n] = boxes[k].picture;
    }
    for (int n = 0; n < kSide; ++n)
    {
        // Picture n moves to index (shift + n) % 5. With shift 1, box 0's picture goes to box 1
        // and box 4's to box 0. The saved board is updated too, so the move persists.
        const int to = (shift + n) % kSide;
        const int k = direction == kRow ? kSide * heldRow + to : kSide * to + heldColumn;
        setPic(k, pictures[n]);
        saved[kShown + k] = pictures[n];
    }
    // The highlight moves with its box when that box was on the line.
    int& marked = highlight.piece;
    // Example: in a row with shift 2, a highlight on column 4 moves to column 1.
    if (marked != -1)
    {
        const int r = marked / kSide;
        const int c = marked % kSide;
        if (direction == kRow && r == heldRow)
            marked = kSide * r + (shift + c) % kSide;
        else if (direction == kColumn && c == heldColumn)
            marked = c + kSide * ((shift + r) % kSide);
    }
    sounds.play(local_06_minigame_13::kSndRelease);
    pointer.drop();
    // A settle of 0 starts the ease in moveBoxes and blocks new grabs until it ends.
    settle = 0.0f;
}

void sc_06_minigame_13::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Out-of-range indexes are ignored. Otherwise the focus is recorded even while a line is held
    // or after a win, but the highlight moves only when nothing is held.
    if (i < 0 || i >= kBoxes)
        return;
    focused = i;
    if (pointer.dragState != MiniGame::CBoardPointer::kIdle || won)
        return;
    const int p = boxes[i].picture;
    // The highlight takes a material matching the box's picture, or keeps its own material for a
    // picture outside 0 to 2.
    highlight.mark(i, p >= 0 && p < local_06_minigame_13::kPictures ? ScriptObject::indexedKey("06_01_game_select_", p) : highlight.material);
}

void sc_06_minigame_13::moveSelect(float dt)
{
    TQ_TRACE(" moveSelect(float dt)");
    const bool held = pointer.dragState != MiniGame::CBoardPointer::kIdle;
    // While a line is held, the highlight stays lit only when the cursor is over the highlighted
    // box.
    const bool lit = (!held && focused != -1) || (held && focused == highlight.piece);
    highlight.glow(lit, dt, [this](int k) { return boxes[k].box; });
}

void sc_06_minigame_13::win()
{
    TQ_TRACE(" win()");
    winGame(local_06_minigame_13::kSndWin);
    highlight.hide();
}
