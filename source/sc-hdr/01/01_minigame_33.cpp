/*
 * Runs a lock of switches that slide between slots. The player drags each switch, presses the
 * button to check them all against hidden target slots, and sees a green or red lamp for each. The
 * saved array holds the targets, the current slots and the check count; moveTumbler writes a slot
 * the moment a switch changes it. Each tick carries the pointer, then animates the switches,
 * lamps, button glow and the bar. The bar drops every switch to the bottom once kFullCount checks
 * have filled it.
 */
#include "01_minigame_33.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"
#include "common/ShadowCaption.h"

#include <algorithm>
#include <cmath>

namespace local_01_minigame_33
{
const MiniGame::Setup kSetup = {"01_minigame_33", 1, 33, 16044, {"01_snd_00", "01_snd_03", "01_snd_01", "05_snd_02"}};
/// How far in front of the camera the board's plane lies.
const float kPlaneDepth = 100.0f;
const int kCaption = 6045;
const int kFullCount = 4; ///< wrong checks that fill the bar

// Sounds by index: 0 found, 1 a wrong check, 2 a switch in another slot, 3
// a refused check and the fall of every switch.
const int kSndWin = 0;
const int kSndWrong = 1;
const int kSndSlot = 2;
const int kSndRefused = 3;

// The slots run up from the bottom slot's height over kSlotSpan.
const float kSlotBottom = 5.507f;
// Height from the bottom slot to the top one (19.642 - 5.507); getPos divides by it to invert
// setPos.
const float kSlotSpan = 14.135f;

int clampInt(int v, int lo, int hi)
{
    return std::max(lo, std::min(v, hi));
}
} // namespace local_01_minigame_33

sc_01_minigame_33::sc_01_minigame_33(int /*mostDerived*/) : CGameFrame(local_01_minigame_33::kSetup, saved, kStateSize, &won, &timerId)
{
}

void sc_01_minigame_33::prepare()
{
    TQ_TRACE(" prepare()");
    initText();
}

void sc_01_minigame_33::release()
{
    TQ_TRACE(" release()");
    destroyText();
}

void sc_01_minigame_33::started()
{
    TQ_TRACE(" started()");
    overlaySetVisible(overlayName.c_str(), nullptr, nullptr, true);
}

void sc_01_minigame_33::closed()
{
    TQ_TRACE(" closed()");
    overlaySetVisible(overlayName.c_str(), nullptr, nullptr, false);
}

// The word codes are ranges ending where the button codes begin, so a switch's focus code is its
// index plus the range start. A button release does nothing once the lock is won.
void sc_01_minigame_33::pieceCode(int code, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (code >= kWordFocus && code < kButtonFocus)
        focusWord(code - kWordFocus);
    else if (code >= kWordUnfocus && code < kButtonUnfocus)
        unfocusWord();
    else if (code == kButtonFocus)
        focusButton();
    else if (code == kButtonUnfocus)
        unfocusButton();
    else if (code == kButtonUp && !won)
        buttonPress();
}

void sc_01_minigame_33::initText()
{
    TQ_TRACE(" initText()");
    MiniGame::createShadowCaption(overlayName, shadowElement, frontElement, local_01_minigame_33::kCaption, 0.5f,
                                  0.604f, 0.04f);
}

void sc_01_minigame_33::destroyText()
{
    TQ_TRACE(" destroyText()");
    MiniGame::destroyShadowCaption(overlayName, shadowElement, frontElement);
}

// Only the targets are drawn, as 1 + random(4). The current slots stay 0, the bottom slot, which
// buttonPress refuses, so every switch must be raised before the first check counts.
void sc_01_minigame_33::genData()
{
    TQ_TRACE(" genData()");
    for (int& s : saved)
        s = 0;
    won = 0;
    for (int i = 0; i < kSwitches; ++i)
        saved[kTargets + i] = 1 + ScriptObject::random(4);
    saveGame();
}

// The tables give the first four values 1..4, the next four 0..4, the ninth 0..kFullCount, and any
// later entries 0..0. Out-of-range values are clamped, not reset.
void sc_01_minigame_33::repairState()
{
    TQ_TRACE(" repairState()");
    const int lowest[kStateSize] = {1, 1, 1, 1, 0, 0, 0, 0, 0};
    const int highest[kStateSize] = {4, 4, 4, 4, 4, 4, 4, 4, local_01_minigame_33::kFullCount};
    for (int i = 0; i < kStateSize; ++i)
        if (saved[i] < lowest[i] || saved[i] > highest[i])
        {
            Log::print("\nWARNING: %s: saved value %d at %d out of range", local_01_minigame_33::kSetup.game, saved[i], i);
            saved[i] = local_01_minigame_33::clampInt(saved[i], lowest[i], highest[i]);
        }
}

