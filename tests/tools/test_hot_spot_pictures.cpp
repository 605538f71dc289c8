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
#include <set>
#include <string>
#include <vector>

namespace
{
struct Node
{
    bool scripted = false;
    bool picked = false;
    bool plainBox = false; ///< the unit box in the plain grey of a thing not yet drawn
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
            {
                if (const char* selectable = e->Attribute("selectable"))
                    node.picked = node.picked || std::string(selectable) == "true";
                const char* mesh = e->Attribute("meshFile");
                const char* material = e->Attribute("material");
                node.plainBox = node.plainBox || (mesh && material && std::string(mesh) == "00_box.mesh" &&
                                                  std::string(material) == "00_look_prop");
            }
        }
        readNodes(n, file, nodes);
    }
}

std::map<std::string, Node> gameNodes()
{
    std::map<std::string, Node> nodes;
    for (const auto& entry : std::filesystem::directory_iterator(std::string(TQ_GAME_DIR) + "/media"))
    {
        if (entry.path().extension() != ".scene")
            continue;
        TiXmlDocument doc(entry.path().string());
        EXPECT_TRUE(doc.LoadFile()) << entry.path();
        if (const TiXmlElement* scene = doc.RootElement())
            if (const TiXmlElement* root = scene->FirstChildElement("nodes"))
                readNodes(root, entry.path().filename().string(), nodes);
    }
    return nodes;
}

/// The scriptless pictures of scripted hot spots, each with its hot spot's
/// name: "02_03_doc" of "02_03_az_doc", "05_lamp" of "05_az_lamp".
std::map<std::string, std::string> picturesOfHotSpots(const std::map<std::string, Node>& nodes)
{
    std::map<std::string, std::string> pictures;
    for (const auto& [name, node] : nodes)
    {
        if (node.scripted)
            continue;
        for (size_t prefix : {3u, 6u})
        {
            if (name.size() <= prefix || name[prefix - 1] != '_')
                continue;
            const auto spot = nodes.find(name.substr(0, prefix) + "az_" + name.substr(prefix));
            if (spot != nodes.end() && spot->second.scripted)
                pictures[name] = spot->first;
        }
    }
    return pictures;
}

TEST(HotSpotPictures, NoPictureOfAHotSpotTakesPicks)
{
    const std::map<std::string, Node> nodes = gameNodes();
    int pictures = 0;
    for (const auto& [picture, spot] : picturesOfHotSpots(nodes))
    {
        ++pictures;
        EXPECT_FALSE(nodes.at(picture).picked) << picture << " (" << nodes.at(picture).file << ") takes the picks of "
                                               << spot;
    }
    // Every location's rooms have pictures of their hot spots.
    EXPECT_GT(pictures, 500);
}

// A person sees the locations' things where they click: a picture drawn as
// the plain grey box stands for a thing not yet drawn, a cube floating on a
// wall or beside the furniture.  The locations listed are drawn whole.
TEST(HotSpotPictures, ThePicturesOfTheDrawnLocationsAreTheirThingsNotPlainBoxes)
{
    const std::set<std::string> drawn = {"05"};
    const std::map<std::string, Node> nodes = gameNodes();
    int checked = 0;
    for (const auto& [picture, spot] : picturesOfHotSpots(nodes))
    {
        if (!drawn.count(picture.substr(0, 2)))
            continue;
        ++checked;
        EXPECT_FALSE(nodes.at(picture).plainBox)
            << picture << " (" << nodes.at(picture).file << "), the picture of " << spot << ", is a plain grey box";
    }
    EXPECT_GT(checked, 100);
}
} // namespace
