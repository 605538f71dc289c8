/*
 * Runs the door panel: its buttons toggle entries of the array it shares with the star chart, and
 * the door opens when they match the chart's stars. pieceCode turns a press code into press, which
 * loads the array if needed, flips one button and saves the whole array. The frame tick stores its
 * step and runs moveButtons, which fades each glow. Once every button matches its star flag with
 * the glow settled, moveButtons sets opened, flies the door in and changes the display texture;
 * moveDisplay pulses the display. Clicking the panel's own object hides it and signals the fader.
 */
#include "03_minigame_17_pult.h"
#include "common/ClickablePiece.h"
#include "00/00_fader_codes.h"
#include "00/00_near_plane_zone_codes.h"

#include "03_minigame_17.h"
#include "Log.h"
#include "common/SavedState.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <algorithm>
#include <cmath>

namespace local_03_minigame_17_pult
{
const char* const kButtonPrefix = "03_05_game_button_";
const char* const kDisplay = "03_05_game_display";
const int kLocation = sc_03_minigame_17::kLocation;
const int kNumber = sc_03_minigame_17::kNumber;
const int kButtonsAt = sc_03_minigame_17::kButtonsAt;
const MiniGame::Setup kSetup = {"03_minigame_17_pult", kLocation, kNumber, 16036, {"17_snd_00"}, MiniGame::kZonePanel};
} // namespace local_03_minigame_17_pult

sc_03_minigame_17_pult::sc_03_minigame_17_pult(int /*mostDerived*/) : CGameFrame(local_03_minigame_17_pult::kSetup, saved, kSaved, &opened, &timer)
{
}

void sc_03_minigame_17_pult::prepare()
{
    TQ_TRACE(" prepare()");
    fader = CVirtualScript::findObjectHandle("00_fader");
    // The panel waits under the camera, where its zone shows it.
    setParentByName("Camera", MiniGame::sceneGroup(local_03_minigame_17_pult::kSetup.game));
}

void sc_03_minigame_17_pult::ON_SETFOCUS()
{
    TQ_TRACE(" ON_SETFOCUS()");
    setCursorMode(3);
}

void sc_03_minigame_17_pult::ON_KILLFOCUS()
{
    TQ_TRACE(" ON_KILLFOCUS()");
    setCursorMode(1);
}

void sc_03_minigame_17_pult::ON_LBUTTONDOWN()
{
    TQ_TRACE(" ON_LBUTTONDOWN()");
}

void sc_03_minigame_17_pult::ON_LBUTTONUP()
{
    TQ_TRACE(" ON_LBUTTONUP()");
    // A click that drops an inventory item on the door is the interface's.
    if (getConfigI("drag_item") != 0)
        return;
    setVisible(getOwner(), false);
    // The owner is hidden first, then the fader gets its code.
    sendNotify(fader, getOwner(), FaderCode::kCutFirst + 511);
}

void sc_03_minigame_17_pult::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    if (zoneCode(code, from))
        return;
    // A negative number means the code is not a button press.
    const int button = PieceCode::numberOf(code, PieceCode::kPress, kButtons);
    if (button >= 0)
        press(button);
}

void sc_03_minigame_17_pult::load()
{
    TQ_TRACE(" load()");
    loadState();
    // Every entry goes through Puzzle::repair with the arguments the chart uses, star flags
    // included.
    for (int i = 0; i < kSaved; ++i)
        Puzzle::repair(local_03_minigame_17_pult::kLocation, local_03_minigame_17_pult::kNumber, saved, i, 0, 1, 0);
    for (int i = 0; i < kButtons; ++i)
    {
        buttons[i].state = saved[local_03_minigame_17_pult::kButtonsAt + i];
        // The glow starts at the state, so a panel that is shown appears settled, with no fade.
        buttons[i].glow = static_cast<float>(buttons[i].state);
    }
    // press checks this flag before saving.
    loaded = 1;
}

void sc_03_minigame_17_pult::initGame()
{
    TQ_TRACE(" initGame()");
    // load runs again at each showing, picking up whatever the chart or a press has saved since.
    load();
    for (int i = 0; i < kButtons; ++i)
        buttons[i].obj = MiniGame::dressNumbered(local_03_minigame_17_pult::kButtonPrefix, i, buttons[i].material);
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
}

void sc_03_minigame_17_pult::press(int i)
{
    TQ_TRACE(" press(int i)");
    // Saving writes the star chart's entries too: they must be the saved
    // ones, even for a press before the panel was first shown.
    if (!loaded)
        load();
    sounds.play(0);
    Log::print("\nclick %d\n", i);
    _BUTTON& b = buttons[i];
    // The state toggles between 0 and 1.
    b.state = 1 - b.state;
    saved[local_03_minigame_17_pult::kButtonsAt + i] = b.state;
    saveGame();
}

void sc_03_minigame_17_pult::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    step = dt;
    moveButtons();
    moveDisplay();
}

void sc_03_minigame_17_pult::moveButtons()
{
    TQ_TRACE(" moveButtons()");
    bool allRight = true;
    for (int i = 0; i < kButtons; ++i)
    {
        _BUTTON& b = buttons[i];
        if (b.state)
            b.glow = std::min(1.0f, b.glow + 3.0f * step);
        else
            b.glow = std::max(0.0f, b.glow - step);
        materialSetColour2(b.material, 1, b.glow, b.glow, b.glow, 1);
        // A glow still on its way does not count yet.
        const bool star = saved[i] != 0;
        const bool right = star ? (b.state == 1 && b.glow == 1.0f) : (b.state == 0 && b.glow == 0.0f);
        allRight = allRight && right;
    }
    // opened is the frame's won flag, so this branch runs only once.
    if (allRight && opened == 0)
    {
        opened = 1;
        sendNotifyByName("03_05_az_Door01_npm", NearPlaneCode::kFlyIn, getOwner());
        saveGame();
        materialSetTexturePassUnit(local_03_minigame_17_pult::kDisplay, 0, 0, "03_05_game_display_arrow.tga");
    }
}

void sc_03_minigame_17_pult::moveDisplay()
{
    TQ_TRACE(" moveDisplay()");
    displayPhase += 0.3f * step;
    // v runs from 0 to 1 and back over one phase, which lasts about 3.3 s at 0.3 per second.
    const float v = (1.0f - std::cos(6.283f * displayPhase)) * 0.5f;
    if (displayPhase > 1.0f)
        displayPhase = 0.0f;
    materialSetColour(local_03_minigame_17_pult::kDisplay, v, v, v, 1);
}
