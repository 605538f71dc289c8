/*
 * Runs a pairs puzzle on a grid of letter tiles: a click selects a free tile, and a second free
 * tile with the same letter removes both. genData stacks random pairs into the columns and saves
 * them. Until the grid has arrived, ON_TIME rolls the columns in like reels through shiftLetter,
 * which swaps each column's letters as rows pass the window's lower edge. focusPiece and click
 * place two highlights that moveSelect fades; a removed pair fades in moveLetter, and then check
 * decides whether the grid is cleared, still has a move, or is lost and drawn anew.
 */
#include "03_minigame_06.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_03_minigame_06
{
const MiniGame::Setup kSetup = {"03_minigame_06", 3, 6, 16006, {"01_snd_00", "01_snd_01", "06_snd_02", "06_snd_03"}};
const int kLetters = 8;
const int kArrived = 49; ///< saved: the grid has rolled in

enum Sound
{
    kSndWin = 0,
    kSndChoose = 1,
    kSndPair = 2,
    kSndLose = 3,
};

// Tiles in the camera's space: row r, column c at x = 8c - 28,
// y = 8r - 19.482.  The reels show six rows of 8 units above the window's
// lower edge; the lowest row of the window is where a reel changes its
// letters.
const float kStep = 8.0f;
const float kLeft = -28.0f;
const float kBottom = -19.482f;
const float kDepth = -105.281f;
// The height of one whole reel; shiftLetter wraps each tile's y into one reel above kBottom.
const float kReel = kStep * sc_03_minigame_06::kRows;
// The top of the window's lowest row; only the tile whose y lies in (kBottom, kEntryTop] changes
// letters and drives the fades.
const float kEntryTop = kBottom + kStep;
/// Frames longer than this would skip reel rows.
const float kLongestStep = 0.03f;

// The kind is "" for the plain tile and "showing_" or "hiding_" for the fading materials.
String letterMaterial(const char* kind, int letter)
{
    return ScriptObject::indexedKey(String("03_05_game_letter_") + kind, letter);
}
} // namespace local_03_minigame_06

sc_03_minigame_06::sc_03_minigame_06(int /*mostDerived*/) : CGameFrame(local_03_minigame_06::kSetup, saved, kSaved, &won, &timerId)
{
}

void sc_03_minigame_06::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    if (paused)
        return;
    const float dt = std::min(ScriptObject::frameSeconds(), local_03_minigame_06::kLongestStep);
    mouse.read();
    // The roll runs before the won check; clicks wait until the grid has arrived.
    if (!arrived())
        shiftLetter(dt);
    if (won)
        return;
    if (mouse.pressed() && arrived())
        click();
    moveSelect(dt);
    moveLetter(dt);
}

void sc_03_minigame_06::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // heights gets its values in the restart branch on the first pass, since pairs starts at 0.
    int heights[kColumns];
    int full = 0;
    int pairs = 0;
    // Columns fill from row 5 towards row 0, a pair's two tiles in two
    // columns; with one column left no pair fits, and the grid starts over.
    while (pairs < kCells / 2)
    {
        // Starts over when at most one column has room: b must differ from a, so otherwise its
        // draw could never end.
        if (pairs == 0 || full >= kColumns - 1)
        {
            std::fill(saved, saved + kCells, -1);
            std::fill(heights, heights + kColumns, 0);
            full = 0;
            pairs = 0;
        }
        const int letter = ScriptObject::random(local_03_minigame_06::kLetters);
        int a = 0;
        do
            a = ScriptObject::random(kColumns);
        while (heights[a] == kRows);
        int b = 0;
        do
            b = ScriptObject::random(kColumns);
        while (heights[b] == kRows || b == a);
        // Each tile goes on top of its column's stack: height 0 is row kRows - 1, and each later
        // tile goes one row lower in index. Taking the pairs off in the reverse order of placing
        // them always works, so a drawn grid can always be cleared.
        for (int column : {a, b})
        {
            saved[(kRows - 1 - heights[column]) * kColumns + column] = letter;
            if (++heights[column] == kRows)
                ++full;
        }
        ++pairs;
    }
    // kArrived at 0 makes ON_TIME roll the new grid in.
    saved[local_03_minigame_06::kArrived] = 0;
    saveGame();
}

