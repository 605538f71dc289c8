/*
 * Runs a colour-memory puzzle: five planes show a random pattern of five colours, the first click
 * washes them white, and the player drags crystals onto white planes to colour them again. ON_TIME
 * reads the pointer each frame and drives moveColor, which glides, fades and lights the crystals,
 * and movePlane, which steps the planes' whiteness and checks for a win or a wrong pattern.
 * pieceCode turns focus codes into focusColor and focusPlane, and select and deselect grab and
 * drop crystals. The phase goes from kShowing to kPlaying, then on a wrong pattern or a reset
 * through kWashing and kNewPattern back to kShowing.
 */
#include "03_minigame_05.h"
#include "00/00_interface_codes.h"
#include "common/ClickablePiece.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/Easing.h"
#include "common/ShadowCaption.h"

#include <algorithm>

namespace local_03_minigame_05
{
// The hint's code; pieceCode takes it and the wrong-pattern tip's code, alone or plus kTipClosed,
// as the answers that end a tip wait.
const int kHint = 16005;
const MiniGame::Setup kSetup = {"03_minigame_05", 3, 5, kHint,
                                  {"01_snd_00", "01_snd_01", "05_snd_02", "01_snd_03"}, MiniGame::kHintAnswered};
const int kWrongTip = 16032;
/// The tip window answers a closed tip with its code + 10000.
const int kTipClosed = InterfaceCode::kTip;
/// The planes' focus codes end below the tips' (from 16000).
const int kPlaneCodes = 1000;

// The sounds played: a win, a press on a focused object, the click that starts the wash, and a
// crystal colouring a plane.
enum Sound
{
    kSndWin = 0,
    kSndPress = 1,
    kSndWash = 2,
    kSndColour = 3,
};

// The saved array.
const int kTarget = 0;    ///< target colours of planes 0..4
const int kColouring = 5; ///< colours given to planes 0..4, -1 none
// Set by genData and cleared by the click that starts play; while it is set, initGame puts the
// targets on the planes and leaves the phase at kShowing.
const int kToShow = 10;   ///< a new pattern waits to be shown

const float kPlaneDepth = 114.691f;
const float kDragThreshold = 0.2f;
/// Where a carried crystal glides to, from under the cursor.
const vec3 kCarry(3.0f, -3.0f, 2.0f);
// Given to the reset record's light material, so the glow loop in moveColor lights the reset
// object too.
const char* const kResetLight = "03_04_game_fon_01";
const int kCaptionText = 6047;

float clamp01(float v)
{
    return std::max(0.0f, std::min(1.0f, v));
}
} // namespace local_03_minigame_05

sc_03_minigame_05::sc_03_minigame_05(int /*mostDerived*/) : CGameFrame(local_03_minigame_05::kSetup, saved, kSaved, &won, &timerId)
{
}

void sc_03_minigame_05::prepare()
{
    TQ_TRACE(" prepare()");
    pointer.dragThreshold = local_03_minigame_05::kDragThreshold;
    initText();
}

void sc_03_minigame_05::release()
{
    TQ_TRACE(" release()");
    destroyText();
}

void sc_03_minigame_05::started()
{
    TQ_TRACE(" started()");
    tipWait = 0;
    overlaySetVisible(overlayName.c_str(), nullptr, nullptr, true);
}

void sc_03_minigame_05::closed()
{
    TQ_TRACE(" closed()");
    overlaySetVisible(overlayName.c_str(), nullptr, nullptr, false);
}

// The tip answers are tested first, then codes are split by range: focus codes below kSecondFamily
// go to crystals, focus codes from kSecondFamily over kPlaneCodes go to planes, and focus-lost
// codes are split the same way.
void sc_03_minigame_05::pieceCode(int param, OBJECT_HANDLE /*from*/)
{
    TQ_TRACE(" pieceCode(int param, OBJECT_HANDLE from)");
    // The tip window answers a closed tip with its code + 10000, which
    // falls among the planes' codes: it is taken as the tip's end first.
    if (param == local_03_minigame_05::kHint || param == local_03_minigame_05::kWrongTip || param == local_03_minigame_05::kHint + local_03_minigame_05::kTipClosed || param == local_03_minigame_05::kWrongTip + local_03_minigame_05::kTipClosed)
        tipWait = 0;
    else if (PieceCode::numberOf(param, PieceCode::kFocus, PieceCode::kSecondFamily) >= 0)
        focusColor(param - PieceCode::kFocus);
    else if (PieceCode::numberOf(param, PieceCode::kFocus + PieceCode::kSecondFamily, local_03_minigame_05::kPlaneCodes) >= 0)
        focusPlane(param - PieceCode::kFocus - PieceCode::kSecondFamily);
    else if (PieceCode::numberOf(param, PieceCode::kFocusLost, PieceCode::kSecondFamily) >= 0)
        unfocusColor();
    else if (PieceCode::numberOf(param, PieceCode::kFocusLost + PieceCode::kSecondFamily, PieceCode::kSecondFamily) >= 0)
        unfocusPlane();
}

