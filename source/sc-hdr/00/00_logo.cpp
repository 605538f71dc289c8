/*
 * Plays the start-up sequence, then posts the menu scene. Each splash picture fades in from black,
 * is held, and fades out; then the 3D logo scene plays with its sound and ends in a white flash.
 * processLogos, called from ON_TIME each step, runs the stage machine: fade is the shared 0 to 1
 * level, speed its rate, and mode tells pictures (0), the 3D logo (1) and the flash (2, then 3)
 * apart. The flash starts from ON_NOTIFY during kLogoPlaying, or from kLogoPlaying itself when
 * playing the belka animation returned 0. Releasing escape or the left button jumps to the
 * fade-out.
 */
#include "00_logo.h"

#include "Log.h"
#include "SfxCore.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <cstdio>

namespace local_00_logo
{
const char* const kLogoOverlay = "LogoOverlay";
const char* const kLogoContainer = "LogoContainer";
const char* const kBlackOverlay = "LogoBlackOverlay";
const char* const kTitleMaterial = "logo/title";
const char* const kBlackMaterial = "logo/black";
const int kEscape = 1;
const uint32_t kHoldMs = 5000;

void showLogoOverlay(bool visible)
{
    CVirtualScript::overlaySetVisible(kLogoOverlay, nullptr, nullptr, visible);
    CVirtualScript::overlaySetVisible(kLogoOverlay, kLogoContainer, nullptr, visible);
}
} // namespace local_00_logo

void sc_00_logo::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The frame timer drives processLogos, and everything starts under a fully opaque black
    // overlay.
    ScriptObject::startFrameTimer(getOwner());
    setVisibleByName("00_logo_start.scene", false);
    sound = CSfxCore::loadSound("00_01_harbolt_logo", 1);
    showBlack(1);
    setBlackAlpha(1.0f);
}

void sc_00_logo::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    // sound is -1 when none is loaded, so it is freed at most once.
    if (sound >= 0)
        CSfxCore::freeSound(sound);
    sound = -1;
}

void sc_00_logo::ON_NOTIFY(int /*code*/)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    // Only the first notify during kLogoPlaying counts. startFlash moves the stage on, so later
    // notifies are ignored.
    if (stage == kLogoPlaying)
        startFlash();
}

void sc_00_logo::startFlash()
{
    TQ_TRACE(" startFlash()");
    local_00_logo::showLogoOverlay(true);
    // The title material becomes plain white, and its alpha is the flash.
    materialSetTexturePassUnit(local_00_logo::kTitleMaterial, 0, 0, "00_white.png");
    setLogoAlpha(0.0f);
    fade = 0.0f;
    stage = kFadeIn;
}

void sc_00_logo::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    const float inc = ScriptObject::frameSeconds();
    const CInputState* input = CVirtualScript::getInput();
    const int key = input && input->mKeyDown[local_00_logo::kEscape] ? 1 : 0;
    const int button = input && input->mLeftDown ? 1 : 0;
    // A skip is a release: the key or button was down in the last step and is up now.
    const bool skip = (button_prev && !button) || (key_prev && !key);
    // kNextItem and kFadeOut are not interrupted, so a skip never cuts a fade-out or a stage
    // change short.
    if (skip && (stage == kFadeIn || stage == kHold || stage == kLogoPlaying))
        stage = kFadeOut;
    key_prev = key;
    button_prev = button;
    processLogos(inc);
}

String sc_00_logo::curLogoName() const
{
    TQ_TRACE(" curLogoName()");
    char name[32];
    // cur_logo 3 gives splash_03.jpg.
    std::snprintf(name, sizeof(name), "splash_%02d.jpg", cur_logo);
    return name;
}

bool sc_00_logo::isCurLogoExist()
{
    TQ_TRACE(" isCurLogoExist()");
    return resourceExists(curLogoName());
}

void sc_00_logo::loadCurLogo()
{
    TQ_TRACE(" loadCurLogo()");
    const String name = curLogoName();
    materialSetTexturePassUnit(local_00_logo::kTitleMaterial, 0, 0, name);
    Log::print("logo %s", name.c_str());
}

