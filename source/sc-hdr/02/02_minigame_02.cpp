/*
 * Runs a phrase puzzle: tiles of one to four signs lie on a table and are dragged into two rows of
 * kRowLength cells, where each sign must match the row's phrase. All kept state is the int array
 * saved: phrase signs from 0, four signs per tile from kTileSigns, table percentages from
 * kTablePlaces, and each tile's row place through rowPlace. genData makes a new puzzle and
 * initGame rebuilds the scene from the array. Each tick reads the pointer, aims a carried tile at
 * a slot and glides all tiles. deselect places or drops the tile, and genStates recounts the
 * filled cells and wins once every tile is placed.
 */
#include "02_minigame_02.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_02_minigame_02
{
const MiniGame::Setup kSetup = {"02_minigame_02", 2, 2, 16002, {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}};
const char* const kTilePrefix = "02_03_game_word_";
const char* const kSignPrefix = "02_03_game_letter_";
const char* const kSignMaterial = "02_03_game_letter/sign_";
const char* const kEmptySign = "02_03_game_phrase/sign_empty";
const char* const kHighlightPrefix = "02_05_game_bonussvet";
const char* const kHighlightMaterial = "02_05_game_bonussvet2";
const char* const kBackgroundPrefix = "02_03_game_fon_";
const char* const kOverlay = "Textrows";
const char* const kTextTemplate = "Minigame02Textrow";
const int kFirstText = 6050;
// The game plane: tiles rest at z = -kDepth, and the pointer is read at this depth.
const float kDepth = 99.4874f;
// Twenty cells of this width span 95 units, so slot 0's left edge lies 47.5 left of the row
// origin.
const float kSlotWidth = 4.75f;

// Places in the saved array.
const int kTileSigns = 40;
// Tile i's table position is the pair at kTablePlaces + 2 * i, each a percentage from 0 to 100
// that getPos maps onto the table.
const int kTablePlaces = 110;

/// The materials that draw the signs and the rows' ends: they fade out as
/// the plain text fades in.
const char* const kSignMaterials[] = {"02_03_game_letter/sign_00",  "02_03_game_letter/sign_01",
                                      "02_03_game_letter/sign_02",  "02_03_game_letter/sign_03",
                                      "02_03_game_letter/left_00",  "02_03_game_letter/left_01",
                                      "02_03_game_letter/right_00", "02_03_game_letter/right_01"};

enum Sound
{
    kWinSound,
    kGrabSound,
    kPlaceSound,
    kTableSound,
};

// Tiles 0–3 hold one sign, 4–7 two, 8–11 three and 12–15 four, so i / 4 is also the length less
// one.
int lengthOf(int tile)
{
    return tile / 4 + 1;
}

/// (2 - x) x: an ease-out, quick at first and settling at 1.
float fun1(float x)
{
    return (2.0f - x) * x;
}
} // namespace local_02_minigame_02

// Gives CGameFrame the saved array with its size kSaved and the addresses of won and timer.
sc_02_minigame_02::sc_02_minigame_02(int /*mostDerived*/) : CGameFrame(local_02_minigame_02::kSetup, saved, kSaved, &won, &timer)
{
}

void sc_02_minigame_02::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // Each phrase cell of both rows gets a random sign from 0 to 3.
    for (int s = 0; s < 2 * kRowLength; ++s)
        saved[s] = ScriptObject::random(4);
    for (int i = 0; i < kTiles; ++i)
        saved[local_02_minigame_02::kTileSigns + 4 * i] = -1;

    // Each row is cut into the eight tiles of its half (row 0: bit 1 of the
    // index clear, row 1: set), which hold 1+1+2+2+3+3+4+4 = 20 signs, in
    // a random order along the row.
    for (int row = 0; row < 2; ++row)
    {
        int p = row * kRowLength;
        while (p < (row + 1) * kRowLength)
        {
            // & 13 yields 0,1,4,5,8,9,12,13 and | 2 yields 2,3,6,7,10,11,14,15. A used tile is
            // simply redrawn. Because the eight lengths sum to the row's cells, p lands exactly on
            // the row's end. For example, drawing 9 first gives it cells 0–2 and p = 3.
            const int w = row == 0 ? (ScriptObject::random(16) & 13) : (ScriptObject::random(16) | 2);
            if (saved[local_02_minigame_02::kTileSigns + 4 * w] != -1)
                continue;
            for (int k = 0; k < local_02_minigame_02::lengthOf(w); ++k)
                saved[local_02_minigame_02::kTileSigns + 4 * w + k] = saved[p + k];
            p += local_02_minigame_02::lengthOf(w);
        }
    }

    for (int i = 0; i < kTiles; ++i)
    {
        // Every tile starts on the table at a random spot, since its row place is -1.
        saved[local_02_minigame_02::kTablePlaces + 2 * i] = ScriptObject::random(100);
        saved[local_02_minigame_02::kTablePlaces + 2 * i + 1] = ScriptObject::random(100);
        rowPlace(i) = -1;
    }
    saveGame();
}

