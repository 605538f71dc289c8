/*
 * Runs the number-wheel panel on the frame game; saved holds three target digits, three wheel
 * digits and the plate's lit flag at 6. Codes come through pieceCode: a wheel press goes to click,
 * and kLight lights the plate. Two frame timers share ON_TIME. The wheel timer runs buttonProcess,
 * which rolls the wheels and tells the zone once all rest on their targets. The plate timer runs
 * plashkaProcess, which fades the plate in and then answers whoever lit it.
 */
#include "02_minigame_18.h"
#include "common/ClickablePiece.h"
#include "00/00_near_plane_zone_codes.h"
#include "00/00_ginterface_codes.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>

namespace local_02_minigame_18
{
const char* const kName = "02_minigame_18";
const char* const kWheelPrefix = "02_03_game_number_";
const char* const kZone = "02_03_az_room_stol_diski_door_npm";
const char* const kPlate = "02_plahka_svet";
const char* const kLamp = "02_torsher";
const char* const kLampLit = "02_torsher/02_torsher_nl";
const char* const kPlateMaterial = "orig_02_plahka_svet/orig_02_plahka_svet";
const char* const kPlateDigits[] = {"orig_02_plahka_svet/02_nomer1", "orig_02_plahka_svet/02_nomer2",
                                    "orig_02_plahka_svet/02_nomer3"};
/// The tip window answers the hint.
const MiniGame::Setup kSetup = {kName, 2, 18, 16034, {"02_snd_01"}, MiniGame::kHintAnswered | MiniGame::kZonePanel};
const int kHintClosed = 26034;
const int kSolvedCode = NearPlaneCode::kFlyIn;
const int kPlateLit = 6; ///< index of the plate's flag in the saved array
const int kTargetDigits = 8; ///< the plate's texture carries eight digits
const int kWheelDigits = 10;
// Ten digits of 36 degrees make one full roll of a wheel.
const float kDigitTurn = 36.0f;
} // namespace local_02_minigame_18

sc_02_minigame_18::sc_02_minigame_18(int /*mostDerived*/) : CGameFrame(local_02_minigame_18::kSetup, saved, kSaved, &solved, &wheelTimer)
{
}

void sc_02_minigame_18::prepare()
{
    TQ_TRACE(" prepare()");
    // The panel waits under the camera, where its zone shows it.
    setParentByName("Camera", MiniGame::sceneGroup(local_02_minigame_18::kName));
}

void sc_02_minigame_18::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CGameFrame::ON_CREATE();
    loadSaved();
    if (saved[local_02_minigame_18::kPlateLit] == 0)
        setVisible(CVirtualScript::findObjectHandle(local_02_minigame_18::kPlate), false);
    else
        showPlashka();
}

void sc_02_minigame_18::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (zoneCode(code, from))
        return;
    if (code == kLight)
    {
        // The sender is kept so that plashkaProcess can answer it with the same code once the
        // plate is fully lit.
        plateRequester = from;
        answerCode = kLight;
        showPlashka();
        saved[local_02_minigame_18::kPlateLit] = 1;
        saveGame();
    }
    else if (code == local_02_minigame_18::kHintClosed)
        sendNotifyByName("00_game_interface", GameCode::kGameHintClosed, getOwner());
    else if (PieceCode::numberOf(code, PieceCode::kPress) >= 0)
        click(code - PieceCode::kPress);
}

void sc_02_minigame_18::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    dt = ScriptObject::frameSeconds();
    if (param == wheelTimer)
        buttonProcess();
    else if (param == plateTimer)
        plashkaProcess();
}

void sc_02_minigame_18::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    for (int i = 0; i < kWheels; ++i)
        saved[i] = ScriptObject::random(local_02_minigame_18::kTargetDigits);
    saveGame();
}

void sc_02_minigame_18::loadSaved()
{
    TQ_TRACE(" loadSaved()");
    loadState();
    // A digit the textures cannot show would never come right.
    for (int i = 0; i < 2 * kWheels; ++i)
    {
        // The first three entries are targets (0..7) and the next three are wheel digits (0..9);
        // the plate flag at 6 is not checked.
        const int range = i < kWheels ? local_02_minigame_18::kTargetDigits : local_02_minigame_18::kWheelDigits;
        if (saved[i] < 0 || saved[i] >= range)
        {
            Log::print("\nWARNING: %s: saved digit %d at %d is out of 0..%d", local_02_minigame_18::kName, saved[i], i, range - 1);
            // Wraps into range: a saved wheel digit of 12 becomes 2, and -1 becomes 9.
            saved[i] = ((saved[i] % range) + range) % range;
        }
    }
}