void sc_00_logo::processLogos(float inc)
{
    TQ_TRACE(" processLogos(float inc)");
    switch (stage)
    {
    case kNextItem:
        // Without a single splash picture the 3D logo comes at once, rather
        // than a blank picture held for nine seconds.
        if (mode == 0 && !isCurLogoExist())
        {
            Log::print("\nWARNING: 00_logo: no splash picture %s", curLogoName().c_str());
            mode = 1;
        }
        if (mode == 0)
        {
            loadCurLogo();
            local_00_logo::showLogoOverlay(true);
            // After a fade-out fade is 0, so the black is full before the picture fades in.
            setBlackAlpha(1.0f - fade);
            stage = kFadeIn;
        }
        else
        {
            local_00_logo::showLogoOverlay(false);
            const OBJECT_HANDLE strelka = CVirtualScript::findObjectHandle("00_strelka");
            const OBJECT_HANDLE belka = CVirtualScript::findObjectHandle("00_belka");
            const OBJECT_HANDLE camera = CVirtualScript::findObjectHandle("Camera_01");
            const OBJECT_HANDLE bk1 = CVirtualScript::findObjectHandle("00_hb_bk1");
            const OBJECT_HANDLE bk2 = CVirtualScript::findObjectHandle("00_hb_bk2");
            setVisible(strelka, true);
            setVisible(belka, true);
            setVisible(camera, true);
            setVisible(bk1, true);
            animPlay(bk1, "a", 1, 0);
            // Both background animations run at speed 700 until the second half of the flash stops
            // them.
            setObjAnimSpeed(bk1, 700);
            setObjAnimSpeed(bk2, 700);
            // The belka animation is given the owner, whose ON_NOTIFY starts the flash. A zero
            // result makes kLogoPlaying start the flash itself when fade reaches 1.
            mFlashWithoutAnim = animPlay(belka, "a", 1, getOwner()) == 0;
            animPlay(strelka, "a", 1, 0);
            if (sound >= 0)
                CSfxCore::playSound(sound, 1, 0, 0);
            stage = kLogoPlaying;
        }
        break;

    case kLogoPlaying:
        // The black lifts as fade rises; at speed s it clears in 1/s seconds.
        fade += inc * speed;
        if (fade >= 1.0f)
        {
            fade = 1.0f;
            if (mFlashWithoutAnim)
            {
                mFlashWithoutAnim = false;
                setBlackAlpha(0.0f);
                startFlash();
                break;
            }
        }
        setBlackAlpha(1.0f - fade);
        break;

    case kFadeIn:
        fade += inc * speed;
        if (fade > 1.0f)
        {
            fade = 1.0f;
            stage = kHold;
            // The hold ends kHoldMs after this game-clock reading. Mode 2 ends the flash here,
            // with the logo invisible and speed 1 for the fade-out.
            hold_until = static_cast<int>(CVirtualScript::getGameClock() + local_00_logo::kHoldMs);
            if (mode == 2)
            {
                setLogoAlpha(0.0f);
                mode = 3;
                speed = 1.0f;
            }
        }
        if (mode == 0)
        {
            setBlackAlpha(1.0f - fade);
        }
        else if (mode == 1 || mode == 2)
        {
            // First half: at speed 10 the white reaches full in about 0.05 s. Second half: at
            // speed 0.5 it falls back over about 1 s, while 00_hb_logo replaces 00_strelka and
            // 00_belka under the white. At fade 0.5 both formulas give 1.
            if (fade < 0.5f)
            {
                speed = 10.0f;
                setLogoAlpha(2.0f * fade);
            }
            else
            {
                speed = 0.5f;
                if (mode == 1)
                {
                    mode = 2;
                    setVisible(CVirtualScript::findObjectHandle("00_strelka"), false);
                    setVisible(CVirtualScript::findObjectHandle("00_belka"), false);
                    setVisible(CVirtualScript::findObjectHandle("00_hb_logo"), true);
                    setObjAnimSpeed(CVirtualScript::findObjectHandle("00_hb_bk1"), 0);
                    setObjAnimSpeed(CVirtualScript::findObjectHandle("00_hb_bk2"), 0);
                }
                setLogoAlpha(2.0f * (1.0f - fade));
            }
        }
        break;

    case kHold:
        if (static_cast<int>(CVirtualScript::getGameClock()) > hold_until)
            stage = kFadeOut;
        break;

    case kFadeOut:
        // The black rises again as fade falls.
        fade -= inc * speed;
        if (fade <= 0.0f)
        {
            fade = 0.0f;
            cur_logo += 1;
            // The next number decides what follows. Another picture follows if it exists, the 3D
            // logo follows the last picture, and after the logo the menu scene is posted.
            if (isCurLogoExist())
            {
                stage = kNextItem;
            }
            else if (mode == 0)
            {
                mode = 1;
                stage = kNextItem;
            }
            else
            {
                // Left for good: the menu scene follows.
                stage = kLeft;
                CVirtualScript::postUnloadScene();
                CVirtualScript::postLoadScene("00_interface_start.scene");
            }
        }
        setBlackAlpha(1.0f - fade);
        break;

    default:
        break;
    }
}

void sc_00_logo::setBlackAlpha(float a)
{
    TQ_TRACE(" setBlackAlpha(float a)");
    materialSetAlpha(local_00_logo::kBlackMaterial, a);
}

void sc_00_logo::setLogoAlpha(float a)
{
    TQ_TRACE(" setLogoAlpha(float a)");
    materialSetAlpha(local_00_logo::kTitleMaterial, a);
}

void sc_00_logo::showBlack(int s)
{
    TQ_TRACE(" showBlack(int s)");
    overlaySetVisible(local_00_logo::kBlackOverlay, nullptr, nullptr, s != 0);
}
