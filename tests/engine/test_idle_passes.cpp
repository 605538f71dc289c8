// Passes that would change nothing on the screen are left out of drawing:
// which passes those are, from their material scripts, and how the main
// menu's cross-fade leaves out its side that stands at black.  The headless
// engine has no textures: the units are given without them, which leaves
// their blending as it is.
#include "HeadlessEngine.h"
#include "IdlePasses.h"
#include "VirtualScript.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <fstream>
#include <memory>

namespace
{
class IdlePassesTest : public ::testing::Test
{
protected:
    void SetUp() override { engine.reset(new tq::HeadlessEngine()); }

    static Ogre::MaterialPtr parse(const std::string& name, std::string text)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&text[0], text.size(), false, true));
        Ogre::MaterialManager::getSingleton().parseScript(stream, "General");
        return Ogre::MaterialManager::getSingleton().getByName(name);
    }

    // A material file of the game as it ships, parsed without its textures
    // and how they are sampled (the headless engine has no textures: the
    // units keep their blending); the material of that name.
    static Ogre::MaterialPtr parseShipped(const std::string& file, const std::string& name)
    {
        std::ifstream in(std::string(TQ_TEST_SOURCE_DIR) + "/../data/game/media/" + file);
        EXPECT_TRUE(in.good()) << file;
        std::string text, line;
        while (std::getline(in, line))
            if (line.find("texture ") == std::string::npos && line.find("tex_") == std::string::npos &&
                line.find("filtering") == std::string::npos)
                text += line + "\n";
        return parse(name, text);
    }

    std::unique_ptr<tq::HeadlessEngine> engine;
};

TEST_F(IdlePassesTest, APassDrawsNothingWhenItsBlendMakesNothingOfWhatItsUnitsGive)
{
    const std::string unblended = "depth_write off\n";
    const std::string blended = "scene_blend alpha_blend\n depth_write off\n";
    const std::string added = "scene_blend add\n depth_write off\n";
    const std::string alphaZero = "texture_unit { alpha_op_ex modulate src_manual src_texture 0 }\n";
    const std::string black = "texture_unit { colour_op_ex modulate src_texture src_manual 0 0 0 }\n";
    struct Case
    {
        const char* what;
        std::string pass;    // the pass's body
        bool window;         // draws nothing into a window
        bool renderTexture;  // draws nothing into a render texture
        bool fogged;         // the scene has fog
    };
    const Case cases[] = {
        {"blended by an alpha of 0", blended + alphaZero, true, true, false},
        {"blended by an alpha above 0",
         blended + "texture_unit { alpha_op_ex modulate src_manual src_texture 0.2 }\n", false, false, false},
        {"blended by an alpha of 0, writing depth", "scene_blend alpha_blend\n" + alphaZero, false, false, false},
        {"blended by the vertex colour's alpha", blended, false, false, false},
        {"adding black", added + black, true, false, false},
        {"adding black with an alpha of 0",
         added + "texture_unit { colour_op_ex source1 src_manual src_current 0 0 0\n"
                 " alpha_op_ex source1 src_manual src_current 0 }\n",
         true, true, false},
        {"adding black under fog", added + black, false, false, true},
        {"adding black, its own fog off", added + "fog_override true none\n" + black, true, false, true},
        {"adding black, a texture added after",
         added + black + "texture_unit { colour_op_ex add src_texture src_current }\n", false, false,
         false},
        {"adding black, modulated by a texture after",
         added + black + "texture_unit { colour_op_ex modulate src_current src_texture }\n", true,
         false, false},
        {"black, not blended", unblended + black, false, false, false},
        {"keeping what is there", "scene_blend zero one\n depth_write off\n", true, true, false},
        {"keeping what is there under fog, a texture given",
         "scene_blend zero one\n depth_write off\n texture_unit { colour_op_ex add src_texture src_current }\n",
         true, true, true},
        {"keeping what is there, writing depth", "scene_blend zero one\n", false, false, false},
        {"keeping the colour, taking the alpha",
         "separate_scene_blend zero one one zero\n depth_write off\n", false, false, false},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::string name = "idle/" + std::to_string(index++);
        Ogre::MaterialPtr material =
            parse(name, "material " + name + "\n{\n technique\n {\n pass\n {\n " + c.pass + " }\n }\n}\n");
        ASSERT_TRUE(material);
        const Ogre::Pass& pass = *material->getTechnique(0)->getPass(0);
        EXPECT_EQ(IdlePasses::drawsNothing(pass, false, c.fogged), c.window);
        EXPECT_EQ(IdlePasses::drawsNothing(pass, true, c.fogged), c.renderTexture);
    }
}

// The menu's background as the game ships it, faded as its script fades it:
// only the side of the cross-fade that stands at black is left out.
TEST_F(IdlePassesTest, TheMenuBackgroundDrawsOnlyTheSidesOfItsFadeThatShow)
{
    Ogre::MaterialPtr material = parseShipped("00_interf_bk.material", "00_menu_rtt");
    ASSERT_TRUE(material);
    struct Case
    {
        float shown; // the characters' share of the fade
        bool picture, characters;
    };
    for (const Case& c : {Case{0.0f, true, false}, Case{0.5f, true, true}, Case{1.0f, false, true}})
    {
        SCOPED_TRACE(c.shown);
        CVirtualScript::materialSetColour2("00_menu_rtt", 0, 1.0f - c.shown, 1.0f - c.shown, 1.0f - c.shown, 1);
        CVirtualScript::materialSetColour2("00_menu_rtt", 1, c.shown, c.shown, c.shown, 1);
        const Ogre::Technique& technique = *material->getTechnique(0);
        EXPECT_EQ(!IdlePasses::drawsNothing(*technique.getPass(0), false, false), c.picture);
        EXPECT_EQ(!IdlePasses::drawsNothing(*technique.getPass(1), false, false), c.characters);
    }
}

// The in-game interface as the game ships it, each element faded in or out
// as its script fades it (the alpha of its first unit): the clear areas are
// never drawn, the pictures only while they show.
TEST_F(IdlePassesTest, TheInGameInterfaceLeavesOutItsClearAreasAndItsHiddenPictures)
{
    ASSERT_TRUE(parseShipped("00_ginterface.material", "00_ginterface/menuitems/empty"));
    struct Case
    {
        const char* material;
        bool clear; // shows nothing at any alpha
    };
    const Case cases[] = {
        {"00_ginterface/menuitems/empty", true},
        {"00_ginterface/menuitems/instruction_empty", true},
        {"00_ginterface/menuitems/skip_line", true},
        {"00_ginterface/menuitems/notebook", false},
        {"00_ginterface/menuitems/inv_main_bk", false},
    };
    for (const Case& c : cases)
        for (float alpha : {0.0f, 1.0f})
        {
            SCOPED_TRACE(std::string(c.material) + " at alpha " + std::to_string(alpha));
            Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().getByName(c.material);
            ASSERT_TRUE(material);
            CVirtualScript::materialSetAlpha(c.material, alpha);
            EXPECT_EQ(IdlePasses::drawsNothing(*material->getTechnique(0)->getPass(0), false, false),
                      c.clear || alpha == 0.0f);
        }
}
} // namespace
