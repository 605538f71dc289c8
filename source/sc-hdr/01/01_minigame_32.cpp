/*
 * Runs the gear puzzle. genData draws a random chain of pins, plus decoy pins branching off it,
 * into the int array state. initGame rebuilds every pin's position from the saved directions and
 * parents. Each tick glides the gears, finds the pin under the held gear, and wins once all eight
 * gears turn on chain pins. The state keeps pin p's direction at 2p, its parent at 2p + 1, and
 * gear g's pin at kGearPins + g; the Pin and Gear arrays are views rebuilt from it. rotateGen must
 * run again after any gear changes pin, and deselect relies on the candidatePin found by the
 * latest moveGear.
 */
#include "01_minigame_32.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_01_minigame_32
{
const int kHint = 16043;
const MiniGame::Setup kSetup = {"01_minigame_32", 1, 32, kHint,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}, MiniGame::kHintAnswered};
/// How far in front of the camera the board's plane lies.
const float kPlaneDepth = 112.337f;
const int kHintAnswer = 305; ///< to the interface when the hint comes back

// The pins and the tray sit at this depth, the same value as kPlaneDepth.
const float kBoardDepth = 112.337f;
const float kMeshDistance = 11.48f;  ///< two meshing pins
const float kFarFromChain = 12.88f;  ///< pins that must not mesh keep this apart
const float kTooClose = 7.84f;       ///< a decoy never nearer than this to any pin
const float kNearMesh = 10.08f;      ///< from here to kFarFromChain gears would jam
// Slightly less than kMeshDistance, so a gear may go onto a pin that meshes with a placed gear but
// not onto a pin squeezed nearer to one.
const float kOccupiedClear = 11.28f; ///< a gear needs this much room from any placed gear
// Half-width, in both x and y, of the square around a pin in which the held gear's point makes
// that pin the candidate.
const float kPinRadius = 4.2f;
const float kLift = 3.0f;
// One budget shared by layChain and layDecoys in a single generation run; every try counts, kept
// or refused.
const int kAttempts = 100;

// The decoys' fixed parents, pins 8..17.
const int kDecoyParent[10] = {0, 1, 9, 2, 11, 12, 10, 13, 8, 16};

// Only pin 0 has a fixed place; every other pin is placed relative to its parent, starting from
// here.
const vec3 kPin0(-20.0f, -10.0f, -kBoardDepth);

// Sounds by index: 0 solved, 1 gear picked, 2 put on a pin, 3 back to the tray.
const int kSndWin = 0;
const int kSndPick = 1;
const int kSndOnPin = 2;
const int kSndToTray = 3;

// Generated pins must stay within x -30..30 and y -17..30; the tray at x = -46 lies outside this
// area.
bool outOfBounds(const vec3& p)
{
    return p.x < -30.0f || p.x > 30.0f || p.y < -17.0f || p.y > 30.0f;
}

// The parent used when a saved one is unusable: the previous pin for chain pins 1..7, the table
// entry for decoys, e.g. pin 10 gets 9.
int fixedParent(int p)
{
    return p < 8 ? p - 1 : kDecoyParent[p - 8];
}
} // namespace local_01_minigame_32

sc_01_minigame_32::sc_01_minigame_32(int /*mostDerived*/)
    : CGameFrame(local_01_minigame_32::kSetup, state, kStateSize, &solved, &timerId)
{
}

void sc_01_minigame_32::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // The tip window's answer to a click on the hint lies in the range of
    // the pieces' focus codes and goes before them; its later code + 10000
    // falls among the losses of focus.
    if (code == local_01_minigame_32::kHint)
        sendNotifyByName("00_game_interface", local_01_minigame_32::kHintAnswer, getOwner());
    else
        CGameFrame::pieceCode(code, from);
}

