/*
 * Runs the darts panel: prepare hangs the game's scene group under the camera and builds the
 * two-digit counter overlay, and release destroys it. initGame repairs the save and lays each dart
 * in the hand or on its saved sector, and tick reads the mouse every frame. One click picks up the
 * focused dart (select) and the next drops it (deselect) on the free sector under it or sends it
 * home. moveDrotik animates all darts and, until the game is over, calls check, which sums the
 * points, updates the counter and ends the game.
 */
#include "04_minigame_23.h"
#include "common/ClickablePiece.h"
#include "common/Easing.h"
#include "00/00_near_plane_zone_codes.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/SavedState.h"

#include <OgreMath.h>

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace local_04_minigame_23
{
const MiniGame::Setup kSetup = {"04_minigame_23", 4, 23, 16023, {"01_snd_00", "23_snd_00", "01_snd_01", "01_snd_03"},
                                  MiniGame::kZonePanel};
/// The board's and the hand's distances in front of the camera.
const float kBoardDepth = 114.76f;
const float kHandDepth = 85.399f;
/// Darts further from the board's centre miss it (the square of 29).
const float kBoardRadius2 = 841.0f;
/// How far the cursor moves with the button held before a press is a drag.
const float kDragStart = 0.1f;

enum Sound
{
    kSolvedSound,
    kHitSound,
    kPickSound,
    kBackSound
};
} // namespace local_04_minigame_23

sc_04_minigame_23::sc_04_minigame_23(int /*mostDerived*/) : CGameFrame(local_04_minigame_23::kSetup, data, kSaved, &gameOver, &timer)
{
}

void sc_04_minigame_23::prepare()
{
    TQ_TRACE(" prepare()");
    // The panel waits under the camera, where its zone shows it.
    setParentByName("Camera", MiniGame::sceneGroup(local_04_minigame_23::kSetup.game));
    // In screen fractions the border fills the right quarter of the top sixth, and the two digits,
    // each 0.03125 wide, sit side by side inside it.
    const Ogre::Vector2 borderAt(0.75f, 0.0f), borderSize(0.25f, 1.0f / 6.0f);
    overlayCreatePanel("Minigame31", "Border", nullptr, "03_03_game_counter_border", &borderAt, &borderSize, 100);
    const Ogre::Vector2 num1At(0.9209f, 0.03125f), num2At(0.9521f, 0.03125f), numSize(0.03125f, 1.0f / 24.0f);
    overlayCreatePanel("Minigame31FX", "NUM1", nullptr, "03_03_game_counter_num1", &num1At, &numSize, 110);
    overlayCreatePanel("Minigame31FX", "NUM2", nullptr, "03_03_game_counter_num2", &num2At, &numSize, 110);
}

void sc_04_minigame_23::release()
{
    TQ_TRACE(" release()");
    overlayDestroy("Minigame31", "Border", nullptr);
    overlayDestroy("Minigame31FX", "NUM1", nullptr);
    overlayDestroy("Minigame31FX", "NUM2", nullptr);
}

void sc_04_minigame_23::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // Codes the zone handling takes are not read as dart focus.
    if (zoneCode(code, from))
        return;
    if (PieceCode::numberOf(code, PieceCode::kFocus, PieceCode::kSecondFamily) >= 0)
        focused = PieceCode::numberOf(code, PieceCode::kFocus, kDarts);
    else if (PieceCode::numberOf(code, PieceCode::kFocusLost, PieceCode::kSecondFamily) >= 0)
        focused = -1;
}

void sc_04_minigame_23::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // Any target in 15..40 can be reached: five darts on different sectors score from 1+2+3+4+5 =
    // 15 up to 6+7+8+9+10 = 40.
    data[kTarget] = ScriptObject::random(26) + 15;
    saveGame();
}