void sc_03_minigame_05::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    if (paused || won)
        return;
    const float dt = ScriptObject::frameSeconds();
    pointer.read(local_03_minigame_05::kPlaneDepth);
    pointer.carry(*this);
    // The first press ends kShowing only when no tip is pending; a wrong pattern sets tipWait, and
    // the tip's answer clears it.
    if (pointer.mouse.pressed() && tipWait == 0 && phase == kShowing)
    {
        phase = kPlaying;
        saved[local_03_minigame_05::kToShow] = 0;
        sounds.play(local_03_minigame_05::kSndWash);
    }
    // movePlane is not called while showing, so the pattern stays on the planes until the click.
    if (phase != kShowing)
        movePlane(dt);
    moveColor(dt);
}

void sc_03_minigame_05::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // The targets start at -1 so the loop below can find planes not yet given a target.
    std::fill(saved + local_03_minigame_05::kTarget, saved + local_03_minigame_05::kTarget + kColours, -1);
    std::fill(saved + local_03_minigame_05::kColouring, saved + local_03_minigame_05::kColouring + kColours, -1);
    for (int k = 0; k < kColours; ++k)
    {
        // Draws again until it hits a plane without a target; with two planes taken, each draw has
        // a three-in-five chance. Each colour goes to exactly one plane, so the targets end up a
        // permutation of 0..4.
        int j = 0;
        do
            j = ScriptObject::random(kColours);
        while (saved[local_03_minigame_05::kTarget + j] != -1);
        saved[local_03_minigame_05::kTarget + j] = k;
    }
    saved[local_03_minigame_05::kToShow] = 1;
    saveGame();
}

bool sc_03_minigame_05::stateValid() const
{
    TQ_TRACE(" stateValid()");
    // Each target must be one of 0..4 and no target may repeat; a given colour must lie in -1..4.
    // The to-show flag is not checked.
    bool seen[kColours] = {};
    for (int j = 0; j < kColours; ++j)
    {
        const int target = saved[local_03_minigame_05::kTarget + j];
        if (target < 0 || target >= kColours || seen[target])
            return false;
        seen[target] = true;
        if (saved[local_03_minigame_05::kColouring + j] < -1 || saved[local_03_minigame_05::kColouring + j] >= kColours)
            return false;
    }
    return true;
}

void sc_03_minigame_05::initGame()
{
    TQ_TRACE(" initGame()");
    phase = kShowing;
    loadState();
    carryT = 0.0f;
    // A crystal carried when the game was left is put down.
    held = -1;
    pointer.drop();
    // Only crystals 0..4 are dressed here; the reset record gets just its light material below.
    for (int i = 0; i < kColours; ++i)
    {
        _CRYSTAL& c = crystals[i];
        c.crystal = MiniGame::dressNumbered("03_04_game_cristals_", i, c.crystalMaterial);
        c.light = MiniGame::dressNumbered("03_04_game_cristals_light_", i, c.lightMaterial);
        c.alpha = 1.0f;
        c.glow = 0.0f;
        c.home = getPosition(c.crystal);
    }
    crystalsHome();
    crystals[kReset].lightMaterial = local_03_minigame_05::kResetLight;
    for (int j = 0; j < kColours; ++j)
    {
        _PLANE& p = planes[j];
        p.plane = MiniGame::dressNumbered("03_04_game_plane_", j, p.material);
        p.whiteness = 0.0f;
        p.coloured = 0;
        materialSetColour(p.material, 0.0f, 0.0f, 0.0f, 0);
        if (saved[local_03_minigame_05::kToShow])
        {
            setColor(j, saved[local_03_minigame_05::kTarget + j]);
            continue;
        }
        // A plane coloured before the game was left starts white and fades back to its colour, and
        // its crystal is marked used so that it fades out.
        const int given = saved[local_03_minigame_05::kColouring + j];
        if (given != -1)
        {
            setColor(j, given);
            p.whiteness = 1.0f;
            p.coloured = 1;
            crystals[given].available = 0;
            crystals[given].used = 1;
            crystals[given].alpha = 1.0f;
        }
        phase = kPlaying;
    }
    ScriptObject::restartFrameTimer(getOwner(), timerId);
}

