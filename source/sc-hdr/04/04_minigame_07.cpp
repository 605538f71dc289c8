/*
 * Runs the symbol-panel puzzle. Each screen in a ring asks for one symbol, and the player drags a
 * symbol button onto the selector, which stands at the current screen. A right symbol lights that
 * screen and a wrong one darkens every screen; either way the selector moves on, while the dropped
 * button fades out, goes home and stays locked under the break until another button takes its
 * place. genData or the save fills data, initGame repairs it and places every object, and tick
 * then moves the dragged button, the selector, the break and the screen lights each frame.
 */
#include "04_minigame_07.h"

#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"

#include <algorithm>
#include <cmath>

namespace local_04_minigame_07
{
const MiniGame::Setup kSetup = {"04_minigame_07", 4, 7, 16007,
                                  {"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03", "05_snd_02"}};
/// The board's distance in front of the camera.
const float kDepth = 100.0f;
/// How close to the selector a dragged button counts as over it.
const float kSelectorReach = 4.0f;

// These are indices into the setup's sound list, in the same order as that list.
enum Sound
{
    kWinSound,
    kGrabSound,
    kRightSound,
    kBesideSound,
    kWrongSound
};
} // namespace local_04_minigame_07

sc_04_minigame_07::sc_04_minigame_07(int /*mostDerived*/) : CGameFrame(local_04_minigame_07::kSetup, data, kSaved, &gameEnd, &timer)
{
}

void sc_04_minigame_07::win()
{
    TQ_TRACE(" win()");
    winGame(local_04_minigame_07::kWinSound);
    // Marks the run as won so that check does not call win again.
    wonThisRun = 1;
}

void sc_04_minigame_07::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int i = 0; i < kScreens; ++i)
    {
        // No two neighbours in the ring ask for the same symbol: the button
        // just used is locked, so the next screen must want another one.
        int s = 0;
        do
            s = ScriptObject::random(kButtons);
        while ((i > 0 && s == data[i - 1]) || (i == kScreens - 1 && s == data[0]));
        data[i] = s;
        data[kLit + i] = 0;
    }
    data[kCurrent] = 0;
    data[kLocked] = -1;
    saveGame();
}

vec3 sc_04_minigame_07::getStartPos(int i)
{
    TQ_TRACE(" getStartPos(int i)");
    // Buttons are spread from x = -14 at i = 0 to x = 14 at i = 3; for example, i = 1 sits at
    // about -4.67.
    return vec3(Easing::interp(-14.0f, 14.0f, static_cast<float>(i) / 3.0f), 0.0f, -100.0f);
}

vec3 sc_04_minigame_07::getTextPos(int p) const
{
    TQ_TRACE(" getTextPos(int p)");
    return screens[p].pos + vec3(0.0f, 0.0f, 0.5f);
}

void sc_04_minigame_07::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int i = 0; i < kScreens; ++i)
    {
        // Every saved value is held to its range: a symbol from 0 to kButtons - 1, a lit flag of 0
        // or 1, a current screen from 0 to kScreens - 1, and a locked button from -1 to kButtons -
        // 1, where -1 means that no button is locked.
        Puzzle::repair(4, 7, data, i, 0, kButtons - 1, 0);
        Puzzle::repair(4, 7, data, kLit + i, 0, 1, 0);
    }
    Puzzle::repair(4, 7, data, kCurrent, 0, kScreens - 1, 0);
    Puzzle::repair(4, 7, data, kLocked, -1, kButtons - 1, -1);
    pointer.drop();
    selected = -1;
    overSelector = -1;
    wonThisRun = 0;

    for (int n = 0; n < kButtons; ++n)
    {
        Button& b = buttons[n];
        b.object = findObjectIndexed("04_03_game_button_", n);
        setPosition(b.object, getStartPos(n));
        b.current = b.start = getPosition(b.object);
        // A button that was on its way when the game was left starts at
        // rest.
        b.target = getStartPos(n);
        // A t of 1 makes moveButton place the button straight at its target, so it stands at rest.
        b.t = 1.0f;
        b.alpha = 1.0f;
        b.fadingIn = 1;
        b.material = ScriptObject::indexedKey("04_03_game_symbol_", n);
        setMaterial(b.object, 0, b.material);
    }
    for (int i = 0; i < kScreens; ++i)
    {
        Screen& s = screens[i];
        s.level = 0.0f;
        s.object = findObjectIndexed("04_03_game_ekran_", i);
        s.pos = getPosition(s.object);
        s.material = ScriptObject::indexedKey("04_03_game_text_", i);
        setMaterial(s.object, 0, s.material);
        // Each screen's second texture unit shows the symbol that screen asks for.
        materialSetTexturePassUnit(s.material, 1, 0, ScriptObject::indexedKey("04_03_game_symbol_", data[i], ".tga"));
    }

    selector = CVirtualScript::findObjectHandle("04_03_game_sel");
    // This has to follow the screen loop, because getTextPos reads the screen positions that the
    // loop has just stored.
    selStart = selTarget = selCurrent = getTextPos(data[kCurrent]);
    selT = 1.0f;
    setPosition(selector, selCurrent);
    setMaterial(selector, 0, "04_03_game_sel");

    breakObject = CVirtualScript::findObjectHandle("04_03_game_break");
    breakOn = 0;
    breakAlpha = 0.0f;
    // The locked button of a saved game shows its break again.
    if (data[kLocked] < 0)
        setVisible(breakObject, false);
    else
        setBreak(data[kLocked]);

    ScriptObject::restartFrameTimer(getOwner(), timer);
}

