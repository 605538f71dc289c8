/*
 * Builds a hint strip of three overlay panels, with a text area in the centre panel, and fades it
 * in and out. ON_NOTIFY records each code. kHide cancels a pending show and starts a fade-out.
 * kEnable turns hints on. Once hints are on, any other code restarts a one-shot delay timer. When
 * that timer fires, startShowingHint makes the overlay visible, writes the caption and starts a
 * per-frame fade timer. ON_TIME then moves mAlpha in mDirection, and setAlpha applies it to the
 * border materials, text colours and font. A fade-out that reaches zero hides the overlay.
 */
#include "00_hint.h"
#include "00_hint_codes.h"

#include "Trace.h"
#include "ScriptObject.h"

#include <OgreException.h>

#include <string>

namespace
{
// One unit of alpha per third of a second, so a full fade takes about 0.33 s.
const float kFadePerSecond = 3.0f;

const char* const kCentre = "interf/hint_border_center";
const char* const kLeft = "interf/hint_border_left";
const char* const kRight = "interf/hint_border_right";
const char* const kFont = "Fonts/00_font_02";
} // namespace

void sc_00_hint::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    mOverlay = "__GameInterface/Hint";
    mText = "HintText";
    mBorder1 = "HintBorder1";
    mBorder2 = "HintBorder2";
    mBorder3 = "HintBorder3";
    const char* o = mOverlay.c_str();

    // A strip over the lower edge of the screen: the centre piece holds the
    // text, the two ends close it; the text sits "task_text_line_shift"
    // below the strip's top.  The template names the font "00_font_02".
    const float x = 0.25f, y = 0.86f, width = 0.5f, height = 0.06f, end = 0.02f, charHeight = 0.03f;
    // The default, (0.06 - 0.03) / 2 = 0.015, centres a 0.03-high line inside the 0.06-high strip.
    float shift = (height - charHeight) / 2.0f;
    getConfigF("task_text_line_shift", shift);
    const Ogre::Vector2 centreAt(x, y), centreSize(width, height);
    // The ends sit flush with the centre piece: left 0.23..0.25, centre 0.25..0.75, right
    // 0.75..0.77.
    const Ogre::Vector2 leftAt(x - end, y), rightAt(x + width, y), endSize(end, height);
    overlayCreatePanel(o, mBorder1.c_str(), nullptr, kCentre, &centreAt, &centreSize, 500);
    overlayCreatePanel(o, mBorder2.c_str(), nullptr, kLeft, &leftAt, &endSize, 500);
    overlayCreatePanel(o, mBorder3.c_str(), nullptr, kRight, &rightAt, &endSize, 500);
    // The text is placed relative to the centre piece, 0.01 in from its left edge and 0.48 wide.
    const Ogre::Vector2 textAt(0.01f, shift), textSize(width - 0.02f, charHeight);
    // The text's template is "HintComment", or, where the data names its
    // text area so and gives the plain template "TextArea", that one.
    overlayCreateFromTemplate(o, "HintComment", mBorder1.c_str(), mText.c_str(), &textAt, &textSize, 500,
                              "TextArea");
    bool made = true;
    // Reading the size shows whether the first template produced the text element. If Ogre throws,
    // the element is built again from the plain TextArea template.
    try
    {
        float width = 0.0f, height = 0.0f;
        overlayGetSize(o, mBorder1.c_str(), mText.c_str(), width, height); // throws for a missing element
    }
    catch (const Ogre::Exception&)
    {
        made = false;
    }
    if (!made)
        overlayCreateFromTemplate(o, "TextArea", mBorder1.c_str(), mText.c_str(), &textAt, &textSize, 500,
                                  "TextArea");
    // The character height is set after both paths, so either template gets the same line height.
    overlaySetCharHeight(o, mBorder1.c_str(), mText.c_str(), charHeight);
    overlaySetVisible(o, nullptr, nullptr, false);
    // Applying the starting alpha of 0 makes every piece transparent before the first show.
    setAlpha();
}

void sc_00_hint::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    // All three pieces go (the text with the centre), so that the next room
    // builds the panel afresh.
    overlayDestroy(mOverlay.c_str(), mBorder1.c_str(), nullptr);
    overlayDestroy(mOverlay.c_str(), mBorder2.c_str(), nullptr);
    overlayDestroy(mOverlay.c_str(), mBorder3.c_str(), nullptr);
}

