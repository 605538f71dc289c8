// fontgen <font definition> <table or scene>...: writes the font definition
// of the font "00_font_01" that the game would write itself from the code
// points of its string tables (texts\font.fontdef), for every text of the
// sample data: the texts tables of data/texts, the text lines of the room
// tables and the string tables of the hand-written scenes ("en" texts).
// The file is what the game's string table writes, but for the word "font"
// before the font's name, which OGRE 1.12's script compiler asks for: it
// reads the older form too, with an error line in its log at every start.
#include "../common/Texts.h"

#include <cctype>
#include <cstdint>
#include <cstdio>
#include <fstream>
#include <iterator>
#include <set>
#include <sstream>
#include <string>

namespace
{
int gErrors = 0;

void fail(const std::string& where, const std::string& what)
{
    std::fprintf(stderr, "fontgen: %s: %s\n", where.c_str(), what.c_str());
    ++gErrors;
}

/// The UTF-16 units of a UTF-8 text, as the game's strings hold it; "\n"
/// (backslash and n) is the line break that the string table makes of it.
void addUnits(std::string text, std::set<unsigned>& units, const std::string& where)
{
    for (size_t at = text.find("\\n"); at != std::string::npos; at = text.find("\\n"))
        text.replace(at, 2, "\n");
    for (size_t i = 0; i < text.size();)
    {
        const unsigned char c = static_cast<unsigned char>(text[i]);
        unsigned cp = 0;
        size_t length = 1;
        if (c < 0x80)
            cp = c;
        else if ((c & 0xE0) == 0xC0)
            cp = c & 0x1F, length = 2;
        else if ((c & 0xF0) == 0xE0)
            cp = c & 0x0F, length = 3;
        else if ((c & 0xF8) == 0xF0)
            cp = c & 0x07, length = 4;
        else
        {
            fail(where, "not UTF-8");
            return;
        }
        if (i + length > text.size())
        {
            fail(where, "cut UTF-8");
            return;
        }
        for (size_t k = 1; k < length; ++k)
            cp = (cp << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
        i += length;
        if (cp < 0x10000)
            units.insert(cp);
        else
        {
            cp -= 0x10000;
            units.insert(0xD800 + (cp >> 10));
            units.insert(0xDC00 + (cp & 0x3FF));
        }
    }
}

std::string xmlText(const std::string& s)
{
    std::string out;
    for (size_t i = 0; i < s.size(); ++i)
    {
        if (s[i] != '&')
        {
            out += s[i];
            continue;
        }
        const size_t end = s.find(';', i);
        if (end == std::string::npos)
        {
            out += s[i];
            continue;
        }
        const std::string name = s.substr(i + 1, end - i - 1);
        unsigned cp = 0;
        if (name == "amp")
            out += '&';
        else if (name == "lt")
            out += '<';
        else if (name == "gt")
            out += '>';
        else if (name == "quot")
            out += '"';
        else if (name == "apos")
            out += '\'';
        else if (!name.empty() && name[0] == '#' &&
                 std::sscanf(name.c_str() + 1, name.size() > 1 && name[1] == 'x' ? "x%x" : "%u", &cp) == 1)
        {
            if (cp < 0x80)
                out += static_cast<char>(cp);
            else if (cp < 0x800)
                out += static_cast<char>(0xC0 | (cp >> 6)), out += static_cast<char>(0x80 | (cp & 0x3F));
            else
                out += static_cast<char>(0xE0 | (cp >> 12)), out += static_cast<char>(0x80 | ((cp >> 6) & 0x3F)),
                    out += static_cast<char>(0x80 | (cp & 0x3F));
        }
        else
        {
            out += s.substr(i, end - i + 1);
        }
        i = end;
    }
    return out;
}

/// The English texts of the string tables of a .scene file.
void readScene(const std::string& path, std::set<unsigned>& units)
{
    std::ifstream in(path);
    const std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    // <en data="..."/>: blanks may stand round the "=", and the attribute's
    // quotes may be double or single.
    const auto blanks = [&text](size_t at) {
        while (at < text.size() && std::isspace(static_cast<unsigned char>(text[at])))
            ++at;
        return at;
    };
    for (size_t tag = text.find("<en"); tag != std::string::npos; tag = text.find("<en", tag + 3))
    {
        size_t at = blanks(tag + 3);
        if (at == tag + 3 || text.compare(at, 4, "data") != 0)
            continue;
        at = blanks(at + 4);
        if (at >= text.size() || text[at] != '=')
            continue;
        at = blanks(at + 1);
        if (at >= text.size() || (text[at] != '"' && text[at] != '\''))
            continue;
        const size_t end = text.find(text[at], at + 1);
        if (end == std::string::npos)
            break;
        addUnits(xmlText(text.substr(at + 1, end - at - 1)), units, path);
        tag = end;
    }
}

/// The text and texts lines of a table; its other lines are a room's.
void readTable(const std::string& path, std::set<unsigned>& units)
{
    std::ifstream in(path);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        ++lineNo;
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first, error;
        if (!(words >> first) || (first != "text" && first != "texts"))
            continue;
        Texts::Table texts;
        if (!Texts::readLine(first, words, line, texts, error))
            fail(path + ":" + std::to_string(lineNo), error);
        for (const auto& t : texts)
            addUnits(t.second, units, path);
    }
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 3)
    {
        std::fprintf(stderr, "usage: fontgen <font definition> <table or scene>...\n");
        return 2;
    }
    std::set<unsigned> units;
    for (int i = 2; i < argc; ++i)
    {
        const std::string path = argv[i];
        if (!std::ifstream(path))
            fail(path, "cannot read");
        else if (path.size() > 6 && path.compare(path.size() - 6, 6, ".scene") == 0)
            readScene(path, units);
        else
            readTable(path, units);
    }
    if (gErrors)
        return 1;
    std::string out;
    char line[64];
    std::snprintf(line, sizeof line, "\n//Auto-generated fontdef file for %d code points\n\n",
                  static_cast<int>(units.size()));
    out += line;
    out += "font 00_font_01\n{\ntype\ttruetype\nsource\tgeorgia.ttf\nsize\t16\nresolution\t96\ncode_points\t";
    for (unsigned cp : units)
    {
        std::snprintf(line, sizeof line, "%u-%u ", cp, cp);
        out += line;
    }
    out += "\n}";
    std::ofstream file(argv[1], std::ios::binary);
    file << out;
    if (!file)
    {
        fail(argv[1], "cannot write");
        return 1;
    }
    return 0;
}
