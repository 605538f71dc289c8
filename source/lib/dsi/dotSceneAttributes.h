// Reading attributes of .scene elements the way a room's thousands of
// elements need it: several attributes found in one walk over an element's
// attributes, numbers read without a detour through strings.
#pragma once

#include <OgreStringConverter.h>

#include <tinyxml.h>

#include <charconv>
#include <cstddef>
#include <cstring>

namespace dsi
{
/// A number as the format writes it; the fallback when there is no text.
inline float realOf(const char* text, float fallback)
{
    if (!text)
        return fallback;
    // A plain number, the usual case, is read directly (and the same way in
    // any locale); anything else goes the way OGRE reads numbers.
    float value = 0.0f;
    const char* end = text + std::strlen(text);
    const std::from_chars_result result = std::from_chars(text, end, value);
    if (result.ec == std::errc() && result.ptr == end)
        return value;
    return Ogre::StringConverter::parseReal(text);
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
