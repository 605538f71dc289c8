/*
 * Fades a title picture with three lines of text in over the scene on request, then tells the
 * requester once the fade timer has run its course. ON_CREATE reads the owner's size and vertical
 * position. A kShow notification stores the sender and calls start. start builds the panel and the
 * lines from kLines once, guarded by created, and starts a frame timer while timer holds 0.
 * ON_TIME raises alpha, and past 2.0 it sends kShown and stops the timer. kDestroy and ON_DESTROY
 * both reach destroy, which removes the overlay.
 */
#include "00_title.h"
#include "00_title_codes.h"

#include "Trace.h"
#include "ScriptObject.h"

namespace local_00_title
{
const char* const kOverlay = "TitleOverlay";
const char* const kPanel = "TitlePicture";

/// One line of the title: element, string, vertical position and character
/// height (settings keys and defaults), grey level, material.
struct TitleLine
{
    const char* element;
    int stringId;
    const char* yKey;
    float y;
    const char* heightKey;
    float height;
    float colour;
    const char* material;
};

// The y and height values are fractions of the panel that initText multiplies by size. Settings
// keys may replace them. The first two lines get grey level 0 and the third gets 1.
const TitleLine kLines[] = {
    {"TitleText1", 201, "title_OSTRAVELLE_y", 0.085f, "title_OSTRAVELLE_char_size", 0.073f, 0.0f, "00_title/text1"},
    {"TitleText2", 202, "title_VINDALS_y", 0.14f, "title_VINDALS_char_size", 0.11f, 0.0f, "00_title/text2"},
    {"TitleText3", 203, "title_TOLVANE_QUIRN_y", 0.24f, "title_TOLVANE_QUIRN_char_size", 0.07f, 1.0f,
     "00_title/text3"},
};
} // namespace local_00_title

void sc_00_title::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // size scales the panel's extent and every text position and character height. pos_y is the
    // panel's vertical position.
    getObjParamF(getOwner(), "pos_y", pos_y);
    getObjParamF(getOwner(), "size", size);
}

void sc_00_title::ON_DESTROY()
{
    TQ_TRACE(" ON_DESTROY()");
    destroy();
}

void sc_00_title::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    if (code == TitleCode::kShow)
    {
        // A later kShow replaces the requester, so the answer goes to the latest sender.
        requester = sender;
        start();
    }
    else if (code == TitleCode::kDestroy)
    {
        destroy();
    }
}

void sc_00_title::setAlpha(float a)
{
    TQ_TRACE(" setAlpha(float a)");
    // "00_title" is the panel's own material, the one passed to overlayCreatePanel in start.
    materialSetAlpha("00_title", a);
    for (const local_00_title::TitleLine& line : local_00_title::kLines)
        materialSetAlpha(line.material, a);
}

void sc_00_title::start()
{
    TQ_TRACE(" start()");
    // Every request is answered four seconds after it: a title shown and
    // answered before fades in anew.
    if (alpha > 2.0f)
        alpha = 0.0f;
    setAlpha(alpha);
    if (!created)
    {
        // The panel is size*0.5 wide, so this x centres it: with size 1 it stands at x 0.25 and is
        // 0.5 by 0.333.
        const Ogre::Vector2 position(0.5f - size * 0.25f, pos_y);
        const Ogre::Vector2 extent(size * 0.5f, size * 0.333f);
        overlayCreatePanel(local_00_title::kOverlay, local_00_title::kPanel, nullptr, "00_title", &position, &extent, 150);
        created = 1;
        for (const local_00_title::TitleLine& line : local_00_title::kLines)
        {
            // The table values go in as the starting values that getConfigF may overwrite from the
            // settings.
            float y = line.y;
            float height = line.height;
            getConfigF(line.yKey, y);
            getConfigF(line.heightKey, height);
            initText(line.element, y, height, line.stringId, line.colour, line.material);
        }
    }
    if (timer == 0)
        timer = ScriptObject::startFrameTimer(getOwner());
    // The alpha is applied above before this line, so the overlay first appears at the reset
    // alpha.
    overlaySetVisible(local_00_title::kOverlay, nullptr, nullptr, true);
}

void sc_00_title::initText(const char* element, float y, float charHeight, int stringId, float colour,
                           const char* material)
{
    TQ_TRACE(" initText(const char* element, float y, float charHeight, int stringId, float colour, const char* material)");
    // The position is relative to the picture panel. For example, TitleText1 with size 1 lands at
    // (0.25, 0.085) with character height 0.073.
    const Ogre::Vector2 position(size * 0.25f, y * size);
    const Ogre::Vector2 extent(0.0f, 0.0f);
    overlayCreateFromTemplate(local_00_title::kOverlay, "Comment", local_00_title::kPanel, element, &position, &extent, 0, "TextArea");
    overlaySetCaption(local_00_title::kOverlay, local_00_title::kPanel, element, stringId, -1, -1, nullptr);
    overlaySetCharHeight(local_00_title::kOverlay, local_00_title::kPanel, element, charHeight * size);
    overlaySetMaterial(local_00_title::kOverlay, local_00_title::kPanel, element, material);
    // Top and bottom take the same opaque grey. Fading is done through the material alpha rather
    // than these colours.
    overlaySetColourTop(local_00_title::kOverlay, local_00_title::kPanel, element, colour, colour, colour, 1.0f);
    overlaySetColourBottom(local_00_title::kOverlay, local_00_title::kPanel, element, colour, colour, colour, 1.0f);
}

void sc_00_title::ON_TIME()
{
    TQ_TRACE(" ON_TIME()");
    frameTime = ScriptObject::frameSeconds();
    const float before = alpha;
    // alpha grows by 0.5 per second. The text is fully opaque after 2 s, and alpha passes 2.0
    // after about 4 s, which triggers the answer.
    alpha += frameTime / 2.0f;
    // The step that crosses 1.0 still lands on full opacity.
    if (before <= 1.0f)
        setAlpha(alpha <= 1.0f ? alpha : 1.0f);
    if (alpha > 2.0f)
    {
        sendNotify(requester, getOwner(), TitleCode::kShown);
        ScriptObject::stopFrameTimer(getOwner(), timer);
    }
}

void sc_00_title::destroy()
{
    TQ_TRACE(" destroy()");
    // Cleared as well, so that a second destroy finds nothing to remove and
    // a later request builds the title anew.
    if (created)
        overlayDestroy(local_00_title::kOverlay, nullptr, nullptr);
    created = 0;
    ScriptObject::stopFrameTimer(getOwner(), timer);
}
