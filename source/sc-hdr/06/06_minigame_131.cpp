/*
 * Runs the scales puzzle. Six weights stand on a shelf or in one of three cups hung from a
 * two-beam balance, and they are carried until each cup holds its target mass and the beams come
 * to rest. saved holds both sides of the cup relation: saved[w] is the cup of weight w or -1, and
 * the slot block from kSlotBase lists each cup's weights bottom first, packed with -1 after them.
 * select lifts a weight and closes its cup's gap, and deselect places it. moveLeads animates every
 * weight along its slide, and moveCups hit-tests the cups, swings both beams from the cup masses
 * and tests for the win.
 */
#include "06_minigame_131.h"

#include "Log.h"
#include "Object.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>

namespace local_06_minigame_131
{
const MiniGame::Setup kSetup = {"06_minigame_131", 6, 131, 16011,
                                  {"01_snd_00", "01_snd_01", "131_snd_02", "01_snd_03", "131_snd_04", "131_snd_05"},
                                  MiniGame::kBoardInRoom};
// Weights 0 to 4 have shelf places in kShelfY. This one can only be in a cup or in the hand.
const int kFreeLead = 5;   ///< the weight that has no shelf place
const int kStartCup = 2;   ///< where that weight stands at first
// Slot 3 is the highest a weight may take, so a cup holds at most four weights.
const int kTopSlot = 3;    ///< a cup with this slot taken is full
// The cup-relative height of a cup's floor, where each stack starts.
const float kBottom = -10.0f;

enum Sound
{
    kSndWin = 0,
    kSndDrop = 2,
    kSndBack = 3,
    kSndStop = 4,
    kSndLevel = 5,
};

// The six masses add up to 18, which equals the win masses 9 + 3 + 6, so every weight must be in a
// cup to win.
const int kMasses[sc_06_minigame_131::kLeads] = {1, 2, 3, 4, 5, 3};
const float kHeights[sc_06_minigame_131::kLeads] = {14.0f, 20.0f, 24.6f, 28.8f, 32.0f, 35.0f};
const float kShelfX = 4053.667f;
const float kShelfZ = -227.893f;
const float kShelfY[sc_06_minigame_131::kLeads - 1] = {-430.709f, -478.195f, -533.618f, -595.246f, -664.807f};
// These masses balance both beams. The second beam's goal is 5 * (2 * 3 - 6) = 0, and the main
// beam's is 5 * (9 - 3 - 6) = 0.
const int kWinMass[sc_06_minigame_131::kCups] = {9, 3, 6};
const char* const kCupBones[sc_06_minigame_131::kCups] = {"bone_02", "bone_03", "bone_06"};
// Screen depths: the first for the carried weight, the second for the point tested against the
// cups.
const float kCursorDepth = 485.0f;
const float kDropDepth = 570.0f;
// The beam angle limit, in the degrees given to the bones.
const float kStop = 15.0f;
// Angles and speeds within ±0.3 count as at rest for the win test.
const float kAtRest = 0.3f;

/// The springy ease folded back under 1: a bounce at the end.
float fun2(float a)
{
    const float f = Easing::overshoot(a);
    // Values past 1 are mirrored below it, so 1.1 becomes 0.9, and the ease ends in a bounce that
    // never exceeds 1.
    return f >= 1.0f ? 2.0f - f : f;
}

/// A hop up and down again.
float fun3(float a)
{
    // A parabola that is 0 at a = 0 and a = 1 and peaks at 1 when a = 0.5.
    return 4.0f * a - 4.0f * a * a;
}

float wobble(float x)
{
    // 0 inside the rest band and 1 outside it, so a sum of wobbles is 0 only when every value is
    // at rest.
    return x > -kAtRest && x < kAtRest ? 0.0f : 1.0f;
}
} // namespace local_06_minigame_131

sc_06_minigame_131::sc_06_minigame_131(int /*mostDerived*/) : CGameFrame(local_06_minigame_131::kSetup, saved, kSaved, &won, &timerId)
{
}