void sc_02_minigame_02::genStates()
{
    TQ_TRACE(" genStates()");
    // occupied is rebuilt from rowPlace alone, so it is never saved.
    std::fill(&occupied[0][0], &occupied[0][0] + 2 * kRowLength, 0);
    int placed = 0;
    for (int i = 0; i < kTiles; ++i)
    {
        const int p = rowPlace(i);
        if (p < 0)
            continue;
        ++placed;
        for (int k = 0; k < tiles[i].length; ++k)
            occupied[p / kRowLength][p % kRowLength + k] = 1;
    }
    // check admits a tile only where its signs match, so a full count means both phrases are laid
    // out.
    if (placed == kTiles)
        win();
}

void sc_02_minigame_02::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();

    row0Backgrounds[0] = findObjectIndexed(local_02_minigame_02::kBackgroundPrefix, 0);
    row0Backgrounds[1] = findObjectIndexed(local_02_minigame_02::kBackgroundPrefix, 1);
    // Each row's origin is its second background's position; getPhrasePos1/3 and moveWords measure
    // slots from it.
    row0origin = getPosition(row0Backgrounds[1]);
    row1Backgrounds[0] = findObjectIndexed(local_02_minigame_02::kBackgroundPrefix, 2);
    row1Backgrounds[1] = findObjectIndexed(local_02_minigame_02::kBackgroundPrefix, 3);
    row1origin = getPosition(row1Backgrounds[1]);

    // Draws the phrase cells from the saved signs.
    for (int s = 0; s < 2 * kRowLength; ++s)
        setSign(s, saved[s]);

    for (int i = 0; i < kTiles; ++i)
    {
        _TILE& tile = tiles[i];
        tile.obj = findObjectIndexed(local_02_minigame_02::kTilePrefix, i);
        tile.length = local_02_minigame_02::lengthOf(i);
        for (int k = 0; k < 4; ++k)
            tile.sign[k] = saved[local_02_minigame_02::kTileSigns + 4 * i + k];
        for (int k = 0; k < tile.length; ++k)
            setSign2(tile.obj, k, tile.sign[k]);
        tile.t = 1.0f;
        // A per-tile depth step keeps overlapping tiles apart; it is added on every setPosition
        // and taken off again in deselect.
        tile.zOffset = static_cast<float>(i) * 0.01f;

        // A row place the rows cannot hold would cover places past a row's
        // end: such a tile lies on the table.
        int& p = rowPlace(i);
        // For example, a four-sign tile at place 37 starts at cell 17 of row 1 and would need
        // cells 17–20, so it goes to the table.
        if (p < -1 || p >= 2 * kRowLength || (p >= 0 && p % kRowLength + tile.length > kRowLength))
        {
            Log::print("\nWARNING: %s: saved row place %d of tile %d does not fit a row; the tile lies on the table",
                       local_02_minigame_02::kSetup.game, p, i);
            p = -1;
        }
        if (p < 0)
            getPos(i, tile.current);
        else if (p < kRowLength)
            getPhrasePos1(i, p, tile.current);
        else
            getPhrasePos3(i, p - kRowLength, tile.current);
        // With from and to equal, the tile stays where it was loaded.
        tile.from = tile.to = tile.current;
        setPosition(tile.obj, tile.current);
    }

    for (int h = 0; h < 4; ++h)
    {
        // One highlight per tile length, chosen by showBonussvet.
        highlights[h] = findObjectIndexed(local_02_minigame_02::kHighlightPrefix, h);
        setVisible(highlights[h], false);
    }

    // A tile carried when the game was left is not carried into the next
    // visit.
    selected = -1;
    pointer.drop();
    // Rebuilds occupied, and wins at once if the save had every tile placed.
    genStates();
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_02_minigame_02::initTextrows()
{
    TQ_TRACE(" initTextrows()");
    textMaterial = "Fonts/Textrow";
    // Row r shows text kFirstText + r, and its cell count comes from that string's length.
    for (int r = 0; r < 2; ++r)
        initTextRow(textRows[r], local_02_minigame_02::kOverlay, ScriptObject::indexedKey("Row", r), r, stringLength(local_02_minigame_02::kFirstText + r));
}