// ang counts sixteenths of half a turn, giving 32 steps of 11.25 degrees; 0 points to +y and 8 to
// +x. Example: ang 8 from pin 0 at (-20, -10) gives (-8.52, -10). Any int is accepted because sin
// and cos repeat.
void sc_01_minigame_32::getPos3(const vec3& prev_pos, int ang, vec3& new_pos)
{
    TQ_TRACE(" getPos3(vec3 prev_pos, int ang, vec3 &new_pos)");
    const float a = static_cast<float>(ang) / 16.0f * 3.1415926f;
    new_pos = vec3(prev_pos.x + local_01_minigame_32::kMeshDistance * std::sin(a), prev_pos.y + local_01_minigame_32::kMeshDistance * std::cos(a), prev_pos.z);
}

// The gears stand in a column at x = -46, 12.6 apart: gear 0 at y = -40, gear 7 at y = 48.2.
void sc_01_minigame_32::getPos(int i, vec3& pos)
{
    TQ_TRACE(" getPos(int i, vec3 &pos)");
    pos = vec3(-46.0f, 12.6f * static_cast<float>(i) - 40.0f, -local_01_minigame_32::kBoardDepth);
}

// Compares squared distances in x and y only, so z is ignored and no root is taken. The test is
// strict, so points exactly len apart give 0.
int sc_01_minigame_32::compareLen(const vec3& p1, const vec3& p2, float len)
{
    TQ_TRACE(" compareLen(vec3 p1, vec3 p2, float len)");
    const float dx = p1.x - p2.x;
    const float dy = p1.y - p2.y;
    return dx * dx + dy * dy < len * len ? 1 : 0;
}

// Each chain pin hangs from the one before it. A direction is drawn again until the pin stays in
// bounds and lies at least kFarFromChain from every earlier pin except its parent, so only
// neighbours mesh.
bool sc_01_minigame_32::layChain(vec3* positions, int& attempts)
{
    TQ_TRACE(" layChain(vec3 *positions, int &attempts)");
    for (int p = 1; p < kChainPins; ++p)
    {
        for (;;)
        {
            const int direction = ScriptObject::random(32);
            setPipkaAngle(p, direction);
            setPipkaConnect(p, p - 1);
            getPos3(positions[p - 1], direction, positions[p]);
            bool refused = local_01_minigame_32::outOfBounds(positions[p]);
            for (int q = 0; q < p - 1 && !refused; ++q)
                refused = compareLen(positions[p], positions[q], local_01_minigame_32::kFarFromChain) != 0;
            // The count rises before the accept test, so the hundredth try fails the run even if
            // it would have been kept.
            if (++attempts >= local_01_minigame_32::kAttempts)
                return false;
            if (!refused)
                break;
        }
    }
    // Pin 7 must end at x >= 0 and y >= 0, away from pin 0 in the lower left; otherwise the whole
    // run is thrown away.
    return positions[7].x >= 0.0f && positions[7].y >= 0.0f;
}

// A decoy is refused when it is out of bounds, nearer than kFarFromChain to a pin earlier than its
// parent, nearer than kTooClose to any pin, or between kNearMesh and kFarFromChain from any pin
// other than its parent.
bool sc_01_minigame_32::layDecoys(vec3* positions, int& attempts)
{
    TQ_TRACE(" layDecoys(vec3 *positions, int &attempts)");
    for (int p = kChainPins; p < kPins; ++p)
    {
        const int parent = local_01_minigame_32::kDecoyParent[p - kChainPins];
        for (;;)
        {
            const int direction = ScriptObject::random(32);
            setPipkaAngle(p, direction);
            setPipkaConnect(p, parent);
            getPos3(positions[parent], direction, positions[p]);
            bool refused = local_01_minigame_32::outOfBounds(positions[p]);
            for (int q = 0; q < p && !refused; ++q)
            {
                const bool far = compareLen(positions[p], positions[q], local_01_minigame_32::kFarFromChain) == 0;
                // Pins from the parent onward may come closer than kFarFromChain as long as the
                // later tests pass, e.g. one 9 units away.
                if (q < parent && !far)
                    refused = true;
                else if (compareLen(positions[p], positions[q], local_01_minigame_32::kTooClose))
                    refused = true;
                // At about the meshing distance the decoy's gear would
                // touch a gear that it does not hang from.
                else if (q != parent && !far && !compareLen(positions[p], positions[q], local_01_minigame_32::kNearMesh))
                    refused = true;
            }
            if (++attempts >= local_01_minigame_32::kAttempts)
                return false;
            if (!refused)
                break;
        }
    }
    return true;
}

