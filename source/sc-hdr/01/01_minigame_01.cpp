/*
 * Runs a board puzzle: a lower row of ten symbols must reach an upper row through a lower ladder
 * of swap boxes, ten player-made links between node rows, and an upper ladder. genData fills the
 * saved state with random box settings, two shuffled symbol rows and no links. initGame loads that
 * state, repairs the links and draws the board. Each tick reads the pointer, draws the rubber band
 * of a held node, and fades lines, flashes and the focus light. select and deselect break and make
 * links and call check, which wins once all ten traced symbols match the upper row.
 */
#include "01_minigame_01.h"
#include "00/00_interface_codes.h"
#include "common/ClickablePiece.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <cmath>

namespace local_01_minigame_01
{
// The tip window answers the hint with this code and with this code plus InterfaceCode::kTip;
// pieceCode drops both.
const int kHint = 16001;
const MiniGame::Setup kSetup = {"01_minigame_01", 1, 1, kHint,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03", "01_snd_04", "01_snd_05"},
                                  MiniGame::kHintAnswered};
/// How far in front of the camera the board's plane lies.
const float kPlaneDepth = 166.49f;
// Half-width of the square around a node's stored position in which findNode picks that node,
// tested on x and on y.
const float kPickRadius = 5.0f;

// Sounds by index: 0 solved, 1 a node picked, 2 dropped on a node, 3
// dropped on empty space, 5 a new match ("01_snd_04" is never played).
const int kSndWin = 0;
const int kSndPick = 1;
const int kSndDropOnNode = 2;
const int kSndDropAway = 3;
const int kSndMatch = 5;

// Focus codes of the two families of node pieces.
const int kFocusUp = PieceCode::kFocus;
// The lower nodes use the second family, whose codes sit kSecondFamily above the first family's.
const int kFocusDown = PieceCode::kFocus + PieceCode::kSecondFamily;
const int kUnfocusUp = PieceCode::kFocusLost;
const int kUnfocusDown = PieceCode::kFocusLost + PieceCode::kSecondFamily;
// kPress closes the last range, so press codes never reach the focus handlers.
const int kCodesEnd = PieceCode::kPress;

// Appends n to prefix through strAddInt with a width argument of 2. It is used for the per-index
// flash, connector and line material names.
String twoDigits(const String& prefix, int n)
{
    String name = prefix;
    CVirtualScript::strAddInt(n, name, 2);
    return name;
}

// Every box of the six ladder rows, as state indices.
bool isBox(int i)
{
    // Each ladder has three rows of 5, 4 and 5 boxes, at the offsets cross3 reads from a ladder
    // start (0–4, 6–9, 11–15). Here the ladders start at 6 and 39, giving 28 boxes in all.
    return (i >= 6 && i <= 10) || (i >= 12 && i <= 15) || (i >= 17 && i <= 21) || (i >= 39 && i <= 43) ||
           (i >= 45 && i <= 48) || (i >= 50 && i <= 54);
}

// Rows 2 of both ladders draw their crossing turned.
bool isSecondRow(int i)
{
    // These are the 4-box middle rows, whose crossing material prepare turns by -90 degrees.
    return (i >= 12 && i <= 15) || (i >= 45 && i <= 48);
}

// Fills ten slots with 0..9, then makes ten random swaps. A pair drawn with i == j moves nothing,
// so the result is always a permutation of 0..9.
void shuffleSymbols(int* symbols)
{
    for (int i = 0; i < 10; ++i)
        symbols[i] = i;
    for (int n = 0; n < 10; ++n)
    {
        const int i = ScriptObject::random(10);
        const int j = ScriptObject::random(10);
        if (i != j)
            std::swap(symbols[i], symbols[j]);
    }
}
} // namespace local_01_minigame_01

// The frame is handed the state array, its size, and the solved and timer fields.
sc_01_minigame_01::sc_01_minigame_01(int /*mostDerived*/)
    : CGameFrame(local_01_minigame_01::kSetup, state, kStateSize, &solved, &timerId)
{
}

void sc_01_minigame_01::prepare()
{
    TQ_TRACE(" prepare()");
    // Turns the middle rows' shared crossing texture before any box takes that material.
    materialSetTextureRotate("01_01_game_box_cross2", 0, -90.0f);
}