void sc_02_minigame_18::initGame()
{
    TQ_TRACE(" initGame()");
    loadSaved();
    for (int i = 0; i < kWheels; ++i)
    {
        _WHEEL& w = wheels[i];
        w.obj = MiniGame::dressNumbered(local_02_minigame_18::kWheelPrefix, i, w.material);
        w.digit = saved[kWheels + i];
        // The wheel is set at rest on its digit's angle; digit 4, for example, sits at 144
        // degrees.
        w.roll.rest(w.digit * local_02_minigame_18::kDigitTurn);
    }
    // A timer that is already running is kept, so a second initGame starts no second one.
    if (wheelTimer == 0)
        wheelTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_02_minigame_18::click(int i)
{
    TQ_TRACE(" click(int i)");
    if (!knownPiece(i, kWheels, "press", "wheel"))
        return;
    sounds.play(0);
    _WHEEL& w = wheels[i];
    // On over the wrap: from 9 the wheel rolls down a tenth more to 0.
    w.roll.stepOn(w.digit, local_02_minigame_18::kWheelDigits - 1, local_02_minigame_18::kDigitTurn);
    // The new digit is saved at once, before the roll has finished showing it.
    saved[kWheels + i] = w.digit;
    saveGame();
}

void sc_02_minigame_18::buttonProcess()
{
    TQ_TRACE(" buttonProcess()");
    int allRight = 1;
    for (int i = 0; i < kWheels; ++i)
    {
        _WHEEL& w = wheels[i];
        // This is tested before the frame's advance: a wheel still rolling keeps allRight at 0, so
        // the win comes on a later frame than the one on which the last wheel stops.
        if (w.roll.moving || w.digit != saved[i])
            allRight = 0;
        w.roll.advance(dt);
        // The roll's angle in digits sets the scroll; 90 degrees, for example, is 2.5 digits.
        materialSetTextureScroll(w.material, 0.0f, getNumber(w.roll.current / local_02_minigame_18::kDigitTurn));
    }
    if (allRight)
    {
        solved = 1;
        saveGame();
        sendNotifyByName(local_02_minigame_18::kZone, local_02_minigame_18::kSolvedCode, getOwner());
        // Stopping the timer ends the checks, so the zone hears the code once until initGame
        // starts the timer again.
        ScriptObject::stopFrameTimer(getOwner(), wheelTimer);
    }
}

void sc_02_minigame_18::showPlashka()
{
    TQ_TRACE(" showPlashka()");
    for (int i = 0; i < kWheels; ++i)
        materialSetTextureScroll2(local_02_minigame_18::kPlateDigits[i], 0, 1, 0.0f, static_cast<float>(saved[i]) * 0.125f);
    setPlashkaColor(0.0f);
    plateGlow = 0.0f;
    setVisible(CVirtualScript::findObjectHandle(local_02_minigame_18::kPlate), true);
    const OBJECT_HANDLE lamp = CVirtualScript::findObjectHandle(local_02_minigame_18::kLamp);
    if (lamp)
        setMaterial(lamp, 1, local_02_minigame_18::kLampLit);
    // Lit again while lighting: one timer, started afresh.
    ScriptObject::restartFrameTimer(getOwner(), plateTimer);
}

void sc_02_minigame_18::plashkaProcess()
{
    TQ_TRACE(" plashkaProcess()");
    // Glow climbs by half the frame time, so the fade takes two seconds.
    plateGlow = std::min(plateGlow + dt * 0.5f, 1.0f);
    setPlashkaColor(plateGlow);
    if (plateGlow >= 1.0f)
    {
        ScriptObject::stopFrameTimer(getOwner(), plateTimer);
        sendNotify(plateRequester, getOwner(), answerCode);
    }
}

void sc_02_minigame_18::setPlashkaColor(float a)
{
    TQ_TRACE(" setPlashkaColor(float a)");
    // The plate and its three digit materials take the same grey, black at 0 and white at 1; the
    // lit lamp's alpha follows it.
    materialSetColour(local_02_minigame_18::kPlateMaterial, a, a, a, 1);
    for (const char* digits : local_02_minigame_18::kPlateDigits)
        materialSetColour(digits, a, a, a, 1);
    materialSetAlpha2(local_02_minigame_18::kLampLit, 1, 0, a);
}

float sc_02_minigame_18::getNumber(float i)
{
    TQ_TRACE(" getNumber(float i)");
    // Scrolls down a tenth per digit from -0.09: digit 0 gives -0.09, digit 3 gives -0.39, and 2.5
    // on the way gives -0.34.
    return i * -0.1f - 0.09f;
}
