/*
 * Runs the graph game. genData picks random, distinct home places on the two strips and a picture
 * for each figure so that figure n on node n solves the board, and stores four ints per figure in
 * saved. initGame turns that array into shown figures and node places, and genState rebuilds each
 * node's occupant from the saved node fields. Each tick reads the pointer and carries it, then
 * animates the highlight, the figures and the background pulse. select lifts a figure off its
 * node; deselect either seats it on the node under the cursor when check allows, or lays it back
 * on the strips and asks the next moveFigures to push the figures apart. Once the game is won,
 * only the background keeps brightening.
 */
#include "06_minigame_14.h"

#include "Object.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_06_minigame_14
{
const MiniGame::Setup kSetup = {"06_minigame_14", 6, 14, 16014, {"01_snd_00", "01_snd_01", "16_snd_00", "01_snd_03"}};

// These values index kSetup's sound list in its order: kSndWin plays the first name and kSndAside
// the fourth.
enum Sound
{
    kSndWin = 0,
    kSndTake = 1,
    kSndPlace = 2,
    kSndAside = 3,
};

// Each pair joins two nodes. The seven genPic calls in genData build each of nodes 3 to 9 from two
// nodes, and those fourteen target and source pairs are exactly these lines.
const int kGraph[sc_06_minigame_14::kLines][2] = {{0, 5}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 6},
                                                   {5, 7}, {4, 7}, {3, 8}, {6, 8}, {7, 9}, {8, 9}, {2, 6}};
// genData never uses these column and row pairs as home places.
const int kBlocked[6][2] = {{2, 2}, {2, 5}, {2, 6}, {3, 1}, {3, 4}, {3, 7}};
// Home places form a grid of six columns by ten rows, with three columns on each strip; getPos
// maps them.
const int kColumns = 6;
const int kRows = 10;

// The two side strips in the camera's space.
const float kDepth = 113.873f;
// A strip spans x from its outer edge to its inner edge and y from kLow to kHigh; deselect and
// checkBorder push figures out of the gap between kLeftInner and kRightInner.
const float kLeftOuter = -44.442f;
const float kLeftInner = -28.95f;
const float kRightInner = 29.392f;
const float kRightOuter = 46.071f;
const float kLow = -28.272f;
const float kHigh = 36.213f;
/// Nodes take a figure dropped this close in x and y.
const float kNodeReach = 3.0f;
/// Free figures closer than this in x and y are pushed apart.
const float kApart = 4.0f;
/// The push apart gives up after this many passes rather than hang.
const int kMostPasses = 10000;

// Gives a remainder in 0..2 for negative x as well: mod3(-1) is 2, where -1 % 3 alone gives -1.
int mod3(int x)
{
    return ((x % 3) + 3) % 3;
}

/// A flash up and back down over the phase 0..1.
float fun(float x)
{
    // The value is 0 at both ends and 1 at 0.5, and fun(x) equals fun(1 - x); deselect and win
    // rely on this symmetry.
    return 4.0f * x * (1.0f - x);
}

// Pictures are 3 k + s. Two pictures agree when either is -1 (an empty node), or when they share k
// (p / 3) or s (p % 3). For example, 4 and 7 share s = 1, while 4 and 2 share nothing.
bool eq(int p0, int p1)
{
    return p0 == -1 || p1 == -1 || p0 / 3 == p1 / 3 || p0 % 3 == p1 % 3;
}

String figureName(int shape, int copy)
{
    return ScriptObject::indexedKey("06_04_game_figure_", shape, ScriptObject::indexedKey("_", copy));
}

void setFon(float v)
{
    // Sets the background's blend colour to the grey level v on all three channels.
    CVirtualScript::materialBlendColour("06_04_game_fon", 1, 0, v, v, v, 1);
}
} // namespace local_06_minigame_14

sc_06_minigame_14::sc_06_minigame_14(int /*mostDerived*/) : CGameFrame(local_06_minigame_14::kSetup, saved, kSaved, &won, &timerId)
{
}

void sc_06_minigame_14::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // The pointer is read even after the win; from then on, only the background's brightening
    // runs.
    pointer.read(local_06_minigame_14::kDepth);
    if (won)
    {
        moveFon2(dt);
        return;
    }
    pointer.carry(*this);
    moveSelect(dt);
    moveFigures(dt);
    moveFon(dt);
}

