/*
 * Stores the game's texts by id and builds a font definition from the characters they use. load
 * turns each "\\n" escape into a line break, stores the text and, while mCollectCodePoints is set,
 * adds its code points to mCodePoints. get formats a number into an id and passes it to find,
 * which falls back to a fixed text and logs each missing id once. fontDefText writes the collected
 * code points as a font definition, writeFontDef replaces the file on disk with it, and
 * isCompleteFontDef rejects a definition text whose end is cut off.
 */
#include "StringTable.h"

#include "Log.h"
#include "platform/FileIO.h"
#include "platform/Platform.h"

#include <cstdio>

namespace
{
StringTable::Text notFound()
{
    return StringTable::Text(std::string("string not found!"));
}
} // namespace

void StringTable::load(const std::string& id, const Text& text)
{
    // The .scene files write line breaks as the two characters '\' 'n'.
    Text::dstring units(text.data(), text.size());
    const Text::dstring escape = {Text::code_point('\\'), Text::code_point('n')};
    // Each search starts again from the front after a replacement; a replacement cannot form a new
    // escape, so the loop ends (for example "a\\nb" becomes "a", newline, "b").
    for (size_t at = units.find(escape); at != Text::dstring::npos; at = units.find(escape))
        units.replace(at, 2, 1, Text::code_point('\n'));
    Text stored;
    stored.assign(units.data(), units.size());
    if (mCollectCodePoints)
        mCodePoints.insert(units.begin(), units.end());
    // emplace leaves an existing entry alone, so a repeated id keeps its first text.
    mTexts.emplace(id, stored);
}

StringTable::Text StringTable::get(int number) const
{
    char id[16];
    // For example, 42 becomes "00042"; a number with more than five digits is written in full.
    std::snprintf(id, sizeof(id), "%05d", number);
    return find(id);
}

StringTable::Text StringTable::find(const std::string& id) const
{
    auto it = mTexts.find(id);
    if (it != mTexts.end())
        return it->second;
    // Id 0 stands for no text (a caption whose parameter is not given,
    // before its text comes); it is no missing id.
    if (id != "00000" && mMissingLogged.insert(id).second)
        Log::print("\nWARNING: No text with the id %s in the string table", id.c_str());
    return notFound();
}

std::string StringTable::fontDefText() const
{
    std::string out;
    char line[64];
    std::snprintf(line, sizeof(line), "\n//Auto-generated fontdef file for %d code points\n\n",
                  static_cast<int>(mCodePoints.size()));
    out += line;
    out += "00_font_01\n{\n";
    out += "type\ttruetype\n";
    out += "source\tgeorgia.ttf\n";
    out += "size\t16\n";
    out += "resolution\t96\n";
    out += "code_points\t";
    // The set is ordered, so code points come out ascending, each written as a range of one, e.g.
    // 65 gives "65-65 ".
    for (Text::code_point cp : mCodePoints)
    {
        std::snprintf(line, sizeof(line), "%u-%u ", static_cast<unsigned>(cp), static_cast<unsigned>(cp));
        out += line;
    }
    out += "\n}";
    return out;
}

bool StringTable::isCompleteFontDef(const std::string& text)
{
    if (text.find("00_font_01") == std::string::npos)
        return false;
    // A '}' with nothing open fails at once; at the end at least one brace must have opened and
    // all must be closed, so "00_font_01\n{" (depth 1) is false.
    int depth = 0;
    bool opened = false;
    for (char c : text)
    {
        if (c == '{')
        {
            ++depth;
            opened = true;
        }
        else if (c == '}' && --depth < 0)
            return false;
    }
    return opened && depth == 0;
}

bool StringTable::writeFontDef() const
{
    // With no collection under way there is nothing to write, and that counts as success.
    if (!mCollectCodePoints)
        return true;
    const std::string path = Platform::normalisePath(mFontDefPath);
    // The folder part of the normalised path is created first, so that the replace does not fail
    // on a missing folder.
    const size_t slash = path.rfind('/');
    if (slash != std::string::npos)
        Platform::createFolders(path.substr(0, slash));
    const std::string text = fontDefText();
    std::string error;
    if (Platform::replaceFile(path, text.data(), text.size(), &error) != Platform::REPLACE_OK)
    {
        Log::print("\nWARNING: Can't write the font definition %s (%s)", path.c_str(), error.c_str());
        return false;
    }
    return true;
}
