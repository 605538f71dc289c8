/*
 * Runs the room 04_03 keypad: typed digits build a number of up to three digits in the saved game,
 * enter compares it with the code of the present use, and a right code sets `ending`. `tick` then
 * fades the key highlight and cross-fades the window over two seconds before `end2` saves the end
 * and sends `kFlyIn` to the close-up zone. The saved numbers persist across shows, while `solved`,
 * `ending` and the highlight are reset by each `initGame`. The caption overlay is created in
 * `prepare`, shown in `initGame`, hidden in `closed` and destroyed in `release`.
 */
#include "04_minigame_20.h"
#include "common/ClickablePiece.h"
#include "00/00_near_plane_zone_codes.h"

#include "Log.h"
#include "00/ScriptObject.h"
#include "Trace.h"
#include "common/SavedState.h"

#include <algorithm>

namespace local_04_minigame_20
{
const char* const kZone = "04_03_az_pult_npm";
const char* const kOverlay = "Minigame20Text";
/// The two captions: the task of the first use and that of the second.
const char* const kCaption[2] = {"Minigame20TextContainer00", "Minigame20TextContainer01"};
const int kCaptionText[2] = {6052, 6053};
const float kCaptionY[2] = {0.158f, 0.206f};
const char* const kWindow = "04_03_game_window2";
const MiniGame::Setup kSetup = {"04_minigame_20", 4, 20, 16042, {"20_snd_00", "20_snd_01", "20_snd_02"},
                                  MiniGame::kZonePanel | MiniGame::kPausable};

enum Sound
{
    kDigitSound,
    kRightSound,
    kWrongSound
};
} // namespace local_04_minigame_20

sc_04_minigame_20::sc_04_minigame_20(int /*mostDerived*/) : CGameFrame(local_04_minigame_20::kSetup, data, kSaved, &gameEnd, &timer)
{
}

void sc_04_minigame_20::prepare()
{
    TQ_TRACE(" prepare()");
    initText();
    // The panel waits under the camera, where its zone shows it.
    setParentByName("Camera", MiniGame::sceneGroup(local_04_minigame_20::kSetup.game));
}

void sc_04_minigame_20::release()
{
    TQ_TRACE(" release()");
    destroyText();
}

void sc_04_minigame_20::pieceCode(int code, OBJECT_HANDLE from)
{
    TQ_TRACE(" pieceCode(int code, OBJECT_HANDLE from)");
    // Codes that `zoneCode` takes go no further. Presses become key numbers for `click`, and any
    // other code goes to the frame.
    if (zoneCode(code, from))
        return;
    if (PieceCode::numberOf(code, PieceCode::kPress) >= 0)
        click(code - PieceCode::kPress);
    else
        CGameFrame::pieceCode(code, from);
}

bool sc_04_minigame_20::secondUse()
{
    TQ_TRACE(" secondUse()");
    return getVarI("04_03_az_pult_npm@second_pass") != 0;
}

bool sc_04_minigame_20::isNull(int v)
{
    TQ_TRACE(" isNull(int v)");
    // Tests each of the three low digits. For example, 305 has a 0 tens digit and gives true,
    // while 579 gives false.
    return v % 10 == 0 || (v / 10) % 10 == 0 || (v / 100) % 10 == 0;
}

void sc_04_minigame_20::genData()
{
    TQ_TRACE(" genData()");
    clearState();
    // The codes to type have three digits, none of them 0.
    do
    {
        data[kA] = ScriptObject::random(900) + 100;
        data[kB] = ScriptObject::random(900) + 100;
    } while (data[kA] + data[kB] >= 1000 || isNull(data[kA] + data[kB]));
    do
        data[kC] = ScriptObject::random(900) + 100;
    while (isNull(data[kC]));
    saveGame();
}