bool sc_03_minigame_06::stateValid() const
{
    TQ_TRACE(" stateValid()");
    for (int l = 0; l < kCells; ++l)
        if (saved[l] < -1 || saved[l] >= local_03_minigame_06::kLetters)
            return false;
    return true;
}

void sc_03_minigame_06::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    introT = 0.0f;
    selected = -1;
    for (int c = 0; c < kColumns; ++c)
    {
        for (int r = 0; r < kRows; ++r)
        {
            const int l = r * kColumns + c;
            _CELL& cell = cells[l];
            cell.tile = findObjectIndexed("03_05_game_letter_", l);
            cell.letter = saved[l];
            setMaterial(cell.tile, 0, cell.letter == -1 ? String("00_empty") : local_03_minigame_06::letterMaterial("", cell.letter));
            setPosition(cell.tile, vec3(local_03_minigame_06::kLeft + local_03_minigame_06::kStep * c, local_03_minigame_06::kBottom + local_03_minigame_06::kStep * r, local_03_minigame_06::kDepth));
            cell.home = getPosition(cell.tile);
        }
        // columnStep holds the row that last changed letters in this column; at 4, the first row
        // to reach the window edge changes letters unless it is row 4.
        columnStep[c] = 4;
    }
    for (int c = 0; c < kColumns; ++c)
    {
        covers[c] = findObjectIndexed("03_05_game_letter_down_", c);
        setVisible(covers[c], !arrived());
    }
    // Highlight 0 follows the focused tile and highlight 1 marks the selected one.
    for (int s = 0; s < 2; ++s)
    {
        _HIGHLIGHT& h = highlights[s];
        h.object = MiniGame::dressNumbered("03_05_game_sel_", s, h.material);
        h.alpha = 0.0f;
        h.active = 0;
        setVisible(h.object, false);
    }
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

bool sc_03_minigame_06::isFree(int l) const
{
    TQ_TRACE(" isFree(int l)");
    if (saved[l] == -1)
        return false;
    // A tile is free when every cell of lower row index in its column is empty; row 2, for
    // example, is free only when rows 0 and 1 are empty.
    for (int above = l % kColumns; above < l; above += kColumns)
        if (saved[above] != -1)
            return false;
    return true;
}

void sc_03_minigame_06::focusPiece(int l)
{
    TQ_TRACE(" focusPiece(int l)");
    // Hovering a tile that is not free leaves the earlier focus in place.
    if (l < 0 || l >= kCells || !arrived() || !isFree(l))
        return;
    focused = l;
    selectSetPos(0, l);
}

void sc_03_minigame_06::unfocusPiece()
{
    TQ_TRACE(" unfocusPiece()");
    selectHiding(0);
    focused = -1;
}

void sc_03_minigame_06::click()
{
    TQ_TRACE(" click()");
    if (focused == -1)
        return;
    if (selected != -1 && selected != focused && saved[selected] == saved[focused])
    {
        hidingLetter = saved[focused];
        hidingMaterial = local_03_minigame_06::letterMaterial("hiding_", hidingLetter);
        // A pair still fading goes at once.
        if (hidingA != -1)
            setVisible(cells[hidingA].tile, false);
        if (hidingB != -1)
            setVisible(cells[hidingB].tile, false);
        hidingA = focused;
        hidingB = selected;
        setMaterial(cells[hidingA].tile, 0, hidingMaterial);
        setMaterial(cells[hidingB].tile, 0, hidingMaterial);
        selectHiding(0);
        selectHiding(1);
        // The cells are emptied at once, so isFree and check see the pair as gone while it is
        // still fading.
        saved[hidingA] = saved[hidingB] = -1;
        cells[hidingA].letter = cells[hidingB].letter = -1;
        selected = -1;
        focused = -1;
        // hideFade falls at 2 per second in moveLetter, so the pair fades out over half a second
        // before check runs.
        hideFade = 1.0f;
        sounds.play(local_03_minigame_06::kSndPair);
        return;
    }
    // Otherwise the focused tile becomes the selection, also when it is already selected or holds
    // another letter.
    sounds.play(local_03_minigame_06::kSndChoose);
    selectSetPos(1, focused);
    selected = focused;
}

