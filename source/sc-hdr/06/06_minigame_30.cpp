/*
 * Runs the lava-hall jumping game: pillars rise row by row, each showing a sign, and at each click
 * the hero gets a planned path of points to jump along. The saved block holds the four-sign
 * sequence, the signs on the pillars, the row counter and the last pillar. ON_TIME drives
 * stolbProcess and heroProcess, and heroProcess takes the hero through turning, jumping, a final
 * turn and landing. heroEndJump then raises the next row or wins, or on a wrong sign asks the
 * loader to fade, and kClear then runs clear, which moves the counter back and raises a row again.
 */
#include "06_minigame_30.h"
#include "common/ClickablePiece.h"
#include "00/00_loader_codes.h"
#include "00/00_move_side_zone_codes.h"
#include "00/00_simple_animator_codes.h"
#include "AnimatableObject.h"
#include "common/Easing.h"

#include "common/CutScene.h"
#include "Log.h"
#include "common/Highlight.h"
#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace local_06_minigame_30
{
/// The hall is the room itself; the frame's save has nothing to add: the
/// block lasts only as drawn.
const MiniGame::Setup kSetup = {"06_minigame_30", 6, 30, 16030, {"01_snd_00", "30_snd_00", "30_snd_01", "30_snd_02"}};

// Indices into kSetup's sound names, in their listed order.
const int kSndWin = 0;
const int kSndRise = 1;
const int kSndTakeOff = 2;
const int kSndUsed = 3;

// The bank point: the hero starts here, a restart with no recorded entry returns him here, and
// initGame fills the restart table with it.
const float kBankX = 4788.0f;
const float kBankY = 6873.0f;
const float kHeroZ = -256.0f;
const float kPillarZ = -3895.0f;
const float kRise = 2025.0f;
/// Below this a rising pillar cannot be jumped on.
const float kClickable = 0.7f;

/// First pillar and pillar count of each row.
const int kRowStart[4] = {0, 2, 5, 8};
// Each kRowStart entry is the sum of the sizes before it, and the sizes add up to 12, kPillars.
const int kRowSize[4] = {2, 3, 3, 4};

/// 0..3 from the random source; a negative remainder folds into range.
int drawSign()
{
    // In C++ a remainder keeps the dividend's sign, so -7 % 4 is -3, which the fold turns into 1;
    // the result is always 0..3.
    int s = CVirtualScript::randomInt() % 4;
    if (s < 0)
        s += 4;
    return s;
}

float dot(const vec3& angles, const vec3& d)
{
    // Degrees become radians with 3.14 for pi, and d is projected onto (sin a, -cos a);
    // heroFindDir watches this value's sign flip as the facing sweeps across d. At z 90 the value
    // is close to d.x.
    const float a = angles.z / 180.0f * 3.14f;
    return std::sin(a) * d.x - std::cos(a) * d.y;
}

/// The pillars of the current row for a row counter (rows raised so far).
void rangeOf(int rows, int& first, int& end)
{
    if (rows <= 0)
    {
        first = end = 0;
        return;
    }
    // A counter of 1 to 4 selects row counter - 1, and above 4 it stays on the last row. Example:
    // counter 2 gives row 1, first 2 and end 5.
    const int r = rows > 4 ? 3 : rows - 1;
    first = kRowStart[r];
    end = first + kRowSize[r];
}
} // namespace local_06_minigame_30

sc_06_minigame_30::sc_06_minigame_30(int /*mostDerived*/)
    : CRoomGame(local_06_minigame_30::kSetup, block, kBlock, &gameOver, &timer,
                {MiniGame::kResultShown, MiniGame::kStart, MiniGame::kClose, MiniGame::kPause, MiniGame::kResume,
                 MiniGame::kHint},
                kAtStart)
{
}

void sc_06_minigame_30::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Other timers and a zero id are ignored, so only the game's own frame timer moves pillars and
    // hero.
    if (!timer || id != timer)
        return;
    const float inc = ScriptObject::frameSeconds();
    stolbProcess(inc);
    heroProcess(inc);
}