void sc_04_minigame_20::initGame()
{
    TQ_TRACE(" initGame()");
    // Cleared on each show, so a later show can solve and notify again.
    solved = 0;
    overlaySetVisible(local_04_minigame_20::kOverlay, nullptr, nullptr, true);
    loadState();
    // The typed value must fit the three-digit display; an out-of-range save falls back to 0.
    Puzzle::repair(4, 20, data, kTyped, 0, 999, 0);
    initSelect();
    for (int i = 0; i < kKeyObjects; ++i)
    {
        keys[i].object = findObjectIndexed("04_03_game_but_", i);
        setMaterial(keys[i].object, 0, ScriptObject::indexedKey("04_03_game_sym_", i));
        keys[i].pos = getPosition(keys[i].object);
    }
    for (int i = 0; i < 3; ++i)
        pass[i] = findObjectIndexed("04_03_game_pass_", i);
    // The last key object is the enter key, so its digit material is replaced.
    setMaterial(keys[kEnter - 1].object, 0, "04_03_game_sym_enter");
    setPass();
    ScriptObject::restartFrameTimer(getOwner(), timer);

    // The window shows what the first use opens, then what the second one
    // opens.
    const bool second = secondUse();
    // Light 00 belongs to the first use and light 01 to the second.
    setVisible(CVirtualScript::findObjectHandle("04_03_game_light_00"), !second);
    setVisible(CVirtualScript::findObjectHandle("04_03_game_light_01"), second);
    // Unit 0 holds the picture shown now and unit 1 the picture the right code reveals; the second
    // use shifts both by one room.
    materialSetTexturePassUnit(local_04_minigame_20::kWindow, 0, 0, second ? "04_03_rooms_01.tga" : "04_03_rooms_00.tga");
    materialSetTexturePassUnit(local_04_minigame_20::kWindow, 1, 0, second ? "04_03_rooms_02.tga" : "04_03_rooms_01.tga");
    endingTime = 0.0f;
    ending = 0;
    // Starts fully on unit 0, the present picture.
    setAlphaRooms(0.0f);
    setTextColor();
}

void sc_04_minigame_20::initSelect()
{
    TQ_TRACE(" initSelect()");
    select = CVirtualScript::findObjectHandle("04_03_game_select");
    selectAlpha = 0.0f;
    selectOn = 0;
    setVisible(select, false);
}

void sc_04_minigame_20::closed()
{
    TQ_TRACE(" closed()");
    overlaySetVisible(local_04_minigame_20::kOverlay, nullptr, nullptr, false);
    setVisible(select, false);
}

void sc_04_minigame_20::initText()
{
    TQ_TRACE(" initText()");
    const Ogre::Vector2 size(0.1f, 0.1f);
    for (int i = 0; i < 2; ++i)
    {
        const Ogre::Vector2 at(0.73f, local_04_minigame_20::kCaptionY[i]);
        // Both captions sit at x 0.73, one above the other at their `kCaptionY` heights.
        overlayCreateFromTemplate(local_04_minigame_20::kOverlay, "CounterComment", local_04_minigame_20::kCaption[i], nullptr, &at, &size, 150, "TextArea");
        overlaySetTextById(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[i], nullptr, local_04_minigame_20::kCaptionText[i], -1);
        overlaySetCharHeight(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[i], nullptr, 0.03f);
    }
    overlaySetColourTop(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[1], nullptr, 0.0f, 0.17647f, 0.33333f, 1.0f);
    overlaySetColourBottom(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[1], nullptr, 0.0f, 0.17647f, 0.33333f, 1.0f);
}

void sc_04_minigame_20::setTextColor()
{
    TQ_TRACE(" setTextColor()");
    // The caption of the current use is bright, the other one dark.
    const int current = secondUse() ? 1 : 0;
    for (int i = 0; i < 2; ++i)
    {
        const bool bright = i == current;
        const float r = bright ? 1.0f : 0.0f;
        const float g = bright ? 1.0f : 0.176f;
        const float b = bright ? 0.8f : 0.333f;
        overlaySetColourTop(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[i], nullptr, r, g, b, 1.0f);
        overlaySetColourBottom(local_04_minigame_20::kOverlay, local_04_minigame_20::kCaption[i], nullptr, r, g, b, 1.0f);
    }
}

void sc_04_minigame_20::destroyText()
{
    TQ_TRACE(" destroyText()");
    overlayDestroy(local_04_minigame_20::kOverlay, nullptr, nullptr);
}

