/*
 * Drives every scene change and full-screen fade from one state machine. ON_NOTIFY maps a code to
 * fadeStart, ON_TIME moves alpha up (state 2, fade-out) or down (state 1, fade-in) each frame, and
 * fadeStop ends a fade-out by posting a scene, answering the requester or leaving the screen
 * black. qfio picks that ending. With qfio 0, alpha 0 to 0.5 covers the screen with black and 0.5
 * to 1 clears the black over the loading window. A request that arrives during a fade-out is held
 * in pending, replayed from ON_TIME once the fade-out ends, and dropped when a scene is posted.
 */
#include "00_loader.h"
#include "00_ginterface_codes.h"
#include "00_interface_codes.h"
#include "00_loader_codes.h"

#include "Log.h"
#include "ScriptObject.h"
#include "Trace.h"

#include <OgreViewport.h>

#include <cmath>
#include <cstdio>
#include <cstring>

namespace local_00_loader
{
const char* const kBlackOverlay = "LoaderOverlay";
const char* const kBlackMaterial = "interf/00_black";
const char* const kWindow = "loadingWindow";
const char* const kWindow2 = "loadingWindow2";
const char* const kWindow3 = "loadingWindow3";
const char* const kWindowPicture = "loading/empty";
const char* const kGameInterface = "00_game_interface";

/// Main menu target of a fade.
const int kMainMenu = -2;

/// True for base + 1 to base + 98: a code that names a location.
bool isTarget(int code, int base)
{
    TQ_TRACE(" isTarget(int code, int base)");
    return code > base && code < base + 99;
}

void showOverlay(const char* name, bool visible)
{
    CVirtualScript::overlaySetVisible(name, nullptr, nullptr, visible);
}
} // namespace local_00_loader

void sc_00_loader::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    fadeInit();
}

void sc_00_loader::fadeInit()
{
    TQ_TRACE(" fadeInit()");
    keyWait = 0;
    keyArmed = 1;
    nextLoc = 0;
    speed = 1.0f;
    timerId = ScriptObject::startFrameTimer(getOwner());
    fadeAccelerationStop();
    delay = 0;
    button_ini();
    // Every game_state this file writes (-11, 0, 50, 60) takes this branch. Only a value above 60
    // keeps the loading window up and waits for 1111 and then a key.
    if (getConfigI("game_state") <= 60)
    {
        // The new scene comes out of the black of the one before.
        alpha = 0.5f;
        state = 1;
        button_hide();
        local_00_loader::showOverlay(local_00_loader::kWindow, false);
        local_00_loader::showOverlay(local_00_loader::kWindow2, false);
    }
    else
    {
        // The loading window stays until 1111 and then a key or a click.
        local_00_loader::showOverlay(local_00_loader::kWindow, true);
        local_00_loader::showOverlay(local_00_loader::kWindow2, true);
        alpha = 1.0f;
        state = 0;
    }
}

