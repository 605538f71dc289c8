/*
 * Runs the letter jigsaw, whose whole state lives in `saved`: three ints per letter, holding the x
 * and y of its place and the index of its group's leader. `genData` scatters the letters.
 * `initGame` repairs the groups, reads the homes once and places every letter. Each `tick` moves
 * the carried group with the pointer, and then eases leaders first and followers after them.
 * `deselect` clamps and stores the drop, then tests every neighbour pair, which can merge groups.
 * When all letters are in letter 0's group and settled, `win` sends that group home and the glow
 * fades in.
 */
#include "02_minigame_34.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_02_minigame_34
{
const MiniGame::Setup kSetup = {"02_minigame_34", 2, 34, 16046,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}, MiniGame::kHintWhileOpen};
const char* const kLetterPrefix = "02_02_game_letter_";
const char* const kLetterMaterial = "02_02_game_letter";
// Letter i stands at depth i * 0.03 - kDepth, so letter 0 is at -114.76 and letter 10 at -114.46.
// The pointer carries pieces at this depth as well.
const float kDepth = 114.76f;

// The enumerators are the indices 0 to 3 that sounds.play gets, in the same order as the four
// sound names in kSetup.
enum Sound
{
    kWinSound,
    kGrabSound,
    kJoinSound,
    kDropSound,
};

/// The letters that stand side by side in the inscription: only these
/// pairs join directly, and every letter is reachable through them.
const int kNeighbours[][2] = {{0, 2}, {0, 3}, {0, 5},  {0, 8}, {0, 9},  {1, 2}, {1, 4},
                              {1, 5}, {1, 7}, {2, 5},  {2, 7}, {2, 8},  {3, 5}, {3, 6},
                              {3, 9}, {3, 10}, {4, 7}, {5, 6}, {6, 10}, {7, 8}, {9, 10}};
} // namespace local_02_minigame_34

sc_02_minigame_34::sc_02_minigame_34(int /*mostDerived*/) : CGameFrame(local_02_minigame_34::kSetup, saved, kSaved, &won, &timer)
{
}

void sc_02_minigame_34::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int i = 0; i < kLetters; ++i)
    {
        // Each place takes random(100) for x and for y, the same 0..100 scale that getPos and
        // setPos use.
        saved[3 * i] = ScriptObject::random(100);
        saved[3 * i + 1] = ScriptObject::random(100);
        // Every letter starts as the leader of its own one-letter group.
        saved[3 * i + 2] = i;
    }
    saveGame();
}

void sc_02_minigame_34::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();

    // A group must name a letter that leads its own group; anything else
    // would send the letter after a leader that is not there.
    for (int i = 0; i < kLetters; ++i)
    {
        const int g = saved[3 * i + 2];
        // The group is rejected when it is out of range, or when it names a letter that follows
        // someone else. For example, letter 3 with group 5, where letter 5's own group is 7, would
        // chain through 5, so letter 3 is made a leader instead.
        if (g < 0 || g >= kLetters || saved[3 * g + 2] != g)
        {
            Log::print("\nWARNING: %s: saved group %d of letter %d is no leader; the letter stands alone",
                       local_02_minigame_34::kSetup.game, g, i);
            saved[3 * i + 2] = i;
        }
    }

    for (int i = 0; i < kLetters; ++i)
    {
        _LETTER& l = letters[i];
        l.obj = findObjectIndexed(local_02_minigame_34::kLetterPrefix, i);
        // The inscription is where the scene placed the letters, so it is
        // read before the game first moves them.
        if (!homesKnown)
            l.home = getPosition(l.obj);
        // Followers are first set on their own saved place. The next moveLetters pulls them to
        // their leader plus their offset.
        getPos(i, saved[3 * i], saved[3 * i + 1], l.current);
        l.from = l.to = l.current;
        l.t = 1.0f;
        setPosition(l.obj, l.current);
    }
    homesKnown = 1;

    // Offsets are not saved; they are rebuilt from the home differences, which is the same rule
    // connect uses. A leader's offset is never read.
    for (int i = 0; i < kLetters; ++i)
    {
        const int leader = getConnect(i);
        if (leader != i)
        {
            letters[i].offset[0] = letters[i].home.x - letters[leader].home.x;
            letters[i].offset[1] = letters[i].home.y - letters[leader].home.y;
        }
    }

    // A group carried when the game was left is not carried into the next
    // visit.
    selectedGroup = -1;
    pointer.drop();
    // The second texture layer starts off; it only fades in after a win.
    setAlpha(0.0f);
    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_02_minigame_34::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // The pointer is updated first, so moveLetters places the carried leader at this frame's
    // planePoint.
    pointer.carryTick(local_02_minigame_34::kDepth, *this, won);
    moveLetters(dt);
}

