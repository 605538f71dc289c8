/*
 * Builds and removes a two-layer text caption in an overlay. A dark copy of the text sits slightly
 * offset behind a pale copy, so the text reads as shadowed. Both layers come from the same
 * template and share one caption and one character height. destroyShadowCaption() needs the same
 * overlay and element names that were used to create them.
 */
#include "ShadowCaption.h"
#include "Trace.h"

namespace MiniGame
{
namespace
{
/// How far the shadow lies below and to the right of the front text.
const float kShadowShift = 0.002f;
}

void createShadowCaption(const String& overlay, const String& shadow, const String& front, int text, float x,
                         float y, float charHeight)
{
    TQ_TRACE(" MiniGame::createShadowCaption(const String& overlay, const String& shadow, const String& front, int text, float x, float y, float charHeight)");
    const char* o = overlay.c_str();
    // Both elements get the same fixed 0.1 by 0.1 size whatever the text is.
    const Ogre::Vector2 size(0.1f, 0.1f);
    // The shadow is moved by kShadowShift on both axes: at x 0.3 and y 0.1, the shadow stands at
    // 0.302, 0.102.
    const Ogre::Vector2 shadowAt(x + kShadowShift, y + kShadowShift), frontAt(x, y);
    CVirtualScript::overlayCreateFromTemplate(o, "CounterComment", shadow.c_str(), nullptr, &shadowAt, &size, 150,
                                              "TextArea");
    CVirtualScript::overlayCreateFromTemplate(o, "CounterComment", front.c_str(), nullptr, &frontAt, &size, 150,
                                              "TextArea");
    // Each layer gets the same text id and height, so the two glyph runs line up apart from the
    // shift.
    for (const String* element : {&shadow, &front})
    {
        CVirtualScript::overlaySetCaption(o, element->c_str(), nullptr, text, -1, -1, nullptr);
        CVirtualScript::overlaySetCharHeight(o, element->c_str(), nullptr, charHeight);
    }
    // The shadow runs from a darker top (0.2) to a lighter bottom (0.4) in red and green, with no
    // blue; the front is one flat pale colour.
    CVirtualScript::overlaySetColourTop(o, shadow.c_str(), nullptr, 0.2f, 0.2f, 0.0f, 1.0f);
    CVirtualScript::overlaySetColourBottom(o, shadow.c_str(), nullptr, 0.4f, 0.4f, 0.0f, 1.0f);
    CVirtualScript::overlaySetColourTop(o, front.c_str(), nullptr, 1.0f, 1.0f, 0.8f, 1.0f);
    CVirtualScript::overlaySetColourBottom(o, front.c_str(), nullptr, 1.0f, 1.0f, 0.8f, 1.0f);
}

void destroyShadowCaption(const String& overlay, const String& shadow, const String& front)
{
    TQ_TRACE(" MiniGame::destroyShadowCaption(const String& overlay, const String& shadow, const String& front)");
    // Each layer is destroyed by its own element name within the overlay.
    CVirtualScript::overlayDestroy(overlay.c_str(), shadow.c_str(), nullptr);
    CVirtualScript::overlayDestroy(overlay.c_str(), front.c_str(), nullptr);
}
} // namespace MiniGame