void sc_04_minigame_07::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    pointer.carryTick(local_04_minigame_07::kDepth, *this, gameEnd);
    moveButton(dt);
    moveSelect(dt);
    moveBreak(dt);
    moveText(dt);
}

void sc_04_minigame_07::select()
{
    TQ_TRACE(" select()");
    // The locked button cannot be picked up, and neither can a click that lands on no button.
    if (focused < 0 || focused == data[kLocked])
        return;
    selected = focused;
    pointer.grab();
    Button& b = buttons[selected];
    // moveButton keeps the dragged button at this offset from the pointer, so it does not jump to
    // the cursor.
    grabOffset = MiniGame::holdOffset(b.current, pointer.planePoint, 2.0f);
    b.t = 1.0f;
    sounds.play(local_04_minigame_07::kGrabSound);
}

void sc_04_minigame_07::deselect()
{
    TQ_TRACE(" deselect()");
    if (selected >= 0)
    {
        Button& b = buttons[selected];
        b.start = b.current;
        b.t = 0.0f;
        // A drop anywhere off the selector sends the button back home and uses up no turn.
        if (overSelector != 1)
        {
            b.target = getStartPos(selected);
            sounds.play(local_04_minigame_07::kBesideSound);
        }
        else
        {
            // Into the selector, where the button fades out; the break of
            // the button used before fades away.
            b.target = selCurrent;
            b.fadingIn = 0;
            breakOn = 0;
            const int screen = data[kCurrent];
            // data[screen] holds the symbol that screen asks for, and the button index is the
            // symbol.
            if (selected == data[screen])
            {
                showText(screen);
                sounds.play(local_04_minigame_07::kRightSound);
            }
            else
            {
                // A wrong symbol clears every lit screen, so the screens have to be lit in one
                // unbroken run; with three lit, one wrong drop darkens all three.
                hideText();
                sounds.play(local_04_minigame_07::kWrongSound);
            }
            // The selector moves on after a wrong drop as well as after a right one.
            selGoNext();
        }
    }
    selected = -1;
    pointer.drop();
}

void sc_04_minigame_07::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    if (i >= 0 && i < kButtons)
        focused = i;
}

void sc_04_minigame_07::showText(int p)
{
    TQ_TRACE(" showText(int p)");
    data[kLit + p] = 1;
}

void sc_04_minigame_07::hideText()
{
    TQ_TRACE(" hideText()");
    for (int i = 0; i < kScreens; ++i)
        data[kLit + i] = 0;
}

void sc_04_minigame_07::selGoNext()
{
    TQ_TRACE(" selGoNext()");
    selStart = getTextPos(data[kCurrent]);
    // The index wraps around, so after the last screen the selector returns to screen 0.
    data[kCurrent] = (data[kCurrent] + 1) % kScreens;
    selTarget = getTextPos(data[kCurrent]);
    selT = 0.0f;
}

void sc_04_minigame_07::setBreak(int i)
{
    TQ_TRACE(" setBreak(int i)");
    setVisible(breakObject, true);
    breakOn = 1;
    breakPos = getStartPos(i);
    setPosition(breakObject, breakPos);
    // The index is kept in data, so select refuses this button and initGame can show the break
    // again.
    data[kLocked] = i;
}