void sc_06_minigame_30::pieceCode(int param, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int param, OBJECT_HANDLE from)");
    if (param == kStart)
    {
        // A counter of 0 means no row is up: the path becomes the single bank point, so the hero
        // turns and walks there, and the first row rises.
        if (block[kRowCounter] == 0)
        {
            heroClear();
            heroJumpTo(local_06_minigame_30::kBankX, local_06_minigame_30::kBankY);
            addNextRow();
        }
        startTick();
    }
    else if (param == kClear)
        clear();
    else if (PieceCode::numberOf(param, PieceCode::kFocus) >= 0)
        setFocus(param - PieceCode::kFocus);
    else if (PieceCode::numberOf(param, PieceCode::kFocusLost) >= 0)
        killFocus(param - PieceCode::kFocusLost);
    else if (PieceCode::numberOf(param, PieceCode::kRelease) >= 0)
        click(param - PieceCode::kRelease);
}

void sc_06_minigame_30::started()
{
    TQ_TRACE(" started()");
    sendNotifyByName("06_06_oblomki", PropCode::Debris::kRest, 0);
    // heroInit comes before any row is raised, so at counter 0 the hero stands on the bank with
    // current -1.
    heroInit();
    sendNotifyByName("06_06_lava_msz", SideZoneCode::kOpenAtOnce, 0);
    if (block[kRowCounter] == 0)
        addNextRow();
    startTick();
}

void sc_06_minigame_30::startTick()
{
    TQ_TRACE(" startTick()");
    // A second start must not leave the first tick running: two ticks a
    // frame would run the whole game at double speed.
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_06_minigame_30::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // One sign 0..3 per row; rows may repeat a sign.
    for (int r = 0; r < 4; ++r)
        block[kSequence + r] = local_06_minigame_30::drawSign();
    block[kLastPillar] = -1;
    // This class's saveGame does nothing, so the base class's save writes the drawn block.
    CGameFrame::saveGame();
}

void sc_06_minigame_30::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    MiniGame::repairRecords(local_06_minigame_30::kSetup.location, local_06_minigame_30::kSetup.number, block, kSequence, 4, {{0, 3, 0}});
    MiniGame::repairRecords(local_06_minigame_30::kSetup.location, local_06_minigame_30::kSetup.number, block, kSigns, kPillars, {{0, 3, 0}});
    // The restart table is gone with the last run: a saved counter above 0
    // would put the hero where no click of this run has taken him.
    MiniGame::repair(local_06_minigame_30::kSetup.location, local_06_minigame_30::kSetup.number, block, kRowCounter, 0, 0, 0);
    // One entry per counter value 0..5, each starting at the bank with no pillar, so a restart
    // before any click returns the hero to the bank.
    for (int r = 0; r < 6; ++r)
    {
        restartPos[r] = vec3(local_06_minigame_30::kBankX, local_06_minigame_30::kBankY, local_06_minigame_30::kHeroZ);
        restartPillar[r] = -1;
    }

    for (int k = 0; k < kPillars; ++k)
    {
        Stolb& s = stolbs[k];
        s.pillar = findObjectIndexed("06_06_Stolbik", k + 1);
        s.lava = findObjectIndexed("06_06_Stolbik_lava", k + 1);
        s.zone = findObjectIndexed("06_06_az_Stolbik_lava", k + 1);
        s.raising = s.focused = s.used = 0;
        s.height = s.glow = s.usedFade = 0.0f;
        const vec3 p = getPosition(s.pillar);
        // The sunk base keeps the placed x and y but takes kPillarZ; stolbProcess adds the rise on
        // top of it.
        s.base = vec3(p.x, p.y, local_06_minigame_30::kPillarZ);
        s.pillarMat = "06_06_stolbik/06_06_Stolbik_";
        strAddInt(k, s.pillarMat, 2);
        s.lavaMat = "06_lava_";
        strAddInt(k, s.lavaMat, 2);
        setMaterial(s.pillar, 2, s.pillarMat);
        setMaterial(s.lava, 0, s.lavaMat);
    }

    // For counter n the rows before the current one stand raised and used, and the current row
    // stands raised showing its saved signs; a counter of 0 gives the empty range 0..0 and raises
    // nothing.
    local_06_minigame_30::rangeOf(block[kRowCounter], rowMin, rowMax);
    for (int k = 0; k < rowMax; ++k)
    {
        Stolb& s = stolbs[k];
        s.raising = 1;
        s.height = 1.0f;
        if (k < rowMin)
        {
            s.used = 1;
            s.usedFade = 1.0f;
        }
        else
            setPic(k, block[kSigns + k]);
    }
}

