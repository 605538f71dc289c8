// Reading attributes of .scene elements the way a room's thousands of
// elements need it: several attributes found in one walk over an element's
// attributes, numbers read without a detour through strings.
#pragma once

#include "dsi/dotSceneInfo.h"

#include <OgreMovableObject.h>
#include <OgreRenderQueue.h>
#include <OgreStringConverter.h>

#include <tinyxml.h>

#include <charconv>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <string>

namespace dsi
{
/// An attribute's text; empty when the element or the attribute is missing.
inline std::string attribute(const TiXmlElement* element, const char* name)
{
    const char* text = element ? element->Attribute(name) : nullptr;
    return text ? std::string(text) : std::string();
}

/// A plain decimal as rooms write their numbers ("0", "-12.5", "0.25"): an
/// optional minus, digits, optionally a point and more digits, seven digits
/// at most.  Then the digits and the power of ten are exact floats, and the
/// one division rounds to the same float as a full number reader.  false,
/// and value untouched, for any other text.
inline bool plainDecimal(const char* text, float& value)
{
    static const float kPowersOfTen[] = {1.0f, 10.0f, 100.0f, 1000.0f, 10000.0f, 100000.0f, 1000000.0f, 10000000.0f};
    const char* at = text;
    const bool negative = *at == '-';
    if (negative)
        ++at;
    uint32_t digits = 0;
    int count = 0;
    int fraction = 0;
    if (*at < '0' || *at > '9')
        return false;
    for (; *at >= '0' && *at <= '9'; ++at)
    {
        if (++count > 7)
            return false;
        digits = digits * 10 + static_cast<uint32_t>(*at - '0');
    }
    if (*at == '.')
    {
        ++at;
        if (*at < '0' || *at > '9')
            return false;
        for (; *at >= '0' && *at <= '9'; ++at, ++fraction)
        {
            if (++count > 7)
                return false;
            digits = digits * 10 + static_cast<uint32_t>(*at - '0');
        }
    }
    if (*at != '\0')
        return false;
    const float magnitude = static_cast<float>(digits) / kPowersOfTen[fraction];
    value = negative ? -magnitude : magnitude;
    return true;
}

/// A number as the format writes it; the fallback when there is no text.
inline float realOf(const char* text, float fallback)
{
    if (!text)
        return fallback;
    float value = 0.0f;
    if (plainDecimal(text, value))
        return value;
    // Any other number is read the same way in any locale; anything else
    // goes the way OGRE reads numbers.
    const char* end = text + std::strlen(text);
    const std::from_chars_result result = std::from_chars(text, end, value);
    if (result.ec == std::errc() && result.ptr == end)
        return value;
    return Ogre::StringConverter::parseReal(text);
}

/// A number the way OGRE reads it (0 when it is none), with plain decimals
/// read directly.
inline float ogreRealOf(const char* text)
{
    float value = 0.0f;
    if (plainDecimal(text, value))
        return value;
    return Ogre::StringConverter::parseReal(text);
}

/// A "renderQueue" value (atoi) set on the object.  OGRE aborts on a queue
/// above its last one: such a value is refused with a warning instead.
inline void applyRenderQueue(const char* text, Ogre::MovableObject* object)
{
    if (!text)
        return;
    const int value = std::atoi(text);
    if (value < 0 || value > Ogre::RENDER_QUEUE_MAX)
    {
        logWarning("renderQueue '" + std::string(text) + "' out of range, will skip it...");
        return;
    }
    object->setRenderQueueGroup(static_cast<Ogre::uint8>(value));
}

/// The texts of the named attributes, found in one walk over the element's
/// attributes: a lookup by name walks them again for every name.  Names
/// that are not there leave null.  (TinyXML refuses a document that gives
/// an attribute twice, so the first match is the only one.)
template <size_t N>
void findAttributes(const TiXmlElement* element, const char* const (&names)[N], const char* (&texts)[N])
{
    for (const char*& text : texts)
        text = nullptr;
    for (const TiXmlAttribute* attribute = element->FirstAttribute(); attribute; attribute = attribute->Next())
    {
        const char* name = attribute->Name();
        for (size_t i = 0; i < N; ++i)
            if (name[0] == names[i][0] && std::strcmp(name, names[i]) == 0)
            {
                texts[i] = attribute->Value();
                break;
            }
    }
}
} // namespace dsi
