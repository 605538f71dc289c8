// UTF-8 <-> wide text.  wchar_t holds one code point on Linux.
#include "platform/Platform.h"

namespace Platform
{
// Returns the byte count (1 to 4) of the UTF-8 sequence starting at at, or 0 when the lead byte is
// a continuation byte or 0xF8 and above, when the sequence runs past the end, or when a following
// byte is not of the form 10xxxxxx.
size_t utf8SequenceLength(const std::string& s, size_t at)
{
    const unsigned char lead = static_cast<unsigned char>(s[at]);
    size_t length = 0;
    if (lead < 0x80)
        length = 1;
    else if ((lead & 0xE0) == 0xC0)
        length = 2;
    else if ((lead & 0xF0) == 0xE0)
        length = 3;
    else if ((lead & 0xF8) == 0xF0)
        length = 4;
    if (length == 0 || at + length > s.size())
        return 0;
    for (size_t i = 1; i < length; ++i)
        if ((static_cast<unsigned char>(s[at + i]) & 0xC0) != 0x80)
            return 0;
    return length;
}

bool utf8ToWide(const std::string& in, std::wstring& out)
{
    // On failure out keeps the code points decoded before the bad sequence.
    out.clear();
    out.reserve(in.size());
    for (size_t i = 0; i < in.size();)
    {
        const size_t length = utf8SequenceLength(in, i);
        if (length == 0)
            return false;
        // Indexed by sequence length: the payload bits the lead byte carries (7, 5, 4 or 3).
        static const unsigned char leadBits[5] = {0, 0x7F, 0x1F, 0x0F, 0x07};
        uint32_t cp = static_cast<unsigned char>(in[i]) & leadBits[length];
        for (size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(in[i + k]) & 0x3F);
        static const uint32_t minimum[5] = {0, 0, 0x80, 0x800, 0x10000};
        // Rejects overlong forms (C0 80 decodes to 0, below the two-byte minimum 0x80), values
        // past U+10FFFF and UTF-16 surrogates.
        if (cp < minimum[length] || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        out.push_back(static_cast<wchar_t>(cp));
        i += length;
    }
    return true;
}

bool wideToUtf8(const std::wstring& in, std::string& out)
{
    out.clear();
    out.reserve(in.size());
    for (wchar_t wc : in)
    {
        const uint32_t cp = static_cast<uint32_t>(wc);
        // Surrogates and values past U+10FFFF have no UTF-8 form; out keeps what was written
        // before.
        if (cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF))
            return false;
        if (cp < 0x80)
            out.push_back(static_cast<char>(cp));
        else if (cp < 0x800)
        {
            // For example U+00E9 gives 0xC0 | 3 = 0xC3 and 0x80 | 0x29 = 0xA9.
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else if (cp < 0x10000)
        {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
        else
        {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return true;
}
} // namespace Platform