void sc_00_loader::ON_NOTIFY(int lparam, OBJECT_HANDLE obj)
{
    TQ_TRACE(" ON_NOTIFY(int lparam, OBJECT_HANDLE obj)");
    const int code = lparam;
    const bool startsFade =
        local_00_loader::isTarget(code, LoaderCode::kLocation) || local_00_loader::isTarget(code, LoaderCode::kLocationSlow) ||
        local_00_loader::isTarget(code, LoaderCode::kReload) || code == LoaderCode::kMainMenu || code == LoaderCode::kMainMenuSlow ||
        code == LoaderCode::kMenuAfterGame || code == LoaderCode::kGameEnd || code == LoaderCode::kMiniGameBlack ||
        code == LoaderCode::kBlackAndBack || code == LoaderCode::kBlackAndBack2 || code == LoaderCode::kMoveBlack ||
        code == mLoaderFade1 || code == mLoaderFade2 || code == mLoaderFade3 || code == mLoaderFade4;
    // A request during a fade-out must neither steal the running fade's
    // answer nor change the options behind it: it waits, and is served when
    // the running fade-out has ended.  One request waits; a later one takes
    // its place.
    if (startsFade && state == 2)
    {
        if (const int replaced = pending.hold(code, obj))
            Log::print("\nWARNING: 00_loader: code %d replaced by %d while a fade-out runs", replaced, code);
        else
            Log::print("\nWARNING: 00_loader: code %d waits for the running fade-out", code);
        return;
    }

    // The offset is the location: 1003 calls fadeStart(3, 1.5, 0), and fadeStop later posts
    // 03_location_start.scene.
    if (local_00_loader::isTarget(code, LoaderCode::kLocation))
    {
        // A game_state of 0 or below becomes -11 before the location loads.
        if (getConfigI("game_state") <= 0)
            setConfigI("game_state", -11);
        fadeStart(code - LoaderCode::kLocation, 1.5f, 0);
    }
    else if (local_00_loader::isTarget(code, LoaderCode::kLocationSlow))
    {
        if (getConfigI("game_state") <= 0)
            setConfigI("game_state", -11);
        fadeStart(code - LoaderCode::kLocationSlow, 0.2f, 0);
    }
    else if (code == LoaderCode::kMainMenu || code == LoaderCode::kMainMenuSlow)
    {
        // Z-order 300 puts the black over the menus. A scene-loading fadeStop sets 300 again,
        // undoing the 1 or 100 that other requests set.
        overlaySetZOrder(local_00_loader::kBlackOverlay, 300);
        fadeStart(local_00_loader::kMainMenu, code == LoaderCode::kMainMenu ? 1.5f : 0.1f, 0);
        setConfigI("game_state", 0);
    }
    else if (code == LoaderCode::kMenuAfterGame)
    {
        setConfigI("game_state", 50);
        fadeStart(local_00_loader::kMainMenu, 1.5f, 0);
    }
    else if (code == LoaderCode::kGameEnd)
    {
        overlaySetZOrder(local_00_loader::kBlackOverlay, 300);
        fadeStart(local_00_loader::kMainMenu, 1.5f, 0);
        setConfigI("game_state", 60);
        setVarI("survey_end", 1);
        sendNotifyByName("interface", InterfaceCode::kSave, 0);
    }
    else if (code == LoaderCode::kMiniGameBlack)
    {
        requester = obj;
        // With qfio 1 the requester gets 1500 back at full black, and the screen stays black until
        // a 1501 arrives.
        fadeStart(LoaderCode::kMiniGameBlack, 0.5f, 1);
        overlaySetZOrder(local_00_loader::kBlackOverlay, 1);
    }
    else if (code == LoaderCode::kMiniGameBack)
    {
        requester = obj;
        // 1501 starts the fade-in directly from the black that 1500 left. When alpha reaches 0,
        // the requester gets 1501 back.
        state = 1;
    }
    else if (local_00_loader::isTarget(code, LoaderCode::kReload))
    {
        // The whole code stays in nextLoc. For 10003, fadeStop posts 03_location_start.scene and
        // the remainder 3 picks loading picture 02.
        fadeStart(code, 1.5f, 0);
    }
    else if (code == LoaderCode::kBlackAndBack || code == LoaderCode::kBlackAndBack2 || code == LoaderCode::kMoveBlack)
    {
        // These answer the requester at full black with the same code, then fade back in, because
        // fadeStop turns qfio 1 into 2.
        requester = obj;
        local_00_loader::showOverlay(local_00_loader::kBlackOverlay, true);
        fadeStart(code, 1.2f, 1);
        if (code == LoaderCode::kMoveBlack)
            overlaySetZOrder(local_00_loader::kBlackOverlay, 100);
    }
    else if (code == LoaderCode::kWindowReady)
    {
        // keyWait lets ON_TIME start the fade-in on a click or key and makes the prompt pulse.
        // Both captions become string 68.
        keyWait = 1;
        overlaySetCaption(local_00_loader::kWindow, "LoadingTimeFrame2", "LoadingText", 68, -1, -1, nullptr);
        overlaySetCaption(local_00_loader::kWindow, "LoadingTimeFrame2", "LoadingText2", 68, -1, -1, nullptr);
        button_show();
    }
    else if (code == mFadeAccelerate)
    {
        fadeAccelerationStart();
    }
    else if (code == mFadeEnableAccel)
    {
        fadeAccelerationEnable();
    }
    else if (code == mLoaderFade1 || code == mLoaderFade3)
    {
        requester = obj;
        // Both codes run as mLoaderFade1 and differ only in speed. fadeStop answers twice and
        // leaves the screen black.
        fadeStart(mLoaderFade1, code == mLoaderFade1 ? 1.0f : 0.2f, 1);
    }
    else if (code == mLoaderFade2 || code == mLoaderFade4)
    {
        requester = obj;
        // As mLoaderFade2, fadeStart begins at full black in state 1, so this only fades back in,
        // with no answer.
        fadeStart(mLoaderFade2, code == mLoaderFade2 ? 0.5f : 0.1f, 2);
    }
}