void sc_01_minigame_33::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    repairState();
    // A switch held when the game closed is let go.
    selected = -1;
    pointer.drop();
    for (int i = 0; i < kSwitches; ++i)
    {
        Switch& s = switches[i];
        s.object = findObjectIndexed("01_01_game_tumbler_", i);
        s.t = 1.0f;
        setPos(i, saved[kCurrent + i], s.current);
        s.from = s.to = s.current;
    }
    for (int i = 0; i < kSwitches; ++i)
    {
        Lamp& lamp = lamps[i];
        lamp.object = MiniGame::dressNumbered("01_01_game_lamp_light_", i, lamp.material);
        lamp.phase = 1.0f;
    }
    buttonFocused = 0;
    buttonGlow = 0.0f;
    buttonMaterial = "01_01_game_button";
    barObject = CVirtualScript::findObjectHandle("01_01_game_lamp");
    // A quarter of the bar per check: 2 checks give 0.5.
    barFrom = barTo = barValue = static_cast<float>(saved[kChecks]) * 0.25f;
    barT = 1.0f;
    barMaterial = "01_01_game_lamp";
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

void sc_01_minigame_33::win()
{
    TQ_TRACE(" win()");
    winGame(local_01_minigame_33::kSndWin);
}

void sc_01_minigame_33::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    pointer.carryTick(local_01_minigame_33::kPlaneDepth, *this, won);
    moveTumbler(dt);
    moveLamp(dt);
    moveButton(dt);
    moveLine(dt);
}

void sc_01_minigame_33::select()
{
    TQ_TRACE(" select()");
    if (focused == -1)
        return;
    selected = focused;
    Switch& s = switches[selected];
    // Keeping the vertical offset stops the switch from jumping to the cursor when it is grabbed.
    grabOffsetY = s.current.y - pointer.planePoint.y;
    s.from = s.current;
    s.t = 1.0f;
    pointer.grab();
    // Starting from the switch's current slot, moveTumbler moves it only once the cursor reaches
    // another slot.
    selectedSlot = getPos(s.current.y);
}

void sc_01_minigame_33::deselect()
{
    TQ_TRACE(" deselect()");
    pointer.drop();
    selected = -1;
}

void sc_01_minigame_33::focusWord(int i)
{
    TQ_TRACE(" focusWord(int i)");
    // Only the lock's switches have pieces.
    focused = i >= 0 && i < kSwitches ? i : -1;
}

void sc_01_minigame_33::unfocusWord()
{
    TQ_TRACE(" unfocusWord()");
    focused = -1;
}

void sc_01_minigame_33::focusButton()
{
    TQ_TRACE(" focusButton()");
    buttonFocused = 1;
}

void sc_01_minigame_33::unfocusButton()
{
    TQ_TRACE(" unfocusButton()");
    buttonFocused = 0;
}

void sc_01_minigame_33::buttonPress()
{
    TQ_TRACE(" buttonPress()");
    for (int i = 0; i < kSwitches; ++i)
        if (saved[kCurrent + i] == 0)
        {
            sounds.play(local_01_minigame_33::kSndRefused);
            return;
        }
    // The fourth wrong check waits for the bar to fill and the reset.
    if (saved[kChecks] >= local_01_minigame_33::kFullCount)
        return;
    // The count rises before the comparison, so the check that opens the lock is counted too.
    ++saved[kChecks];
    bool allRight = true;
    for (int i = 0; i < kSwitches; ++i)
    {
        const bool right = saved[kCurrent + i] == saved[kTargets + i];
        allRight = allRight && right;
        materialSetTexturePassUnit(lamps[i].material, 0, 0,
                                   right ? "03_01_game_light_green.tga" : "03_01_game_light_red.tga");
    }
    // A lamp still bright flashes again from the same brightness.
    for (Lamp& lamp : lamps)
        if (lamp.phase > 0.5f)
            lamp.phase = 1.0f - lamp.phase;
    barFrom = barValue;
    barT = 0.0f;
    barTo = static_cast<float>(saved[kChecks]) * 0.25f;
    // A right fourth check still wins; the !won test in moveLine then keeps the switches from
    // falling.
    if (allRight)
        win();
    else
        sounds.play(local_01_minigame_33::kSndWrong);
}