void sc_02_minigame_02::initTextRow(Textrow& row, const String& ov, const String& _pan, int r, int len)
{
    TQ_TRACE(" initTextRow(Textrow &row, const String &ov, const String &_pan, int r, int len)");
    // The row's name is the prefix of its cells' names.
    for (int i = 0; i < kRowLength; ++i)
        initLetter(row.letters[i], ov, _pan, r, i, len);
}

void sc_02_minigame_02::initLetter(Letter& l, const String& ov, const String& pan, int r, int i, int len)
{
    TQ_TRACE(" initLetter(Letter &l, const String &ov, const String &pan, int r, int i, int len)");
    // The text stands centred in the row's twenty cells.
    const int first = kRowLength / 2 - len / 2;
    l.panel = pan;
    l.element = ScriptObject::indexedKey(pan, i);
    l.shown = i >= first && i < first + len ? 1 : 0;
    // Cells outside the text get no overlay element at all.
    if (!l.shown)
        return;
    // In overlay coordinates, cells step 0.0394 across from 0.125, and the rows lie 0.22 apart
    // from 0.23.
    const Ogre::Vector2 at(0.125f + static_cast<float>(i) * 0.0394f, 0.23f + static_cast<float>(r) * 0.22f);
    overlayCreateFromTemplate(ov.c_str(), local_02_minigame_02::kTextTemplate, l.element.c_str(), nullptr, &at, nullptr, 100, "TextArea");
    // The caption is one character, index i - first, of text kFirstText + r.
    overlaySetCaption(ov.c_str(), l.element.c_str(), nullptr, local_02_minigame_02::kFirstText + r, i - first, 1, nullptr);
    overlaySetMaterial(ov.c_str(), l.element.c_str(), nullptr, textMaterial.c_str());
}

void sc_02_minigame_02::showTextrows()
{
    TQ_TRACE(" showTextrows()");
    overlaySetVisible(local_02_minigame_02::kOverlay, nullptr, nullptr, true);
}

void sc_02_minigame_02::hideTextrows()
{
    TQ_TRACE(" hideTextrows()");
    overlaySetVisible(local_02_minigame_02::kOverlay, nullptr, nullptr, false);
}

void sc_02_minigame_02::destroyTextrows()
{
    TQ_TRACE(" destroyTextrows()");
    overlayDestroy(local_02_minigame_02::kOverlay, nullptr, nullptr);
}

void sc_02_minigame_02::setTextAlpha(float a)
{
    TQ_TRACE(" setTextAlpha(float a)");
    // Cross-fade: the text is drawn at alpha a, and every sign and row-end material at 1 - a.
    materialSetAlpha(textMaterial, a);
    for (const char* material : local_02_minigame_02::kSignMaterials)
        materialSetAlpha(material, 1.0f - a);
}

void sc_02_minigame_02::moveText(float inc)
{
    TQ_TRACE(" moveText(float inc)");
    // Full text is reached after dt totalling three seconds, and the value is clamped at 1.
    textAlpha = std::min(textAlpha + inc / 3.0f, 1.0f);
    setTextAlpha(textAlpha);
}

void sc_02_minigame_02::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    pointer.read(local_02_minigame_02::kDepth);
    // After a win the pointer is still read but carries nothing, while the tiles keep gliding and
    // the text fades in.
    if (won == 0)
        pointer.carry(*this);
    else
        moveText(dt);
    moveWords(dt);
    moveBonussvet(dt);
}

void sc_02_minigame_02::win()
{
    TQ_TRACE(" win()");
    winGame(local_02_minigame_02::kWinSound);
    // The text appears at alpha 0, so it becomes visible only as moveText raises it on each tick.
    setTextAlpha(0.0f);
    showTextrows();
}

bool sc_02_minigame_02::check()
{
    TQ_TRACE(" check()");
    // targetRow and targetSlot come from the last moveWords; -1 there means the tile is not over a
    // row.
    if (selected == -1 || targetRow < 0 || targetRow > 1)
        return false;
    const _TILE& tile = tiles[selected];
    // Keeps the tile inside the row: with twenty cells, a three-sign tile may start at slot 17 at
    // most.
    if (targetSlot < 0 || targetSlot > kRowLength - tile.length)
        return false;
    for (int k = 0; k < tile.length; ++k)
    {
        const int place = targetSlot + k;
        // Each covered cell must show the tile's sign and be free.
        if (saved[targetRow * kRowLength + place] != tile.sign[k] || occupied[targetRow][place])
            return false;
    }
    return true;
}

