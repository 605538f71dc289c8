// Names compared as the game's data was made: on a file system that ignores
// letter case.  A data file may name "Music_01.ogg" for "music_01.ogg".
#include "platform/Platform.h"

#include <dirent.h>
#include <locale.h>
#include <sys/stat.h>
#include <wctype.h>

#include <algorithm>
#include <string>
#include <vector>

namespace Platform
{
namespace
{
// Case mapping of the whole of Unicode, whatever locale the program runs in.
locale_t unicodeLocale()
{
    // Made once; if newlocale fails it yields a null locale, and foldCase then keeps the
    // ASCII-only result.
    static const locale_t locale = ::newlocale(LC_CTYPE_MASK, "C.UTF-8", static_cast<locale_t>(0));
    return locale;
}

void lowerAscii(std::string& text)
{
    for (char& c : text)
        if (c >= 'A' && c <= 'Z')
            c = static_cast<char>(c - 'A' + 'a');
}

bool isEntry(const std::string& path)
{
    struct stat st;
    return ::stat(path.c_str(), &st) == 0;
}

// The names are sorted, so when two entries fold to the same name, the first in byte order wins,
// whatever order readdir gave; an empty folder means the current directory.
std::vector<std::string> entriesOf(const std::string& folder)
{
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.empty() ? "." : folder.c_str());
    if (!dir)
        return names;
    while (const dirent* entry = ::readdir(dir))
    {
        const std::string name = entry->d_name;
        if (name != "." && name != "..")
            names.push_back(name);
    }
    ::closedir(dir);
    std::sort(names.begin(), names.end());
    return names;
}
} // namespace

// ASCII letters are always lowered; only names holding other bytes go through wide characters and
// towlower_l, and any failed conversion returns the ASCII-lowered copy.
std::string foldCase(const std::string& name)
{
    std::string out = name;
    lowerAscii(out);
    if (std::all_of(name.begin(), name.end(), [](char c) { return static_cast<unsigned char>(c) < 0x80; }))
        return out;
    std::wstring wide;
    const locale_t locale = unicodeLocale();
    if (!locale || !utf8ToWide(name, wide))
        return out;
    for (wchar_t& c : wide)
        c = static_cast<wchar_t>(::towlower_l(static_cast<wint_t>(c), locale));
    std::string folded;
    return wideToUtf8(wide, folded) ? folded : out;
}

// Walks the path one part at a time, trying the exact spelling with stat before scanning the
// folder: for "Data/Music_01.ogg" under a folder holding "data/music_01.ogg", actual becomes
// "data/music_01.ogg", relative to folder. actual is left untouched on failure.
bool findPathNoCase(const std::string& folder, const std::string& relative, std::string& actual)
{
    const std::string path = normalisePath(relative);
    std::string base = normalisePath(folder);
    std::string found;
    size_t begin = 0;
    // The test uses <= so the part after the last slash is read; begin then passes the end and
    // stops the loop.
    while (begin <= path.size())
    {
        size_t end = path.find('/', begin);
        if (end == std::string::npos)
            end = path.size();
        const std::string part = path.substr(begin, end - begin);
        begin = end + 1;
        if (part.empty() || part == ".")
            continue;
        const std::string here = base.empty() ? std::string() : base + "/";
        std::string spelled = part;
        if (!isEntry(here + part))
        {
            const std::string wanted = foldCase(part);
            spelled.clear();
            for (const std::string& name : entriesOf(base))
                if (foldCase(name) == wanted)
                {
                    spelled = name;
                    break;
                }
            if (spelled.empty())
                return false;
        }
        base = here + spelled;
        found += (found.empty() ? "" : "/") + spelled;
    }
    // A path made only of slashes and "." parts names nothing and fails.
    if (found.empty())
        return false;
    actual = found;
    return true;
}
} // namespace Platform