void sc_04_minigame_23::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // A damaged save must not put darts on sectors the board does not have.
    for (int i = 0; i < kDarts; ++i)
        Puzzle::repair(4, 23, data, i, 0, kSectors, 0);
    Puzzle::repair(4, 23, data, kTarget, 15, 40, 15);
    const OBJECT_HANDLE board = CVirtualScript::findObjectHandle("04_06_game_darts");
    centre = board ? getPosition(board) : vec3::ZERO;
    state = 0;
    selected = -1;
    under = -1;
    for (int i = 0; i < kDarts; ++i)
    {
        Dart& d = darts[i];
        d.object = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_06_game_drotik_", i));
        d.progress = 1.0f;
        d.mode = kHome;
        d.start = d.target = d.current = getPos(i, sector(i));
        if (d.object)
            setPosition(d.object, d.current);
    }
    overlaySetVisible("Minigame31", nullptr, nullptr, true);
    overlaySetVisible("Minigame31FX", nullptr, nullptr, true);
    // -1 is never a sum, so the first check always draws the counter.
    shown = -1;
    // occupied must match the loaded sectors before any drop tests it.
    genState();
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_04_minigame_23::closed()
{
    TQ_TRACE(" closed()");
    overlaySetVisible("Minigame31", nullptr, nullptr, false);
    overlaySetVisible("Minigame31FX", nullptr, nullptr, false);
}

vec3 sc_04_minigame_23::getPos(int i, int s) const
{
    TQ_TRACE(" getPos(int i, int s)");
    if (s == 0)
        return vec3(-27.051f, -(4 - i) * 14.408f * 0.25f, -local_04_minigame_23::kHandDepth);
    // Sector s lies 23.2 from the centre at 36s - 30 degrees from +y toward +x (sector 1 at 6,
    // sector 10 at 330), inside the span getNum gives s.
    const float a = (36.0f * s - 30.0f) * 3.14f / 180.0f;
    return vec3(centre.x + 23.2f * std::sin(a), centre.y + 23.2f * std::cos(a), -local_04_minigame_23::kBoardDepth);
}

int sc_04_minigame_23::getNum(const vec3& p) const
{
    TQ_TRACE(" getNum(const vec3& p)");
    const float dx = centre.x - p.x;
    const float dy = centre.y - p.y;
    const float d2 = dx * dx + dy * dy;
    if (d2 >= local_04_minigame_23::kBoardRadius2)
        return 0;
    // The very centre has no direction; it counts as the top sector.
    if (d2 <= 0.0f)
        return 1;
    const float d = std::sqrt(d2);
    const float cosine = std::min(std::max((p.y - centre.y) / d, -1.0f), 1.0f);
    float angle = std::acos(cosine) * Ogre::Math::fRad2Deg;
    // Points left of the centre take the far side, so angle runs 0..360 from +y toward +x.
    if (dx > 0.0f)
        angle = 360.0f - angle;
    // Each sector spans 36 degrees centred on 36(s - 1): 90 degrees gives 1 + int(108/36) = 4, and
    // 342..360 gives 11, folded back to 1.
    const int s = 1 + static_cast<int>((angle + 18.0f) / 36.0f);
    return s == 11 ? 1 : s;
}

int sc_04_minigame_23::numbers(int s)
{
    TQ_TRACE(" numbers(int s)");
    // Odd sectors score 1..5 (1 gives 1, 9 gives 5), even ones 10..6 (2 gives 10, 10 gives 6), so
    // each point value has exactly one sector.
    return s % 2 ? (s + 1) / 2 : 10 - (s - 2) / 2;
}

void sc_04_minigame_23::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // A tick already due when the panel was closed comes after the close.
    if (!timer)
        return;
    mouse.read();
    screenToPlane(vec3(mouse.x, mouse.y, local_04_minigame_23::kHandDepth), handPoint);
    if (!gameOver)
    {
        // Once solved the mouse moves nothing, but darts still finish moving.
        if (MiniGame::clickWanted(mouse, state))
            click();
        MiniGame::followDrag(mouse, state, handPoint, pressX, pressY, local_04_minigame_23::kDragStart);
    }
    moveDrotik(dt);
}

void sc_04_minigame_23::click()
{
    TQ_TRACE(" click()");
    // Press-drag-release and click-move-click both drop the dart.
    if (state == 0)
        select();
    else
        deselect();
}

void sc_04_minigame_23::select()
{
    TQ_TRACE(" select()");
    if (focused < 0)
        return;
    Dart& d = darts[focused];
    sounds.play(local_04_minigame_23::kPickSound);
    selected = focused;
    state = 1;
    // The offset from cursor to dart shrinks as pickUp rises, so the dart glides into the cursor
    // instead of jumping.
    grab = d.current - handPoint;
    d.progress = 1.0f;
    pressX = handPoint.x;
    pressY = handPoint.y;
    // The dart leaves its sector and genState frees it, so it may be dropped back there; the save
    // is written only at the drop.
    sector(selected) = 0;
    genState();
    pickUp = 0.0f;
}