void sc_06_minigame_30::setPic(int i, int c)
{
    TQ_TRACE(" setPic(int i, int c)");
    String texture = "06_06_stolbik_znak_";
    strAddInt(c, texture, 2);
    texture += ".tga";
    materialSetTexturePassUnit(stolbs[i].pillarMat, 0, 0, texture);
}

void sc_06_minigame_30::addNextRow()
{
    TQ_TRACE(" addNextRow()");
    sounds.play(local_06_minigame_30::kSndRise);
    // disableRow runs before addRow moves rowMin and rowMax on, so it retires the row being left;
    // on the first call the range is empty and only the sound plays.
    disableRow();
    const int rows = block[kRowCounter];
    // Counters 4 and 5 add nothing, as the fourth row is the last.
    if (rows >= 0 && rows < 4)
        addRow(local_06_minigame_30::kRowSize[rows]);
}

void sc_06_minigame_30::addRow(int c)
{
    TQ_TRACE(" addRow(int c)");
    rowMin = rowMax;
    rowMax = rowMin + c;
    int taken[4] = {};
    // One pillar, chosen at random, carries this counter's sequence sign; the counter rises only
    // at the end, so kSequence + counter is this row's entry.
    const int safe = rowMin + ScriptObject::random(c);
    const int sign = block[kSequence + block[kRowCounter]];
    taken[sign] = 1;
    block[kSigns + safe] = sign;
    for (int i = rowMin; i < rowMax; ++i)
    {
        Stolb& s = stolbs[i];
        s.raising = 1;
        setVisible(s.zone, true);
        if (i != safe)
        {
            // The other pillars draw distinct signs that differ from the safe one; a row holds at
            // most four pillars and there are four signs, so a free sign always remains. Example:
            // a safe sign of 2 in a row of 3 leaves 0, 1 and 3 for the other two.
            int other = local_06_minigame_30::drawSign();
            while (taken[other])
                other = local_06_minigame_30::drawSign();
            block[kSigns + i] = other;
            taken[other] = 1;
        }
        setPic(i, block[kSigns + i]);
        s.used = 0;
        s.usedFade = 0.0f;
    }
    ++block[kRowCounter];
}

void sc_06_minigame_30::disableRow()
{
    TQ_TRACE(" disableRow()");
    for (int i = rowMin; i < rowMax; ++i)
    {
        Stolb& s = stolbs[i];
        setVisible(s.zone, false);
        s.used = 1;
        s.focused = 0;
    }
    sounds.play(local_06_minigame_30::kSndUsed);
}

void sc_06_minigame_30::setFocus(int i)
{
    TQ_TRACE(" setFocus(int i)");
    if (i >= 0 && i < kPillars)
        stolbs[i].focused = 1;
}

void sc_06_minigame_30::killFocus(int i)
{
    TQ_TRACE(" killFocus(int i)");
    if (i >= 0 && i < kPillars)
        stolbs[i].focused = 0;
}

