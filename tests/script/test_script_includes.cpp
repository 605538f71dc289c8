// The scripts see the engine through the script API alone: compiled as the
// build compiles them, an include of an engine header is found only for the
// few headers of the services that their handlers call (the log, scene
// objects and their timers, animated objects, the sound system, string
// conversions), and no script reaches past its include path by a relative
// path.
#include "TestSupport.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
namespace fs = std::filesystem;

std::vector<std::string> split(const std::string& text)
{
    std::vector<std::string> parts;
    std::stringstream in(text);
    for (std::string part; std::getline(in, part, '|');)
        parts.push_back(part);
    return parts;
}

// The file that the scripts' compiler takes for #include "header", or ""
// when it finds none: the dependency list with missing headers listed by
// their bare names.
std::string resolvedAs(const std::string& header, const fs::path& probe)
{
    std::ofstream(probe) << "#include \"" << header << "\"\n";
    std::string command = std::string(TQ_CXX_COMPILER) + " -M -MG -x c++";
    for (const std::string& dir : split(TQ_SCRIPT_INCLUDE_DIRS))
        command += " -I'" + dir + "'";
    command += " '" + probe.string() + "' 2>&1";
    std::string output;
    if (FILE* pipe = popen(command.c_str(), "r"))
    {
        char buffer[4096];
        for (size_t n; (n = fread(buffer, 1, sizeof buffer, pipe)) > 0;)
            output.append(buffer, n);
        pclose(pipe);
    }
    const std::string engine = (fs::path(TQ_TEST_SOURCE_DIR).parent_path() / "source/engine" / header).string();
    return output.find(engine) != std::string::npos ? engine : std::string();
}

TEST(ScriptIncludes, OnlyTheEngineHeadersOfTheScriptsServicesAreFound)
{
    const fs::path engine = fs::path(TQ_TEST_SOURCE_DIR).parent_path() / "source/engine";
    const std::vector<std::string> allowedList = split(TQ_SCRIPT_ENGINE_HEADERS);
    const std::set<std::string> allowed(allowedList.begin(), allowedList.end());
    ASSERT_TRUE(allowed.count("Object.h"));
    ASSERT_FALSE(allowed.count("Application.h"));
    ASSERT_FALSE(allowed.count("Input.h"));

    tq::TempDir dir;
    const fs::path probe = dir.file("probe.cpp");
    size_t headers = 0, refused = 0;
    for (const fs::directory_entry& entry : fs::directory_iterator(engine))
    {
        const std::string name = entry.path().filename().string();
        if (entry.path().extension() != ".h")
            continue;
        ++headers;
        const bool found = !resolvedAs(name, probe).empty();
        EXPECT_EQ(found, allowed.count(name) == 1) << name;
        refused += found ? 0 : 1;
    }
    EXPECT_EQ(refused, headers - allowed.size()); // every allowed one is an engine header
}

TEST(ScriptIncludes, NoScriptIncludesByAPathOutOfItsFolders)
{
    // Quoted includes name a script header, a shared one in common/, or a
    // header on the scripts' include path; never a path that climbs out.
    static const std::regex climbing(R"(^\s*#\s*include\s*"(\.\./|[^"]*/\.\./|engine/|platform/|script/|lib/|include/))");
    const fs::path scripts = fs::path(TQ_TEST_SOURCE_DIR).parent_path() / "source/sc-hdr";
    int files = 0;
    for (const fs::directory_entry& entry : fs::recursive_directory_iterator(scripts))
    {
        if (!entry.is_regular_file())
            continue;
        ++files;
        std::ifstream in(entry.path());
        int number = 0;
        for (std::string line; std::getline(in, line);)
        {
            ++number;
            EXPECT_FALSE(std::regex_search(line, climbing)) << entry.path().string() << ":" << number << " " << line;
            EXPECT_EQ(line.find("gApp"), std::string::npos) << entry.path().string() << ":" << number;
        }
    }
    EXPECT_GT(files, 300);
}
} // namespace
