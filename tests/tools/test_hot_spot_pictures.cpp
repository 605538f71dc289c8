// A hot spot's picture never takes the click meant for its hot spot: in
// every generated room file of the game, an object without a script whose
// name, with "az_" after its location or after its location and room, is a
// scripted hot spot's ("02_03_doc" of "02_03_az_doc") is drawn but not
// picked.  A picture that took picks would stand between the pointer and the
// hot spot wherever it is nearer to the eye, and a click on what a person
// sees would reach nothing.
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <map>
#include <string>
#include <vector>

namespace
{
struct Node
{
    bool scripted = false;
    bool picked = false;
    std::string file;
};

void readNodes(const TiXmlElement* parent, const std::string& file, std::map<std::string, Node>& nodes)
{
    for (const TiXmlElement* n = parent->FirstChildElement("node"); n; n = n->NextSiblingElement("node"))
    {
        const char* name = n->Attribute("name");
        if (name)
        {
            Node& node = nodes[name];
            node.file = file;
            node.scripted = node.scripted || n->Attribute("script") != nullptr;
            for (const TiXmlElement* e = n->FirstChildElement("entity"); e; e = e->NextSiblingElement("entity"))
                if (const char* selectable = e->Attribute("selectable"))
                    node.picked = node.picked || std::string(selectable) == "true";
        }
        readNodes(n, file, nodes);
    }
}

TEST(HotSpotPictures, NoPictureOfAHotSpotTakesPicks)
{
    std::map<std::string, Node> nodes;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQ_GAME_DIR) + "/media"))
    {
        if (entry.path().extension() != ".scene")
            continue;
        TiXmlDocument doc(entry.path().string());
        ASSERT_TRUE(doc.LoadFile()) << entry.path();
        if (const TiXmlElement* scene = doc.RootElement())
            if (const TiXmlElement* root = scene->FirstChildElement("nodes"))
                readNodes(root, entry.path().filename().string(), nodes);
    }
    int pictures = 0;
    for (const auto& [name, node] : nodes)
    {
        if (node.scripted)
            continue;
        for (size_t prefix : {3u, 6u})
        {
            if (name.size() <= prefix || name[prefix - 1] != '_')
                continue;
            const auto spot = nodes.find(name.substr(0, prefix) + "az_" + name.substr(prefix));
            if (spot == nodes.end() || !spot->second.scripted)
                continue;
            ++pictures;
            EXPECT_FALSE(node.picked) << name << " (" << node.file << ") takes the picks of " << spot->first;
        }
    }
    // Every location's rooms have pictures of their hot spots.
    EXPECT_GT(pictures, 500);
}
} // namespace
