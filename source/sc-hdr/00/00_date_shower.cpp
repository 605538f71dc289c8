/*
 * Fades a caption in, holds it and fades it out, driven by a frame timer. ON_NOTIFY either hides
 * the caption with code 200 or calls start with the code as the string id. start resets the fade
 * to state 0 and alpha 0, shows the overlay and sets the caption. Each ON_TIME moves alpha by the
 * frame time through states 0, 1 and 2. stop runs when alpha drops below 0 or on code 200; it ends
 * the timer, hides the overlay and sends 777 to the requester.
 */
#include "00_date_shower.h"
#include "00_date_shower_codes.h"

#include "Trace.h"
#include "ScriptObject.h"

namespace
{
const int kGoneCode = 777;
const int kStaysUntilClick = 10149; ///< the one caption that waits for the player
const float kShowMs = 3000.0f;
} // namespace

void sc_00_date_shower::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    const Ogre::Vector2 textAt(0.5f, 0.65f);
    const Ogre::Vector2 shadowAt(0.503f, 0.653f);
    const Ogre::Vector2 size(0.2f, 0.2f);
    const char* o = mOverlay.c_str();
    overlayCreateFromTemplate(o, "DatePlaceTextBlack", mShadow.c_str(), nullptr, &shadowAt, &size, 150, "TextArea");
    overlayCreateFromTemplate(o, "DatePlaceText", mText.c_str(), nullptr, &textAt, &size, 150, "TextArea");
    const int text = getObjParamI(getOwner(), "text");
    overlaySetCaption(o, mText.c_str(), nullptr, text, -1, -1, nullptr);
    overlaySetCaption(o, mShadow.c_str(), nullptr, text, -1, -1, nullptr);
    // The templates name the font, whose material is mFontMaterial.
    overlaySetCharHeight(o, mText.c_str(), nullptr, 0.04f);
    overlaySetCharHeight(o, mShadow.c_str(), nullptr, 0.04f);
}

void sc_00_date_shower::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    overlayDestroy(mOverlay.c_str(), mText.c_str(), nullptr);
    overlayDestroy(mOverlay.c_str(), mShadow.c_str(), nullptr);
}

void sc_00_date_shower::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    if (code == DateCode::kHide)
        stop();
    else
        start(code, sender);
}

void sc_00_date_shower::start(int id, OBJECT_HANDLE sender)
{
    TQ_TRACE(" start(int id, OBJECT_HANDLE sender)");
    mId = id;
    // A sender of 0 keeps the earlier requester. stop does not clear the requester, so a later
    // hide with code 200 notifies it again.
    if (sender)
        mRequester = sender;
    // A second request while one runs keeps its one timer.
    if (!mTimer)
        mTimer = ScriptObject::startFrameTimer(getOwner());
    // A request during a fade restarts it from transparent with the new text.
    mState = 0;
    mAlpha = 0.0f;
    setAlpha(mAlpha);
    overlaySetVisible(mOverlay.c_str(), nullptr, nullptr, true);
    overlaySetCaption(mOverlay.c_str(), mText.c_str(), nullptr, id, -1, -1, nullptr);
    overlaySetCaption(mOverlay.c_str(), mShadow.c_str(), nullptr, id, -1, -1, nullptr);
}

void sc_00_date_shower::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    if (!mTimer)
        return;
    const float dt = ScriptObject::frameSeconds();
    if (mState == 0)
    {
        // Alpha rises by the frame's seconds, so the fade-in takes about one second. At 0.02 s a
        // frame it passes 1.0 after about 50 frames.
        mAlpha += dt;
        if (mAlpha > 1.0f)
        {
            mAlpha = 1.0f;
            mState = 1;
            mShownAt = static_cast<float>(CVirtualScript::getGameClock());
        }
    }
    // mShownAt is set in the frame that ends the fade-in, so that frame sees a difference of 0 and
    // the caption stays shown. The caption with id kStaysUntilClick never times out and waits for
    // a click.
    if (mState == 1 && static_cast<float>(CVirtualScript::getGameClock()) - mShownAt > kShowMs &&
        mId != kStaysUntilClick)
        mState = 2;
    if (mState == 2)
    {
        mAlpha -= dt;
        if (mAlpha < 0.0f)
        {
            mAlpha = 0.0f;
            mState = 0;
            // mState is back at 0 before stop, so a later start begins a fresh fade-in.
            stop();
        }
    }
    setAlpha(mAlpha);

    // A left button that was down last frame and is up now counts as a click while the caption is
    // shown. The state-2 block has already run this frame, so the fade-out begins on the next
    // frame.
    mPrevLButton = mCurLButton;
    mCurLButton = ScriptObject::leftButtonDown() ? 1 : 0;
    if (mState == 1 && mPrevLButton && !mCurLButton)
        mState = 2;
}

void sc_00_date_shower::stop()
{
    TQ_TRACE(" stop()");
    ScriptObject::stopFrameTimer(getOwner(), mTimer);
    overlaySetVisible(mOverlay.c_str(), nullptr, nullptr, false);
    if (mRequester)
        sendNotify(mRequester, getOwner(), kGoneCode);
}

void sc_00_date_shower::setAlpha(float alpha)
{
    TQ_TRACE(" setAlpha(float alpha)");
    materialSetAlpha(mFontMaterial, alpha);
}
