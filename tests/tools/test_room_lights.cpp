// The rooms' lights in the generated rooms.  The camera mover shows a room's
// lights, "SpotNN_RR" (light NN of room RR), with the room and hides them
// as the player leaves it.  A room under a ceiling (its "LL_RR_room.scene"
// holds "LL_RR_ceiling") is lit from inside, as its lamps light it: each of
// its lights hangs below the ceiling, where the light reaches the ceiling's
// underside that the cameras look up at (a light above it lights its top
// alone, and the room's light falls at a slant through the ceiling), and
// inside the walls, with no wall of the room between it and the room's
// middle (its floor's middle).  A light over another floor of the room's
// file, a place of the room apart from it under the open sky or the dark
// (the scales' place of location 6's room 4), lights that place and stands
// above its floor.  Rooms without a ceiling (out of doors, the islands of
// the flashbacks) are lit from wherever the sky's light comes, and are left
// out.  Walls, floors and ceilings are the generator's boxes (a unit box,
// the floor ten by ten) scaled round their places, square to the axes.
#include "TestSupport.h"

#include <tinyxml.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <map>
#include <regex>
#include <sstream>
#include <string>
#include <vector>

namespace
{
struct Part
{
    double at[3] = {0, 0, 0};   ///< its place in the world
    double half[3] = {0, 0, 0}; ///< half its size along each axis
    bool floor = false;         ///< the generator's floor, a plane
    bool turned = false;        ///< stands turned off the axes
    bool light = false;         ///< carries a light of its name
};

using Parts = std::map<std::string, Part>;

double realAttr(const TiXmlElement* e, const char* name)
{
    const char* v = e ? e->Attribute(name) : nullptr;
    return v ? std::atof(v) : 0.0;
}

/// Every node below `parent`, placed as the loader places it (the groups of
/// the generated files carry places but no turns or scales of their own
/// where rooms and lights are concerned).
void readParts(const TiXmlElement* parent, const double (&base)[3], Parts& parts)
{
    for (const TiXmlElement* n = parent->FirstChildElement("node"); n; n = n->NextSiblingElement("node"))
    {
        Part part;
        const TiXmlElement* pos = n->FirstChildElement("position");
        const TiXmlElement* scale = n->FirstChildElement("scale");
        const TiXmlElement* entity = n->FirstChildElement("entity");
        const char* axes[3] = {"x", "y", "z"};
        part.floor = entity && entity->Attribute("meshFile") &&
                     std::string(entity->Attribute("meshFile")) == "00_floor.mesh";
        for (int i = 0; i < 3; ++i)
        {
            part.at[i] = base[i] + realAttr(pos, axes[i]);
            part.half[i] = entity ? (scale ? realAttr(scale, axes[i]) : 1.0) * (part.floor && i < 2 ? 5.0 : 0.5) : 0.0;
        }
        part.turned = n->FirstChildElement("rotation") || n->FirstChildElement("quaternion") ||
                      n->FirstChildElement("orientation");
        part.light = n->FirstChildElement("light") != nullptr;
        parts[n->Attribute("name")] = part;
        readParts(n, part.at, parts);
    }
}

Parts readScene(const std::string& path)
{
    Parts parts;
    TiXmlDocument doc(path.c_str());
    if (doc.LoadFile() && doc.RootElement() && doc.RootElement()->FirstChildElement("nodes"))
        readParts(doc.RootElement()->FirstChildElement("nodes"), {0, 0, 0}, parts);
    return parts;
}

bool over(const Part& part, const double (&p)[3])
{
    return std::fabs(p[0] - part.at[0]) <= part.half[0] && std::fabs(p[1] - part.at[1]) <= part.half[1];
}

/// Whether the straight way from a to b passes through the box.
bool crosses(const Part& box, const double (&a)[3], const double (&b)[3])
{
    double t0 = 0.0, t1 = 1.0;
    for (int i = 0; i < 3; ++i)
    {
        const double lo = box.at[i] - box.half[i], hi = box.at[i] + box.half[i], d = b[i] - a[i];
        if (std::fabs(d) < 1e-9)
        {
            if (a[i] < lo || a[i] > hi)
                return false;
            continue;
        }
        double u = (lo - a[i]) / d, v = (hi - a[i]) / d;
        if (u > v)
            std::swap(u, v);
        t0 = std::max(t0, u);
        t1 = std::min(t1, v);
        if (t0 > t1)
            return false;
    }
    return true;
}

std::string where(const double (&p)[3])
{
    std::ostringstream s;
    s << "(" << p[0] << ", " << p[1] << ", " << p[2] << ")";
    return s.str();
}

/// The lights "SpotNN_RR" of a location's scenes ("LL_..." in the folder),
/// by name, with the file that holds each.
std::map<std::string, std::pair<std::string, Part>> roomLights(const std::string& media, int location)
{
    char prefix[8];
    std::snprintf(prefix, sizeof prefix, "%02d_", location);
    const std::regex spot("Spot[0-9][0-9]_[0-9][0-9]");
    std::map<std::string, std::pair<std::string, Part>> lights;
    for (const auto& entry : std::filesystem::directory_iterator(media))
    {
        const std::string file = entry.path().filename().string();
        if (file.rfind(prefix, 0) != 0 || entry.path().extension() != ".scene")
            continue;
        for (const auto& named : readScene(entry.path().string()))
            if (named.second.light && std::regex_match(named.first, spot))
                lights[named.first] = {file, named.second};
    }
    return lights;
}

/// What is wrong with the place of each light of the location's rooms
/// under ceilings, one line a fault; `checked` counts those lights.
std::string lightFaults(const std::string& media, int loc, int& checked)
{
    std::ostringstream faults;
    checked = 0;
    for (const auto& named : roomLights(media, loc))
    {
        const std::string& name = named.first;
        const std::string& file = named.second.first;
        const Part& light = named.second.second;
        const int room = std::atoi(name.substr(7, 2).c_str());
        char prefix[16];
        std::snprintf(prefix, sizeof prefix, "%02d_%02d_", loc, room);
        const std::string roomFile = std::string(prefix) + "room.scene";
        const Parts parts = readScene(media + "/" + roomFile);
        if (!parts.count(std::string(prefix) + "ceiling"))
            continue;
        ++checked;
        const std::string what = file + ": " + name + " of room " + std::to_string(room) + " of location " +
                                 std::to_string(loc) + " at " + where(light.at);

        // The floor it stands over: the room's own, or one of a place apart.
        const auto own = parts.find(std::string(prefix) + "floor");
        if (own == parts.end())
        {
            faults << roomFile << " has a ceiling but no floor " << prefix << "floor\n";
            continue;
        }
        std::string floor;
        if (over(own->second, light.at))
            floor = own->first;
        else
            for (const auto& p : parts)
                if (p.second.floor && over(p.second, light.at))
                    floor = p.first;
        if (floor.empty())
        {
            faults << what << " stands over no floor of " << roomFile
                   << ": it hangs outside the room's walls and lights their backs\n";
            continue;
        }
        if (light.at[2] <= parts.at(floor).at[2])
            faults << what << " stands below " << floor << "\n";
        if (floor != own->first)
            continue;

        // Under a ceiling of the room, below its underside.
        bool under = false;
        for (const auto& p : parts)
        {
            if (p.first.rfind(prefix, 0) != 0 || p.first.find("ceiling") == std::string::npos)
                continue;
            if (p.second.turned)
                faults << roomFile << ": " << p.first << " stands turned; this check reads ceilings square to the axes\n";
            if (!over(p.second, light.at))
                continue;
            under = true;
            const double underside = p.second.at[2] - p.second.half[2];
            if (light.at[2] >= underside)
                faults << what << " hangs above " << p.first << " (its underside " << underside
                       << " high): it lights the ceiling's top, and the ceiling the cameras look up at stays dark\n";
        }
        if (!under)
            faults << what << " stands under no ceiling of " << roomFile << "\n";

        // No wall of the room between the light and the room's middle.
        const double middle[3] = {own->second.at[0], own->second.at[1], light.at[2]};
        for (const auto& p : parts)
        {
            if (p.first.rfind(std::string(prefix) + "wall", 0) != 0)
                continue;
            if (p.second.turned)
                faults << roomFile << ": " << p.first << " stands turned; this check reads walls square to the axes\n";
            else if (crosses(p.second, middle, light.at))
                faults << what << " stands beyond " << p.first << " from the room's middle " << where(middle)
                       << ": it lights the wall's back, not the room\n";
        }
    }
    return faults.str();
}

class RoomLights : public ::testing::TestWithParam<int>
{
};

TEST_P(RoomLights, EveryLightOfARoomUnderACeilingHangsInsideItsWallsBelowTheCeiling)
{
    const int loc = GetParam();
    int checked = 0;
    EXPECT_EQ(lightFaults(std::string(TQ_GAME_DIR) + "/media", loc, checked), "");
    // Locations 2 to 6 are furnished rooms under ceilings.
    if (loc >= 2 && loc <= 6)
    {
        EXPECT_GT(checked, 0) << "location " << loc << " has no lights of rooms under ceilings";
    }
}

INSTANTIATE_TEST_SUITE_P(Locations, RoomLights, ::testing::Range(1, 8),
                         [](const ::testing::TestParamInfo<int>& info) { return "Location" + std::to_string(info.param); });

// One room of a table of its own, made by the room generator: 10 by 10 m
// under a ceiling 3 m up, a store behind a wall in its east, and a place of
// the room apart from it to the east, sunk below its floor, under no
// ceiling; its one light where each case hangs it.
TEST(RoomLightsCheck, FindsALightAboveTheCeilingOutsideTheWallsOrBeyondAWallOfItsRoom)
{
    const char* const shared = "look floor  00_floor.mesh  0.4,0.4,0.3  lit\n"
                               "look wall   00_wall.mesh   0.5,0.5,0.5  lit\n"
                               "look roof   00_wall.mesh   0.3,0.3,0.4  lit\n";
    const std::string walls = "file 99_01_room.scene\n"
                              "99_01_floor        -  floor  0,0,0      s=100,100,1\n"
                              "99_01_wall_n       -  wall   0,500,150  s=1000,20,300\n"
                              "99_01_wall_s       -  wall   0,-500,150  s=1000,20,300\n"
                              "99_01_wall_w       -  wall   -500,0,150  s=20,1000,300\n"
                              "99_01_wall_e       -  wall   500,0,150  s=20,1000,300\n"
                              "99_01_wall_store   -  wall   300,0,150  s=20,1000,300\n"
                              "99_01_place_floor  -  floor  3000,0,-300  s=50,50,1\n";
    const std::string ceiling = "99_01_ceiling  -  roof  0,0,305  s=1020,1020,10\n";
    const struct
    {
        bool ceiling;
        const char* at;
        const char* fault; ///< a part of the fault found, "" for none
    } cases[] = {
        {true, "0,-200,230", ""},
        {true, "0,-200,400", "hangs above 99_01_ceiling (its underside 300 high)"},
        {true, "0,700,230", "stands over no floor of 99_01_room.scene"},
        {true, "400,0,230", "stands beyond 99_01_wall_store"},
        {true, "3000,0,-100", ""},
        {true, "3000,0,-400", "stands below 99_01_place_floor"},
        {false, "0,-200,900", ""},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string("the light at ") + c.at + (c.ceiling ? "" : ", no ceiling"));
        tq::TempDir dir;
        std::filesystem::create_directories(dir.file("out"));
        const std::string table = walls + (c.ceiling ? ceiling : "") + "file 99_lights.scene\nSpot01_01  -  -  " + c.at +
                                  "  light=0.9,0.85,0.75\n";
        ASSERT_TRUE(tq::writeFile(dir.file("00.txt"), shared));
        ASSERT_TRUE(tq::writeFile(dir.file("99.txt"), table));
        const tq::Outcome run = tq::runCommand(std::string(TQ_BIN_DIR) + "/roomgen " + dir.file("out") + " " +
                                               dir.file("00.txt") + " " + dir.file("99.txt"));
        ASSERT_EQ(run.status, 0) << run.output;
        int checked = 0;
        const std::string faults = lightFaults(dir.file("out"), 99, checked);
        EXPECT_EQ(checked, c.ceiling ? 1 : 0);
        if (*c.fault)
        {
            EXPECT_NE(faults.find(c.fault), std::string::npos) << faults;
            EXPECT_NE(faults.find("Spot01_01 of room 1 of location 99"), std::string::npos) << faults;
        }
        else
        {
            EXPECT_EQ(faults, "");
        }
    }
}
} // namespace