// The chain relies on kFocus, kFocus + kSecondFamily, kFocusLost, kFocusLost + kSecondFamily and
// kPress rising in that order. Each code's offset within its range is the node index; for example,
// kFocus + 3 lights upper node 3.
void sc_01_minigame_01::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // The tip window's answers to the hint (its code on the click, the code
    // + 10000 once gone) lie in the nodes' ranges: they are no focus codes.
    if (code == local_01_minigame_01::kHint || code == local_01_minigame_01::kHint + InterfaceCode::kTip)
        return;
    // The light follows the pointer over the nodes in every state, paused
    // and solved too.
    if (code >= local_01_minigame_01::kFocusUp && code < local_01_minigame_01::kFocusDown)
        focusUp(code - local_01_minigame_01::kFocusUp);
    else if (code >= local_01_minigame_01::kFocusDown && code < local_01_minigame_01::kUnfocusUp)
        focusDown(code - local_01_minigame_01::kFocusDown);
    else if (code >= local_01_minigame_01::kUnfocusUp && code < local_01_minigame_01::kUnfocusDown)
        unfocusUp();
    else if (code >= local_01_minigame_01::kUnfocusDown && code < local_01_minigame_01::kCodesEnd)
        unfocusDown();
}

// Builds a new board: every box gets a random 0 or 1, both symbol rows are shuffled, and every
// upper node is left unlinked. The state is then saved.
void sc_01_minigame_01::genData()
{
    TQ_TRACE(" genData()");
    for (int& s : state)
        s = 0;
    solved = 0;
    for (int i = 0; i < kStateSize; ++i)
        if (local_01_minigame_01::isBox(i))
            state[i] = ScriptObject::random(2);
    local_01_minigame_01::shuffleSymbols(state + kTopSymbols);
    local_01_minigame_01::shuffleSymbols(state + kBottomSymbols);
    // In the links area, cell kLinks + u holds upper node u's lower node, or -1 for no link.
    for (int i = 0; i < kNodes; ++i)
        state[kLinks + i] = -1;
    saveGame();
}

void sc_01_minigame_01::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // Links from a save are checked before any drawing uses them as indices.
    repairLinks();
    // A node held when the game closed is let go.
    selectedKind = -1;
    selectedIndex = -1;
    pointer.drop();
    initLight();
    // Indices 28..32 are skipped. isBox holds none of them, so the material loop below never
    // reaches those slots.
    for (int k = 0; k < kBoxes; ++k)
        if (k < 28 || k > 32)
            boxes[k] = findObjectIndexed("01_01_game_box_", k);
    for (int f = 0; f < 2; ++f)
    {
        // Each flash gets its own material so flashMove can set its brightness.
        flashes[f].object = findObjectIndexed("01_01_game_flash_", f);
        setVisible(flashes[f].object, false);
        flashes[f].material = local_01_minigame_01::twoDigits("01_01_game_flash_", f);
        setMaterial(flashes[f].object, 0, flashes[f].material);
    }
    for (int i = 0; i < kNodes; ++i)
    {
        upConnectors[i] = findObjectIndexed("01_01_game_up_connect_", i);
        // Connector materials are named after the symbol they show: symbol 7 takes
        // "01_01_game_connect_" with 7 appended.
        setMaterial(upConnectors[i], 0, local_01_minigame_01::twoDigits("01_01_game_connect_", state[kTopSymbols + i]));
        downConnectors[i] = findObjectIndexed("01_01_game_down_connect_", i);
        setMaterial(downConnectors[i], 0, local_01_minigame_01::twoDigits("01_01_game_connect_", state[kBottomSymbols + i]));
        upNodes[i].object = findObjectIndexed("01_01_game_up_node_", i);
        // Node positions are read once here; findNode, drawLine and the light use these copies.
        upNodes[i].position = getPosition(upNodes[i].object);
        downNodes[i].object = findObjectIndexed("01_01_game_down_node_", i);
        downNodes[i].position = getPosition(downNodes[i].object);
        lines[i].object = findObjectIndexed("01_01_game_line_", i);
        lines[i].material = local_01_minigame_01::twoDigits("01_01_game_line_", i);
        setMaterial(lines[i].object, 0, lines[i].material);
        // Lines start dark; linesAlphaMove lights only a flashing link.
        lineSetAlpha(lines[i], 0.0f);
    }
    for (int k = 0; k < kBoxes; ++k)
        if (local_01_minigame_01::isBox(k))
        {
            const char* crossing = local_01_minigame_01::isSecondRow(k) ? "01_01_game_box_cross2" : "01_01_game_box_cross1";
            // A box set to 1 shows a crossing, turned in the middle rows, and 0 shows none. This
            // matches what cross1 swaps.
            setMaterial(boxes[k], 0, state[k] != 0 ? crossing : "01_01_game_box_nocross");
        }
    ScriptObject::restartFrameTimer(getOwner(), timerId);
    // The rubber band is hidden, the saved links are drawn, and the nodes' linked flags are
    // derived from those links.
    visibleLine(0, 0);
    updateLine();
    setNodeState();
}

