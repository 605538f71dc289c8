/*
 * Runs the three-board template puzzle of mini-game 4/9, which is saved and restored through the
 * mini-game frame. genData draws the hidden symbol slots, a shuffled template order, each board's
 * symbols and each template's pair, then saves them; initGame reloads and repairs that record and
 * builds the meshes from it. Dragging runs through select, moveTemps and deselect, and genState
 * rebuilds the covered holes from the placed records after each of them. A drop is accepted only
 * when check finds both of the template's symbols open on the board under it, and covering every
 * hole wins.
 */
#include "04_minigame_09.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Highlight.h"

#include <algorithm>
#include <cmath>

namespace local_04_minigame_09
{
// The four sound names line up with the Sound enum below, in order.
const MiniGame::Setup kSetup = {"04_minigame_09", 4, 9, 16009, {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}};
/// The boards' distance in front of the camera.
const float kDepth = 114.143f;
/// Sub-entities of a board or template mesh that may show a symbol.
const int kSubEntities = 30;
/// Templates that fill the boards (the tenth is the decoy).
const int kFilling = 9;
/// Board p's pairs go to the templates order[kFirstPair[p]] on.
const int kFirstPair[3] = {0, 2, 5};
/// How far the cursor moves with the button held before a press is a drag.
const float kDragStart = 0.1f;

enum Sound
{
    kWinSound,
    kPickSound,
    kPlaceSound,
    kHomeSound
};

/// A number 0..n-1 differing from the first count entries of taken.
int drawNew(int n, const int* taken, int count)
{
    // The loop has no bound of its own, so it ends only once some value below n is absent from the
    // first count entries.
    for (;;)
    {
        const int r = ScriptObject::random(n);
        if (std::find(taken, taken + count, r) == taken + count)
            return r;
    }
}
} // namespace local_04_minigame_09

sc_04_minigame_09::sc_04_minigame_09(int /*mostDerived*/) : CGameFrame(local_04_minigame_09::kSetup, data, kSaved, &gameOver, &timer)
{
    // A grab becomes a drag once the cursor has gone kDragStart or more.
    pointer.dragThreshold = std::nextafter(local_04_minigame_09::kDragStart, 0.0f);
}

void sc_04_minigame_09::win()
{
    TQ_TRACE(" win()");
    winGame(local_04_minigame_09::kWinSound);
}

// ---------------------------------------------------------------------------
// The board

void sc_04_minigame_09::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // Each symbol gets its own sub-entity number in 1..28, redrawn until it differs from every
    // earlier one.
    for (int v = 0; v < kSymbols; ++v)
    {
        do
            slot(v) = ScriptObject::random(28) + 1;
        while (std::find(data, data + v, slot(v)) != data + v);
    }
    // The order is a random permutation of the templates, each entry drawn to differ from the
    // entries before it.
    int* order = data + kOrder;
    for (int t = 0; t < kTemplates; ++t)
    {
        placed(t) = -1;
        order[t] = local_04_minigame_09::drawNew(kTemplates, order, t);
    }
    for (int p = 0; p < kBoards; ++p)
    {
        int* values = data + kBoardData + 10 * p;
        // Board p takes 4 + 2p distinct symbols, so 4, 6 and 8. Each consecutive pair goes to a
        // single template: for board 1, k = 0..5 fills order[2], order[3] and order[4], two values
        // each.
        for (int k = 0; k < 4 + 2 * p; ++k)
        {
            values[k] = local_04_minigame_09::drawNew(kSymbols, values, k);
            data[kTemplateData + 2 * order[k / 2 + local_04_minigame_09::kFirstPair[p]] + k % 2] = values[k];
        }
    }
    // The template at order[kFilling] is given no board pair, so its two random distinct symbols
    // match no placement the deal intended.
    int* decoy = data + kTemplateData + 2 * order[local_04_minigame_09::kFilling];
    decoy[0] = ScriptObject::random(kSymbols);
    decoy[1] = local_04_minigame_09::drawNew(kSymbols, decoy, 1);
    saveGame();
}

void sc_04_minigame_09::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Pieces numbered kTemplates and up are not draggable, so focusing them clears the focus.
    focused = i < kTemplates ? i : -1;
}

