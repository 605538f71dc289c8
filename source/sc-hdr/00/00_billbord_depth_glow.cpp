/*
 * Drives one scene object's glow (a billboard set's material, or a particle system) from the frame
 * timer. ON_CREATE reads the room parameters and the saved off state. Each ON_TIME works out a
 * state from the camera's distance, steps the fade alpha, then mixes it with a flicker and a
 * screen-border factor into the material. ON_NOTIFY only moves mState and the off flag, so its
 * effect shows on the next frame. mState, mAlpha and mHidden are shared by all three, and
 * setHidden keeps mHidden and the node's "off" game variable equal.
 */
#include "00_billbord_depth_glow.h"
#include "00_billbord_depth_glow_codes.h"

#include "Object.h"
#include "common/MenuGlow.h"
#include "Trace.h"
#include "ScriptObject.h"

#include <OgreCamera.h>
#include <OgreSceneNode.h>

namespace
{
// A parameter n given as a percentage: n / 100, or the default when missing.
void readPercent(OBJECT_HANDLE obj, const char* key, float& value)
{
    // A missing key leaves value at its default, so a room that omits "show_speed" keeps 1.5; a
    // given 150 becomes 1.5.
    float n = 0.0f;
    if (CVirtualScript::getObjParamF(obj, key, n))
        value = n / 100.0f;
}
} // namespace

float sc_00_billbord_depth_glow::fabs(float value)
{
    TQ_TRACE(" fabs(float value)");
    return value < 0.0f ? -value : value;
}

int sc_00_billbord_depth_glow::getObjParamI(const String& key)
{
    TQ_TRACE(" getObjParamI(const String& key)");
    // Game variables are keyed by the owner's node name, so an owner without an object or name
    // reads 0 and, in setObjParamI, writes nothing.
    CObject* self = gObjectCollector.get(getOwner());
    const char* name = self ? self->getNodeName() : nullptr;
    return name ? getVarI(String(name) + "@" + key) : 0;
}

void sc_00_billbord_depth_glow::setObjParamI(const String& key, int value)
{
    TQ_TRACE(" setObjParamI(const String& key, int value)");
    CObject* self = gObjectCollector.get(getOwner());
    if (const char* name = self ? self->getNodeName() : nullptr)
        setVarI(String(name) + "@" + key, value);
}

void sc_00_billbord_depth_glow::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    const OBJECT_HANDLE me = getOwner();
    readPercent(me, "ampl_a", mAmplA);
    readPercent(me, "base_a", mBaseA);
    getObjParamS(me, "bbname", mBbName, sizeof(mBbName));
    mDist = static_cast<float>(CVirtualScript::getObjParamI(me, "dist"));
    readPercent(me, "show_speed", mShowSpeed);
    readPercent(me, "hide_speed", mHideSpeed);
    getObjParamS(me, "mat", mMat);
    mMatPass = CVirtualScript::getObjParamI(me, "mat_pass");
    mMatTexture = CVirtualScript::getObjParamI(me, "mat_texture");
    mNoFlash = CVirtualScript::getObjParamI(me, "no_flash");
    mNoBorderFading = CVirtualScript::getObjParamI(me, "no_border_fading");
    mDontCareCameraMove = CVirtualScript::getObjParamI(me, "dont_care_camera_move");
    mSetAlpha = CVirtualScript::getObjParamI(me, "set_alpha");
    mParticles = CVirtualScript::getObjParamI(me, "particles");
    mScreenAmp = CVirtualScript::getObjParamI(me, "screen_amp");
    // Zero from a missing "screen_amp" would make the border factor 0 everywhere and hide the
    // glow, hence the fallback to 10.
    if (mScreenAmp == 0)
        mScreenAmp = 10;

    // A loaded game knows whether the glow was switched off; a new one
    // takes the room's word for it.
    mHidden = getConfigI("load_from_save") ? getObjParamI(mOffKey) : CVirtualScript::getObjParamI(me, "hide");
    if (mHidden)
    {
        mState = 0;
        if (!mParticles)
        {
            // With particles there is no material to blank; otherwise the material is zeroed and
            // the set hidden so nothing shows before the first frame.
            applyMaterial(0.0f);
            billboardSetVisible(mBbName, false);
        }
        setHidden(1);
    }
    ScriptObject::startFrameTimer(me);
}

void sc_00_billbord_depth_glow::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    switch (code)
    {
    case GlowCode::kHideNow:
        // The hide-at-once code zeroes the fade alpha first, so the fade-out that follows starts
        // from nothing.
        mAlpha = 0.0f;
        [[fallthrough]];
    case GlowCode::kHide:
        mState = 3;
        setHidden(1);
        break;
    case GlowCode::kShow:
        mState = 1;
        setHidden(0);
        break;
    default:
        break;
    }
}