void sc_03_minigame_05::initText()
{
    TQ_TRACE(" initText()");
    float x = 0.0f, y = 0.0f, height = 0.0f;
    getConfigF("03_minigame_05_reset_button_x", x);
    getConfigF("03_minigame_05_reset_button_y", y);
    getConfigF("03_minigame_05_reset_button_char_height", height);
    MiniGame::createShadowCaption(overlayName, shadowElement, frontElement, local_03_minigame_05::kCaptionText, x, y,
                                  height);
}

void sc_03_minigame_05::destroyText()
{
    TQ_TRACE(" destroyText()");
    MiniGame::destroyShadowCaption(overlayName, shadowElement, frontElement);
}

void sc_03_minigame_05::setColor(int pl, int c)
{
    TQ_TRACE(" setColor(int pl, int c)");
    // Texture numbers start at 1: colour 0 uses the key built from 1, colour 4 the key built from
    // 5.
    String texture = ScriptObject::indexedKey("03_04_color_", c + 1, ".tga");
    materialSetTexturePassUnit(planes[pl].material, 0, 0, texture);
}

// t at 1 and from, to and current at home put each crystal there at once with no glide; the reset
// record is left alone.
void sc_03_minigame_05::crystalsHome()
{
    TQ_TRACE(" crystalsHome()");
    for (int i = 0; i < kColours; ++i)
    {
        _CRYSTAL& c = crystals[i];
        c.available = 1;
        c.used = 0;
        c.t = 1.0f;
        c.from = c.to = c.current = c.home;
        setPosition(c.crystal, c.home);
    }
}

void sc_03_minigame_05::select()
{
    TQ_TRACE(" select()");
    if (focusedCrystal == -1)
        return;
    // Sends the crystals home and turns every plane white; in kWashing, movePlane draws and shows
    // a new pattern once all planes are white, with no tip.
    if (focusedCrystal == kReset)
    {
        crystalsHome();
        for (_PLANE& p : planes)
            p.coloured = 0;
        phase = kWashing;
    }
    else if (crystals[focusedCrystal].available && held != focusedCrystal)
    {
        held = focusedCrystal;
        pointer.grab();
        const vec3 at = getPosition(crystals[held].crystal);
        // Offset from the cursor point to the crystal, with z 0, so the crystal starts where it
        // was grabbed before moveColor glides it to kCarry.
        grabOffset = MiniGame::holdOffset(at, pointer.planePoint, 0.0f);
        carryT = 0.0f;
    }
    sounds.play(local_03_minigame_05::kSndPress);
}

void sc_03_minigame_05::deselect()
{
    TQ_TRACE(" deselect()");
    Log::print("\ndeselect");
    _CRYSTAL& c = crystals[held];
    // A crystal colours a plane only when that plane is fully white; on a plane still fading, or
    // off any plane, the crystal glides back home.
    if (focusedPlane != -1 && planes[focusedPlane].whiteness >= 1.0f)
    {
        // The crystal gives the white plane its colour and fades where it is.
        sounds.play(local_03_minigame_05::kSndColour);
        setColor(focusedPlane, held);
        saved[local_03_minigame_05::kColouring + focusedPlane] = held;
        planes[focusedPlane].whiteness = 1.0f;
        planes[focusedPlane].coloured = 1;
        grabOffset = vec3::ZERO;
        c.available = 0;
        c.used = 1;
        // With from and to at the drop point and t at 1, the crystal stays where it was dropped
        // while moveColor fades it out.
        c.from = c.to = c.current;
        c.t = 1.0f;
    }
    else
    {
        // t at 0 starts the overshoot glide in moveColor from the drop point to home.
        c.to = c.home;
        c.from = c.current;
        c.t = 0.0f;
    }
    held = -1;
    pointer.drop();
}

void sc_03_minigame_05::focusColor(int i)
{
    TQ_TRACE(" focusColor(int i)");
    focusedCrystal = i >= 0 && i <= kReset ? i : -1;
    // Onto the reset object with a crystal: it goes home.
    if (focusedCrystal == kReset && pointer.dragState != MiniGame::CBoardPointer::kIdle)
        deselect();
}

void sc_03_minigame_05::unfocusColor()
{
    TQ_TRACE(" unfocusColor()");
    focusedCrystal = -1;
}