int sc_00_loader::fadeStart(int nextLoc_, float speed_, int qfio_)
{
    TQ_TRACE(" fadeStart(int nextLoc, float speed, int qfio)");
    // Any new fade clears a speed-up enable and the hold before a fade-in.
    accelEnabled = 0;
    delay = 0;
    // Refused while a fade-out runs; only accelEnabled and delay have changed.
    if (state == 2)
        return 0;
    qfio = qfio_;
    button_hide();
    nextLoc = nextLoc_;
    if (nextLoc == mLoaderFade2)
    {
        state = 1;
        alpha = 1.0f;
    }
    else
    {
        state = 2;
    }
    if (timerId == 0)
        timerId = ScriptObject::startFrameTimer(getOwner());
    speed = speed_;
    local_00_loader::showOverlay(local_00_loader::kBlackOverlay, true);
    // Only scene fades show the loading window, so only they load its picture and reset its text.
    if (qfio == 0)
    {
        getLoadingWindowTexture(nextLoc);
        materialSetTexturePassUnit(local_00_loader::kWindowPicture, 0, 0, texName);
        setLoadingText(0.0f);
    }
    return 1;
}

void sc_00_loader::getLoadingWindowTexture(int loc)
{
    TQ_TRACE(" getLoadingWindowTexture(int loc)");
    // Only the last two digits count: 3 and 10003 both give 00_menu_loading_window_02.tga. The
    // main menu (-2, whose remainder stays -2) and mini-game scenes 50 to 98 give picture 00.
    const int r = loc % 100;
    const int n = (r == local_00_loader::kMainMenu || r >= 50) ? 0 : r - 1;
    std::snprintf(texName, sizeof(texName), "00_menu_loading_window_%02d.tga", n);
}

float sc_00_loader::getAlpha()
{
    TQ_TRACE(" getAlpha()");
    // At alpha 0.5 this gives 0.5, which the display doubles to full black.
    return alpha * alpha * (3.0f - 2.0f * alpha);
}

int sc_00_loader::readKey()
{
    TQ_TRACE(" readKey()");
    const CInputState* input = CVirtualScript::getInput();
    if (!input)
        return -1;
    // Returns the lowest index held down, so a key already held counts as well as a new press.
    for (int i = 0; i < 255; ++i)
        if (input->mKeyDown[i])
            return i;
    return -1;
}