void sc_06_minigame_30::click(int i)
{
    TQ_TRACE(" click(int i)");
    // A click needs an idle hero and a pillar that is not used and has risen to at least 0.7.
    if (i < 0 || i >= kPillars || heroState != kIdle || stolbs[i].height < local_06_minigame_30::kClickable || stolbs[i].used)
        return;
    const int rows = block[kRowCounter];
    // Records where the hero stood at this counter and on which pillar; heroInit reads entry
    // counter + 1 back after clear.
    if (rows >= 0 && rows < 6)
    {
        restartPos[rows] = origin;
        restartPillar[rows] = current;
    }
    target = i;
    heroClear();

    // Per counter, a target from cur + kMin to cur + kMax is jumped to directly, and anything else
    // is reached one pillar at a time. Example: at counter 2 with the hero on pillar 0, a click on
    // 4 is above 0 + 3, so the path steps to 1, then 4 lies within 1 + 3 and is jumped to; the
    // path holds 1 and 4.
    static const int kMin[5] = {0, 1, 2, 3, 3};
    static const int kMax[5] = {0, 2, 3, 3, 4};
    const int r = rows < 0 ? 0 : (rows > 4 ? 4 : rows);
    const int lo = kMin[r];
    const int hi = kMax[r];
    Log::print("\n START JUMP \nrow %d min %d max %d stolb %d", rows, lo, hi, current);
    // Every hop moves the hero one pillar nearer; the bound only guards
    // against a current pillar that no row holds.
    for (int hop = 0; current != i && hop < kMaxPath; ++hop)
    {
        const int cur = current;
        if (i < cur + lo)
            heroJumpTo(cur - 1);
        else if (i <= cur + hi)
            heroJumpTo(i);
        else
            heroJumpTo(cur + 1);
    }
}

void sc_06_minigame_30::heroJumpTo(int i)
{
    TQ_TRACE(" heroJumpTo(int i)");
    Log::print(" jumpto %d", i);
    if (i < 0 || i >= kPillars)
        return;
    heroJumpTo(stolbs[i].base.x, stolbs[i].base.y);
    current = i;
    // current and kLastPillar move as the path is planned, before the hero moves; the planning
    // loop in click depends on this.
    block[kLastPillar] = i;
}

void sc_06_minigame_30::heroJumpTo(float x, float y)
{
    TQ_TRACE(" heroJumpTo(float x, float y)");
    // Points beyond kMaxPath are dropped.
    if (pathCount < kMaxPath)
        path[pathCount++] = vec3(x, y, local_06_minigame_30::kHeroZ);
}

void sc_06_minigame_30::heroClear()
{
    TQ_TRACE(" heroClear()");
    // The new path starts from where the hero is drawn now and ends with a turn to face +y.
    origin = shown;
    finalDir = vec3(0.0f, 1.0f, 0.0f);
    jumpTime = 0.0f;
    heroState = kTurning;
    pathIndex = pathCount = 0;
}

void sc_06_minigame_30::heroInit()
{
    TQ_TRACE(" heroInit()");
    hero = CVirtualScript::findObjectHandle("01_hero_worker");
    jumpTime = 1.0f;
    heroState = kIdle;
    block[kLastPillar] = -1;
    pathIndex = pathCount = 0;
    const int rows = block[kRowCounter];
    vec3 at(local_06_minigame_30::kBankX, local_06_minigame_30::kBankY, local_06_minigame_30::kHeroZ);
    current = -1;
    // Counter n takes entry n + 1 because clear lowers the counter by two: after a failure at
    // counter n + 2, this is where the hero stood when he clicked for the last good jump. Counter
    // 0 or above 4 keeps the bank.
    if (rows > 0 && rows + 1 < 6)
    {
        at = restartPos[rows + 1];
        current = restartPillar[rows + 1];
    }
    origin = shown = at;
    angles = vec3(0.0f, 0.0f, 90.0f);
    setVisible(hero, true);
    CutScene::stop(hero);
    animAddPoint(hero, "static_01", 0, 0);
    CutScene::start(hero);
}