void sc_06_minigame_14::genData()
{
    TQ_TRACE(" genData()");
    // For figure i, saved[4 i] holds the column, 4 i + 1 the row, 4 i + 2 the picture, and 4 i + 3
    // the node, which is -1 while the figure is on the strips.
    clearState();
    for (int i = 0; i < kFigures; ++i)
    {
        int c = 0, w = 0;
        bool taken = true;
        // Draws again until the place is neither another figure's home nor blocked; at least 45 of
        // the 60 places remain open for the last figure.
        while (taken)
        {
            c = ScriptObject::random(local_06_minigame_14::kColumns);
            w = ScriptObject::random(local_06_minigame_14::kRows);
            taken = false;
            for (int j = 0; j < i; ++j)
                taken = taken || (saved[4 * j] == c && saved[4 * j + 1] == w);
            for (const int* place : local_06_minigame_14::kBlocked)
                taken = taken || (place[0] == c && place[1] == w);
        }
        saved[4 * i] = c;
        saved[4 * i + 1] = w;
        saved[4 * i + 2] = 0;
        saved[4 * i + 3] = -1;
    }
    // Figures 0, 1 and 2 step both k and s by the same nonzero amount modulo 3, so they differ
    // pairwise in both attributes. For example, a = 0, b = 2, e1 = 1 and e2 = -1 give the pictures
    // 2, 4 and 6.
    const int a = ScriptObject::random(3);
    const int b = ScriptObject::random(3);
    const int e1 = 1 - 2 * ScriptObject::random(2);
    const int e2 = 1 - 2 * ScriptObject::random(2);
    saved[2] = 3 * a + b;
    saved[4 + 2] = 3 * local_06_minigame_14::mod3(a + e1) + local_06_minigame_14::mod3(b + e2);
    saved[8 + 2] = 3 * local_06_minigame_14::mod3(a + 2 * e1) + local_06_minigame_14::mod3(b + 2 * e2);
    // Each later figure gets a picture that agrees with both of its sources. Every line is one
    // such pair, so the placement with figure n on node n passes check on all of them.
    genPic(3, 0, 1);
    genPic(4, 1, 2);
    genPic(5, 0, 3);
    genPic(6, 2, 4);
    genPic(7, 4, 5);
    genPic(8, 3, 6);
    genPic(9, 7, 8);
    saveGame();
}

void sc_06_minigame_14::genPic(int i, int c1, int c2)
{
    TQ_TRACE(" genPic(int i, int c1, int c2)");
    const int p1 = saved[4 * c1 + 2];
    const int p2 = saved[4 * c2 + 2];
    const int s1 = p1 % 3, k1 = p1 / 3;
    const int s2 = p2 % 3, k2 = p2 / 3;
    int p = 0;
    // When p1 and p2 differ, an equal k picks the third s and an equal s picks the third k,
    // because the three values sum to 3. When both differ, a coin flip takes k from one picture
    // and s from the other. For example, p1 = 1 and p2 = 5 give either 3 k1 + s2 = 2 or 3 k2 + s1
    // = 4.
    if (p1 == p2)
        p = p1; // the third shape of one shape is none: the same picture shares both
    else if (k1 == k2)
        p = 3 * k1 + (3 - s1 - s2);
    else if (s1 == s2)
        p = s1 + 3 * (3 - k1 - k2);
    else if (ScriptObject::random(1000000) % 2)
        p = 3 * k1 + s2;
    else
        p = 3 * k2 + s1;
    saved[4 * i + 2] = p;
}

bool sc_06_minigame_14::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // At most kCopies figures may share a shape, because initGame gives each figure its own object
    // of that shape; at most one figure may stand on each node.
    int perShape[kShapes] = {};
    int onNode[kFigures] = {};
    for (int i = 0; i < kFigures; ++i)
    {
        const int c = saved[4 * i], w = saved[4 * i + 1], p = saved[4 * i + 2], n = saved[4 * i + 3];
        if (c < 0 || c >= local_06_minigame_14::kColumns || w < 0 || w >= local_06_minigame_14::kRows || p < 0 || p > 8 || n < -1 || n >= kFigures)
            return false;
        if (++perShape[p % 3] > kCopies || (n != -1 && onNode[n]++))
            return false;
    }
    return true;
}