void sc_06_minigame_131::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    // The scales stand in the room: the cursor is wanted in world space.
    pointer.mouse.read();
    pointer.cursor = vec3(pointer.mouse.x, pointer.mouse.y, local_06_minigame_131::kCursorDepth);
    // The plane point at kCursorDepth is where a carried weight follows. dropPoint, at the deeper
    // kDropDepth, is what moveCups tests against the cups.
    screenToPlane2(pointer.cursor, pointer.planePoint);
    screenToPlane2(vec3(pointer.mouse.x, pointer.mouse.y, local_06_minigame_131::kDropDepth), dropPoint);
    if (won)
        return;
    pointer.carry(*this);
    moveLeads(dt);
    moveCups(dt);
}

void sc_06_minigame_131::genData()
{
    TQ_TRACE(" genData()");
    // At the start every weight is on its shelf (cup -1) and every slot is empty, except the free
    // weight in slot 0 of its start cup, with both sides of the relation set.
    std::fill(saved, saved + kSaved, -1);
    won = 0;
    saved[local_06_minigame_131::kFreeLead] = local_06_minigame_131::kStartCup;
    saved[kSlotBase + kSlots * local_06_minigame_131::kStartCup] = local_06_minigame_131::kFreeLead;
    saveGame();
}

bool sc_06_minigame_131::stateValid() const
{
    TQ_TRACE(" stateValid()");
    int seen[kLeads] = {};
    for (int t = 0; t < kCups; ++t)
    {
        bool gap = false;
        for (int i = 0; i < kSlots; ++i)
        {
            const int w = saved[kSlotBase + kSlots * t + i];
            if (w == -1)
            {
                gap = true;
                continue;
            }
            // A cup is rejected if a weight follows an empty slot, sits above kTopSlot, is out of
            // range, does not point back to this cup, or appears twice (seen[w]++ is nonzero the
            // second time).
            if (gap || i > local_06_minigame_131::kTopSlot || w < 0 || w >= kLeads || saved[w] != t || seen[w]++)
                return false;
        }
    }
    // Each weight's cup must be -1 or a real cup, and a weight that claims a cup must have been
    // found in that cup's slots.
    for (int w = 0; w < kLeads; ++w)
        if (saved[w] < -1 || saved[w] >= kCups || (saved[w] != -1 && !seen[w]))
            return false;
    return true;
}

int sc_06_minigame_131::cupWithRoom() const
{
    TQ_TRACE(" cupWithRoom()");
    int back = lastCup;
    // Keeps lastCup if its top slot is free, and otherwise tries cups 2, 1 and 0 in turn, stopping
    // at the first with room. Example: lastCup 1 full and cup 2 open gives 2. If all cups are full
    // the loop ends on cup 0.
    for (int c = kCups - 1; c >= 0 && saved[kSlotBase + kSlots * back + local_06_minigame_131::kTopSlot] != -1; --c)
        back = c;
    return back;
}

void sc_06_minigame_131::putInCup(int w, int t)
{
    TQ_TRACE(" putInCup(int w, int t)");
    int* slots = saved + kSlotBase + kSlots * t;
    saved[w] = t;
    *std::find(slots, slots + kSlots, -1) = w;
}

vec3 sc_06_minigame_131::getPos(int w) const
{
    TQ_TRACE(" getPos(int w)");
    // Weights 0 to 4 get their shelf place. The free weight keeps its slide target's height with
    // the shelf's x and z.
    return vec3(local_06_minigame_131::kShelfX, w < local_06_minigame_131::kFreeLead ? local_06_minigame_131::kShelfY[w] : leads[w].slide.target.y, local_06_minigame_131::kShelfZ);
}

int sc_06_minigame_131::slotOf(int w) const
{
    TQ_TRACE(" slotOf(int w)");
    // -1 when the weight is carried, on the shelf, or missing from its cup's slots.
    const int t = saved[w];
    if (t < 0 || t >= kCups)
        return -1;
    for (int i = 0; i < kSlots; ++i)
        if (saved[kSlotBase + kSlots * t + i] == w)
            return i;
    return -1;
}