void sc_01_minigame_32::genData()
{
    TQ_TRACE(" genData()");
    for (int& s : state)
        s = 0;
    solved = 0;
    vec3 positions[kPins];
    // Pin 0's own direction and parent stay 0 in the state; neither initGame nor repairState reads
    // them.
    positions[0] = local_01_minigame_32::kPin0;
    // Both phases share one run of attempts; a run that ends without a
    // board starts over from the chain.
    for (;;)
    {
        int attempts = 0;
        if (layChain(positions, attempts) && layDecoys(positions, attempts))
            break;
    }
    // Only gears 0 and 7 start on pins; the six others wait in the tray.
    for (int g = 0; g < kGears; ++g)
        setGearPos(g, -1);
    setGearPos(0, 0);
    setGearPos(7, 7);
    saveGame();
}

// Directions are not checked, because getPos3 turns any int into a position.
void sc_01_minigame_32::repairState()
{
    TQ_TRACE(" repairState()");
    for (int p = 1; p < kPins; ++p)
    {
        const int parent = getPipkaConnect(p);
        if (parent < 0 || parent >= p)
        {
            Log::print("\nWARNING: %s: saved parent %d of pin %d replaced", local_01_minigame_32::kSetup.game, parent, p);
            setPipkaConnect(p, local_01_minigame_32::fixedParent(p));
        }
    }
    for (int g = 0; g < kGears; ++g)
    {
        const int pin = getGearPos(g);
        if (pin < -1 || pin >= kPins)
        {
            Log::print("\nWARNING: %s: saved pin %d of gear %d replaced by the tray", local_01_minigame_32::kSetup.game, pin, g);
            setGearPos(g, -1);
        }
    }
}

void sc_01_minigame_32::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    repairState();
    // A gear held when the game closed was saved without a pin: it is let
    // go and waits in the tray.
    selectedGear = -1;
    pointer.drop();
    background = CVirtualScript::findObjectHandle("01_01_game_fon");
    backgroundPosition = getPosition(background);
    highlight = CVirtualScript::findObjectHandle("01_01_game_select");
    highlightLevel = 0.0f;
    highlightOn = 0;
    highlightGear = 0;
    // Pins are placed in index order; repairState leaves every parent an earlier pin, so that
    // parent is already placed here.
    for (int p = 0; p < kPins; ++p)
    {
        Pin& pin = pins[p];
        pin.object = findObjectIndexed("01_01_pipka_", p);
        pin.gear = -1;
        if (p == 0)
            pin.position = local_01_minigame_32::kPin0;
        else
            getPos3(pins[getPipkaConnect(p)].position, getPipkaAngle(p), pin.position);
        setPosition(pin.object, pin.position);
        setScale(pin.object, vec3(0.9124210f * 0.7f, 3.0124f * 0.7f, 0.9124210f * 0.7f));
    }
    for (int g = 0; g < kGears; ++g)
    {
        Gear& gear = gears[g];
        gear.object = findObjectIndexed("01_01_gear_", g);
        getPos(g, gear.from);
        // Each gear starts at rest at its tray place. A gear on a saved pin takes that pin's
        // position as its target, and moveGear draws it there.
        gear.to = gear.current = gear.from;
        gear.t = 1.0f;
        gear.turn = 1;
        setPosition(gear.object, gear.from);
        setScale(gear.object, vec3(0.7f, 0.7f, 0.7f));
        if (getGearPos(g) != -1)
            gear.from = gear.to = gear.current = pins[getGearPos(g)].position;
        setMaterial(gear.object, 3, "00_empty");
    }
    ScriptObject::restartFrameTimer(getOwner(), timerId);
    rotateGen();
}