void sc_00_loader::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    const float dt = ScriptObject::frameSeconds();
    button_vecShow(&button, vec3::ZERO, dt);

    const int leftDown = ScriptObject::leftButtonDown() ? 1 : 0;
    if (state == 0)
    {
        // A click is the step in which the left button goes down. prevButton is updated every step
        // in any state, so the edge is never stale.
        const bool click = leftDown && !prevButton;
        if ((click || readKey() >= 0) && nextLoc != LoaderCode::kMiniGameBlack && keyArmed && keyWait)
        {
            // keyArmed is set only in fadeInit, so one scene's loading window reacts to a single
            // key.
            keyArmed = 0;
            state = 1;
            const int loc = getVarI("cur_loc");
            // The game interface is told to start only for a loaded game or for locations 1 to 7.
            if (getConfigI("load_from_save") != 0 || (loc >= 1 && loc <= 7))
                sendNotifyByName(local_00_loader::kGameInterface, GameCode::kStart, 0);
            local_00_loader::showOverlay(local_00_loader::kWindow3, false);
        }
    }
    prevButton = leftDown;

    if (state == 2)
    {
        // For example, speed 1.5, accel 1 and 0.02 s steps add 0.03, so 0 to 1 takes about 34
        // steps. After 2222 it takes about 7.
        alpha += static_cast<float>(accel) * speed * dt;
        // The main menu and the mini-game scenes load at full black, without
        // the loading window, which takes half of the fade.  Tested first, so
        // that a step past 1.0 ends the fade once, at half, and never posts
        // the next scene twice.
        const bool half = qfio == 0 && (nextLoc == local_00_loader::kMainMenu || nextLoc % 100 >= 50);
        if (half && alpha > 0.5f)
        {
            alpha = 0.5f;
            fadeStop();
        }
        else if (alpha > 1.0f)
        {
            alpha = 1.0f;
            fadeStop();
        }
    }

    if (state == 1)
    {
        // fadeStop sets delay to 2 after an answer. Both the step it runs in and the next one only
        // count down, so the black holds for those steps.
        if (delay > 0)
        {
            --delay;
        }
        else
        {
            // A fade-in runs twice as fast as a fade-out at the same speed.
            alpha -= 2.0f * static_cast<float>(accel) * speed * dt;
            if (alpha < 0.0f)
            {
                alpha = 0.0f;
                state = 0;
                local_00_loader::showOverlay(local_00_loader::kBlackOverlay, false);
                if (qfio == 0)
                {
                    // The loading picture named from cur_loc is unloaded once the scene is clear.
                    getLoadingWindowTexture(getVarI("cur_loc"));
                    textureUnload(texName);
                    // The main menu's scene holds no in-game interface.
                    if (CVirtualScript::findObject(local_00_loader::kGameInterface))
                        sendNotifyByName(local_00_loader::kGameInterface, GameCode::kFadedIn, 0);
                }
                clearTimer();
                if (nextLoc == LoaderCode::kMiniGameBlack)
                    sendNotify(requester, 0, LoaderCode::kMiniGameBack);
            }
        }
    }

    if (qfio == 0)
    {
        // At exactly half the screen is black either way; the menu and the
        // mini-game scenes stop there and must not show the loading window.
        if (alpha <= 0.5f)
        {
            local_00_loader::showOverlay(local_00_loader::kWindow, false);
            local_00_loader::showOverlay(local_00_loader::kWindow2, false);
            materialSetAlpha(local_00_loader::kBlackMaterial, 2.0f * getAlpha());
        }
        else
        {
            local_00_loader::showOverlay(local_00_loader::kWindow, true);
            local_00_loader::showOverlay(local_00_loader::kWindow2, true);
            materialSetAlpha(local_00_loader::kBlackMaterial, 2.0f - 2.0f * getAlpha());
        }
    }
    else
    {
        // Fades that answer a requester never show the loading window, so alpha 1 is full black.
        materialSetAlpha(local_00_loader::kBlackMaterial, getAlpha());
    }

    int code = 0;
    OBJECT_HANDLE from = 0;
    // The held request is replayed only once no fade-out runs, through ON_NOTIFY as if it had just
    // arrived.
    if (state != 2 && pending.take(code, from))
        ON_NOTIFY(code, from);
}

void sc_00_loader::fadeStop()
{
    TQ_TRACE(" fadeStop()");
    accelEnabled = 0;
    state = 0;
    // qfio 1 answers with the code that was asked for, for example 777 back to the sender of 777.
    if (qfio == 1)
    {
        sendNotify(requester, 0, nextLoc);
        delay = 2;
        // mLoaderFade1 is answered a second time, from this object, and the screen stays at full
        // black with state 0.
        if (nextLoc == mLoaderFade1)
        {
            sendNotify(requester, getOwner(), mLoaderFade1);
            return;
        }
        // 1500 also stays black until 1501 arrives.
        if (nextLoc == LoaderCode::kMiniGameBlack)
            return;
        // Other codes turn round: state 1 fades back in, and qfio 2 keeps the loading window
        // hidden.
        qfio = 2;
        state = 1;
        return;
    }
    // qfio 2 ends with nothing loaded or answered.
    if (qfio == 2)
    {
        qfio = 0;
        clearTimer();
        return;
    }

    char scene[64] = {};
    // Below 100 lie the main menu (-2) and locations 1 to 98. Reload codes are 10001 to 10098.
    if (nextLoc < 100)
    {
        setVarI("prev_loc", getVarI("cur_loc"));
        // prev_loc always takes the old cur_loc. cur_loc takes the target here only at game_state
        // 100 or more, and in the branch below for locations up to 49.
        if (getConfigI("game_state") >= 100)
            setVarI("cur_loc", nextLoc);
        if (nextLoc < 0)
        {
            std::snprintf(scene, sizeof(scene), "00_interface_start.scene");
        }
        else if (nextLoc < 50)
        {
            // Location 7 is split by the flashback variable: flashback 2 gives
            // 07_location_start_02.scene.
            if (nextLoc == 7)
                std::snprintf(scene, sizeof(scene), "%02d_location_start_%02d.scene", nextLoc, getVarI("flashback"));
            else
                std::snprintf(scene, sizeof(scene), "%02d_location_start.scene", nextLoc);
            setVarI("cur_loc", nextLoc);
        }
        else
        {
            // Mini-game scenes count from 50: target 53 gives 07_minigame_start_03.scene.
            std::snprintf(scene, sizeof(scene), "07_minigame_start_%02d.scene", nextLoc - 50);
        }
        // Nothing of the old scene is drawn any more; the overlays still are.
        setViewportVisibilityMask(0);
    }
    else if (local_00_loader::isTarget(nextLoc, LoaderCode::kReload))
    {
        std::snprintf(scene, sizeof(scene), "%02d_location_start.scene", nextLoc - LoaderCode::kReload);
    }
    if (scene[0])
    {
        // The scene goes: a request that waited goes with it.
        if (const int dropped = pending.drop())
            Log::print("\nWARNING: 00_loader: code %d dropped, the scene changes", dropped);
        CVirtualScript::postUnloadScene();
        CVirtualScript::postLoadScene(scene);
    }
    overlaySetZOrder(local_00_loader::kBlackOverlay, 300);
    clearTimer();
}