void sc_03_minigame_05::focusPlane(int i)
{
    TQ_TRACE(" focusPlane(int i)");
    focusedPlane = i >= 0 && i < kColours ? i : -1;
}

void sc_03_minigame_05::unfocusPlane()
{
    TQ_TRACE(" unfocusPlane()");
    focusedPlane = -1;
}

void sc_03_minigame_05::moveColor(float inc)
{
    TQ_TRACE(" moveColor(float inc)");
    for (int i = 0; i < kColours; ++i)
    {
        _CRYSTAL& c = crystals[i];
        if (i == held)
        {
            // carryT rises by 2 per second, so the glide from the grab offset to kCarry under the
            // cursor takes half a second.
            carryT = std::min(1.0f, carryT + 2.0f * inc);
            c.current =
                Easing::interp(pointer.planePoint + grabOffset, pointer.planePoint + local_03_minigame_05::kCarry, Easing::easeOut(carryT));
        }
        else
        {
            c.t = std::min(1.0f, c.t + 2.0f * inc);
            c.current = Easing::interp(c.from, c.to, Easing::overshoot(c.t));
        }
        setPosition(c.crystal, c.current);
        setPosition(c.light, c.current);
        // An available crystal fades in within 0.2 s; a used one fades out within 0.5 s.
        c.alpha = c.available ? std::min(1.0f, c.alpha + 5.0f * inc) : std::max(0.0f, c.alpha - 2.0f * inc);
        materialSetAlpha(c.crystalMaterial, c.alpha);
    }
    // The loop runs up to kReset, so the reset object glows too: up at 3 per second when it is
    // focused and nothing is held, down at 1 per second otherwise.
    for (int i = 0; i <= kReset; ++i)
    {
        _CRYSTAL& c = crystals[i];
        c.glow = focusedCrystal == i && held == -1 ? std::min(1.0f, c.glow + 3.0f * inc)
                                                   : std::max(0.0f, c.glow - inc);
        materialSetColour(c.lightMaterial, c.glow, c.glow, c.glow, 1);
    }
}

void sc_03_minigame_05::movePlane(float inc)
{
    TQ_TRACE(" movePlane(float inc)");
    bool allRight = true, allColoured = true, allWhite = true, allUsed = true;
    for (int j = 0; j < kColours; ++j)
    {
        _PLANE& p = planes[j];
        // Whiteness moves by 1 per second, down toward the colour for coloured planes and up
        // toward white for the rest.
        p.whiteness = local_03_minigame_05::clamp01(p.coloured ? p.whiteness - inc : p.whiteness + inc);
        materialSetColour(p.material, p.whiteness, p.whiteness, p.whiteness, 0);
        allColoured = allColoured && p.whiteness <= 0.0f;
        // A win needs every plane fully coloured with the colour given equal to its target; in
        // kNewPattern the colours given are all -1, so a pattern being shown never wins.
        allRight = allRight && p.whiteness <= 0.0f && saved[local_03_minigame_05::kColouring + j] == saved[local_03_minigame_05::kTarget + j];
        allWhite = allWhite && p.whiteness >= 1.0f;
        // When every crystal is used and all planes are coloured, the pattern is complete but
        // wrong.
        allUsed = allUsed && !crystals[j].available;
    }
    if (allRight)
        win();
    else if (allColoured && allUsed && phase == kPlaying)
    {
        // A wrong pattern: washed out, with a tip, and a new one shown.
        phase = kWashing;
        for (_PLANE& p : planes)
            p.coloured = 0;
        crystalsHome();
        sendNotifyByName("interface", local_03_minigame_05::kWrongTip, getOwner());
        tipWait = 1;
    }
    // Once all planes are white after a wash, genData draws and saves a new pattern and the planes
    // fade to its targets.
    if (allWhite && phase == kWashing)
    {
        phase = kNewPattern;
        genData();
        for (int j = 0; j < kColours; ++j)
        {
            planes[j].coloured = 1;
            setColor(j, saved[local_03_minigame_05::kTarget + j]);
        }
    }
    // Once the new pattern is fully shown, coloured is cleared, but the planes keep their colour
    // because movePlane is skipped in kShowing.
    if (allColoured && phase == kNewPattern)
    {
        phase = kShowing;
        for (_PLANE& p : planes)
            p.coloured = 0;
    }
}

void sc_03_minigame_05::win()
{
    TQ_TRACE(" win()");
    winGame(local_03_minigame_05::kSndWin);
}