void sc_01_minigame_33::moveTumbler(float inc)
{
    TQ_TRACE(" moveTumbler(float inc)");
    if (selected != -1)
    {
        // The switch jumps from slot to slot after the cursor's height.
        const int p = getPos(pointer.planePoint.y + grabOffsetY);
        if (p != selectedSlot)
        {
            Switch& s = switches[selected];
            selectedSlot = p;
            s.from = s.current;
            setPos(selected, p, s.to);
            s.t = 0.0f;
            // Written at once, so the new slot counts for a check even while the switch is still
            // held.
            saved[kCurrent + selected] = p;
            sounds.play(local_01_minigame_33::kSndSlot);
        }
    }
    for (Switch& s : switches)
    {
        s.current = Easing::glide(s.from, s.to, s.t, inc * 3.0f, cubeFunc);
        setPosition(s.object, s.current);
    }
}

void sc_01_minigame_33::moveLamp(float inc)
{
    TQ_TRACE(" moveLamp(float inc)");
    for (Lamp& lamp : lamps)
    {
        // Phase climbs 0.4 per unit of inc, so a whole flash takes 2.5 units and then stays at 1.
        lamp.phase = std::min(lamp.phase + inc * 0.4f, 1.0f);
        const float f = Easing::flash(lamp.phase);
        materialBlendColour(lamp.material, 0, 0, f, f, f, 1);
    }
}

void sc_01_minigame_33::moveButton(float inc)
{
    TQ_TRACE(" moveButton(float inc)");
    // Glow rises three times as fast as it fades: full after a third of a unit, dark again after
    // one.
    if (buttonFocused)
        buttonGlow = std::min(buttonGlow + inc * 3.0f, 1.0f);
    else
        buttonGlow = std::max(buttonGlow - inc, 0.0f);
    materialSetColour(buttonMaterial, buttonGlow, buttonGlow, buttonGlow, 1);
}

void sc_01_minigame_33::moveLine(float inc)
{
    TQ_TRACE(" moveLine(float inc)");
    if (barT < 1.0f)
    {
        // Held at 1 so that the bar ends exactly where it was going.
        barT = std::min(barT + inc, 1.0f);
        barValue = Easing::interp(barFrom, barTo, fun2(barT));
    }
    // Scale runs from 0.02 for an empty bar to 0.98 for a full one; a value of 0.5 gives s = 0.5,
    // texture scale 2 and scroll 0.25.
    const float s = (1.0f - barValue) * 0.02f + barValue * 0.98f;
    setScale(barObject, vec3(1.0f, s, 0.0f));
    // The texture keeps its size while the bar grows.
    materialSetTextureScale(barMaterial, 1.0f, 1.0f / s);
    materialSetTextureScroll(barMaterial, 0.0f, 0.5f - s * 0.5f);

    if (saved[kChecks] == local_01_minigame_33::kFullCount && barT >= 1.0f && !won)
    {
        // The fourth wrong check has filled the bar: every switch falls.
        sounds.play(local_01_minigame_33::kSndRefused);
        // Clearing the count makes this run once. The switches glide to slot 0, which buttonPress
        // refuses until they are raised again.
        saved[kChecks] = 0;
        for (int i = 0; i < kSwitches; ++i)
        {
            Switch& sw = switches[i];
            saved[kCurrent + i] = 0;
            setPos(i, 0, sw.to);
            sw.from = sw.current;
            sw.t = 0.0f;
        }
        barFrom = 1.0f;
        barTo = 0.0f;
        barT = 0.0f;
    }
}

void sc_01_minigame_33::setPos(int i, int p, vec3& v)
{
    TQ_TRACE(" setPos(int i, int p, vec3 &v)");
    const float a = static_cast<float>(i) / 3.0f;
    const float b = static_cast<float>(p) / 4.0f;
    v = vec3(a * 14.894f - (1.0f - a) * 16.528f, (1.0f - b) * local_01_minigame_33::kSlotBottom + b * 19.642f, -100.0f);
}

// Inverts setPos by adding 0.5 and cutting to an int; the clamp keeps heights off the board in
// range. Example: y = 12.5745 gives 2.0 + 0.5, so slot 2.
int sc_01_minigame_33::getPos(float v)
{
    TQ_TRACE(" getPos(float v)");
    const int p = static_cast<int>((v - local_01_minigame_33::kSlotBottom) / local_01_minigame_33::kSlotSpan * 4.0f + 0.5f);
    return local_01_minigame_33::clampInt(p, 0, kSlots - 1);
}