void sc_03_minigame_06::selectSetPos(int s, int l)
{
    TQ_TRACE(" selectSetPos(int s, int l)");
    setPosition(highlights[s].object, cells[l].home);
    setVisible(highlights[s].object, true);
    highlights[s].active = 1;
}

void sc_03_minigame_06::selectHiding(int s)
{
    TQ_TRACE(" selectHiding(int s)");
    highlights[s].active = 0;
}

void sc_03_minigame_06::moveSelect(float inc)
{
    TQ_TRACE(" moveSelect(float inc)");
    for (_HIGHLIGHT& h : highlights)
    {
        if (h.active)
            h.alpha = std::min(1.0f, h.alpha + 3.0f * inc);
        else if (h.alpha > 0.0f)
        {
            // Highlights come in at 3 per second and go out at 2 per second, and they are hidden
            // once their alpha reaches 0.
            h.alpha -= 2.0f * inc;
            if (h.alpha <= 0.0f)
            {
                h.alpha = 0.0f;
                setVisible(h.object, false);
            }
        }
        materialSetColour(h.material, h.alpha, h.alpha, h.alpha, 1);
    }
}

void sc_03_minigame_06::moveLetter(float inc)
{
    TQ_TRACE(" moveLetter(float inc)");
    if (hideFade <= 0.0f)
        return;
    hideFade -= 2.0f * inc;
    if (hideFade <= 0.0f)
    {
        hideFade = 0.0f;
        setVisible(cells[hidingA].tile, false);
        setVisible(cells[hidingB].tile, false);
        hidingA = hidingB = -1;
        check();
    }
    materialSetAlpha(hidingMaterial, hideFade);
}

void sc_03_minigame_06::check()
{
    TQ_TRACE(" check()");
    int count[local_03_minigame_06::kLetters] = {};
    bool any = false;
    // Counts the letter of each column's free tile, the one of lowest row index: free letters 1,
    // 3, 3 leave a move, 1, 2, 4 lose, and no tile at all wins.
    for (int c = 0; c < kColumns; ++c)
        for (int r = 0; r < kRows; ++r)
        {
            const int letter = saved[r * kColumns + c];
            if (letter == -1)
                continue;
            ++count[letter];
            any = true;
            break;
        }
    if (!any)
        win();
    else if (*std::max_element(count, count + local_03_minigame_06::kLetters) < 2)
        lose();
}

void sc_03_minigame_06::lose()
{
    TQ_TRACE(" lose()");
    // genData clears kArrived, so ON_TIME rolls the new grid in, and shiftLetter loads each cell's
    // letter from saved as its row passes.
    hidingA = hidingB = -1;
    genData();
    introT = 0.0f;
    selectHiding(0);
    selectHiding(1);
    // The new grid has other letters under the old choice and cursor.
    selected = -1;
    focused = -1;
    sounds.play(local_03_minigame_06::kSndLose);
}

void sc_03_minigame_06::win()
{
    TQ_TRACE(" win()");
    winGame(local_03_minigame_06::kSndWin);
}