void sc_01_minigame_32::win()
{
    TQ_TRACE(" win()");
    winGame(local_01_minigame_32::kSndWin);
}

// Rebuilds each pin's gear from the saved gear pins and spreads turning from gear 0. A gear on pin
// p takes the opposite turn of the gear on p's parent pin: pin 1 gets -1, pin 2 gets +1. A gear
// whose parent pin is empty or holds a still gear stays at 0.
void sc_01_minigame_32::rotateGen()
{
    TQ_TRACE(" rotateGen()");
    for (Gear& gear : gears)
        gear.turn = 0;
    for (Pin& pin : pins)
        pin.gear = -1;
    for (int g = 0; g < kGears; ++g)
        if (getGearPos(g) != -1)
            pins[getGearPos(g)].gear = g;
    gears[0].turn = 1;
    // Eight passes carry the turning down the longest branch.
    for (int pass = 0; pass < 8; ++pass)
        for (int g = 1; g < kGears; ++g)
        {
            const int p = getGearPos(g);
            // Pin 0 hangs from nothing.
            if (p <= 0)
                continue;
            const int h = pins[getPipkaConnect(p)].gear;
            if (h != -1)
                gears[g].turn = -gears[h].turn;
        }
}

// The held gear was put in the tray by select, so its old pin never blocks it.
int sc_01_minigame_32::check() const
{
    TQ_TRACE(" check()");
    for (int g = 0; g < kGears; ++g)
    {
        const int p = getGearPos(g);
        if (p == -1)
            continue;
        if (p == candidatePin || compareLen(pins[p].position, pins[candidatePin].position, local_01_minigame_32::kOccupiedClear))
            return 0;
    }
    return 1;
}

void sc_01_minigame_32::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    pointer.carryTick(local_01_minigame_32::kPlaneDepth, *this, solved);
    moveGear(dt);
}

void sc_01_minigame_32::select()
{
    TQ_TRACE(" select()");
    // The driving gear and the last gear stay on their pins.
    if (focusedGear < 1 || focusedGear > 6)
        return;
    sounds.play(local_01_minigame_32::kSndPick);
    selectedGear = focusedGear;
    Gear& gear = gears[selectedGear];
    grabOffset = MiniGame::holdOffset(gear.current, pointer.planePoint, local_01_minigame_32::kLift);
    gear.from = gear.current;
    gear.t = 0.0f;
    pointer.grab();
    // Taking the gear off its pin at once lets rotateGen stop every gear that hung from it, and
    // frees the pin for check.
    setGearPos(selectedGear, -1);
    rotateGen();
}

// A drop onto no pin, or onto a pin that check refuses, sends the gear gliding back to its own
// tray place.
void sc_01_minigame_32::deselect()
{
    TQ_TRACE(" deselect()");
    Gear& gear = gears[selectedGear];
    gear.from = gear.current;
    if (candidatePin != -1 && check())
    {
        sounds.play(local_01_minigame_32::kSndOnPin);
        gear.to = pins[candidatePin].position;
        setGearPos(selectedGear, candidatePin);
    }
    else
    {
        sounds.play(local_01_minigame_32::kSndToTray);
        getPos(selectedGear, gear.to);
    }
    gear.t = 0.0f;
    selectedGear = -1;
    pointer.drop();
    rotateGen();
}