int sc_06_minigame_30::heroFindDir(const vec3& d, float inc)
{
    TQ_TRACE(" heroFindDir(const vec3& d, float inc)");
    const float s1 = local_06_minigame_30::dot(angles, d);
    // Already along d (or nothing to face): a turn by the sign of 0 would
    // never end.
    if (s1 == 0.0f)
        return 1;
    // The facing sweeps 200 degrees a second, and the turn ends in the step
    // that sweeps past d, a step's angle off it at most.  The frame of a
    // hitch would sweep up to 200 degrees at once and the hero would take
    // off looking back: a step sweeps no more than a frame of a tenth of a
    // second does.
    const float sweep = 200.0f * std::min(inc, 0.1f);
    if (s1 > 0.0f)
        angles.z -= sweep;
    else
        angles.z += sweep;
    const float s2 = local_06_minigame_30::dot(angles, d);
    return (s1 > 0.0f && s2 < 0.0f) || (s1 < 0.0f && s2 > 0.0f) ? 1 : 0;
}

void sc_06_minigame_30::heroProcess(float inc)
{
    TQ_TRACE(" heroProcess(float inc)");
    // An empty or finished path goes straight to the final turn.
    if ((heroState == kTurning || heroState == kJumping) && pathIndex >= pathCount)
        heroState = kFinalTurn;
    if (heroState == kTurning)
    {
        const vec3 d(path[pathIndex].x - origin.x, path[pathIndex].y - origin.y, 0.0f);
        if (heroFindDir(d, inc))
        {
            heroState = kJumping;
            jumpPhase = 0;
            animAddPoint(hero, "walk2", 0, 0);
            CAnimatableObject::setPoint(hero, 0);
            sounds.play(local_06_minigame_30::kSndTakeOff);
        }
    }
    if (heroState == kJumping)
    {
        jumpTime += inc;
        const float t = jumpTime;
        float f = 0.0f;
        int phase = 0;
        // A jump lasts 5.6 seconds and f is the share of the way covered: 0 to 0.2 over the first
        // 0.7 s, held until 2.5 s, 0.2 to 0.8 by 2.9 s, held until 4.9 s, then up to 1 by 5.6 s.
        // Example: t 2.7 gives u 2.0 and f 0.5.
        if (t < 0.7f)
            f = t * 0.2f / 0.7f;
        else if (t < 4.9f)
        {
            const float u = t - 0.7f;
            phase = 1;
            if (u < 1.8f)
                f = 0.2f;
            else if (u < 2.2f)
                f = 0.2f + (u - 1.8f) / 0.4f * 0.6f;
            else
                f = 0.8f;
        }
        else
        {
            phase = 2;
            // The last frame of a jump may run past its end: the hero lands
            // on the point, not beyond it.
            f = std::min(1.0f, 0.8f + (t - 4.9f) / 0.7f * 0.2f);
        }
        // A long frame may cross both changes at once: each plays in turn.
        while (jumpPhase < phase)
        {
            ++jumpPhase;
            animAddPoint(hero, jumpPhase == 1 ? "jump" : "walk2", 0, 0);
            CAnimatableObject::setPoint(hero, 0);
        }
        const vec3& to = path[pathIndex];
        shown = lerpVec3(origin, to, f);
        if (t >= 5.6f)
        {
            jumpTime = 1.0f;
            origin = to;
            ++pathIndex;
            // With points left, the next jump starts with a turn from this landing point.
            if (pathIndex < pathCount)
            {
                jumpTime = 0.0f;
                heroState = kTurning;
            }
            else
                heroState = kFinalTurn;
            animAddPoint(hero, "static_01", 0, 0);
            CAnimatableObject::setPoint(hero, 0);
        }
    }
    else if (heroState == kFinalTurn)
    {
        if (heroFindDir(finalDir, inc))
            heroState = kLanded;
    }
    // While paused the hero waits in kLanded, and the landing is finished once the pause ends.
    if (heroState == kLanded && !paused)
        heroEndJump();
    setPosition(hero, shown);
    setOrientationDeg(hero, angles);
}

