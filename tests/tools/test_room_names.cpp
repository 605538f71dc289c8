// Every object of a location's dynamic and hot-spot files ("LL_dyn.scene",
// "LL_az.scene") in its own room, read from the generated .scene files.  The
// camera mover gives each object of those files the room that its node's
// name gives ("LL_RR_..."); a name without one leaves the object in every
// room, where it shows in the rooms that share its ground.  So every object
// there that draws something stands on the ground of the room its name
// gives (within the floor and walls of its "LL_RR_room.scene" as seen from
// above, not the sea round an island that reaches out under the other
// rooms), or, where the Parts name it without a room (a hot spot that the
// plan hides with its file), on the ground of one room alone.  Location 1
// flags both files with its one room, and is left out.
#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <map>
#include <string>
#include <vector>

namespace
{
struct Area
{
    double x0 = 1e30, x1 = -1e30, y0 = 1e30, y1 = -1e30;
    bool holds(double x, double y) const { return x >= x0 && x <= x1 && y >= y0 && y <= y1; }
};

std::string media(const std::string& file)
{
    return std::string(TQ_GAME_DIR) + "/media/" + file;
}

double attr(const TiXmlElement* e, const char* name)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    return v ? std::atof(v) : 0.0;
}

/// Whether the node is the sea round an island ("LL_RR_sea"), which reaches
/// out to the horizon under every other room: water, not ground that
/// anything of the room stands on.
bool isSea(const TiXmlElement* node)
{
    const char* name = node->Attribute("name");
    const std::string n = name ? name : "";
    return n.size() > 4 && n.compare(n.size() - 4, 4, "_sea") == 0;
}

/// The ground a room's file covers: every part's footprint, its mesh's
/// half size (a box of 1, a floor of 10) times its scale round its place;
/// the sea round an island is left out.
Area roomArea(const TiXmlElement* node, Area area = Area())
{
    for (const TiXmlElement* n = node->FirstChildElement("node"); n; n = n->NextSiblingElement("node"))
    {
        const TiXmlElement* entity = n->FirstChildElement("entity");
        const TiXmlElement* pos = n->FirstChildElement("position");
        if (entity && pos && !isSea(n))
        {
            const TiXmlElement* scale = n->FirstChildElement("scale");
            const char* mesh = entity->Attribute("meshFile");
            const double half = mesh && std::string(mesh) == "00_floor.mesh" ? 5.0 : 0.5;
            const double hx = scale ? attr(scale, "x") * half : 0.0, hy = scale ? attr(scale, "y") * half : 0.0;
            area.x0 = std::min(area.x0, attr(pos, "x") - hx);
            area.x1 = std::max(area.x1, attr(pos, "x") + hx);
            area.y0 = std::min(area.y0, attr(pos, "y") - hy);
            area.y1 = std::max(area.y1, attr(pos, "y") + hy);
        }
        area = roomArea(n, area);
    }
    return area;
}

/// Whether the node or one below it draws: an entity in a material other
/// than the one that draws nothing, a billboard set or a particle system.
bool draws(const TiXmlElement* node)
{
    for (const TiXmlElement* e = node->FirstChildElement(); e; e = e->NextSiblingElement())
    {
        const std::string tag = e->Value();
        if (tag == "entity" && (!e->Attribute("material") || std::string(e->Attribute("material")) != "00_empty"))
            return true;
        if (tag == "billboardSet" || tag == "particleSystem" || (tag == "node" && draws(e)))
            return true;
    }
    return false;
}

/// The room a name gives, as the camera mover reads it: the two digits
/// after "LL_"; 0 when there are none.
int roomOf(const std::string& name)
{
    return name.size() >= 6 ? std::atoi(name.substr(3, 2).c_str()) : 0;
}

class RoomNames : public ::testing::TestWithParam<int>
{
};

TEST_P(RoomNames, EveryDrawnObjectOfTheDynamicAndHotSpotFilesStandsInTheRoomItsNameGives)
{
    const int loc = GetParam();
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", loc);
    std::map<int, Area> rooms;
    for (int room = 1; room <= 32; ++room)
    {
        char file[32];
        std::snprintf(file, sizeof file, "%s%02d_room.scene", prefix, room);
        TiXmlDocument doc(media(file).c_str());
        if (doc.LoadFile())
            rooms[room] = roomArea(doc.RootElement()->FirstChildElement("nodes"));
    }
    int checked = 0;
    for (const char* kind : {"dyn", "az"})
    {
        const std::string file = std::string(prefix) + kind + ".scene";
        TiXmlDocument doc(media(file).c_str());
        if (!doc.LoadFile())
            continue;
        const TiXmlElement* nodes = doc.RootElement()->FirstChildElement("nodes");
        for (const TiXmlElement* group = nodes->FirstChildElement("node"); group;
             group = group->NextSiblingElement("node"))
            for (const TiXmlElement* n = group->FirstChildElement("node"); n; n = n->NextSiblingElement("node"))
            {
                const std::string name = n->Attribute("name");
                if (!draws(n))
                    continue;
                ++checked;
                const int room = roomOf(name);
                const auto found = rooms.find(room);
                const TiXmlElement* pos = n->FirstChildElement("position");
                if (found == rooms.end())
                {
                    std::string on;
                    for (const auto& r : rooms)
                        if (r.second.holds(attr(pos, "x"), attr(pos, "y")))
                            on += " " + std::to_string(r.first);
                    EXPECT_TRUE(!on.empty() && on.find(' ', 1) == std::string::npos)
                        << file << ": " << name << " names no room of location " << loc << " (room " << room
                        << ") and stands on the ground of rooms" << (on.empty() ? " none" : on)
                        << ": it shows in every room that shares that ground";
                    continue;
                }
                EXPECT_TRUE(found->second.holds(attr(pos, "x"), attr(pos, "y")))
                    << file << ": " << name << " at " << attr(pos, "x") << "," << attr(pos, "y") << " stands outside room "
                    << room << " (x " << found->second.x0 << ".." << found->second.x1 << ", y " << found->second.y0
                    << ".." << found->second.y1 << ")";
            }
    }
    // Every location but the last keeps drawn objects in these files.
    if (loc < 7)
    {
        EXPECT_GT(checked, 0) << "location " << loc << " has no drawn dynamic or hot-spot objects";
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, RoomNames, ::testing::Range(2, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Location" + std::to_string(info.param); });
} // namespace