void sc_04_minigame_20::click(int p)
{
    TQ_TRACE(" click(int p)");
    Log::print("\n%d %d %d\n", data[kTyped], data[kA] + data[kB], data[kC]);
    // Numbers above `kEnter` are ignored. Any number below it is taken as a digit.
    if (p < 0 || p > kEnter)
        return;
    if (p == kEnter)
    {
        // The first use expects a + b and the second expects c.
        const int code = secondUse() ? data[kC] : data[kA] + data[kB];
        if (data[kTyped] == code)
        {
            end();
            sounds.play(local_04_minigame_20::kRightSound);
        }
        else
            sounds.play(local_04_minigame_20::kWrongSound);
        // The entry is cleared after either answer, so a wrong code just restarts typing.
        data[kTyped] = 0;
    }
    else if (data[kTyped] < 100)
    {
        data[kTyped] = data[kTyped] * 10 + p;
        sounds.play(local_04_minigame_20::kDigitSound);
    }
    setPass();
    saveGame();
}

void sc_04_minigame_20::setPass()
{
    TQ_TRACE(" setPass()");
    const int v = data[kTyped];
    // Leading zeros stay dark.
    const int digits[3] = {v % 10, (v / 10) % 10, (v / 100) % 10};
    const int shownFrom[3] = {1, 10, 100};
    for (int i = 0; i < 3; ++i)
        setMaterial(pass[i], 0,
                    v >= shownFrom[i] ? ScriptObject::indexedKey("04_03_game_pass_", digits[i]) : String("00_empty"));
}

void sc_04_minigame_20::end()
{
    TQ_TRACE(" end()");
    // Only starts the fade; the save and the notify wait in `end2` until the fade is over.
    ending = 1;
}

void sc_04_minigame_20::end2()
{
    TQ_TRACE(" end2()");
    // `moveSelect` keeps calling `end2` on each tick once the fade is over, because `ending` stays
    // set; this guard makes only the first call act.
    if (solved)
        return;
    solved = 1;
    gameEnd = 1;
    // Kept at once: no key need be pressed after the right code.
    saveGame();
    sendNotifyByName(local_04_minigame_20::kZone, NearPlaneCode::kFlyIn, getOwner());
}

void sc_04_minigame_20::setAlphaRooms(float a)
{
    TQ_TRACE(" setAlphaRooms(float a)");
    // Cross-fades the two texture units: at a = 0.5 each is blended at half, and at a = 1 only
    // unit 1 remains.
    materialBlendColour(local_04_minigame_20::kWindow, 0, 0, 1.0f - a, 1.0f - a, 1.0f - a, 1);
    materialBlendColour(local_04_minigame_20::kWindow, 1, 0, a, a, a, 1);
}

void sc_04_minigame_20::focusPiece(int i)
{
    TQ_TRACE(" focusPiece(int i)");
    selectSetPos(i);
}

void sc_04_minigame_20::unfocusPiece()
{
    TQ_TRACE(" unfocusPiece()");
    selectHide();
}

void sc_04_minigame_20::selectSetPos(int i)
{
    TQ_TRACE(" selectSetPos(int i)");
    // i is the piece's number: the key object numbered one less.
    if (solved || i < 1 || i > kKeyObjects)
        return;
    setPosition(select, keys[i - 1].pos);
    setVisible(select, true);
    selectOn = 1;
}

void sc_04_minigame_20::selectHide()
{
    TQ_TRACE(" selectHide()");
    selectOn = 0;
}

void sc_04_minigame_20::tick(float dt)
{
    TQ_TRACE(" tick(float dt)");
    moveSelect(dt);
}

void sc_04_minigame_20::moveSelect(float dt)
{
    TQ_TRACE(" moveSelect(float dt)");
    if (selectOn)
        selectAlpha = std::min(1.0f, selectAlpha + 6.0f * dt);
    else if (selectAlpha > 0.0f)
    {
        selectAlpha -= 2.0f * dt;
        if (selectAlpha < 0.0f)
        {
            selectAlpha = 0.0f;
            setVisible(select, false);
        }
    }
    // The alpha is applied to the material on each tick, whichever way it moves.
    materialSetAlpha("04_03_game_select", selectAlpha);

    if (ending)
    {
        // The fade advances 0.5 per second, so it reaches 1 after two seconds and then calls
        // `end2`.
        endingTime += 0.5f * dt;
        if (endingTime > 1.0f)
        {
            endingTime = 1.0f;
            end2();
        }
        setAlphaRooms(endingTime);
    }
}