vec3 sc_06_minigame_14::getPos(int i) const
{
    TQ_TRACE(" getPos(int i)");
    const float c = static_cast<float>(saved[4 * i]);
    const float r = static_cast<float>(saved[4 * i + 1]);
    // Columns 0..2 run in half steps from kLeftOuter to kLeftInner, and columns 3..5 from
    // kRightInner to kRightOuter. For example, c = 1 gives -14.475 - 22.221 = -36.696, midway
    // across the left strip.
    const float x = c < 3 ? -14.475f * c + local_06_minigame_14::kLeftOuter * (1.0f - 0.5f * c)
                          : 23.0355f * (c - 3) + local_06_minigame_14::kRightInner * (1.0f - 0.5f * (c - 3));
    // Rows 0..9 run from kLow up to about kHigh: r = 0 gives kLow, and r = 9 gives about 36.209.
    return vec3(x, 4.0232643f * r + local_06_minigame_14::kLow * (1.0f - 0.1111f * r), -local_06_minigame_14::kDepth);
}

void sc_06_minigame_14::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    highlight.reset("06_04_game_select");
    local_06_minigame_14::setFon(0.0f);
    phase = 1.0f;
    pulse = 0;

    // Every figure object starts hidden. Each figure then shows the next unused copy of its shape,
    // so the remaining copies stay hidden.
    OBJECT_HANDLE objects[kShapes][kCopies];
    for (int s = 0; s < kShapes; ++s)
        for (int k = 0; k < kCopies; ++k)
        {
            objects[s][k] = CVirtualScript::findObjectHandle(local_06_minigame_14::figureName(s, k));
            setVisible(objects[s][k], false);
        }
    int used[kShapes] = {};
    for (int i = 0; i < kFigures; ++i)
    {
        _FIGURE& figure = figures[i];
        figure.picture = saved[4 * i + 2];
        figure.object = objects[figure.picture % 3][used[figure.picture % 3]++];
        sendNotify(figure.object, 0, i);
        setVisible(figure.object, true);
        // The handle and place of node i are stored with figure i, whichever node that figure
        // stands on.
        figure.node = findObjectIndexed("06_04_game_node_", i);
        figure.nodePos = getPosition(figure.node);
    }
    for (int i = 0; i < kFigures; ++i)
    {
        _FIGURE& figure = figures[i];
        const int n = nodeOf(i);
        // A figure on a node rests at that node's place; any other figure rests at its home place
        // from getPos.
        figure.slide.rest(n == -1 ? getPos(i) : figures[n].nodePos);
        figure.current = figure.slide.target;
        setPosition(figure.object, figure.current);
        setMaterial(figure.object, 0, ScriptObject::indexedKey("06_04_game_figure_", figure.picture));
    }
    // Nothing is carried at a new start.
    selected = -1;
    nodeUnder = -1;
    pushApart = 0;
    pointer.drop();
    genState();
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

void sc_06_minigame_14::genState()
{
    TQ_TRACE(" genState()");
    // The occupation is rebuilt from the node fields in saved rather than updated in place, so
    // select and deselect only need to change saved and then call this.
    for (_FIGURE& figure : figures)
    {
        figure.occupied = 0;
        figure.nodePicture = -1;
    }
    for (int i = 0; i < kFigures; ++i)
    {
        const int n = nodeOf(i);
        if (n == -1)
            continue;
        figures[n].occupied = 1;
        figures[n].nodePicture = figures[i].picture;
    }
}

void sc_06_minigame_14::select()
{
    TQ_TRACE(" select()");
    // A figure can be taken only while it is under the cursor and nothing is being carried.
    if (focused != -1 && pointer.dragState == MiniGame::CBoardPointer::kIdle)
    {
        sounds.play(local_06_minigame_14::kSndTake);
        selected = focused;
        pointer.grab();
        const vec3& at = figures[selected].current;
        // Keeps the cursor's x and y offset from the figure so the figure does not jump to the
        // cursor. The z of 1 puts it above the pointer plane, and deselect takes that back off
        // when the figure is laid aside.
        grabOffset = vec3(at.x - pointer.planePoint.x, at.y - pointer.planePoint.y, 1.0f);
        // The taken figure leaves its node at once. The genState call below then frees the node,
        // so the figure can be dropped back onto it.
        saved[4 * selected + 3] = -1;
    }
    genState();
}

bool sc_06_minigame_14::check(int n, int picture) const
{
    TQ_TRACE(" check(int n, int picture)");
    // Tests both ends of every line, so each neighbour of n is checked whichever way round the
    // pair is listed; an empty neighbour passes through eq.
    for (const int* line : local_06_minigame_14::kGraph)
    {
        if (line[0] == n && !local_06_minigame_14::eq(figures[line[1]].nodePicture, picture))
            return false;
        if (line[1] == n && !local_06_minigame_14::eq(figures[line[0]].nodePicture, picture))
            return false;
    }
    return true;
}