void sc_04_minigame_09::repairSave()
{
    TQ_TRACE(" repairSave()");
    // A damaged save must not name sub-entities, boards or templates that do
    // not exist.
    for (int v = 0; v < kSymbols; ++v)
        MiniGame::repair(4, 9, data, v, 1, 28, v + 1);
    for (int t = 0; t < kTemplates; ++t)
        MiniGame::repair(4, 9, data, kOrder + t, 0, kTemplates - 1, t);
    // A single rule covers every board symbol and template value, since boards and templates lie
    // side by side in the record.
    MiniGame::repairRecords(4, 9, data, kBoardData, kTemplateData + 2 * kTemplates - kBoardData, {{0, kSymbols - 1, 0}});
    MiniGame::repairRecords(4, 9, data, kPlaced, kTemplates, {{-1, kBoards - 1, -1}});
}

vec3 sc_04_minigame_09::home(int t)
{
    TQ_TRACE(" home(int t)");
    // Templates rest in columns of five: template 7 sits in column 1 and row 2, at x 45 and y 9.
    return vec3((t / 5) * 90.0f - 45.0f, 37.0f - (t % 5) * 14.0f, -local_04_minigame_09::kDepth);
}

void sc_04_minigame_09::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    repairSave();
    pointer.drop();
    selected = -1;
    boardUnder = -1;
    for (int p = 0; p < kBoards; ++p)
    {
        Board& b = boards[p];
        b.object = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_06_game_element_", p));
        b.pos = b.object ? getPosition(b.object) : vec3::ZERO;
        b.count = 4 + 2 * p;
        for (int k = 0; k < kSymbols; ++k)
            b.values[k] = data[kBoardData + 10 * p + k];
        if (!b.object)
            continue;
        for (int sub = 0; sub < local_04_minigame_09::kSubEntities; ++sub)
        {
            bool hole = false;
            // A sub-entity shows as an empty hole when one of the board's own symbols is mapped to
            // it.
            for (int k = 0; k < b.count; ++k)
                hole = hole || slot(b.values[k]) == sub;
            setMaterial(b.object, sub, hole ? "04_06_game_element_empty" : "04_06_game_element");
        }
    }
    for (int t = 0; t < kTemplates; ++t)
    {
        Template& tp = temps[t];
        tp.object = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_06_game_template_", t));
        tp.card = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_06_game_page_", t));
        tp.cardMaterial = ScriptObject::indexedKey("04_06_game_page_", t);
        if (tp.card)
            setMaterial(tp.card, 0, tp.cardMaterial);
        // A template still on a board resumes there, and any other starts at its home.
        tp.slide.rest(placed(t) < 0 ? home(t) : boards[placed(t)].pos);
        tp.current = tp.slide.target;
        // Each template gets its own small depth offset, so that no two stand at the same depth.
        tp.lift = t * 0.01f;
        tp.highlight = 0.0f;
        tp.cardOffset = vec3::ZERO;
        tp.values[0] = data[kTemplateData + 2 * t];
        tp.values[1] = data[kTemplateData + 2 * t + 1];
        if (!tp.object)
            continue;
        for (int sub = 0; sub < local_04_minigame_09::kSubEntities; ++sub)
        {
            // Only the two sub-entities mapped to the template's symbols keep a visible material,
            // and all the others are blanked.
            const bool symbol = slot(tp.values[0]) == sub || slot(tp.values[1]) == sub;
            setMaterial(tp.object, sub, symbol ? "04_06_game_template" : "00_empty");
        }
    }
    // Rebuilding the state here restores the covered holes and the bar, and it can win at once.
    genState();
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

// ---------------------------------------------------------------------------
// Dragging

void sc_04_minigame_09::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // A tick already due when the game was closed comes after the close.
    if (!timer)
        return;
    pointer.carryTick(local_04_minigame_09::kDepth, *this, gameOver);
    moveTemps(dt);
    moveBar(dt);
}

void sc_04_minigame_09::select()
{
    TQ_TRACE(" select()");
    if (focused >= 0)
    {
        Template& tp = temps[focused];
        selected = focused;
        pointer.grab();
        // The offset from the cursor to the template is kept so that the drag does not jump; its z
        // of 1 raises the dragged template.
        grab = vec3(tp.current.x - pointer.planePoint.x, tp.current.y - pointer.planePoint.y, 1.0f);
        tp.slide.progress = 1.0f;
        // The template leaves its board at the grab, so the genState below uncovers its holes and
        // check cannot count them as taken.
        placed(selected) = -1;
        sounds.play(local_04_minigame_09::kPickSound);
    }
    genState();
}