void sc_01_minigame_32::moveGear(float inc)
{
    TQ_TRACE(" moveGear(float inc)");
    if (solved)
    {
        // The solved board trembles, more and more over six seconds.
        shakeTime += 50.0f * inc;
        // The amplitude grows by easeOut as shakeTime runs 0..300, while sin(shakeTime) swings 50
        // radians per unit of inc.
        shakeOffset = vec3(0.0f, 0.25f * Easing::easeOut(shakeTime / 300.0f) * std::sin(shakeTime), 0.0f);
    }
    else
        shakeOffset = vec3::ZERO;

    // Every turning gear shares this angle, signed by its turn, so meshing neighbours spin
    // opposite ways; still gears keep their last orientation.
    turnAngle += 30.0f * inc;
    // Cleared first, so a drop uses only a pin found in this tick.
    candidatePin = -1;
    if (selectedGear != -1)
        gears[selectedGear].to = pointer.planePoint + grabOffset;

    bool allTurn = true;
    for (int g = 0; g < kGears; ++g)
    {
        Gear& gear = gears[g];
        gear.current = Easing::glide(gear.from, gear.to, gear.t, 3.0f * inc, Easing::easeOut);
        if (gear.turn != 0)
            setOrientationDeg(gear.object, vec3(0.0f, 0.0f, static_cast<float>(gear.turn) * turnAngle + 16.0f));
        setPosition(gear.object, gear.current + shakeOffset);
        const int p = getGearPos(g);
        // The win needs every gear landed, turning and on one of pins 0..7; with eight gears and
        // check refusing occupied pins, that fills the whole chain.
        if (gear.t < 1.0f || gear.turn == 0 || p < 0 || p >= kChainPins)
            allTurn = false;
    }

    // The candidate is computed even when nothing is held. When several pins' squares contain the
    // point, the highest index wins.
    const vec3 held = pointer.planePoint + grabOffset;
    for (int p = 0; p < kPins; ++p)
    {
        const Pin& pin = pins[p];
        if (std::fabs(held.x - pin.position.x) < local_01_minigame_32::kPinRadius && std::fabs(held.y - pin.position.y) < local_01_minigame_32::kPinRadius)
            candidatePin = p;
        setPosition(pin.object, pin.position + shakeOffset);
    }

    // The !solved test lets win run only while solved is still 0.
    if (allTurn && !solved)
        win();

    setPosition(background, backgroundPosition + shakeOffset);
    setPosition(highlight, gears[highlightGear].current);
    // The highlight fades in and out at one unit per unit of inc, and goes dark once the board is
    // solved.
    if (highlightOn && !solved)
        highlightLevel = std::min(highlightLevel + inc, 1.0f);
    else
        highlightLevel = std::max(highlightLevel - inc, 0.0f);
    materialSetColour("01_01_game_select", highlightLevel, highlightLevel, highlightLevel);
}

void sc_01_minigame_32::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    // Only the board's gears have pieces.
    if (i < 0 || i >= kGears)
        return;
    focusedGear = i;
    // Gear 0 takes focus but no highlight. highlightGear keeps its value after unfocus, so the
    // fading light stays on that gear.
    if (i != 0)
    {
        highlightOn = 1;
        highlightGear = i;
    }
}

void sc_01_minigame_32::unfocusPiece()
{
    TQ_TRACE(" unfocusPiece()");
    focusedGear = -1;
    highlightOn = 0;
}

int sc_01_minigame_32::getGearPos(int i) const
{
    TQ_TRACE(" getGearPos(int i)");
    return state[kGearPins + i];
}

void sc_01_minigame_32::setGearPos(int i, int value)
{
    TQ_TRACE(" setGearPos(int i, int value)");
    state[kGearPins + i] = value;
}

// Pin i keeps its direction at state[2i] and its parent at state[2i + 1], so pins 0..17 fill
// state[0..35], just below kGearPins.
int sc_01_minigame_32::getPipkaAngle(int i) const
{
    TQ_TRACE(" getPipkaAngle(int i)");
    return state[2 * i];
}

void sc_01_minigame_32::setPipkaAngle(int i, int value)
{
    TQ_TRACE(" setPipkaAngle(int i, int value)");
    state[2 * i] = value;
}

int sc_01_minigame_32::getPipkaConnect(int i) const
{
    TQ_TRACE(" getPipkaConnect(int i)");
    return state[2 * i + 1];
}

void sc_01_minigame_32::setPipkaConnect(int i, int value)
{
    TQ_TRACE(" setPipkaConnect(int i, int value)");
    state[2 * i + 1] = value;
}