void sc_02_minigame_02::select()
{
    TQ_TRACE(" select()");
    if (focused == -1)
        return;
    sounds.play(local_02_minigame_02::kGrabSound);
    selected = focused;
    _TILE& tile = tiles[selected];
    // moveWords adds this offset to the pointer's plane point on each tick, so the tile does not
    // jump to the pointer.
    grabOffset = MiniGame::holdOffset(tile.current, pointer.planePoint, 3.0f);
    tile.t = 1.0f;
    pointer.grab();
    // A placed tile picked up frees its places at once.
    rowPlace(selected) = -1;
    // Because the cells are freed here, check also lets the tile be dropped back where it was.
    genStates();
}

void sc_02_minigame_02::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected == -1)
        return;
    _TILE& tile = tiles[selected];
    // The drawn position less this tile's depth step.
    const vec3 dropped = getPosition(tile.obj) - vec3(0.0f, 0.0f, tile.zOffset);
    if (check())
    {
        sounds.play(local_02_minigame_02::kPlaceSound);
        if (targetRow == 0)
            getPhrasePos1(selected, targetSlot, tile.to);
        else
            getPhrasePos3(selected, targetSlot, tile.to);
        // Stored as row * kRowLength + slot, the form that genStates and initGame read.
        rowPlace(selected) = targetSlot + kRowLength * targetRow;
        genStates();
    }
    else
    {
        // It falls where it was dropped, inside the table.
        sounds.play(local_02_minigame_02::kTableSound);
        tile.to = dropped;
        // The clamp matches the range getPos produces. setPos stores the result as percentages,
        // e.g. x = -24 becomes (-24 + 48) / 96 * 100 = 25.
        tile.to.x = std::min(std::max(tile.to.x, -48.0f), 48.0f);
        tile.to.y = std::min(std::max(tile.to.y, -35.0f), -5.0f);
        setPos(selected, tile.to);
    }
    // Either way the tile glides from the drop point to its target on the game plane, with t
    // restarting at 0.
    tile.from = dropped;
    tile.to.z = -local_02_minigame_02::kDepth;
    tile.t = 0.0f;
    selected = -1;
    pointer.drop();
}

void sc_02_minigame_02::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // If knownPiece refuses i, the focus stays as it was.
    if (!knownPiece(i, kTiles, "focus", "tile"))
        return;
    focused = i;
    showBonussvet(i);
}

void sc_02_minigame_02::unfocusPiece()
{
    TQ_TRACE(" unfocusPiece()");
    focused = -1;
    // Clearing highlightOn lets moveBonussvet fade the highlight out rather than hide it at once.
    highlightOn = 0;
}

void sc_02_minigame_02::showBonussvet(int i)
{
    TQ_TRACE(" showBonussvet(int i)");
    // The old highlight is hidden before highlightIndex changes, since hideBonussvet hides only
    // the current index.
    hideBonussvet();
    highlightOn = 1;
    highlightTile = i;
    // A tile of n signs has highlight n - 1.
    highlightIndex = i / 4;
    setVisible(highlights[highlightIndex], true);
}

void sc_02_minigame_02::hideBonussvet()
{
    TQ_TRACE(" hideBonussvet()");
    setVisible(highlights[highlightIndex], false);
}

void sc_02_minigame_02::moveBonussvet(float inc)
{
    TQ_TRACE(" moveBonussvet(float inc)");
    // Fades in at three times dt, so it is full within a third of a second; it fades out at dt and
    // is hidden at zero.
    if (highlightOn)
        highlightValue = std::min(highlightValue + inc * 3.0f, 1.0f);
    else
    {
        highlightValue -= inc;
        if (highlightValue <= 0.0f)
        {
            highlightValue = 0.0f;
            hideBonussvet();
        }
    }
    // Follows the last highlighted tile even while fading out.
    setPosition(highlights[highlightIndex], getPosition(tiles[highlightTile].obj));
    materialSetColour(local_02_minigame_02::kHighlightMaterial, highlightValue, highlightValue, highlightValue, 1);
}