void sc_04_minigame_07::check()
{
    TQ_TRACE(" check()");
    // Any screen still unlit ends the check.
    for (int i = 0; i < kScreens; ++i)
        if (!data[kLit + i])
            return;
    // Screens lit in quick succession reach full light one after another:
    // only the first of them wins.
    if (!wonThisRun)
        win();
}

void sc_04_minigame_07::moveButton(float dt)
{
    TQ_TRACE(" moveButton(float dt)");
    overSelector = -1;
    if (selected >= 0)
    {
        Button& b = buttons[selected];
        b.target = pointer.planePoint + grabOffset;
        b.t = 1.0f;
        // Only x and y are compared: within 4 units of the selector's current position on both
        // axes counts as over it.
        if (std::fabs(b.target.x - selCurrent.x) < local_04_minigame_07::kSelectorReach &&
            std::fabs(b.target.y - selCurrent.y) < local_04_minigame_07::kSelectorReach)
            overSelector = 1;
    }
    for (int n = 0; n < kButtons; ++n)
    {
        Button& b = buttons[n];
        // With t at 1 or above the button snaps to its target; otherwise it eases toward it with
        // an overshoot, and t rises by 2 per second, so the move lasts half a second.
        if (b.t >= 1.0f)
        {
            setPosition(b.object, b.target);
            b.current = getPosition(b.object);
        }
        else
        {
            b.current = Easing::interp(b.start, b.target, Easing::overshoot(b.t));
            b.t += 2.0f * dt;
            setPosition(b.object, b.current);
        }

        if (!b.fadingIn)
        {
            // The alpha falls by 1 per second, so a dropped button fades in the selector for one
            // second before it is sent home.
            b.alpha -= dt;
            if (b.alpha < 0.0f)
            {
                // Faded out in the selector: back home, locked under the
                // break.
                b.alpha = 0.0f;
                b.fadingIn = 1;
                b.t = 1.0f;
                b.start = b.target = b.current = getStartPos(n);
                // The newly faded button becomes the locked one and replaces any button locked
                // before it.
                setBreak(n);
            }
        }
        else
            b.alpha = std::min(1.0f, b.alpha + dt);
        materialSetAlpha(b.material, b.alpha);
    }
}

void sc_04_minigame_07::moveSelect(float dt)
{
    TQ_TRACE(" moveSelect(float dt)");
    if (selT >= 1.0f)
    {
        setPosition(selector, selTarget);
        // Without a selector object, the target is used as the selector's position.
        selCurrent = selector ? getPosition(selector) : selTarget;
    }
    else
    {
        selCurrent = Easing::interp(selStart, selTarget, Easing::overshoot(selT));
        selT += 2.0f * dt;
        setPosition(selector, selCurrent);
    }
}

void sc_04_minigame_07::moveBreak(float dt)
{
    TQ_TRACE(" moveBreak(float dt)");
    // The break fades in and out at 1 per second and is hidden once it has fully faded out.
    if (breakOn)
        breakAlpha = std::min(1.0f, breakAlpha + dt);
    else if (breakAlpha > 0.0f)
    {
        breakAlpha -= dt;
        if (breakAlpha < 0.0f)
        {
            breakAlpha = 0.0f;
            setVisible(breakObject, false);
        }
    }
    materialSetAlpha("04_03_game_break", breakAlpha);
}

void sc_04_minigame_07::moveText(float dt)
{
    TQ_TRACE(" moveText(float dt)");
    for (int i = 0; i < kScreens; ++i)
    {
        Screen& s = screens[i];
        // A screen that is not lit dims at 1 per second, and a lit one brightens at the same rate.
        if (!data[kLit + i])
            s.level = std::max(0.0f, s.level - dt);
        else if (s.level < 1.0f)
        {
            s.level += dt;
            if (s.level > 1.0f)
            {
                s.level = 1.0f;
                // check runs once per screen, at the frame on which that screen reaches full
                // light.
                check();
            }
        }
        // Pass 0 is the dark screen, pass 1 its symbol.
        materialSetColour2(s.material, 0, 1.0f - s.level, 1.0f - s.level, 1.0f - s.level, 1);
        // The two passes cross-fade, so at level 0.25 the dark pass shows at 0.75 and the symbol
        // at 0.25.
        materialSetColour2(s.material, 1, s.level, s.level, s.level, 1);
    }
}