void sc_00_loader::clearTimer()
{
    TQ_TRACE(" clearTimer()");
    fadeAccelerationStop();
    ScriptObject::stopFrameTimer(getOwner(), timerId);
}

void sc_00_loader::fadeAccelerationEnable()
{
    TQ_TRACE(" fadeAccelerationEnable()");
    // Only a running fade can be enabled. fadeStart and fadeAccelerationStop clear the enable
    // again.
    if (state > 0)
        accelEnabled = 1;
}

void sc_00_loader::fadeAccelerationStart()
{
    TQ_TRACE(" fadeAccelerationStart()");
    if (accelEnabled && state > 0)
    {
        // One enable allows one speed-up. accel stays 5 until fadeAccelerationStop, reached
        // through fadeInit or clearTimer.
        accel = 5;
        accelEnabled = 0;
    }
}

void sc_00_loader::fadeAccelerationStop()
{
    TQ_TRACE(" fadeAccelerationStop()");
    accel = 1;
    accelEnabled = 0;
}

void sc_00_loader::button_ini()
{
    TQ_TRACE(" button_ini()");
    std::snprintf(button.overlay, sizeof(button.overlay), "%s", local_00_loader::kWindow2);
    std::snprintf(button.element, sizeof(button.element), "LoadingButton");
    std::snprintf(button.material, sizeof(button.material), "loading/button");
    button_setAlpha(&button, 0.0f);
    button.visible = 0;
    button.level = 0.0f;
    button.phase = 0.0f;
}

void sc_00_loader::button_show()
{
    TQ_TRACE(" button_show()");
    overlaySetVisible(button.overlay, button.element, nullptr, true);
    button.visible = 1;
}

void sc_00_loader::button_hide()
{
    TQ_TRACE(" button_hide()");
    overlaySetVisible(button.overlay, button.element, nullptr, false);
    button.visible = 0;
}

void sc_00_loader::button_setAlpha(Button* d, float a)
{
    TQ_TRACE(" button_setAlpha(Button* d, float a)");
    if (a < 0.0f)
        a = 0.0f;
    if (a > 0.99f)
        a = 0.99f;
    materialSetColour2(d->material, 0, a, a, a, 1);
}

void sc_00_loader::button_vecShow(Button* b, vec3 /*v*/, float inc)
{
    TQ_TRACE(" button_vecShow(Button* b, vec3 /*v*/, float inc)");
    // The prompt pulses only after 1111 has set keyWait.
    if (!keyWait)
        return;
    b->phase += inc;
    // The grey level swings between 0 and 1 with a period of 2π/3, about 2.1 seconds.
    b->level = (std::sin(3.0f * b->phase) + 1.0f) / 2.0f;
    materialSetColour2(b->material, 0, b->level, b->level, b->level, 1);
}