void sc_06_minigame_14::deselect()
{
    TQ_TRACE(" deselect()");
    const int i = selected;
    _FIGURE& figure = figures[i];
    const vec3 from = figure.current;
    const int n = nodeUnder;
    // Seating needs a node under the drop point, the node free, and agreement with every figure
    // joined to it.
    if (n != -1 && !figures[n].occupied && check(n, figure.picture))
    {
        figure.slide.target = figures[n].nodePos;
        saved[4 * i + 3] = n;
        sounds.play(local_06_minigame_14::kSndPlace);
        pulse = 1;
        // Because fun is symmetric, 1 - phase keeps the current brightness. A pulse at phase 0.3
        // goes on from 0.7 at the same level, and from rest at 1 the flash starts again from 0.
        phase = 1.0f - phase;
    }
    else
    {
        // The figure is laid aside where it was dropped. The z takes back the held lift of 1, and
        // adding 0.1 i gives each figure its own depth.
        vec3 t(figure.current.x, figure.current.y, figure.current.z - 1.0f + 0.1f * i);
        // A drop in the gap snaps to the inner edge of the strip on its side: x = 10 becomes
        // kRightInner, and x = -5 becomes kLeftInner.
        if (t.x > 0.0f && t.x < local_06_minigame_14::kRightInner)
            t.x = local_06_minigame_14::kRightInner;
        if (t.x <= 0.0f && t.x > local_06_minigame_14::kLeftInner)
            t.x = local_06_minigame_14::kLeftInner;
        t.x = std::max(local_06_minigame_14::kLeftOuter, std::min(local_06_minigame_14::kRightOuter, t.x));
        t.y = std::max(local_06_minigame_14::kLow, std::min(local_06_minigame_14::kHigh, t.y));
        figure.slide.target = t;
        sounds.play(local_06_minigame_14::kSndAside);
        // The push apart runs on the next moveFigures, after selected is cleared below, so this
        // figure takes part in it too.
        pushApart = 1;
    }
    // Starts the move from where the figure was dropped towards the target chosen above.
    figure.slide.leave(from);
    pointer.drop();
    selected = -1;
    genState();
}

bool sc_06_minigame_14::collise(int i, int j)
{
    TQ_TRACE(" collise(int i, int j)");
    vec3& a = figures[i].slide.target;
    vec3& b = figures[j].slide.target;
    const float dx = b.x - a.x;
    const float dy = b.y - a.y;
    // Two targets collide only when they are closer than kApart in both x and y.
    if (std::fabs(dx) >= local_06_minigame_14::kApart || std::fabs(dy) >= local_06_minigame_14::kApart)
        return false;
    // A jitter of -0.5..0.5 in each axis is added to the offset, so even two targets on the same
    // point move apart. Each side then moves by 5% of the result. For example, dx = 2, dy = 0 and
    // u = 0 move a and b 0.1 each, leaving a gap of 2.2.
    const int u = ScriptObject::random(11) - 5;
    const int v = ScriptObject::random(11) - 5;
    const float mx = (0.1f * u + dx) * 0.05f;
    const float my = (0.1f * v + dy) * 0.05f;
    a.x -= mx;
    a.y -= my;
    b.x += mx;
    b.y += my;
    return true;
}

bool sc_06_minigame_14::checkBorder(int i)
{
    TQ_TRACE(" checkBorder(int i)");
    vec3& t = figures[i].slide.target;
    const vec3 before = t;
    if (t.x > 0.0f && t.x < local_06_minigame_14::kRightInner)
        t.x = local_06_minigame_14::kRightInner + 0.1f;
    if (t.x <= 0.0f && t.x > local_06_minigame_14::kLeftInner)
        t.x = local_06_minigame_14::kLeftInner - 0.1f;
    if (t.x > local_06_minigame_14::kRightOuter)
        t.x = local_06_minigame_14::kRightOuter - 0.1f;
    if (t.x < local_06_minigame_14::kLeftOuter)
        t.x = local_06_minigame_14::kLeftOuter + 0.1f;
    if (t.y < local_06_minigame_14::kLow)
        t.y = local_06_minigame_14::kLow + 0.1f;
    if (t.y > local_06_minigame_14::kHigh)
        t.y = local_06_minigame_14::kHigh - 0.1f;
    return t.x != before.x || t.y != before.y;
}

