/*
 * Runs the switch puzzle of room 04_04. Each switch holds a saved code that is either a colour,
 * shown by its lamp, or a value of `kColours` or more. Switches with such a value are opened as
 * soon as the game is dressed. Every pull counts and is compared with the colour that should come
 * next, counted from the start colour, and a wrong pull blocks further pulls. A `kCheck` code then
 * raises the coloured switches again, or ends the game once `kColours` right pulls are in. The end
 * answers the zone that opened the game with `kFlyOut` and fades the plasma on a frame timer.
 */
#include "04_minigame_21.h"
#include "common/ClickablePiece.h"

#include "00/00_move_side_zone_codes.h"
#include "00/00_near_plane_zone_codes.h"
#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <climits>

namespace local_04_minigame_21
{
/// No start, end or hint of the frame: the room's codes drive it.
const MiniGame::Setup kSetup = {"04_minigame_21", 4, 21, 0, {}};
} // namespace local_04_minigame_21

sc_04_minigame_21::sc_04_minigame_21(int /*mostDerived*/) : CRoomGame(local_04_minigame_21::kSetup, data, kSaved, &gameEnd, &timer, {})
{
}

void sc_04_minigame_21::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (code == MiniGame::kZoneOpen)
        requester = from;
    else if (code == MiniGame::kZoneClose)
        setVisibleByName("04_minigame_20.scene", false);
    else if (code == kCheck)
        check();
    else if (code == kShowZone)
        showAz();
    else if (PieceCode::numberOf(code, PieceCode::kPress) >= 0)
        click(code - PieceCode::kPress);
}

void sc_04_minigame_21::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    const int s = ScriptObject::random(kColours);
    data[kStart] = s;
    // Switch 2 carries the colour before the start colour: the last one to
    // pull.
    code(2) = (s + 4) % kColours;
    for (int i = 0; i < kSwitches; ++i)
    {
        if (i == 2)
            continue;
        bool taken = true;
        // Each draw is repeated until it differs from code(2) and from every earlier code, so all
        // `kSwitches` codes are distinct values in 0..kSwitches-1.
        while (taken)
        {
            code(i) = ScriptObject::random(kSwitches);
            taken = code(i) == code(2);
            for (int j = 0; j < i && !taken; ++j)
                taken = code(i) == code(j);
        }
    }
    saveGame();
}

void sc_04_minigame_21::set_color(int i, int c)
{
    TQ_TRACE(" set_color(int i, int c)");
    // One row of the lamp texture per colour; the last row is the dark lamp.
    materialSetTextureScroll(switches[i].lamp, 0.0f, c < kColours ? static_cast<float>(c) * 0.125f : 0.875f);
}

void sc_04_minigame_21::plazmaSetAlpha(float a)
{
    TQ_TRACE(" plazmaSetAlpha(float a)");
    // At a = 0 the plasma material is white, and at a = 1 it is black.
    materialSetColour("04_04_plazma", 1.0f - a, 1.0f - a, 1.0f - a, 1);
}

void sc_04_minigame_21::initGame()
{
    TQ_TRACE(" initGame()");
    loadState();
    for (int i = 0; i < kSwitches; ++i)
    {
        Puzzle::repair(4, 21, data, i, 0, kSwitches - 1, i);
        Puzzle::repair(4, 21, data, kPulled + i, 0, 1, 0);
    }
    Puzzle::repair(4, 21, data, kStart, 0, kColours - 1, 0);
    Puzzle::repair(4, 21, data, kCount, 0, INT_MAX, 0);

    for (int i = 0; i < kSwitches; ++i)
    {
        Switch& s = switches[i];
        s.lever = findObjectIndexed("04_rubilnik_", i + 1);
        s.hotSpot = findObjectIndexed("04_04_az_rubilnik_", i + 1);
        s.zone = CVirtualScript::findObjectHandle(ScriptObject::indexedKey("04_04_az_rubilnik_", i + 1, "_msz"));
        s.lamp = ScriptObject::indexedKey("04_rubilnik/04_rubilnik_lampa_", i + 1);
        setMaterial(s.lever, 1, s.lamp);
        // A pulled switch shows `kPulledColour`, and an unpulled one shows its own code.
        set_color(i, pulled(i) ? kPulledColour : code(i));
        // A switch whose code is not a colour is opened at once and its hot spot is left as it is.
        if (code(i) >= kColours)
            sendNotify(s.zone, getOwner(), SideZoneCode::kOpenAtOnce);
        else if (i != 0 && i != 3)
            setVisible(s.hotSpot, true); // switches 0 and 3 wait for the room
    }
    // The screen scrolls a fifth of its texture per start colour.
    materialSetTextureScroll("04_04_LazPushka_ekran", static_cast<float>(data[kStart]) * 0.2f, 0.0f);
    plazmaSetAlpha(gameEnd ? 1.0f : 0.0f);
}

void sc_04_minigame_21::showAz()
{
    TQ_TRACE(" showAz()");
    for (int i = 0; i < kSwitches; ++i)
        if (code(i) < kColours)
            setVisible(switches[i].hotSpot, true);
}

void sc_04_minigame_21::click(int p)
{
    TQ_TRACE(" click(int p)");
    // After a wrong pull, no switch answers until `check` resets.
    if (!clean || p < 0 || p >= kSwitches)
        return;
    Switch& s = switches[p];
    sendNotify(s.zone, getOwner(), SideZoneCode::kOpen);
    setVisible(s.hotSpot, false);
    pulled(p) = 1;
    set_color(p, kPulledColour);
    Color(p);
    // The count grows on wrong pulls too; `check` clears it when `clean` is off.
    data[kCount] += 1;
}

void sc_04_minigame_21::Color(int p)
{
    TQ_TRACE(" Color(int p)");
    // For start colour 3, the first pull must carry colour 3, the second 4, and so on, wrapping to
    // 0 at `kColours`.
    const int expected = (data[kStart] + data[kCount]) % kColours;
    if (code(p) != expected)
        clean = 0;
}

void sc_04_minigame_21::check()
{
    TQ_TRACE(" check()");
    if (!clean)
    {
        // The coloured switches go back up; a pulled decoy stays down.
        for (int i = 0; i < kSwitches; ++i)
            if (pulled(i) && code(i) < kColours)
            {
                sendNotify(switches[i].zone, getOwner(), SideZoneCode::kClose);
                pulled(i) = 0;
                set_color(i, code(i));
            }
        data[kCount] = 0;
        clean = 1;
    }
    // With `clean` set, a count of `kColours` means that many right pulls in a row.
    if (data[kCount] == kColours)
        end();
    saveGame();
}

void sc_04_minigame_21::end()
{
    TQ_TRACE(" end()");
    gameEnd = 1;
    sendNotify(requester, getOwner(), NearPlaneCode::kFlyOut);
    // A check after the solution fades the plasma anew with one tick.
    ScriptObject::restartFrameTimer(getOwner(), timer);
    plasma = 0.0f;
}

void sc_04_minigame_21::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    // Ticks of other timers, or ticks after the timer has stopped, are ignored.
    if (id != timer || timer == 0)
        return;
    // The plasma fades at 0.6 per second, about 1.7 seconds in all; after that the timer stops and
    // the plasma object is hidden.
    plasma += 0.6f * ScriptObject::frameSeconds();
    plazmaSetAlpha(plasma);
    if (plasma > 1.0f)
    {
        ScriptObject::stopFrameTimer(getOwner(), timer);
        setVisible(CVirtualScript::findObjectHandle("04_04_plazma"), false);
    }
}
