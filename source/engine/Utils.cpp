#include "Utils.h"

#include "Log.h"
#include "platform/Platform.h"

namespace Utils
{
std::wstring GetWStringFromString(const std::string& text)
{
    std::wstring out;
    if (!Platform::utf8ToWide(text, out))
    {
        Log::print("!!! ERROR: Utils::GetWStringFromString(): can't convert to std::wstring: %s\n",
                   text.c_str());
        return std::wstring();
    }
    return out;
}

std::string GetStringFromWString(const std::wstring& text)
{
    std::string out;
    if (!Platform::wideToUtf8(text, out))
    {
        // The text cannot be printed as it is: the log shows what converts,
        // with a '?' for each unit that does not.
        std::string shown;
        for (wchar_t unit : text)
        {
            std::string one;
            shown += Platform::wideToUtf8(std::wstring(1, unit), one) ? one : std::string("?");
        }
        Log::print("!!! ERROR: Utils::GetStringFromWString(): can't convert to std::wstring: %s\n",
                   shown.c_str());
        return std::string();
    }
    return out;
}

std::wstring GetShortPath(const std::wstring& path)
{
    return path;
}
} // namespace Utils