void sc_00_billbord_depth_glow::setHidden(int hidden)
{
    TQ_TRACE(" setHidden(int hidden)");
    mHidden = hidden;
    setObjParamI(mOffKey, hidden);
}

void sc_00_billbord_depth_glow::genNewA()
{
    TQ_TRACE(" genNewA()");
    mPrevA = mCurA;
    // For example, with base 0.7, amplitude 0.3 and r = 50 the new target is 0.7 + 0.3 * 0.5 =
    // 0.85.
    const int r = randomInt() % 100;
    mCurA = mBaseA + mAmplA * (r / 100.0f);
}

void sc_00_billbord_depth_glow::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    CObject* self = gObjectCollector.get(getOwner());
    Ogre::SceneNode* node = self ? self->getNode() : nullptr;
    // Without a scene node or a camera there is no distance to measure, and the whole frame, fade
    // included, is skipped.
    if (!node || !CVirtualScript::getCamera())
        return;
    const float dt = ScriptObject::frameSeconds();
    const float clock = static_cast<float>(CVirtualScript::getGameClock());

    float screen = 0.0f;
    // A hidden glow (state 0) keeps a factor of 0 and skips the projection, since nothing is
    // drawn.
    if (mNoBorderFading)
        screen = 1.0f;
    else if (mState != 0)
    {
        Ogre::Vector2 at(0.0f, 0.0f);
        worldToScreen(getOwner(), at);
        // Full strength in the middle and falling off toward each edge, scaled by mScreenAmp
        // before clamping; at.x = 0.98, at.y = 0.5 gives (1 - 0.96) * 1 * 10 = 0.4.
        screen = (1.0f - fabs(2.0f * at.y - 1.0f)) * (1.0f - fabs(2.0f * at.x - 1.0f)) * mScreenAmp;
        screen = screen < 0.0f ? 0.0f : (screen > 1.0f ? 1.0f : screen);
    }

    const float distance = CVirtualScript::getCamera()->getDerivedPosition().distance(node->_getDerivedPosition());
    // Beyond "dist" any visible state turns into fading out; a hidden one stays hidden.
    if (distance > mDist)
    {
        if (mState != 0)
            mState = 3;
        if (mParticles)
            particleSetEmitting(mBbName, false);
    }
    else
    {
        if (mParticles)
            particleSetEmitting(mBbName, true);
        // It only starts showing while the camera is still (unless that is ignored), when not
        // switched off, and when not already in state 2.
        if ((mDontCareCameraMove || getVarI("is_camera_moving") == 0) && !mHidden && mState != 2)
        {
            mState = 1;
            if (!mParticles)
                billboardSetVisible(mBbName, true);
        }
    }

    // A zero from fadeStepTo hides the billboard set; for particles only emission was switched
    // above.
    if (MenuGlow::fadeStepTo(mState, mAlpha, mShowSpeed, mHideSpeed, dt, MenuGlow::Bound::Passed,
                             MenuGlow::Bound::Passed) == 0 &&
        !mParticles)
        billboardSetVisible(mBbName, false);

    if (mParticles)
        return;
    if (clock > mNextFlicker)
    {
        genNewA();
        mNextFlicker = clock + mFlickerMs;
    }
    // t runs from 1 just after a new target down to 0 at mNextFlicker, so the flicker slides
    // linearly from mPrevA to mCurA over mFlickerMs.
    const float t = (mNextFlicker - clock) / mFlickerMs;
    const float flicker = (1.0f - t) * mCurA + t * mPrevA;
    // no_flash replaces the flicker with the fixed base value; both are scaled by the fade alpha
    // and the border factor.
    applyMaterial(mNoFlash ? mAlpha * mBaseA * screen : flicker * mAlpha * screen);
}

void sc_00_billbord_depth_glow::applyMaterial(float value)
{
    TQ_TRACE(" applyMaterial(float value)");
    // Without a "mat" parameter there is nothing to write, which is the particle case's usual
    // setup.
    if (mMat.empty())
        return;
    // The int parameters are narrowed to the 16-bit pass and texture-unit indices the material
    // calls take.
    const uint16_t pass = static_cast<uint16_t>(mMatPass);
    const uint16_t unit = static_cast<uint16_t>(mMatTexture);
    if (mSetAlpha)
        materialSetAlpha2(mMat, pass, unit, value);
    else
        // Mode 3 keeps the material's own colour operation, so a textured
        // glow and a plain-coloured one both take the value.
        materialBlendColour(mMat, pass, unit, value, value, value, 3);
}