void sc_06_minigame_30::heroEndJump()
{
    TQ_TRACE(" heroEndJump()");
    // The walk onto the bank stands on no pillar: the row raised for it
    // must stay open.
    if (current != -1)
        disableRow();
    heroState = kIdle;
    if (current == -1)
        return;
    const int rows = block[kRowCounter];
    // Only the walk off the last row sets counter 5, so a landing at 5 is the win.
    if (rows == 5)
        win();
    else if (rows >= 1 && target >= 0 && target < kPillars && block[kSigns + target] == block[kSequence + rows - 1])
    {
        if (rows < 4)
            addNextRow();
        else
        {
            // After the fourth row the hero walks 400 units along +y; current keeps the last
            // pillar, so that landing disables the row and then wins.
            heroClear();
            heroJumpTo(origin.x, origin.y + 400.0f);
            block[kRowCounter] = 5;
        }
    }
    else
        newGame();
}

void sc_06_minigame_30::newGame()
{
    TQ_TRACE(" newGame()");
    sendNotifyByName("00_loader", LoaderCode::kMoveBlack, getOwner());
}

void sc_06_minigame_30::clear()
{
    TQ_TRACE(" clear()");
    setCursorMode(0);
    // Example: a wrong jump at counter 3 lowers it to 1, rangeOf keeps row 0 up, pillars from 2 on
    // sink, heroInit puts the hero back on his row-0 pillar, and addNextRow raises row 1 with
    // fresh signs at counter 2.
    block[kRowCounter] = std::max(0, block[kRowCounter] - 2);
    local_06_minigame_30::rangeOf(block[kRowCounter], rowMin, rowMax);
    for (int k = rowMax; k < kPillars; ++k)
    {
        Stolb& s = stolbs[k];
        s.raising = s.focused = s.used = 0;
        s.height = s.glow = s.usedFade = 0.0f;
    }
    heroInit();
    addNextRow();
}

void sc_06_minigame_30::stolbProcess(float inc)
{
    TQ_TRACE(" stolbProcess(float inc)");
    lavaPhase += 0.1f * inc;
    for (Stolb& s : stolbs)
    {
        // Height climbs 0.2 a second, so a row rises fully in 5 seconds and becomes clickable at
        // 0.7, after 3.5 seconds.
        if (s.raising)
            s.height = std::min(1.0f, s.height + 0.2f * inc);
        const float c = Easing::cosine(s.height);
        setPosition(s.pillar, vec3(s.base.x, s.base.y, s.base.z + local_06_minigame_30::kRise * c));
        // The lava scroll runs from 1.5 at height 0 down to 0.7 at full height.
        materialSetTextureScroll2(s.lavaMat, 0, 1, 0.0f, s.height * 0.7f + (1.0f - s.height) * 1.5f);
        s.glow = MiniGame::glowTowards(s.glow, s.focused, inc);
        materialSetColour2(s.pillarMat, 2, s.glow, s.glow, s.glow, 1);
        // usedFade crossfades the pillar's colour from index 0 (unused) to index 1 (used).
        s.usedFade = MiniGame::glowTowards(s.usedFade, s.used, inc);
        materialSetColour2(s.pillarMat, 1, s.usedFade, s.usedFade, s.usedFade, 1);
        materialSetColour2(s.pillarMat, 0, 1.0f - s.usedFade, 1.0f - s.usedFade, 1.0f - s.usedFade, 1);
    }
}

void sc_06_minigame_30::win()
{
    TQ_TRACE(" win()");
    // The hall keeps no end mark and writes no win line: the sound and the
    // result display are all of it.
    sounds.play(local_06_minigame_30::kSndWin);
    sendNotifyByName("00_minigame_interf", MiniGame::kResultShown, getOwner());
    ScriptObject::stopFrameTimer(getOwner(), timer);
}