void sc_06_minigame_131::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    // Carried when the game was closed, the weight without a shelf place
    // was saved in no cup: it goes back into one.
    if (saved[local_06_minigame_131::kFreeLead] == -1)
        putInCup(local_06_minigame_131::kFreeLead, cupWithRoom());
    scales = CVirtualScript::findObjectHandle("06_04_vesy_01");
    // The weights in the cups are shown on them from the first tick.
    findCups();
    for (int w = 0; w < kLeads; ++w)
    {
        _LEAD& lead = leads[w];
        lead.object = findObjectIndexed("06_04_Piramida_", w);
        lead.mass = local_06_minigame_131::kMasses[w];
        lead.height = local_06_minigame_131::kHeights[w];
        // Shelf weights rest at their shelf place in world space. The others rest at a cup floor
        // in cup-relative space until genState below stacks them.
        lead.slide.rest(w < local_06_minigame_131::kFreeLead ? getPos(w) : vec3(0.0f, 0.0f, local_06_minigame_131::kBottom));
        lead.current = lead.slide.target;
        setPosition(lead.object, lead.current);
        setVisible(lead.object, true);
    }
    for (_CUP& cup : cups)
        cup.height = 0.0f;
    // Nothing is carried at a new start.
    selected = -1;
    pointer.drop();
    // genState(1) snaps each cup weight to its stack height and fills in the cup heights and
    // masses, so the beams start from the saved load.
    genState(1);
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

void sc_06_minigame_131::genState(int place)
{
    TQ_TRACE(" genState(int place)");
    for (int t = 0; t < kCups; ++t)
    {
        _CUP& cup = cups[t];
        // Example: a cup holding weights 0 then 1 puts weight 0 at -10 and weight 1 at 4, and ends
        // with height 24 and mass 3.
        cup.height = local_06_minigame_131::kBottom;
        cup.mass = 0;
        for (int i = 0; i < kSlots; ++i)
        {
            const int w = saved[kSlotBase + kSlots * t + i];
            if (w == -1)
                continue;
            _LEAD& lead = leads[w];
            // With place 0, only heights and masses are recounted, and weights in flight stay on
            // their slides.
            if (place == 1)
            {
                lead.slide.rest(vec3(0.0f, 0.0f, cup.height));
                lead.current = lead.slide.target;
            }
            cup.height += lead.height;
            cup.mass += lead.mass;
        }
    }
}

void sc_06_minigame_131::select()
{
    TQ_TRACE(" select()");
    const int f = focused;
    if (f < 0 || f >= kLeads)
        return;
    const int t = saved[f];
    const int from = slotOf(f);
    if (from != -1)
    {
        int* slots = saved + kSlotBase + kSlots * t;
        float h = local_06_minigame_131::kBottom;
        for (int i = 0; i < from; ++i)
            h += leads[slots[i]].height;
        // Each weight above the lifted one drops one slot and bounces down to the stack height
        // below it. Example: with slots 0, 3, 1, lifting weight 3 moves weight 1 into slot 1 and
        // down to z 4.
        for (int i = from; i <= local_06_minigame_131::kTopSlot; ++i)
        {
            // Past kTopSlot this reads -1, since stateValid allows no weight there.
            slots[i] = slots[i + 1];
            if (slots[i] == -1)
                continue;
            _LEAD& lead = leads[slots[i]];
            lead.slide.leave(lead.current);
            lead.slide.target = vec3(0.0f, 0.0f, h);
            lead.kind = kBounce;
            h += lead.height;
        }
    }
    // Remembered so cupWithRoom can send the free weight back to the cup it came from.
    if (t >= 0 && t < kCups)
        lastCup = t;
    // The carried weight belongs to no cup, so genState(0) below leaves its mass out and the beams
    // react at once.
    saved[f] = -1;
    selected = f;
    pointer.grab();
    _LEAD& lead = leads[f];
    // The glide starts from the world position shown and heads for the cursor.
    lead.slide.leave(lead.shown);
    lead.slide.target = pointer.planePoint;
    lead.kind = kGlide;
    genState(0);
}