// Keeps the link rule: each upper cell holds -1 or an in-range lower index, and no lower index
// appears twice. Upper nodes are scanned in order, so the first to claim a lower node keeps it.
// For example, links {3, 3, -1, ...} leave node 0 on 3 and node 1 unlinked, with a warning.
void sc_01_minigame_01::repairLinks()
{
    TQ_TRACE(" repairLinks()");
    bool taken[kNodes] = {};
    for (int u = 0; u < kNodes; ++u)
    {
        int& d = state[kLinks + u];
        if (d == -1)
            continue;
        if (d < 0 || d >= kNodes || taken[d])
        {
            Log::print("\nWARNING: %s: saved link %d of upper node %d dropped", local_01_minigame_01::kSetup.game, d, u);
            d = -1;
            continue;
        }
        taken[d] = true;
    }
}

void sc_01_minigame_01::win()
{
    TQ_TRACE(" win()");
    winGame(local_01_minigame_01::kSndWin);
}

// Traces the lower symbols up through the lower ladder, across the links and through the upper
// ladder. matchCount counts the positions whose result equals the upper symbol there.
void sc_01_minigame_01::check()
{
    TQ_TRACE(" check()");
    int c[kNodes];
    for (int i = 0; i < kNodes; ++i)
        c[i] = state[kBottomSymbols + i];
    cross3(c, kLowerLadder);
    cross4(c);
    cross3(c, kUpperLadder);
    matchCount = 0;
    for (int i = 0; i < kNodes; ++i)
        if (c[i] == state[kTopSymbols + i])
            ++matchCount;
    // cross4 gives an unlinked upper node -1, which equals no symbol, so a win needs all ten
    // links.
    if (matchCount == kNodes)
        win();
}

// A set box swaps its two strands; a box of 0 leaves them.
void sc_01_minigame_01::cross1(int& c1, int& c2, int box)
{
    TQ_TRACE(" cross1(int &c1, int &c2, int num)");
    if (box != 0)
        std::swap(c1, c2);
}

// Works on the row of boxes from state[num]. With p = 0, five boxes swap pairs (0,1), (2,3) …
// (8,9); with p = 1, four boxes swap (1,2) … (7,8).
void sc_01_minigame_01::cross2(int* c, int num, int p) const
{
    TQ_TRACE(" cross2(int *c, int num, int p)");
    for (int k = 0; k < 5 - p; ++k)
        cross1(c[p + 2 * k], c[p + 2 * k + 1], state[num + k]);
}

// A ladder is three rows: five boxes at num, four at num + 6 and five at num + 11.
void sc_01_minigame_01::cross3(int* c, int num) const
{
    TQ_TRACE(" cross3(int *c, int num)");
    cross2(c, num, 0);
    cross2(c, num + 6, 1);
    cross2(c, num + 11, 0);
}

// Upper position i takes what lower position state[kLinks + i] held. Reading from the copy in old
// keeps earlier writes from feeding later reads.
void sc_01_minigame_01::cross4(int* c) const
{
    TQ_TRACE(" cross4(int *c)");
    int old[kNodes];
    for (int i = 0; i < kNodes; ++i)
        old[i] = c[i];
    for (int i = 0; i < kNodes; ++i)
    {
        const int d = state[kLinks + i];
        c[i] = d >= 0 && d < kNodes ? old[d] : -1;
    }
}

void sc_01_minigame_01::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // The pointer is read in every state, so the light and the fades keep running after a win;
    // only dragging stops.
    pointer.read(local_01_minigame_01::kPlaneDepth);
    if (!solved)
    {
        pointer.carry(*this);
        // The rubber band runs from the held node's end: lower nodes are
        // the far end of a link.
        if (pointer.dragState != MiniGame::CBoardPointer::kIdle)
        {
            if (selectedKind == 1)
                drawLine(0, pointer.planePoint, selectedPoint, -1);
            else
                drawLine(0, selectedPoint, pointer.planePoint, -1);
        }
    }
    linesAlphaMove(dt);
    flashMove(dt);
    lightMove(dt);
}