void sc_06_minigame_14::checkCollise()
{
    TQ_TRACE(" checkCollise()");
    bool changed = true;
    // Repeats whole passes until one pass changes nothing. Figures on nodes and the held figure
    // are never compared or moved.
    for (int pass = 0; changed && pass < local_06_minigame_14::kMostPasses; ++pass)
    {
        changed = false;
        for (int i = 0; i < kFigures; ++i)
        {
            if (nodeOf(i) != -1 || i == selected)
                continue;
            for (int j = i + 1; j < kFigures; ++j)
                if (nodeOf(j) == -1 && j != selected && collise(i, j))
                    changed = true;
            if (checkBorder(i))
                changed = true;
        }
    }
}

void sc_06_minigame_14::moveFigures(float dt)
{
    TQ_TRACE(" moveFigures(float dt)");
    if (pushApart)
    {
        checkCollise();
        pushApart = 0;
    }
    // The cursor point plus the grab offset is where the held figure is drawn and where a drop
    // looks for a node.
    const vec3 held = pointer.planePoint + grabOffset;
    bool moving = false;
    for (int i = 0; i < kFigures; ++i)
    {
        _FIGURE& figure = figures[i];
        if (i == selected)
            figure.current = held;
        else if (!figure.slide.moving())
            figure.current = figure.slide.target;
        else
        {
            figure.current = figure.slide.advance(3.0f * dt, Easing::overshoot, MiniGame::CSlide::kStepThenEase);
            moving = true;
        }
        setPosition(figure.object, figure.current);
    }
    // While dragging, the drop node is the last node within kNodeReach of the held point in both x
    // and y; otherwise there is none.
    nodeUnder = -1;
    if (pointer.dragState != MiniGame::CBoardPointer::kIdle)
        for (int n = 0; n < kFigures; ++n)
            if (std::fabs(figures[n].nodePos.x - held.x) < local_06_minigame_14::kNodeReach && std::fabs(figures[n].nodePos.y - held.y) < local_06_minigame_14::kNodeReach)
                nodeUnder = n;
    // The game is won only when nothing is held, nothing is moving and every figure stands on a
    // node.
    if (selected != -1 || moving)
        return;
    for (int i = 0; i < kFigures; ++i)
        if (nodeOf(i) == -1)
            return;
    win();
}

void sc_06_minigame_14::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Indices out of range are ignored. Focus is still recorded during a drag, but the highlight
    // is marked only while idle and before the win.
    if (i < 0 || i >= kFigures)
        return;
    focused = i;
    if (pointer.dragState != MiniGame::CBoardPointer::kIdle || won)
        return;
    highlight.mark(i, ScriptObject::indexedKey("06_04_game_select_", figures[i].picture / 3));
}

void sc_06_minigame_14::moveSelect(float dt)
{
    TQ_TRACE(" moveSelect(float dt)");
    // The highlight is lit only while nothing is carried and a figure is focused.
    const bool lit = pointer.dragState == MiniGame::CBoardPointer::kIdle && focused != -1;
    highlight.glow(lit, dt, [this](int k) { return figures[k].object; }, vec3(0.0f, 0.0f, 1.0f));
}

void sc_06_minigame_14::moveFon(float dt)
{
    TQ_TRACE(" moveFon(float dt)");
    if (!pulse)
        return;
    // At 0.5 per second a flash lasts two seconds and is brightest at phase 0.5.
    phase += 0.5f * dt;
    if (phase > 1.0f)
    {
        // Ends dark rather than a shade below black.
        phase = 1.0f;
        pulse = 0;
    }
    local_06_minigame_14::setFon(local_06_minigame_14::fun(phase));
}

void sc_06_minigame_14::moveFon2(float dt)
{
    TQ_TRACE(" moveFon2(float dt)");
    // Brightens linearly to full, taking about 3.3 seconds from phase 0.
    phase = std::min(1.0f, phase + 0.3f * dt);
    local_06_minigame_14::setFon(phase);
}

void sc_06_minigame_14::win()
{
    TQ_TRACE(" win()");
    winGame(local_06_minigame_14::kSndWin);
    // Turns the pulse's current brightness into the ramp's starting phase, so moveFon2 goes on
    // from the level on screen. For example, phase 0.25 shows 0.75, so the ramp starts at 0.75.
    phase = local_06_minigame_14::fun(phase);
}