void sc_06_minigame_131::deselect()
{
    TQ_TRACE(" deselect()");
    const int w = selected;
    _LEAD& lead = leads[w];
    // Weights still landing are counted, so that two dropped one after the
    // other stack up instead of meeting in one place.
    genState(0);
    // dropCup is the cup last hit-tested by moveCups, or -1 when the drop point is over none.
    const int t = dropCup;
    int* slots = t != -1 ? saved + kSlotBase + kSlots * t : nullptr;
    if (slots && slots[local_06_minigame_131::kTopSlot] == -1)
    {
        // The start point is made cup-relative by subtracting the cup's position, since weights in
        // a cup are drawn at the cup position plus current.
        lead.slide.leave(lead.shown - cups[t].pos);
        lead.slide.target = vec3(0.0f, 0.0f, cups[t].height);
        lead.kind = kHop;
        putInCup(w, t);
        sounds.play(local_06_minigame_131::kSndDrop);
    }
    else if (w == local_06_minigame_131::kFreeLead)
    {
        // The weight without a shelf place goes back into the cup it came
        // from, which its leaving has left room in.
        const int back = cupWithRoom();
        lead.slide.leave(lead.shown - cups[back].pos);
        lead.slide.target = vec3(0.0f, 0.0f, cups[back].height);
        lead.kind = kGlide;
        putInCup(w, back);
        sounds.play(local_06_minigame_131::kSndBack);
    }
    else
    {
        lead.slide.leave(lead.shown);
        // A shelf weight glides back to its shelf place in world space.
        lead.slide.target = getPos(w);
        lead.kind = kGlide;
        sounds.play(local_06_minigame_131::kSndBack);
    }
    selected = -1;
    pointer.drop();
}

void sc_06_minigame_131::moveLeads(float dt)
{
    TQ_TRACE(" moveLeads(float dt)");
    if (selected != -1)
    {
        _LEAD& lead = leads[selected];
        // While the pick-up glide runs, the cursor is its moving target. After the glide, the
        // weight follows the cursor directly.
        if (lead.slide.moving())
            lead.slide.target = pointer.planePoint;
        else
            lead.current = pointer.planePoint;
    }
    for (int w = 0; w < kLeads; ++w)
    {
        _LEAD& lead = leads[w];
        if (lead.slide.moving())
        {
            // The hop height uses the progress from before this step's advance, so at a = 0.5 the
            // weight rides 10 above its path.
            const float a = lead.slide.progress;
            lead.current = lead.slide.advance(2.0f * dt, lead.kind == kGlide ? Easing::easeOut : local_06_minigame_131::fun2,
                                              MiniGame::CSlide::kEaseThenStep);
            if (lead.kind == kHop)
                lead.current.z += 10.0f * local_06_minigame_131::fun3(a);
            // At the end, the cup heights are recounted and the weight is snapped exactly onto its
            // target.
            if (lead.slide.progress > 1.0f)
            {
                genState(0);
                lead.current = lead.slide.target;
            }
        }
        // Weights in a cup are drawn relative to its bone position, so they ride the swinging cup.
        // Carried and shelf weights use current as a world position.
        lead.shown = saved[w] == -1 ? lead.current : cups[saved[w]].pos + lead.current;
        setPosition(lead.object, lead.shown);
    }
}

