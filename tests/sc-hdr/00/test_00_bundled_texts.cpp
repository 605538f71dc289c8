// The texts a player reads on the bundled data.  For each location, the
// string tables that its scenes load (after the main menu's, which a run
// loads first) hold a text for every line of every dialog that the dialog
// player plays there, for every journal task, caption and item of the
// location's play plan (tests/sc-hdr/plans, written from the story's
// tables), for the hover texts of the interface and for the date and place
// captions that the location's scenes show.  Each is in words: a dialog
// line says who speaks ("Who: what"), and no text is a placeholder.  An id
// that two tables give different texts would show whichever loaded first;
// every character of every text has its glyph in the font definition.
#include "02/02_dialogs.h"
#include "HeadlessEngine.h"

#include <gtest/gtest.h>

#include <fstream>
#include <iterator>
#include <map>
#include <memory>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace
{
typedef std::map<int, std::string> Texts;

std::string readAll(const std::string& path)
{
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

std::string media(const std::string& file)
{
    return std::string(TQ_GAME_DIR) + "/media/" + file;
}

/// The English texts of a scene and of the scenes it includes, the first
/// text of an id kept, as the string table keeps it.
void sceneTexts(const std::string& scene, Texts& into, std::set<std::string>& seen)
{
    if (!seen.insert(scene).second)
        return;
    const std::string text = readAll(media(scene));
    static const std::regex str(R"re(<str id="(\d+)"><en data="([^"]*)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), str); it != std::sregex_iterator(); ++it)
        into.emplace(std::stoi((*it)[1]), (*it)[2]);
    static const std::regex include(R"re(<include name="([^"]+)")re");
    for (auto it = std::sregex_iterator(text.begin(), text.end(), include); it != std::sregex_iterator(); ++it)
        sceneTexts((*it)[1], into, seen);
}

/// What a run holds in location loc: the menu's texts, then the location's.
Texts locationTexts(int loc)
{
    Texts texts;
    std::set<std::string> seen;
    sceneTexts("00_interface_start.scene", texts, seen);
    sceneTexts("0" + std::to_string(loc) + "_location_start.scene", texts, seen);
    return texts;
}

/// The ids that the play plan of a location reads as texts: journal tasks,
/// captions, and the names of its items (2000 + the item's id).
std::set<int> planTexts(int loc)
{
    std::set<int> ids;
    std::istringstream plan(readAll(std::string(TQ_TEST_SOURCE_DIR) + "/sc-hdr/plans/location" +
                                    std::to_string(loc) + ".plan"));
    static const std::regex journal(R"(^\s*\d+ journal (\d+))");
    static const std::regex caption(R"(^\s*\d+ (?:cutscene|notify) "01_01_scene_ds" (\d+))");
    static const std::regex item(R"(^\s*\d+ (?:find|use|showtask|waitbonus) (\d+))");
    static const std::regex change(R"(^\s*\d+ change (\d+) (\d+))");
    std::string line;
    std::smatch m;
    while (std::getline(plan, line))
        if (std::regex_search(line, m, journal) || std::regex_search(line, m, caption))
            ids.insert(std::stoi(m[1]));
        else if (std::regex_search(line, m, item))
            ids.insert(2000 + std::stoi(m[1]));
        else if (std::regex_search(line, m, change))
        {
            ids.insert(2000 + std::stoi(m[1]));
            ids.insert(2000 + std::stoi(m[2]));
        }
    return ids;
}

/// The date and place captions that each location's scenes show besides
/// those of its plan: the prologue and the camp's flashbacks 10142, the
/// openings of locations 1, 3, 5 and 6, the break-in of location 2 and the
/// last scene.
const std::map<int, std::vector<int>> kSceneCaptions = {
    {1, {10142, 10143}}, {2, {10148}}, {3, {10142, 10144}}, {4, {10142, 10145}},
    {5, {10142, 10146}}, {6, {10147, 10149}}};

/// The hover texts of the in-game interface's buttons (the skip's charge
/// line among them: the pointer finds it at the skip button's edges) and the
/// counter of a part-built item, which every location shows.
const int kInterfaceTexts[] = {2000, 2001, 2004, 2006, 2010, 2011, 2053, 2054, 2055, 127, 128, 100, 204, 205, 75, 76};

bool placeholder(const std::string& text)
{
    static const std::regex pattern(
        R"(string not found|\(line \d+\)|Caption \d|Journal entry|%[dr]|\((room|item|game|caption) \d+\)|Mini-game hint|Bonus tip \d)");
    return std::regex_search(text, pattern);
}

class BundledTexts : public ::testing::Test
{
protected:
    void SetUp() override { engine.reset(new tq::HeadlessEngine()); }

    /// The subtitle ids of every dialog the player holds for a location:
    /// the wrong-item remarks and the ids L000 to L099 (1000 to 1099 in
    /// location 1).
    std::map<int, int> dialogLines(int loc)
    {
        std::map<int, int> lines; // line -> dialog
        sc_02_dialogs player;
        std::vector<int> ids = {120, 121, 122, 123, 124};
        for (int id = loc * 1000; id < loc * 1000 + 100; ++id)
            ids.push_back(id);
        for (int id : ids)
        {
            player.dlg_Init();
            if (!dialogContent(player, id))
                continue;
            for (int s = 0; s < player.mStepCount; ++s)
                if (player.mSteps[s].text > 0)
                    lines.emplace(player.mSteps[s].text, id);
        }
        return lines;
    }

    std::unique_ptr<tq::HeadlessEngine> engine;
};

TEST_F(BundledTexts, EveryLocationHasTheTextsItsStoryShowsInWords)
{
    for (int loc = 1; loc <= 6; ++loc)
    {
        SCOPED_TRACE("location " + std::to_string(loc));
        const Texts texts = locationTexts(loc);
        ASSERT_GT(texts.size(), 100u);

        const std::map<int, int> lines = dialogLines(loc);
        EXPECT_GT(lines.size(), 20u);
        static const std::regex spoken(R"(^[A-Z][A-Za-z ,]{1,40}: [A-Z"'].*\S$)");
        for (const auto& line : lines)
        {
            auto it = texts.find(line.first);
            if (it == texts.end())
                ADD_FAILURE() << "no text for line " << line.first << " of dialog " << line.second;
            else if (!std::regex_match(it->second, spoken) || placeholder(it->second))
                ADD_FAILURE() << "line " << line.first << " of dialog " << line.second
                              << " does not say who says what: " << it->second;
        }

        std::set<int> shown = planTexts(loc);
        EXPECT_GT(shown.size(), 5u);
        shown.insert(kInterfaceTexts, kInterfaceTexts + std::size(kInterfaceTexts));
        for (int caption : kSceneCaptions.at(loc))
            shown.insert(caption);
        for (int id : shown)
        {
            auto it = texts.find(id);
            if (it == texts.end())
                ADD_FAILURE() << "no text " << id;
            else if (placeholder(it->second) || it->second.find_first_not_of(' ') == std::string::npos)
                ADD_FAILURE() << "text " << id << " is no text: \"" << it->second << "\"";
        }
    }
}

TEST_F(BundledTexts, NoTextIsAPlaceholderOrGivenTwiceAndEveryCharacterHasItsGlyph)
{
    std::map<int, std::set<std::string>> all;
    std::set<std::string> seen;
    for (const std::string& scene : {std::string("00_interface_start.scene"), std::string("start.scene")})
    {
        Texts texts;
        sceneTexts(scene, texts, seen);
        for (const auto& t : texts)
            all[t.first].insert(t.second);
    }
    for (int loc = 1; loc <= 7; ++loc)
    {
        // Each location on its own, so that a second text of an id shows.
        Texts texts;
        std::set<std::string> own;
        sceneTexts(loc == 7 ? "07_location_start_01.scene" : "0" + std::to_string(loc) + "_location_start.scene",
                   texts, own);
        for (const auto& t : texts)
            all[t.first].insert(t.second);
    }
    ASSERT_GT(all.size(), 500u);

    const std::string fontDef = readAll(std::string(TQ_GAME_DIR) + "/texts/font.fontdef");
    std::set<unsigned> glyphs;
    static const std::regex range(R"((\d+)-(\d+) )");
    for (auto it = std::sregex_iterator(fontDef.begin(), fontDef.end(), range); it != std::sregex_iterator(); ++it)
        for (unsigned cp = std::stoul((*it)[1]); cp <= std::stoul((*it)[2]); ++cp)
            glyphs.insert(cp);
    ASSERT_FALSE(glyphs.empty()) << fontDef;

    for (const auto& id : all)
    {
        if (id.second.size() > 1)
            ADD_FAILURE() << "text " << id.first << " is given " << id.second.size() << " ways: \""
                          << *id.second.begin() << "\", \"" << *id.second.rbegin() << "\"";
        for (const std::string& text : id.second)
        {
            if (placeholder(text))
                ADD_FAILURE() << "text " << id.first << " is a placeholder: " << text;
            for (unsigned char c : text)
                if (c < 0x80 && c >= 0x20 && !glyphs.count(c))
                    ADD_FAILURE() << "text " << id.first << ": no glyph for '" << c << "'";
        }
    }
}
} // namespace
