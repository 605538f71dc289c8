// Every sound a script names by its file ("01_snd_00" and the like) is in the
// built game: a missing one is silent in a game with sound, and its load
// fails with an error in the log.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace
{
TEST(ScriptSounds, EverySoundAScriptNamesIsInTheGame)
{
    namespace fs = std::filesystem;
    // A game's number has two digits or three ("131_snd_02", the scales).
    const std::regex name("\"([0-9]{2,3}_snd_[0-9]{2})\"");
    std::set<std::string> named;
    for (const fs::directory_entry& entry :
         fs::recursive_directory_iterator(std::string(TQ_TEST_SOURCE_DIR) + "/../source/sc-hdr"))
    {
        if (entry.path().extension() != ".cpp")
            continue;
        std::ifstream in(entry.path());
        std::stringstream text;
        text << in.rdbuf();
        const std::string source = text.str();
        for (std::sregex_iterator it(source.begin(), source.end(), name), end; it != end; ++it)
            named.insert((*it)[1]);
    }
    ASSERT_FALSE(named.empty());
    std::set<std::string> missing;
    for (const std::string& sound : named)
        if (!fs::exists(std::string(TQ_GAME_DIR) + "/media/" + sound + ".ogg"))
            missing.insert(sound);
    EXPECT_TRUE(missing.empty()) << "not generated: " << ::testing::PrintToString(missing);
}
} // namespace