// The upper row is searched first, and the first node within kPickRadius wins. kind is 0 for an
// upper node and 1 for a lower one.
bool sc_01_minigame_01::findNode(int& kind, int& index) const
{
    TQ_TRACE(" findNode(int &n1, int &n2)");
    const Node* rows[2] = {upNodes, downNodes};
    for (int k = 0; k < 2; ++k)
        for (int i = 0; i < kNodes; ++i)
        {
            const vec3& p = rows[k][i].position;
            if (std::fabs(p.x - pointer.planePoint.x) < local_01_minigame_01::kPickRadius &&
                std::fabs(p.y - pointer.planePoint.y) < local_01_minigame_01::kPickRadius)
            {
                kind = k;
                index = i;
                return true;
            }
        }
    return false;
}

sc_01_minigame_01::Node& sc_01_minigame_01::nodeOf(int kind, int index)
{
    TQ_TRACE(" nodeOf(int kind, int index)");
    return kind == 0 ? upNodes[index] : downNodes[index];
}

// Pressing on a free node holds it. Pressing on a linked node breaks the link and holds its far
// end. check and updateLine run even when no node was hit.
void sc_01_minigame_01::select()
{
    TQ_TRACE(" select()");
    int kind = -1;
    int index = -1;
    if (findNode(kind, index))
    {
        Node& clicked = nodeOf(kind, index);
        int heldKind = kind;
        int heldIndex = index;
        if (clicked.linked)
        {
            // Taking a link apart holds its other end.
            if (kind == 0)
            {
                heldKind = 1;
                heldIndex = state[kLinks + index];
                state[kLinks + index] = -1;
            }
            else
            {
                heldKind = 0;
                heldIndex = -1;
                for (int u = 0; u < kNodes; ++u)
                    if (state[kLinks + u] == index)
                        heldIndex = u;
                // A lower node flagged as linked with no upper cell pointing at it leaves
                // heldIndex at -1, and nothing is held.
                if (heldIndex != -1)
                    state[kLinks + heldIndex] = -1;
            }
            clicked.linked = 0;
        }
        if (heldIndex >= 0 && heldIndex < kNodes)
        {
            sounds.play(local_01_minigame_01::kSndPick);
            Node& held = nodeOf(heldKind, heldIndex);
            // The held node is flagged as linked ahead of time. deselect keeps the flag when the
            // drop makes a link and clears it otherwise.
            held.linked = 1;
            selectedKind = heldKind;
            selectedIndex = heldIndex;
            selectedPoint = held.position;
            pointer.grab();
            visibleLine(0, 1);
        }
    }
    // matchCount is refreshed after the break, so deselect compares against the board without this
    // link.
    check();
    updateLine();
}

// Needs a held node, since it indexes by the selectedKind and selectedIndex that select left.
void sc_01_minigame_01::deselect()
{
    TQ_TRACE(" deselect()");
    Node& held = nodeOf(selectedKind, selectedIndex);
    int kind = -1;
    int index = -1;
    if (findNode(kind, index))
    {
        sounds.play(local_01_minigame_01::kSndDropOnNode);
        Node& target = nodeOf(kind, index);
        int newLink = -1;
        // A link forms only between opposite rows and onto a free node. A drop on the same row or
        // on a linked node just lets go.
        if (kind != selectedKind && !target.linked)
        {
            target.linked = 1;
            // newLink is always the upper node's index, which keys the links area, whichever end
            // was held.
            newLink = kind == 0 ? index : selectedIndex;
            state[kLinks + newLink] = kind == 0 ? selectedIndex : index;
        }
        else
            held.linked = 0;
        const int before = matchCount;
        check();
        // A drop that raises the match count, say from 6 to 7, flashes both ends and this link's
        // line.
        if (matchCount > before)
        {
            setFlash(target.position, held.position, newLink);
            sounds.play(local_01_minigame_01::kSndMatch);
        }
    }
    else
    {
        sounds.play(local_01_minigame_01::kSndDropAway);
        held.linked = 0;
    }
    selectedKind = -1;
    selectedIndex = -1;
    pointer.drop();
    visibleLine(0, 0);
    updateLine();
}

