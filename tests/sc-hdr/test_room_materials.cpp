// The generated rooms' materials.  The scripts fade and tint a piece by
// setting the first texture unit of its material to "texture times a
// colour"; an unlit material whose colour lay in the unit itself, with no
// picture, drew the piece white once a script touched it.  Every unlit
// material shows its colour through a picture of that colour.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <sstream>
#include <string>

namespace test_room_materials
{
const std::string kMedia = std::string(TQ_GAME_DIR) + "/media/";

/// The first pixel of an uncompressed 32-bit TGA as 0xRRGGBB, or -1.
long firstPixel(const std::string& path)
{
    std::ifstream in(path, std::ios::binary);
    unsigned char header[18] = {}, pixel[4] = {};
    if (!in.read(reinterpret_cast<char*>(header), 18) || header[2] != 2 || header[16] != 32 ||
        !in.read(reinterpret_cast<char*>(pixel), 4))
        return -1;
    return (long(pixel[2]) << 16) | (long(pixel[1]) << 8) | pixel[0];
}

/// Each material of the generated rooms by name: its body up to the next
/// material (empty when the rooms are not generated).
std::map<std::string, std::string> roomMaterials()
{
    std::ifstream file(kMedia + "00_rooms.material");
    std::stringstream text;
    text << file.rdbuf();
    std::map<std::string, std::string> bodies;
    const std::string all = text.str();
    if (all.empty())
        return bodies;
    const std::regex head("(^|\n)material ([^\n]+)\n");
    std::string last;
    size_t from = 0;
    for (std::sregex_iterator it(all.begin(), all.end(), head), end; it != end; ++it)
    {
        if (!last.empty())
            bodies[last] = all.substr(from, it->position() - from);
        last = (*it)[2];
        from = it->position() + it->length();
    }
    bodies[last] = all.substr(from);
    return bodies;
}

TEST(RoomMaterials, EveryUnlitMaterialShowsItsColourThroughAPicture)
{
    const std::map<std::string, std::string> bodies = roomMaterials();
    ASSERT_FALSE(bodies.empty()) << "the rooms are not generated";

    int unlit = 0;
    const std::regex picture("\n *texture ([^\n ]+)\n");
    for (const auto& m : bodies)
    {
        if (m.second.find("lighting off") == std::string::npos || m.second.find("texture_unit") == std::string::npos)
            continue;
        ++unlit;
        std::smatch found;
        if (!std::regex_search(m.second, found, picture))
        {
            ADD_FAILURE() << m.first << " colours its texture unit without a picture";
            continue;
        }
        // A render texture (an item's picture) is made while the game runs.
        const std::string name = found[1].str();
        if (name.size() < 4 || name.compare(name.size() - 4, 4, "_rtt") != 0)
        {
            EXPECT_TRUE(std::filesystem::exists(kMedia + name)) << m.first << ": " << name;
        }
    }
    EXPECT_GT(unlit, 20);

    // The items' look, (1, 0.9, 0.15) in the table, is its picture's colour.
    std::smatch found;
    ASSERT_TRUE(bodies.count("00_look_item"));
    ASSERT_TRUE(std::regex_search(bodies.at("00_look_item"), found, picture));
    EXPECT_EQ(firstPixel(kMedia + found[1].str()), 0xffe626) << found[1];
}
// The scripts dim these to nothing: the last scene's sun under its flare
// and the laser beams that reach no pillar.  Dimmed, a piece that covers
// the picture turns black (a black disc in the island's sky); one that adds
// itself to the picture fades out of it.
TEST(RoomMaterials, WhatTheScriptsDimToNothingAddsItselfToThePicture)
{
    const std::map<std::string, std::string> bodies = roomMaterials();
    ASSERT_FALSE(bodies.empty()) << "the rooms are not generated";
    for (const char* name :
         {"00_solnce_01", "00_solnce_02", "00_solnce_03", "06_lazer1", "06_lazer2", "06_lazer3", "06_lazer4"})
    {
        auto body = bodies.find(name);
        ASSERT_NE(body, bodies.end()) << name;
        EXPECT_NE(body->second.find("scene_blend add"), std::string::npos) << name << " covers what lies behind it";
    }
}

/// The material that the generated scene file gives the entity of that
/// name, empty when it has none.
std::string entityMaterial(const std::string& sceneFile, const std::string& entity)
{
    std::ifstream file(kMedia + sceneFile);
    std::stringstream text;
    text << file.rdbuf();
    std::smatch found;
    const std::string all = text.str();
    const std::regex tag("<entity name=\"" + entity + "\"[^>]* material=\"([^\"]+)\"");
    return std::regex_search(all, found, tag) ? found[1].str() : std::string();
}

// The scripts fade these in and out through their material's alpha: the
// piece wears the material, and the material blends by its alpha.
TEST(RoomMaterials, WhatTheScriptsFadeWearsAMaterialThatBlendsByItsAlpha)
{
    const std::map<std::string, std::string> bodies = roomMaterials();
    ASSERT_FALSE(bodies.empty()) << "the rooms are not generated";
    struct Faded
    {
        const char* scene;
        const char* entity;
        const char* material;
    };
    // The puddle of plastic that the dart's scene fades in.
    for (const Faded& f : {Faded{"04_05_objects_dyn.scene", "04_plastic_luga", "04_plastic_luga"}})
    {
        SCOPED_TRACE(f.entity);
        EXPECT_EQ(entityMaterial(f.scene, f.entity), f.material);
        auto body = bodies.find(f.material);
        ASSERT_NE(body, bodies.end()) << "no material " << f.material;
        EXPECT_NE(body->second.find("scene_blend alpha_blend"), std::string::npos);
        EXPECT_NE(body->second.find("texture_unit"), std::string::npos);
    }
}

// A script that trades a piece's material for another for a while gives it
// back by name: the piece wears that material from the start.
TEST(RoomMaterials, WhatAScriptGivesBackIsWhatThePieceWoreBefore)
{
    ASSERT_FALSE(roomMaterials().empty()) << "the rooms are not generated";
    // The video telephone's screen (04_02_scene).
    EXPECT_EQ(entityMaterial("04_06_objects_dyn.scene", "04_06_VideoTel_plane"), "04_VideoTel_plane");
}
} // namespace test_room_materials
