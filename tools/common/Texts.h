// The texts tables of data/texts for the generators: "text <id> <words>"
// and "texts <a>-<b> <words with %d or %r>" lines, '#' starting a comment.
// roomgen writes them into the scenes' string tables, fontgen lists their
// code points in the font definition, itemgen writes the items' names on
// their pictures.
#pragma once

#include <cctype>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

namespace Texts
{
typedef std::vector<std::pair<int, std::string>> Table;

/// Member i of a numbered family: "%d" (or "%02d", zero-padded to the
/// width) in the pattern becomes the number, "%r" its last two digits (a
/// text numbered by location, 200 and room names the room).  Nothing else
/// in the pattern is read as a format.
inline std::string member(const std::string& pattern, int i)
{
    std::string out;
    for (size_t k = 0; k < pattern.size(); ++k)
    {
        size_t end = k + 1;
        const bool pad = end < pattern.size() && pattern[end] == '0';
        if (pad)
            ++end;
        size_t width = 0;
        while (end < pattern.size() && std::isdigit(static_cast<unsigned char>(pattern[end])))
            width = width * 10 + static_cast<size_t>(pattern[end++] - '0');
        if (pattern[k] != '%' || end >= pattern.size() || (pattern[end] != 'd' && pattern[end] != 'r'))
        {
            out += pattern[k];
            continue;
        }
        std::string number = std::to_string(pattern[end] == 'd' ? i : i % 100);
        if (number.size() < width)
            number.insert(0, width - number.size(), pad ? '0' : ' ');
        out += number;
        k = end;
    }
    return out;
}

/// One "text" or "texts" line whose first word was read; false with the
/// reason for a range that cannot be read.  The words after the id are
/// joined by one space; in double quotes the text is kept as written.
inline bool readLine(const std::string& first, std::istringstream& words, const std::string& line, Table& into,
                     std::string& error)
{
    std::string range, rest, word;
    words >> range;
    while (words >> word)
        rest += (rest.empty() ? "" : " ") + word;
    const size_t open = line.find('"');
    const size_t close = line.rfind('"');
    if (open != std::string::npos && close > open)
        rest = line.substr(open + 1, close - open - 1);
    int a = 0, b = 0;
    if (first == "text")
        into.emplace_back(std::atoi(range.c_str()), rest);
    else if (std::sscanf(range.c_str(), "%d-%d", &a, &b) == 2 && a <= b)
        for (int i = a; i <= b; ++i)
            into.emplace_back(i, member(rest, i));
    else
    {
        error = "bad range " + range;
        return false;
    }
    return true;
}

/// A whole texts table; a missing file is an empty table.  Each line that
/// cannot be read is reported through fail(where, what).
template <typename Fail> void readTable(const std::string& path, Table& into, Fail fail)
{
    std::ifstream in(path);
    std::string line;
    int lineNo = 0;
    while (std::getline(in, line))
    {
        ++lineNo;
        const std::string where = path + ":" + std::to_string(lineNo);
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        std::string first, error;
        if (!(words >> first))
            continue;
        if (first != "text" && first != "texts")
            fail(where, "a texts table holds only text and texts lines");
        else if (!readLine(first, words, line, into, error))
            fail(where, error);
    }
}

/// The texts table of a room table: data/texts/NN.txt for data/rooms/NN.txt.
inline std::string tableOf(const std::string& roomTable)
{
    const size_t slash = roomTable.find_last_of('/');
    const std::string name = slash == std::string::npos ? roomTable : roomTable.substr(slash + 1);
    const std::string folder = slash == std::string::npos ? std::string(".") : roomTable.substr(0, slash);
    return folder + "/../texts/" + name;
}
} // namespace Texts
