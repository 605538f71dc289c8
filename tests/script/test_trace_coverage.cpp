// With "-trace" every script function records its entry: each function that
// the scripts define (the members of their classes and the functions of
// their shared namespaces, not constructors, destructors or the file-local
// helpers of anonymous namespaces and of a script's own "local_<stem>"
// namespace) begins with the trace call.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::vector<std::string> linesOf(const fs::path& file)
{
    std::ifstream in(file);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);)
        lines.push_back(line);
    return lines;
}

// "file:line name" of every definition at the start of a line, followed by
// its opening brace on a line of its own, whose first statement is not the
// trace call.
std::vector<std::string> untraced(const fs::path& file)
{
    static const std::regex opening(R"(^namespace(\s+(\w+))?\s*$)");
    static const std::regex closing(R"(^\}\s*//\s*namespace)");
    static const std::regex declaration(R"(^(?!namespace|using|typedef|struct|class|enum|template|extern|static_assert|#)[A-Za-z_].*)");
    static const std::regex name(R"(((?:\w+::)*~?\w+)\s*\($)");
    const std::vector<std::string> lines = linesOf(file);
    std::vector<bool> anonymous;
    std::vector<std::string> found;
    for (size_t i = 0; i < lines.size(); ++i)
    {
        std::smatch m;
        if (std::regex_match(lines[i], m, opening))
        {
            // A script's own namespace, local_<stem>, keeps its file-local
            // names apart from those of the scripts in its unity batch.
            anonymous.push_back(!m[2].matched || m[2].str().rfind("local_", 0) == 0);
            continue;
        }
        if (std::regex_search(lines[i], closing) && !anonymous.empty())
        {
            anonymous.pop_back();
            continue;
        }
        if (!std::regex_match(lines[i], declaration) || lines[i].back() == ';')
            continue;
        // The declaration may run over a few lines up to its brace.
        size_t j = i;
        std::string text = lines[i];
        while (j + 1 < lines.size() && lines[j + 1] != "{" && j - i < 6 && lines[j].back() != ';' &&
               lines[j].back() != '{' && lines[j].back() != '}')
            text += " " + lines[++j];
        if (j + 1 >= lines.size() || lines[j + 1] != "{" || text.find('(') == std::string::npos)
            continue;
        const std::string head = text.substr(0, text.find('(') + 1);
        if (head.find('=') != std::string::npos || head.find("constexpr") != std::string::npos ||
            head.find("operator") != std::string::npos)
            continue;
        std::smatch n;
        if (!std::regex_search(head, n, name))
            continue;
        const std::string qualified = n[1];
        const size_t colons = qualified.rfind("::");
        const std::string own = colons == std::string::npos ? qualified : qualified.substr(colons + 2);
        const std::string owner =
            colons == std::string::npos ? "" : qualified.substr(0, colons).substr(qualified.substr(0, colons).rfind(':') + 1);
        const bool special = own[0] == '~' || own == owner;
        const bool local = std::find(anonymous.begin(), anonymous.end(), true) != anonymous.end();
        const std::string first = j + 2 < lines.size() ? lines[j + 2] : "";
        if (!special && !local && first.find("TQ_TRACE(") == std::string::npos)
            found.push_back(file.filename().string() + ":" + std::to_string(i + 1) + " " + qualified);
        i = j + 1;
    }
    return found;
}

TEST(TraceCoverage, EveryScriptFunctionBeginsWithTheTraceCall)
{
    const fs::path scripts = fs::path(TQ_TEST_SOURCE_DIR) / ".." / "source" / "sc-hdr";
    std::vector<std::string> missing;
    size_t files = 0;
    for (const auto& entry : fs::recursive_directory_iterator(scripts))
        if (entry.path().extension() == ".cpp")
        {
            ++files;
            for (const std::string& one : untraced(entry.path()))
                missing.push_back(one);
        }
    EXPECT_GT(files, 100u);
    std::ostringstream list;
    for (const std::string& one : missing)
        list << "\n  " << one;
    EXPECT_TRUE(missing.empty()) << missing.size() << " script functions record no entry:" << list.str();
}
} // namespace