void sc_00_hint::ON_NOTIFY(int code)
{
    TQ_TRACE(" ON_NOTIFY(int code)");
    mHintId = code;
    // A delayed show is cancelled first, so a hint that has not appeared yet cannot appear after
    // the hide.
    if (code == HintCode::kHide)
    {
        killDelayTimer();
        startHidingHint();
    }
    else if (code == HintCode::kEnable)
        mEnabled = 1;
    else if (mEnabled)
    {
        // Each new id restarts the delay, so sweeping quickly across hot spots shows only the last
        // one.
        killDelayTimer();
        mDelayTimer = ScriptObject::startTimer(getOwner(), 1, 1);
    }
}

void sc_00_hint::killDelayTimer()
{
    TQ_TRACE(" killDelayTimer()");
    ScriptObject::stopTimer(getOwner(), mDelayTimer);
    mDelayTimer = 0;
}

void sc_00_hint::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == mDelayTimer && mDelayTimer)
    {
        // The id is cleared before showing, so a later tick cannot match the spent timer.
        mDelayTimer = 0;
        startShowingHint();
    }
    else if (id == mAlphaTimer && mAlphaTimer)
    {
        // The step follows frame time. At 60 frames per second it is about 3 / 60 = 0.05 per
        // frame.
        const float step = ScriptObject::frameSeconds() * kFadePerSecond;
        if (mDirection)
        {
            mAlpha += step;
            if (mAlpha >= 1.0f)
                killAlphaTimer();
        }
        else
        {
            mAlpha -= step;
            if (mAlpha <= 0.0f)
            {
                killAlphaTimer();
                // The overlay is hidden only when a fade-out ends. A finished fade-in leaves it
                // visible.
                overlaySetVisible(mOverlay.c_str(), nullptr, nullptr, false);
            }
        }
        // setAlpha clamps any overshoot, for example 1.04 down to 1.
        setAlpha();
    }
}

void sc_00_hint::startShowingHint()
{
    TQ_TRACE(" startShowingHint()");
    mDirection = 1;
    overlaySetVisible(mOverlay.c_str(), nullptr, nullptr, true);
    // The caption is written while the text is still transparent, so it fades in already complete.
    setHint();
    createAlphaTimer();
}

void sc_00_hint::startHidingHint()
{
    TQ_TRACE(" startHidingHint()");
    mDirection = 0;
    createAlphaTimer();
    // Zeroing both counters means the next hint drops the counter suffix unless something sets
    // them again.
    setVarI("hint_counter_need", 0);
    setVarI("hint_counter_of", 0);
}

void sc_00_hint::createAlphaTimer()
{
    TQ_TRACE(" createAlphaTimer()");
    // Only one fade timer runs. Reversing direction mid-fade reuses it, so a hide during a fade-in
    // falls from the current alpha.
    if (!mAlphaTimer)
        mAlphaTimer = ScriptObject::startFrameTimer(getOwner());
}

void sc_00_hint::killAlphaTimer()
{
    TQ_TRACE(" killAlphaTimer()");
    ScriptObject::stopFrameTimer(getOwner(), mAlphaTimer);
}

void sc_00_hint::setAlpha()
{
    TQ_TRACE(" setAlpha()");
    mAlpha = mAlpha < 0.0f ? 0.0f : (mAlpha > 1.0f ? 1.0f : mAlpha);
    materialSetAlpha(kCentre, mAlpha);
    materialSetAlpha(kLeft, mAlpha);
    materialSetAlpha(kRight, mAlpha);
    const char* o = mOverlay.c_str();
    overlaySetColourTop(o, mBorder1.c_str(), mText.c_str(), 1.0f, 1.0f, 0.9f, mAlpha);
    overlaySetColourBottom(o, mBorder1.c_str(), mText.c_str(), 0.85f, 0.8f, 0.6f, mAlpha);
    materialSetAlpha(kFont, mAlpha);
}

void sc_00_hint::setHint()
{
    TQ_TRACE(" setHint()");
    const char* o = mOverlay.c_str();
    const char* e = mBorder1.c_str();
    const char* c = mText.c_str();
    overlaySetCaption(o, e, c, mHintId, -1, -1, nullptr);
    const int need = getVarI("hint_counter_need");
    // A need of 0 or less leaves only the hint's own string-table text.
    if (need <= 0)
        return;
    // "<hint><127><need><128><of>": the counters are plain numbers, so
    // they go in as text between the two string-table pieces.
    String caption;
    // For example, need 3 and of 5 produce the hint text, then piece 127, "3", piece 128, "5".
    // Each number is added by reading the whole caption back and rewriting it.
    overlayAppendTextById(o, e, c, 127);
    overlayGetCaption(o, e, c, caption);
    overlaySetCaptionText(o, e, c, (caption + std::to_string(need)).c_str());
    overlayAppendTextById(o, e, c, 128);
    overlayGetCaption(o, e, c, caption);
    overlaySetCaptionText(o, e, c, (caption + std::to_string(getVarI("hint_counter_of"))).c_str());
}