void sc_01_minigame_01::updateLine()
{
    TQ_TRACE(" updateLine()");
    for (int i = 1; i < kNodes; ++i)
        visibleLine(i, 0);
    // Ten links take lines 1..9 and then line 0, free then since nothing
    // can be held while every node is linked.
    int k = 1;
    for (int u = 0; u < kNodes; ++u)
    {
        const int d = state[kLinks + u];
        if (d < 0 || d >= kNodes)
            continue;
        drawLine(k % kNodes, upNodes[u].position, downNodes[d].position, u);
        visibleLine(k % kNodes, 1);
        ++k;
    }
}

// Gives the bones' z-rotation from the xy direction p2→p1: the acos of the unit x, negated when p1
// is not above p2, then shifted by 180, so results lie in 0..360. For example, p1 straight above
// p2 gives 90 → 270, straight below gives -90 → 90, and level gives 180.
float sc_01_minigame_01::lineAngle(const vec3& p1, const vec3& p2)
{
    TQ_TRACE(" lineAngle(vec3 p1, vec3 p2)");
    vec3 v(p1.x - p2.x, p1.y - p2.y, 0.0f);
    v.normalise();
    float angle = std::fabs(v.x) == 1.0f ? 0.0f : Ogre::Radian(std::acos(v.x)).valueDegrees();
    if (p1.y - p2.y <= 0.0f)
        angle = -angle;
    angle += 180.0f;
    if (angle > 360.0f)
        angle -= 360.0f;
    return angle;
}

void sc_01_minigame_01::drawLine(int num, const vec3& p1, const vec3& p2, int n)
{
    TQ_TRACE(" drawLine(int num, vec3 p1, vec3 p2, int n)");
    Line& line = lines[num];
    // upNode ties the line to its link's upper node, or -1 for the rubber band; linesAlphaMove
    // compares it with flashLine.
    line.upNode = n;
    // Both end bones are switched to manual control before being moved, so the line stretches
    // between p1 and p2.
    boneSetManual(line.object, "line_bone_01", true);
    boneSetPosition(line.object, "line_bone_01", p1);
    boneSetManual(line.object, "line_bone_02", true);
    boneSetPosition(line.object, "line_bone_02", p2);
    vec3 v(p1.x - p2.x, p1.y - p2.y, 0.0f);
    lineSetScale(v, num);
    const float angle = lineAngle(p1, p2);
    boneSetOrientationDeg(line.object, "line_bone_01", 0.0f, 0.0f, angle);
    boneSetOrientationDeg(line.object, "line_bone_02", 0.0f, 0.0f, angle);
}

void sc_01_minigame_01::lineSetScale(vec3& v, int l)
{
    TQ_TRACE(" lineSetScale(vec3 &n, int l)");
    const float len = v.length();
    // A line of no length (the pointer right on the held node) has no
    // texture to stretch: its last scale stays.
    if (len > 0.0f)
    {
        // Texture repeats scale inversely with length: a 40-unit line gets 0.5 on the first layer
        // and 0.25 on the second.
        materialSetTextureScale2(lines[l].material, 0, 0, 20.0f / len, 1.0f);
        materialSetTextureScale2(lines[l].material, 1, 0, 10.0f / len, 1.0f);
    }
    // The caller's v is left normalised.
    v.normalise();
}

// Rebuilds every node's linked flag from the links alone, clearing old flags first.
void sc_01_minigame_01::setNodeState()
{
    TQ_TRACE(" setNodeState()");
    for (int i = 0; i < kNodes; ++i)
    {
        upNodes[i].linked = 0;
        downNodes[i].linked = 0;
    }
    for (int u = 0; u < kNodes; ++u)
    {
        const int d = state[kLinks + u];
        if (d < 0 || d >= kNodes)
            continue;
        upNodes[u].linked = 1;
        downNodes[d].linked = 1;
    }
}

void sc_01_minigame_01::visibleLine(int num, int v)
{
    TQ_TRACE(" visibleLine(int num, int v)");
    setVisible(lines[num].object, v != 0);
}

void sc_01_minigame_01::lineSetAlpha(const Line& l, float a)
{
    TQ_TRACE(" lineSetAlpha(Line & l, float a)");
    // Sets the colour at index 1 of the line's material to an opaque grey of level a.
    materialSetColour2(l.material, 1, a, a, a, 1);
}

