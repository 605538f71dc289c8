// The light-map switcher on the headless engine: its material list, the
// state at creation from the saved variable or the parameter, and the
// switches by code with their answers.
#include "00/00_lm_switcher.h"
#include "HeadlessEngine.h"
#include "Scene.h"
#include "TestSupport.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

namespace test_00_lm_switcher
{
using tq::RecordingScript;

// "switcher" lists wall and floor; ceiling (03) follows a gap.  "bare" lists
// nothing.
const char* const kRoom = R"(<scene formatVersion="0.2.0">
  <nodes>
    <node name="switcher" script="00_lm_switcher.sc">
      <params>
        <param name="material_00" value="wall"/>
        <param name="material_01" value="floor"/>
        <param name="material_03" value="ceiling"/>
        <param name="lm_on" value="lm_on.tga"/>
        <param name="lm_off" value="lm_off.tga"/>
        <param name="on_off" value="1"/>
      </params>
    </node>
    <node name="bare" script="00_lm_switcher.sc"/>
  </nodes>
</scene>)";

// Each test starts in a fresh temporary folder holding a media folder with two .png light maps, a
// resources.cfg that points at it, and "room.scene". It also gets a headless engine and the
// materials "wall", "floor" and "ceiling", each with two texture units in its first pass.
class LmSwitcher : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The media folder has to exist before the files below are written into it.
        std::system(("mkdir -p '" + dir.file("media") + "'").c_str());
        // Only .png files are written, although the scene names .tga files, so the tests see which
        // file a texture unit actually ends up with.
        for (const char* file : {"lm_on.png", "lm_off.png"})
            ASSERT_TRUE(tq::writeFile(dir.file(std::string("media/") + file), "x"));
        ASSERT_TRUE(tq::writeFile(dir.file("resources.cfg"), "[General]\nFileSystem=" + dir.file("media") + "\n"));
        ASSERT_TRUE(tq::writeFile("room.scene", kRoom));
        // The engine is given the resources.cfg written just above, so it must be created after
        // that file.
        engine.reset(new tq::HeadlessEngine(dir.file("resources.cfg")));
        // Texture units take texture names only through a texture manager.
        textures.reset(new Ogre::DefaultTextureManager());
        // Every material gets two units, because lightMap reads unit 1. "ceiling" gets them as
        // well, so that reading it works and shows it was left empty.
        for (const char* name : {"wall", "floor", "ceiling"})
        {
            Ogre::Pass* pass =
                Ogre::MaterialManager::getSingleton().create(name, "General")->getTechnique(0)->getPass(0);
            pass->createTextureUnitState();
            pass->createTextureUnitState();
        }
    }

    void load()
    {
        // The frame after the load lets the scripts run their creation code before the test checks
        // anything.
        Scene::loadScene("room.scene", true);
        engine->frame(0.001f);
    }

    // Gives the texture name of unit 1 in pass 0 of technique 0, or "" when nothing was set there.
    static std::string lightMap(const char* material)
    {
        return Ogre::MaterialManager::getSingleton()
            .getByName(material)
            ->getTechnique(0)
            ->getPass(0)
            ->getTextureUnitState(1)
            ->getTextureName();
    }

    // Members are destroyed in reverse order: the texture manager first, then the engine, then the
    // folder.
    tq::TempDir dir;
    std::unique_ptr<tq::HeadlessEngine> engine;
    std::unique_ptr<Ogre::DefaultTextureManager> textures;
};

TEST_F(LmSwitcher, CreationSwitchesAsTheParameterSaysWithoutAnswer)
{
    load();
    sc_00_lm_switcher* switcher = tq::HeadlessEngine::scriptOf<sc_00_lm_switcher>(gApp.findObject("switcher"));
    ASSERT_NE(switcher, nullptr);
    // The gap at material_02 ends the list, so "ceiling" (material_03) is not counted.
    EXPECT_EQ(switcher->count, 2);
    EXPECT_STREQ(switcher->materials[0], "wall");
    EXPECT_STREQ(switcher->materials[1], "floor");
    EXPECT_EQ(switcher->lm_on, "lm_on.tga");
    EXPECT_EQ(switcher->lm_off, "lm_off.tga");
    // The .tga is only there as .png.
    EXPECT_EQ(lightMap("wall"), "lm_on.png");
    EXPECT_EQ(lightMap("floor"), "lm_on.png");
    EXPECT_EQ(lightMap("ceiling"), "");
    // With no stored state, the parameter's 1 switches the light maps on and is stored as 1.
    EXPECT_EQ(CVirtualScript::getVarI("switcher@on_off"), 1);
    // "bare" has neither a stored state nor "on_off": nothing happens.
    EXPECT_EQ(CVirtualScript::getVarI("bare@on_off"), 0);
}

TEST_F(LmSwitcher, AStoredStateWinsOverTheParameter)
{
    // A stored value of 2 is set before the load, so the switcher starts with the off map even
    // though the parameter says 1.
    CVirtualScript::setVarI("switcher@on_off", 2);
    load();
    EXPECT_EQ(lightMap("wall"), "lm_off.png");
    EXPECT_EQ(CVirtualScript::getVarI("switcher@on_off"), 2);
}

TEST_F(LmSwitcher, CodesSwitchAndAnswerTheSender)
{
    load();
    CObject* switcher = gApp.findObject("switcher");
    CObject* bare = gApp.findObject("bare");
    CObject* lamp = engine->addRecorder("lamp");
    // This frame lets the newly added recorder take part before the first notification.
    engine->frame(0.001f);
    struct Step
    {
        CObject* target;
        int code;
        const char* wall;
        const char* answer; // what "lamp" hears, "" nothing
    } steps[] = {
        {switcher, 100, "lm_off.png", "ON_NOTIFY(100,"},
        {switcher, 200, "lm_on.png", "ON_NOTIFY(200,"},
        {switcher, 300, "lm_on.png", ""},
        // Without materials the state is still stored and answered.
        {bare, 100, "lm_on.png", "ON_NOTIFY(100,"},
    };
    for (const Step& step : steps)
    {
        SCOPED_TRACE(step.code);
        // Clearing the records keeps each step's check to its own answer.
        RecordingScript::calls().clear();
        engine->notify(step.target, step.code, lamp);
        // Two frames give time for the code to be handled and the answer to reach "lamp".
        engine->frames(2, 0.001f);
        EXPECT_EQ(lightMap("wall"), step.wall);
        EXPECT_EQ(lightMap("floor"), step.wall);
        const std::vector<std::string> heard = RecordingScript::callsOf("lamp");
        if (*step.answer)
        {
            // For example, if the target's handle is 7, the expected record is "ON_NOTIFY(100,7)".
            const std::string expected = step.answer + std::to_string(step.target->getHandle()) + ")";
            EXPECT_EQ(std::count(heard.begin(), heard.end(), expected), 1) << ::testing::PrintToString(heard);
        }
        else
            EXPECT_TRUE(heard.empty());
    }
    // The switcher's last code was 200 (on, stored as 1); bare's only code was 100 (off, stored as
    // 2).
    EXPECT_EQ(CVirtualScript::getVarI("switcher@on_off"), 1);
    EXPECT_EQ(CVirtualScript::getVarI("bare@on_off"), 2);
}
} // namespace test_00_lm_switcher