bool sc_04_minigame_09::check() const
{
    TQ_TRACE(" check()");
    if (selected < 0 || boardUnder < 0)
        return false;
    const Board& b = boards[boardUnder];
    // Both of the template's symbols must find a matching hole on this board that no other
    // template has covered yet.
    for (int value : temps[selected].values)
    {
        bool open = false;
        for (int k = 0; k < b.count; ++k)
            open = open || (b.values[k] == value && !b.covered[k]);
        if (!open)
            return false;
    }
    return true;
}

void sc_04_minigame_09::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected < 0)
        return;
    Template& tp = temps[selected];
    // The slide adds the lift again.
    tp.slide.leave(tp.current - vec3(0.0f, 0.0f, tp.lift));
    // A drop away from any board, or onto one that lacks open holes, slides the template back
    // home.
    if (boardUnder >= 0 && check())
    {
        tp.slide.target = boards[boardUnder].pos;
        placed(selected) = boardUnder;
        sounds.play(local_04_minigame_09::kPlaceSound);
    }
    else
    {
        tp.slide.target = home(selected);
        sounds.play(local_04_minigame_09::kHomeSound);
    }
    selected = -1;
    pointer.drop();
    genState();
}

void sc_04_minigame_09::genState()
{
    TQ_TRACE(" genState()");
    for (Board& b : boards)
        std::fill(std::begin(b.covered), std::end(b.covered), 0);
    int onBoards = 0;
    for (int t = 0; t < kTemplates; ++t)
    {
        if (placed(t) < 0)
            continue;
        ++onBoards;
        // A placed template covers every hole on its board that holds either of its two symbols.
        Board& b = boards[placed(t)];
        for (int k = 0; k < b.count; ++k)
            if (b.values[k] == temps[t].values[0] || b.values[k] == temps[t].values[1])
                b.covered[k] = 1;
    }
    // The bar shows the placed templates out of the nine filling ones, so six placed give 6/9.
    barTarget = static_cast<float>(onBoards) / local_04_minigame_09::kFilling;
    int covered = 0;
    for (const Board& b : boards)
        for (int k = 0; k < b.count; ++k)
            covered += b.covered[k];
    // A won game started again wins again at once, so that the frame's
    // answer ends it as it did the first time.
    if (covered == kHoles)
        win();
}

void sc_04_minigame_09::moveTemps(float dt)
{
    TQ_TRACE(" moveTemps(float dt)");
    if (selected >= 0)
    {
        Template& tp = temps[selected];
        // The dragged template follows the cursor directly, with its slide held at the end.
        const vec3 at = tp.slide.target = pointer.planePoint + grab;
        tp.slide.progress = 1.0f;
        boardUnder = -1;
        // A board counts as under the template only within one unit in both x and y, and a later
        // board wins over an earlier one.
        for (int p = 0; p < kBoards; ++p)
            if (std::fabs(boards[p].pos.x - at.x) < 1.0f && std::fabs(boards[p].pos.y - at.y) < 1.0f)
                boardUnder = p;
    }
    for (int t = 0; t < kTemplates; ++t)
    {
        Template& tp = temps[t];
        tp.highlight = MiniGame::glowTowards(tp.highlight, t == focused, dt);
        const float h = tp.highlight;
        materialBlendColour(tp.cardMaterial, 0, 0, h, h, h, 3);

        const vec3 lift(0.0f, 0.0f, tp.lift);
        // Templates still sliding advance at three times the frame time, and resting ones stay on
        // their target.
        const vec3 at = tp.slide.moving() ? tp.slide.advance(3.0f * dt, Easing::easeOut, MiniGame::CSlide::kEaseThenStep)
                                          : tp.slide.target;
        tp.current = at + lift;
        if (tp.object)
            setPosition(tp.object, tp.current);
        if (tp.card)
            setPosition(tp.card, tp.current + tp.cardOffset);
    }
}

void sc_04_minigame_09::moveBar(float dt)
{
    TQ_TRACE(" moveBar(float dt)");
    // A frame longer than a second would carry the bar past its target.
    barShown += (barTarget - barShown) * std::min(dt, 1.0f);
    // A value past 1 sends the bar back to empty.
    if (barShown > 1.0f)
        barShown = 0.0f;
    // The scroll runs from -0.4 when the bar is empty to 0.3 when it is full.
    materialSetTextureScroll2("04_06_game_fon_01", 1, 2, 0.0f, 0.3f * barShown - 0.4f * (1.0f - barShown));
}