void sc_02_minigame_34::select()
{
    TQ_TRACE(" select()");
    if (focused == -1)
        return;
    // Any letter of a group takes the whole group by its leader.
    selectedGroup = getConnect(focused);
    _LETTER& leader = letters[selectedGroup];
    // grabOffset keeps the leader's distance from the cursor point at the moment of the grab, so
    // the group does not jump to the cursor.
    grabOffset = MiniGame::holdOffset(leader.current, pointer.planePoint, 1.0f);
    // Setting t to 1 ends any ease still running on the leader while it is carried.
    leader.t = 1.0f;
    pointer.grab();
    sounds.play(local_02_minigame_34::kGrabSound);
}

void sc_02_minigame_34::deselect()
{
    TQ_TRACE(" deselect()");
    if (selectedGroup != -1)
    {
        _LETTER& leader = letters[selectedGroup];
        leader.to = leader.from = leader.current;
        // The leader's target is held to -50..50 in x and -35..35 in y. A drop at x = 63, for
        // example, becomes 50.
        leader.to.x = std::min(std::max(leader.to.x, -kFieldHalfWidth), kFieldHalfWidth);
        leader.to.y = std::min(std::max(leader.to.y, -kFieldHalfHeight), kFieldHalfHeight);
        // setPos stores the clamped target as a place on the 0..100 scale. For example, y = 0
        // gives (0 + 35) / 70 * 100 = 50. It also resets to.z to the letter's own depth, so the
        // group settles down from the cursor height.
        setPos(selectedGroup, saved[3 * selectedGroup], saved[3 * selectedGroup + 1], leader.to);
        // The group eases back from the cursor's height into the field.
        leader.t = 0.0f;
        selectedGroup = -1;
        pointer.drop();
        sounds.play(local_02_minigame_34::kDropSound);
    }
    // The pairs are checked on every call, even when no group was carried.
    checkAllConnect();
}

void sc_02_minigame_34::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    if (!knownPiece(i, kLetters, "focus", "letter"))
        return;
    focused = i;
}

void sc_02_minigame_34::checkAllConnect()
{
    TQ_TRACE(" checkAllConnect()");
    // A join made by one pair is already seen by the pairs after it, so several groups can merge
    // in one pass.
    for (const auto& pair : local_02_minigame_34::kNeighbours)
        checkConnect(pair[0], pair[1]);
}

// The test compares the letters' targets rather than where they stand, so a dropped group can join
// before it arrives. It joins when the two letters lie within 5 units of their inscription offset.
// For example, a home difference of (10, 0) and a target difference of (13, 4) give 9 + 16 = 25,
// which is not under 25, so there is no join.
void sc_02_minigame_34::checkConnect(int i0, int i1)
{
    TQ_TRACE(" checkConnect(int i0, int i1)");
    const int g0 = getConnect(i0);
    const int g1 = getConnect(i1);
    if (g0 == g1)
        return;
    const _LETTER& a = letters[i0];
    const _LETTER& b = letters[i1];
    const float dx = (a.home.x - b.home.x) - (a.to.x - b.to.x);
    const float dy = (a.home.y - b.home.y) - (a.to.y - b.to.y);
    if (dx * dx + dy * dy < 25.0f)
        connectGroup(g0, g1);
}

// Every member of g0, leader g0 included, is put under g1. g1 keeps its place, and the saved x and
// y of g0 are no longer used.
void sc_02_minigame_34::connectGroup(int g0, int g1)
{
    TQ_TRACE(" connectGroup(int g0, int g1)");
    for (int k = 0; k < kLetters; ++k)
        if (getConnect(k) == g0)
            connect(g1, k);
    sounds.play(local_02_minigame_34::kJoinSound);
}