void sc_02_minigame_02::moveWords(float inc)
{
    TQ_TRACE(" moveWords(float inc)");
    // Reset on every tick, so a target holds only while the carried tile is over a row.
    targetSlot = -1;
    targetRow = -1;
    if (selected != -1)
    {
        // The carried tile floats 3 units nearer the camera; near a row's
        // line it aims at the slot under its left end.
        _TILE& tile = tiles[selected];
        tile.to = pointer.planePoint + grabOffset;
        tile.t = 1.0f;
        // Half the tile's width, at 4.65 units per cell.
        const float halfLength = static_cast<float>(tile.length) * 4.65f / 2.0f;
        if (std::fabs(tile.to.y - row0origin.y) < 2.325f)
        {
            // Example: a two-sign tile (halfLength 4.65) at origin.x - 42.75, where getPhrasePos1
            // puts slot 0, gives 6.1 / -4.65 = -1.31, truncated to -1, so slot = -1 - (-1) = 0.
            targetSlot = -1 - static_cast<int>((tile.to.x + 7.0f - row0origin.x - halfLength + 46.5f) / -4.65f);
            targetRow = 0;
        }
        // Row 1 is tested second, so it wins wherever both bands hold.
        if (std::fabs(tile.to.y - row1origin.y) < 2.4f)
        {
            targetSlot = -1 - static_cast<int>((tile.to.x + 7.0f - row1origin.x - halfLength + 46.5f) / -4.65f);
            targetRow = 1;
        }
    }
    for (_TILE& tile : tiles)
    {
        // Each tile's shown position comes from Easing::glide over from, to and t with fun1 at
        // rate inc * 3; zOffset is added only for drawing.
        tile.current = Easing::glide(tile.from, tile.to, tile.t, inc * 3.0f, local_02_minigame_02::fun1);
        setPosition(tile.obj, tile.current + vec3(0.0f, 0.0f, tile.zOffset));
    }
}

void sc_02_minigame_02::getPos(int i, vec3& p)
{
    TQ_TRACE(" getPos(int i, vec3 &p)");
    // Percent 25 gives tx = 0.25 and x = 12 - 36 = -24. For y, 0 maps to -5 and 100 maps to -35.
    const float tx = static_cast<float>(saved[local_02_minigame_02::kTablePlaces + 2 * i]) / 100.0f;
    const float ty = static_cast<float>(saved[local_02_minigame_02::kTablePlaces + 2 * i + 1]) / 100.0f;
    p = vec3(tx * 48.0f - (1.0f - tx) * 48.0f, ty * -35.0f - (1.0f - ty) * 5.0f, -local_02_minigame_02::kDepth);
}

void sc_02_minigame_02::setPos(int i, vec3 p)
{
    TQ_TRACE(" setPos(int i, vec3 p)");
    // The inverse of getPos, truncated to int: x = -24 gives 25, and y = -20 gives 50.
    saved[local_02_minigame_02::kTablePlaces + 2 * i] = static_cast<int>((p.x + 48.0f) / 48.0f / 2.0f * 100.0f);
    saved[local_02_minigame_02::kTablePlaces + 2 * i + 1] = static_cast<int>((p.y + 5.0f) / -30.0f * 100.0f);
}

void sc_02_minigame_02::getPhrasePos1(int i, int n, vec3& v)
{
    TQ_TRACE(" getPhrasePos1(int i, int n, vec3 &v)");
    // The centre of a tile whose left end is at slot n. For one sign at slot 19, 2.375 + 90.25 -
    // 47.5 = 45.125, which puts its right end at origin + 47.5.
    v = vec3(static_cast<float>(tiles[i].length) * local_02_minigame_02::kSlotWidth / 2.0f + (static_cast<float>(n) * local_02_minigame_02::kSlotWidth - 47.5f) +
                 row0origin.x,
             row0origin.y, -local_02_minigame_02::kDepth);
}

void sc_02_minigame_02::getPhrasePos3(int i, int n, vec3& v)
{
    TQ_TRACE(" getPhrasePos3(int i, int n, vec3 &v)");
    // Same as getPhrasePos1, but measured from row 1's origin.
    v = vec3(static_cast<float>(tiles[i].length) * local_02_minigame_02::kSlotWidth / 2.0f + (static_cast<float>(n) * local_02_minigame_02::kSlotWidth - 47.5f) +
                 row1origin.x,
             row1origin.y, -local_02_minigame_02::kDepth);
}

void sc_02_minigame_02::setSign(int submesh, int sign)
{
    TQ_TRACE(" setSign(int submesh, int sign)");
    const OBJECT_HANDLE obj = findObjectIndexed(local_02_minigame_02::kSignPrefix, submesh);
    // Phrase cells without an object are skipped.
    if (obj)
        setMaterial(obj, 0, ScriptObject::indexedKey(local_02_minigame_02::kSignMaterial, sign));
}

void sc_02_minigame_02::setSign2(OBJECT_HANDLE obj, int submesh, int sign)
{
    TQ_TRACE(" setSign2(OBJECT_HANDLE obj, int submesh, int sign)");
    if (obj)
        setMaterial(obj, submesh, sign == -1 ? String(local_02_minigame_02::kEmptySign) : ScriptObject::indexedKey(local_02_minigame_02::kSignMaterial, sign));
}
