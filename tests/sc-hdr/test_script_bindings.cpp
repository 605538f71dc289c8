// The script classes against the game's scenes: every class that the
// registry can make is bound to some node of a scene the game loads (the
// boot and menu scenes, each location's and each visit's of location 7, the
// menu's mini-games', with everything they include), and every script those
// nodes name is one the registry knows.
// A class bound nowhere never runs in the game, however well its own tests
// pass; a node that names an unknown script is loaded without one.
#include "ScriptRegistry.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace test_script_bindings
{
const std::string kMedia = std::string(TQ_GAME_DIR) + "/media/";

std::string readFile(const std::string& path)
{
    std::ifstream in(path);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The scripts named by the nodes of a scene and of every scene it
/// includes, each with the first file that names it.
void collectScripts(const std::string& scene, std::set<std::string>& visited, std::map<std::string, std::string>& scripts)
{
    if (!visited.insert(scene).second)
        return;
    const std::string text = readFile(kMedia + scene);
    ASSERT_FALSE(text.empty()) << scene << " is missing or empty";
    static const std::regex include("<include name=\"([^\"]+)\"");
    static const std::regex script("<node [^>]*script=\"([^\"]+)\"");
    for (std::sregex_iterator it(text.begin(), text.end(), script), end; it != end; ++it)
        scripts.emplace((*it)[1].str(), scene);
    for (std::sregex_iterator it(text.begin(), text.end(), include), end; it != end; ++it)
        collectScripts((*it)[1].str(), visited, scripts);
}

/// Every script of the scenes that the game loads by name: "start.scene",
/// "00_logo_start.scene", "NN_location_start.scene",
/// "07_location_start_NN.scene", "07_minigame_start_NN.scene"...
std::map<std::string, std::string> gameScripts(int& starts)
{
    std::set<std::string> visited;
    std::map<std::string, std::string> scripts;
    static const std::regex start("(start|[0-9][0-9]_[a-z_]+_start(_[0-9][0-9])?)\\.scene");
    starts = 0;
    for (const auto& entry : std::filesystem::directory_iterator(kMedia))
    {
        const std::string name = entry.path().filename().string();
        if (!std::regex_match(name, start))
            continue;
        ++starts;
        collectScripts(name, visited, scripts);
    }
    return scripts;
}

/// Registered names that no scene binds, each with the reason.
const std::map<std::string, std::string> kUnbound = {
    {"msg.sc", "the registry's script of constants only, with no handler"},
    {"00_msg.sc", "the base of the room scripts' shared codes, with no handler"},
    {"rttview.sc", "the base of the picture-in-picture views, with no handler"},
    // Mini-game 10 counts its palette and its movable boxes by the names
    // "05_06_game_box_NN" and "05_06_game_boxm_NN": boxes named by room 2
    // would send their codes to a board that never reads them.
    {"05_02_game_box.sc", "mini-game 10's boxes are those of room 6"},
    {"05_02_game_boxm.sc", "mini-game 10's boxes are those of room 6"},
};

TEST(ScriptBindings, EveryRegisteredScriptIsBoundInSomeSceneAndEveryBoundScriptIsRegistered)
{
    int starts = 0;
    const std::map<std::string, std::string> scripts = gameScripts(starts);
    ASSERT_GE(starts, 10) << "the game's scenes are not generated in " << kMedia;

    std::set<std::string> registered;
    for (int i = 0; i < ScriptRegistry::count(); ++i)
        registered.insert(ScriptRegistry::nameAt(i));
    for (const std::string& name : registered)
    {
        const auto exempt = kUnbound.find(name);
        if (exempt != kUnbound.end())
            EXPECT_EQ(scripts.count(name), 0u)
                << name << " is bound in " << scripts.at(name) << ": it no longer belongs to the unbound ("
                << exempt->second << ")";
        else
            EXPECT_EQ(scripts.count(name), 1u) << name << " is bound by no node of any scene of the game";
    }
    for (const auto& bound : scripts)
        EXPECT_EQ(registered.count(bound.first), 1u)
            << bound.second << " binds " << bound.first << ", which the registry does not know";
}
} // namespace test_script_bindings