void sc_06_minigame_131::swing(_BEAM& beam, float goal, float dt)
{
    TQ_TRACE(" swing(_BEAM &beam, float goal, float dt)");
    // A damped spring: the speed gains 3 times the distance to the goal and loses 2 times itself,
    // each scaled by dt.
    beam.speed += 3.0f * dt * (goal - beam.angle) - 2.0f * dt * beam.speed;
    beam.angle += beam.speed * dt;
    // angle - dt * speed is last frame's angle, so a negative product means the beam has just
    // crossed level.
    if ((beam.angle - dt * beam.speed) * beam.angle < -0.01f)
        sounds.play(local_06_minigame_131::kSndLevel);
    // At a stop the beam rebounds at half its speed. Example: speed -20 at -15 becomes 10, which
    // is above 7, so the knock sound plays.
    if (beam.angle < -local_06_minigame_131::kStop && beam.speed < 0.0f)
    {
        beam.angle = -local_06_minigame_131::kStop;
        beam.speed *= -0.5f;
        if (beam.speed > 7.0f)
            sounds.play(local_06_minigame_131::kSndStop);
    }
    else if (beam.angle > local_06_minigame_131::kStop && beam.speed > 0.0f)
    {
        beam.angle = local_06_minigame_131::kStop;
        beam.speed *= -0.5f;
        if (beam.speed < -7.0f)
            sounds.play(local_06_minigame_131::kSndStop);
    }
}

void sc_06_minigame_131::findCups()
{
    TQ_TRACE(" findCups()");
    for (int t = 0; t < kCups; ++t)
        cups[t].pos = boneGetWorldPosition(scales, local_06_minigame_131::kCupBones[t]);
}

void sc_06_minigame_131::moveCups(float dt)
{
    TQ_TRACE(" moveCups(float dt)");
    // Bone positions are read again every tick, since the cups move as the beams swing.
    findCups();
    dropCup = -1;
    for (int t = 0; t < kCups; ++t)
    {
        const _CUP& cup = cups[t];
        // The drop box spans 15 either side in y, and in z from 15 below the cup to 30 above its
        // stack top. An empty cup's height is -10, so its box reaches 20 above it. A later cup
        // overrides an earlier match.
        if (dropPoint.y > cup.pos.y - 15.0f && dropPoint.y < cup.pos.y + 15.0f && dropPoint.z > cup.pos.z - 15.0f &&
            dropPoint.z < cup.pos.z + cup.height + 30.0f)
            dropCup = t;
    }
    // The second beam weighs cup 1 at double mass against cup 2. The main beam weighs cup 0
    // against cups 1 and 2 together. Each goal is 5 degrees per unit of imbalance.
    swing(secondBeam, 5.0f * (2 * cups[1].mass - cups[2].mass), dt);
    swing(mainBeam, 5.0f * (cups[0].mass - cups[1].mass - cups[2].mass), dt);
    // Each beam bone turns by its beam's angle, and the two bones beside it turn by minus that
    // angle.
    boneSetOrientationDeg(scales, "bone_05", secondBeam.angle, 0.0f, 0.0f);
    boneSetOrientationDeg(scales, "bone_03", -secondBeam.angle, 0.0f, 0.0f);
    boneSetOrientationDeg(scales, "bone_06", -secondBeam.angle, 0.0f, 0.0f);
    boneSetOrientationDeg(scales, "bone_01", mainBeam.angle, 0.0f, 0.0f);
    boneSetOrientationDeg(scales, "bone_04", -mainBeam.angle, 0.0f, 0.0f);
    boneSetOrientationDeg(scales, "bone_02", -mainBeam.angle, 0.0f, 0.0f);
    // The masses must match exactly before the rest test is made.
    for (int t = 0; t < kCups; ++t)
        if (cups[t].mass != local_06_minigame_131::kWinMass[t])
            return;
    // A win also needs both beams still, with angle and speed within ±0.3.
    if (local_06_minigame_131::wobble(mainBeam.angle) + local_06_minigame_131::wobble(mainBeam.speed) + local_06_minigame_131::wobble(secondBeam.angle) + local_06_minigame_131::wobble(secondBeam.speed) == 0.0f)
        win();
}

void sc_06_minigame_131::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Indexes of kLeads and above are not focusable.
    if (i < kLeads)
        focused = i;
}

void sc_06_minigame_131::win()
{
    TQ_TRACE(" win()");
    winGame(local_06_minigame_131::kSndWin);
}