void sc_02_minigame_34::connect(int i0, int i1)
{
    TQ_TRACE(" connect(int i0, int i1)");
    _LETTER& k = letters[i1];
    k.offset[0] = k.home.x - letters[i0].home.x;
    k.offset[1] = k.home.y - letters[i0].home.y;
    // The letter eases from where it stands to its new spot beside leader i0.
    k.from = k.current;
    k.t = 0.0f;
    setConnect(i1, i0);
}

int sc_02_minigame_34::getConnect(int i)
{
    TQ_TRACE(" getConnect(int i)");
    return saved[3 * i + 2];
}

void sc_02_minigame_34::setConnect(int i, int o)
{
    TQ_TRACE(" setConnect(int i, int o)");
    saved[3 * i + 2] = o;
}

void sc_02_minigame_34::moveLetters(float inc)
{
    TQ_TRACE(" moveLetters(float inc)");
    // allAtRest starts at 1 each frame; any letter that is not settled in letter 0's group clears
    // it.
    allAtRest = 1;
    if (selectedGroup != -1)
    {
        // The carried group floats a unit nearer the camera.
        _LETTER& leader = letters[selectedGroup];
        leader.current = pointer.planePoint + grabOffset;
        leader.to = leader.current;
    }
    // Leaders move first, so each follower reads its leader's position from this frame.
    for (int i = 0; i < kLetters; ++i)
        if (getConnect(i) == i)
            moveLetter(i, inc);
    for (int i = 0; i < kLetters; ++i)
    {
        const int leader = getConnect(i);
        if (leader == i)
            continue;
        const vec3& at = letters[leader].current;
        // A follower takes its leader's current z, so it rises and falls with the carried group.
        letters[i].to = vec3(at.x + letters[i].offset[0], at.y + letters[i].offset[1], at.z);
        moveLetter(i, inc);
    }
    // win runs only while won is 0.
    if (allAtRest && won == 0)
        win();
    if (won)
    {
        // The glow rises by 0.3 per unit of inc and caps at 1, so it is full after about 3.33
        // units.
        glow = std::min(glow + inc * 0.3f, 1.0f);
        setAlpha(glow);
    }
}

void sc_02_minigame_34::moveLetter(int i, float inc)
{
    TQ_TRACE(" moveLetter(int i, float inc)");
    _LETTER& l = letters[i];
    // The finished inscription glides home ten times slower.
    l.current = Easing::glide(l.from, l.to, l.t, won ? inc * 0.3f : inc * 3.0f, Easing::overshoot);
    setPosition(l.obj, l.current);
    // A letter counts as at rest only when it is in letter 0's group and its ease has ended.
    // allAtRest therefore survives only when all letters form one settled group.
    if (!(getConnect(i) == getConnect(0) && l.t >= 1.0f))
        allAtRest = 0;
}

void sc_02_minigame_34::getPos(int i, int x, int y, vec3& v)
{
    TQ_TRACE(" getPos(int i, int x, int y, vec3& v)");
    // The place (50, 50) maps to (0, 0), and (0, 100) maps to (-50, 35). Each letter lies 0.03
    // deeper per index.
    v = vec3(static_cast<float>(x - 50), static_cast<float>(y - 50) * 0.7f, static_cast<float>(i) * 0.03f - local_02_minigame_34::kDepth);
}

void sc_02_minigame_34::setPos(int i, int& x, int& y, vec3& v)
{
    TQ_TRACE(" setPos(int i, int& x, int& y, vec3& v)");
    x = static_cast<int>(v.x + kFieldHalfWidth);
    // The casts truncate toward zero, so x = 12.9 stores 62, from 62.9.
    y = static_cast<int>((v.y + kFieldHalfHeight) / (2.0f * kFieldHalfHeight) * 100.0f);
    v.z = static_cast<float>(i) * 0.03f - local_02_minigame_34::kDepth;
}

void sc_02_minigame_34::setAlpha(float a)
{
    TQ_TRACE(" setAlpha(float a)");
    materialBlendColour(local_02_minigame_34::kLetterMaterial, 0, 1, a, a, a, 3);
}

void sc_02_minigame_34::win()
{
    TQ_TRACE(" win()");
    winGame(local_02_minigame_34::kWinSound);
    // Only the leader is sent home. The followers' offsets are home differences, so each follower
    // lands on its own home too.
    _LETTER& leader = letters[getConnect(0)];
    leader.from = leader.current;
    leader.to = leader.home;
    leader.t = 0.0f;
}