void sc_04_minigame_23::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected < 0)
        return;
    Dart& d = darts[selected];
    d.start = d.current;
    d.progress = 0.0f;
    // under is 0 off the board and -1 before any carry has measured it; either, or a taken sector,
    // sends the dart home.
    if (under <= 0 || occupied[under])
    {
        d.target = getPos(selected, 0);
        sector(selected) = 0;
        d.mode = kHome;
        sounds.play(local_04_minigame_23::kBackSound);
    }
    else
    {
        d.target = vec3(d.current.x, d.current.y, -local_04_minigame_23::kBoardDepth);
        sector(selected) = under;
        d.mode = kStick;
        genState();
        sounds.play(local_04_minigame_23::kHitSound);
    }
    selected = -1;
    state = 0;
    saveGame();
}

void sc_04_minigame_23::genState()
{
    TQ_TRACE(" genState()");
    std::fill(std::begin(occupied), std::end(occupied), 0);
    for (int i = 0; i < kDarts; ++i)
        if (sector(i) != 0)
            occupied[sector(i)] = 1;
}

void sc_04_minigame_23::moveDrotik(float dt)
{
    TQ_TRACE(" moveDrotik(float dt)");
    pickUp = Easing::approach(pickUp, 1.0f, 2.0f, dt);
    if (selected >= 0)
    {
        Dart& d = darts[selected];
        d.current = handPoint + grab * (1.0f - pickUp);
        // getNum ignores z, so the sector is read straight from the carried dart's x and y.
        under = getNum(d.current);
    }
    for (int i = 0; i < kDarts; ++i)
    {
        Dart& d = darts[i];
        if (i != selected && d.progress < 1.0f)
        {
            const float a = d.progress;
            // Home eases out ((2 - a)a, 0.75 of the way at a = 0.5); a stick flies linearly,
            // arrives at a = 0.5, then quivers.
            if (d.mode == kHome)
                d.current = d.start + (d.target - d.start) * ((2.0f - a) * a);
            else if (a < 0.5f)
                d.current = d.start + (d.target - d.start) * (2.0f * a);
            else
            {
                d.current = d.target;
                const float c = 2.0f * (a - 0.5f);
                // The quiver starts at 5 degrees and dies to 0 at a = 1, sin(31.4(a - 0.5)) giving
                // about two and a half swings.
                const float w = (1.0f - (2.0f - c) * c) * std::sin(31.4f * (a - 0.5f)) * 5.0f;
                if (d.object)
                    setOrientationDeg(d.object, vec3(w, 0.0f, 0.0f));
            }
            d.progress += 3.0f * dt;
            // At rest exactly where it was going, not a frame short of it.
            if (d.progress >= 1.0f)
                d.current = d.target;
        }
        if (d.object)
            setPosition(d.object, d.current);
    }
    if (!gameOver)
        check();
}

void sc_04_minigame_23::check()
{
    TQ_TRACE(" check()");
    int sum = 0;
    bool complete = true;
    for (int i = 0; i < kDarts; ++i)
    {
        if (sector(i) != 0)
            sum += numbers(sector(i));
        else
            complete = false;
        // A dart still moving keeps the board incomplete, so a win waits until every dart rests.
        if (darts[i].progress < 1.0f)
            complete = false;
    }
    // For example target 20 with darts on sectors 1, 3, 5, 7 and 2: 1+2+3+4+10 = 20.
    if (complete && sum == data[kTarget])
        end();
    // The counter follows every tick, complete or not; counterSetCount skips repeats.
    counterSetCount(sum);
}

void sc_04_minigame_23::counterSetCount(int c)
{
    TQ_TRACE(" counterSetCount(int c)");
    if (c == shown)
        return;
    shown = c;
    char tens[32];
    char units[32];
    std::snprintf(tens, sizeof(tens), "05_02_score_%02d.tga", c / 10);
    std::snprintf(units, sizeof(units), "05_02_score_%02d.tga", c % 10);
    materialSetTexturePassUnit("03_03_game_counter_num1", 0, 0, tens);
    materialSetTexturePassUnit("03_03_game_counter_num2", 0, 0, units);
}

void sc_04_minigame_23::end()
{
    TQ_TRACE(" end()");
    sounds.play(local_04_minigame_23::kSolvedSound);
    // gameOver stops mouse handling and further checks in later ticks.
    gameOver = 1;
    sendNotifyByName("04_06_az_darts_npm", NearPlaneCode::kFlyIn, getOwner());
    saveGame();
}