void sc_01_minigame_01::linesAlphaMove(float /*inc*/)
{
    TQ_TRACE(" linesAlphaMove(float inc)");
    // The glow follows flashTime rather than inc; flashMove advances flashTime after this call in
    // tick.
    const float b = flashOn ? flashFunc(flashTime) : 0.0f;
    for (const Line& line : lines)
        lineSetAlpha(line, flashOn && line.upNode == flashLine ? b : 0.0f);
}

void sc_01_minigame_01::setFlash(const vec3& pos1, const vec3& pos2, int l)
{
    TQ_TRACE(" setFlash(vec3 pos1, vec3 pos2, int l)");
    setVisible(flashes[0].object, true);
    setPosition(flashes[0].object, pos1);
    setVisible(flashes[1].object, true);
    setPosition(flashes[1].object, pos2);
    flashOn = 1;
    flashTime = 0.0f;
    flashLine = l;
}

// Maps a flash's time to brightness: rising over 0..0.2, full until 0.8, falling to 0 at 1.0. For
// example, 0.1 and 0.9 both give 0.5.
float sc_01_minigame_01::flashFunc(float a)
{
    TQ_TRACE(" flashFunc(float a, float *b)");
    if (a < 0.2f)
        return a / 0.2f;
    if (a < 0.8f)
        return 1.0f;
    return 1.0f - (a - 0.8f) / 0.2f;
}

void sc_01_minigame_01::flashMove(float inc)
{
    TQ_TRACE(" flashMove(float inc)");
    // Each of the two flashes moves the clock half a step: a flash lasts
    // about a second.
    for (const Flash& f : flashes)
    {
        if (!flashOn)
            break;
        flashTime += inc * 0.5f;
        const float b = flashFunc(flashTime);
        materialSetColour(f.material, b, b, b);
        // Past 1.0 the flash ends: both objects are hidden, and the loop's next pass breaks.
        if (flashTime > 1.0f)
        {
            flashOn = 0;
            setVisible(flashes[0].object, false);
            setVisible(flashes[1].object, false);
        }
    }
}

void sc_01_minigame_01::initLight()
{
    TQ_TRACE(" initLight()");
    light.object = CVirtualScript::findObjectHandle("01_01_game_light");
    light.material = "01_01_game_light";
    light.on = 0;
    light.level = 0.0f;
}

void sc_01_minigame_01::showLight(const vec3& p)
{
    TQ_TRACE(" showLight(vec3 &p)");
    // The light sits one unit below the node on z.
    light.position = vec3(p.x, p.y, p.z - 1.0f);
    setPosition(light.object, light.position);
    setVisible(light.object, true);
    light.on = 1;
}

// Only the flag drops here; lightMove fades the level out and hides the object at 0.
void sc_01_minigame_01::hideLight()
{
    TQ_TRACE(" hideLight()");
    light.on = 0;
}

// The level moves by inc each tick, toward 1 while on and toward 0 while off. With inc 0.25, it
// reaches full in four ticks.
void sc_01_minigame_01::lightMove(float inc)
{
    TQ_TRACE(" lightMove(float inc)");
    if (light.on)
    {
        light.level += inc;
        if (light.level > 1.0f)
            light.level = 1.0f;
    }
    else if (light.level > 0.0f)
    {
        light.level -= inc;
        if (light.level <= 0.0f)
        {
            setVisible(light.object, false);
            light.level = 0.0f;
        }
    }
    materialSetColour("01_01_game_light", light.level, light.level, light.level);
}

void sc_01_minigame_01::focusUp(int i)
{
    TQ_TRACE(" focusUp(int i)");
    // The index comes from a code offset, so it is range-checked before use.
    if (i >= 0 && i < kNodes)
        showLight(upNodes[i].position);
}

void sc_01_minigame_01::focusDown(int i)
{
    TQ_TRACE(" focusDown(int i)");
    if (i >= 0 && i < kNodes)
        showLight(downNodes[i].position);
}

// Focus loss on either row puts out the single light.
void sc_01_minigame_01::unfocusUp()
{
    TQ_TRACE(" unfocusUp()");
    hideLight();
}

void sc_01_minigame_01::unfocusDown()
{
    TQ_TRACE(" unfocusDown()");
    hideLight();
}

