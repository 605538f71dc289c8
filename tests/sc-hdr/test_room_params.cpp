// Every parameter that the room data gives an object is read by the object's
// script: a misspelt or misnumbered key (a condition "cond_0_param" where the
// script reads "cond_00_param") is silently ignored, and the object then
// behaves as if the data had not asked for it.  Each start scene of the
// rooms in the game folder is loaded on the headless engine with its
// scripts; they create and run a while, and every key that the loaded
// files give and no script asked its object for fails the check.  The scripts read their parameters as they
// create (a switch's first state only while the game keeps none, as in a
// new game); a key that one reads only later in play would need a table of
// such keys here.
#include "HeadlessEngine.h"
#include "Object.h"
#include "Scene.h"
#include "ScriptFixture.h"
#include "TestSupport.h"
#include "VirtualScript.h"

#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <cctype>
#include <filesystem>
#include <map>
#include <set>
#include <string>
#include <system_error>
#include <vector>

namespace
{
const std::string kMedia = std::string(TQ_GAME_DIR) + "/media";

typedef std::map<std::string, std::set<std::string>> KeysByNode;

KeysByNode gRead;

void noteRead(OBJECT_HANDLE obj, const String& key)
{
    if (CObject* object = gObjectCollector.get(obj))
        gRead[object->getNodeName() ? object->getNodeName() : ""].insert(key);
}

/// The keys every object of the loaded scenes was given, by node name.
KeysByNode givenKeys()
{
    KeysByNode given;
    for (int slot = 0; slot < gObjectCollector.count(); ++slot)
    {
        CObject* object = gObjectCollector.at(slot);
        if (!object || object->mParams.empty())
            continue;
        std::set<std::string>& keys = given[object->getNodeName() ? object->getNodeName() : ""];
        for (const auto& param : object->mParams)
            keys.insert(param.first);
    }
    return given;
}

std::string scriptOf(const std::string& node)
{
    CObject* object = gApp.findObject(node);
    return object && object->getScript() ? object->getScript()->getName() : "-";
}

/// The start scenes of the rooms in the game folder: the locations' and
/// their mini-games' (the menu's and the logo's hold no room's objects).
std::vector<std::string> roomStarts()
{
    std::set<std::string> starts;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator(kMedia, error))
    {
        const std::string name = entry.path().filename().string();
        if (name.find("_start") != std::string::npos && name.compare(0, 3, "00_") != 0 && name.size() > 6 &&
            name.compare(name.size() - 6, 6, ".scene") == 0)
            starts.insert(name);
    }
    return std::vector<std::string>(starts.begin(), starts.end());
}

// One start scene to a process, as a new game meets it: a switch reads its
// first state only while the game keeps none.
class RoomParams : public ::testing::TestWithParam<std::string>
{
};

TEST_P(RoomParams, EveryKeyTheStartGivesIsReadByItsObjectsScript)
{
    const tq::TempDir user; // a user folder of no games played
    tq::HeadlessEngine engine;
    tq::ScriptFixture::nullTextures();
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(kMedia, "FileSystem", "General");
    gRead.clear();
    CVirtualScript::sParamReadListener = noteRead;
    Scene::loadSceneFile(GetParam(), "General", true);
    const KeysByNode given = givenKeys();
    engine.frames(200, 0.05f);
    CVirtualScript::sParamReadListener = nullptr;

    std::string unread;
    for (const auto& node : given)
        for (const std::string& key : node.second)
            if (!gRead[node.first].count(key))
                unread += node.first + " (" + scriptOf(node.first) + ") " + key + "\n";
    EXPECT_EQ(unread, "") << "keys of the room data that no script reads: a misspelt or misnumbered key, or one "
                             "that the object's script has no use for";
}

INSTANTIATE_TEST_SUITE_P(Starts, RoomParams, ::testing::ValuesIn(roomStarts()),
                         [](const ::testing::TestParamInfo<std::string>& info) {
                             std::string name = info.param.substr(0, info.param.size() - 6);
                             for (char& c : name)
                                 if (!std::isalnum(static_cast<unsigned char>(c)))
                                     c = '_';
                             return name;
                         });

// The rooms are generated: a game folder without them would leave the
// check above with nothing to look at.
TEST(RoomParamsStarts, TheGameFolderHoldsTheLocationsStarts)
{
    EXPECT_GE(roomStarts().size(), 7u) << "the rooms are not generated in " << kMedia;
}
} // namespace