void sc_03_minigame_06::shiftLetter(float inc)
{
    TQ_TRACE(" shiftLetter(float inc)");
    // Rises by 0.2 per second, so the roll takes five seconds.
    introT += inc * 0.2f;
    if (introT >= 1.0f)
    {
        introT = 1.0f;
        saved[local_03_minigame_06::kArrived] = 1;
    }
    const float f = Easing::easeOut(introT);
    for (int c = 0; c < kColumns; ++c)
    {
        // Even reels roll one way, odd ones the other.
        const float offset = (c % 2 ? -1.0f : 1.0f) * (1.0f - f) * 2.0f * local_03_minigame_06::kReel;
        for (int r = 0; r < kRows; ++r)
        {
            const _CELL& cell = cells[r * kColumns + c];
            // Offsets start at two reel heights and ease to 0; the loops wrap y into (kBottom,
            // kBottom + kReel], so at zero offset row 0 sits at the top, which the block after the
            // roll undoes.
            float y = cell.home.y + offset;
            while (y <= local_03_minigame_06::kBottom)
                y += local_03_minigame_06::kReel;
            while (y > local_03_minigame_06::kBottom + local_03_minigame_06::kReel)
                y -= local_03_minigame_06::kReel;
            setPosition(cell.tile, vec3(cell.home.x, y, cell.home.z));
            // Only the tile in the window's lowest row changes letters and sets the fades.
            if (y > local_03_minigame_06::kEntryTop)
                continue;

            if (r != columnStep[c])
            {
                // The reel changes the letters of the row that has just
                // passed the window's lower edge.
                columnStep[c] = r;
                // With the six rows, (r + 5) % kRows is the row just before r; saved holds the new
                // grid's letter for it and a.letter the old one shown.
                _CELL& a = cells[((r + 5) % kRows) * kColumns + c];
                const int aCell = static_cast<int>(&a - cells);
                _CELL& b = cells[(c % 2 ? r : (r + 4) % kRows) * kColumns + c];
                const int gridLetter = saved[aCell];
                // Even reels show the old letter as hiding on the cover and the new one as showing
                // on the tile; odd reels swap the two. b, row r on odd reels and (r + 4) % kRows
                // on even ones, gets its plain letter back.
                const int coverLetter = c % 2 ? gridLetter : a.letter;
                const int tileLetter = c % 2 ? a.letter : gridLetter;
                const char* coverKind = c % 2 ? "showing_" : "hiding_";
                const char* tileKind = c % 2 ? "hiding_" : "showing_";
                if (coverLetter != -1)
                    setMaterial(covers[c], 0, local_03_minigame_06::letterMaterial(coverKind, coverLetter));
                setVisible(covers[c], coverLetter != -1);
                if (tileLetter != -1)
                    setMaterial(a.tile, 0, local_03_minigame_06::letterMaterial(tileKind, tileLetter));
                setVisible(a.tile, tileLetter != -1);
                a.letter = gridLetter;
                if (b.letter != -1)
                {
                    setMaterial(b.tile, 0, local_03_minigame_06::letterMaterial("", b.letter));
                    setVisible(b.tile, true);
                }
            }

            // Through the lowest row the new letters fade in and the old
            // ones out.
            const float fade = (y - local_03_minigame_06::kBottom) / local_03_minigame_06::kStep;
            // fade is the tile's height in the lowest row over one step: at y = kBottom + 4 it is
            // 0.5.
            materialSetAlpha(ScriptObject::indexedKey("03_05_game_letter_down_hide_", c), fade);
            materialSetAlpha(ScriptObject::indexedKey("03_05_game_letter_up_hide_", c), 1.0f - fade);
            // The cover rides one step below the tile.
            setPosition(covers[c], vec3(cell.home.x, y - local_03_minigame_06::kStep, cell.home.z));
            for (int letter = 0; letter < local_03_minigame_06::kLetters; ++letter)
            {
                // These letter materials are shared, so each column in turn sets their alpha.
                materialSetAlpha(local_03_minigame_06::letterMaterial("showing_", letter), fade);
                materialSetAlpha(local_03_minigame_06::letterMaterial("hiding_", letter), 1.0f - fade);
            }
        }
    }
    if (introT < 1.0f)
        return;
    for (int c = 0; c < kColumns; ++c)
    {
        setVisible(covers[c], false);
        // Row 0 of each column goes back to its home and plain letter, since at zero offset the
        // wrap leaves it at the top.
        _CELL& cell = cells[c];
        setMaterial(cell.tile, 0, cell.letter == -1 ? String("00_empty") : local_03_minigame_06::letterMaterial("", cell.letter));
        setPosition(cell.tile, cell.home);
    }
    // A grid whose free tiles hold no pair offers no move from the start:
    // it goes as a lost one does.
    check();
}

