// The magic effect on the headless engine: the effect objects and the flare
// shown and hidden, the glow of "pe/mummy" over frames, the flare's frames
// with the mummy changing on the third, and the answer to the requester.
#include "00/00_super_effect.h"
#include "HeadlessEngine.h"
#include "Scene.h"
#include "TestSupport.h"
#include "TriangleMesh.h"

#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>

#include <gtest/gtest.h>

#include <memory>

namespace test_00_super_effect
{
using tq::RecordingScript;

// The mummy sits at (1,2,3) and the flare at (0,0,1). The script-less nodes are looked up by name
// by the script on the "magic" node. The last test removes the flare by renaming its node in a
// copy of this text.
const char* const kRoom = R"(<scene formatVersion="0.2.0">
  <nodes>
    <node name="06_mummy"><position x="1" y="2" z="3"/><entity meshFile="tri.mesh"/></node>
    <node name="00_super_effect_anim_obj_01"><entity meshFile="tri.mesh"/></node>
    <node name="00_super_effect_anim_obj_02"><entity meshFile="tri.mesh"/></node>
    <node name="00_super_effect_anim_obj_03"><entity meshFile="tri.mesh"/></node>
    <node name="00_super_effect_billboard"><position x="0" y="0" z="1"/><entity meshFile="tri.mesh"/></node>
    <node name="magic" script="00_super_effect.sc"/>
  </nodes>
</scene>)";

// Listed in the order the script's anim_obj handles are checked against them.
const char* const kEffectObjects[] = {"00_super_effect_anim_obj_01", "00_super_effect_anim_obj_02",
                                      "00_super_effect_anim_obj_03"};

// SetUp builds the materials, texture manager and mesh before any scene exists. Each test then
// calls load, which writes and loads the scene, adds the "requester" recorder and finds the
// script. The static helpers only read scene, material and recorder state.
class SuperEffect : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // The flare's frames are texture names: they need a texture manager.
        textures.reset(new Ogre::DefaultTextureManager());
        // Each material gets one pass with one texture unit, the pass 0, unit 0 that unit() reads.
        // "pe/mummy" carries the glow colour and "00_super_effect" the flare's frame texture.
        for (const char* name : {"pe/mummy", "00_super_effect"})
            Ogre::MaterialManager::getSingleton()
                .create(name, "General")
                ->getTechnique(0)
                ->getPass(0)
                ->createTextureUnitState();
        // Made before loadScene, since every entity in the scene uses "tri.mesh".
        tq::makeTriangleMesh(gApp.mSceneMgr, "tri.mesh");
    }

    void load(const std::string& scene = kRoom)
    {
        // A failed ASSERT here returns only from load, not from the calling test.
        ASSERT_TRUE(tq::writeFile("room.scene", scene));
        Scene::loadScene("room.scene", true);
        // The recorder's object is later passed as the sender of notify, so the script's answers
        // are logged under "requester".
        requester = engine.addRecorder("requester");
        // The short frame lets the script's creation run. Clearing the calls afterwards leaves
        // callsOf with only what the test itself provokes.
        engine.frame(0.001f);
        RecordingScript::calls().clear();
        magic = gApp.findObject("magic");
        effect = tq::HeadlessEngine::scriptOf<sc_00_super_effect>(magic);
        ASSERT_NE(effect, nullptr);
    }

    static bool visible(const char* name)
    {
        // hasEntity comes first because Ogre's getEntity throws for an unknown name, so a missing
        // object counts as hidden.
        return gApp.mSceneMgr->hasEntity(name) && gApp.mSceneMgr->getEntity(name)->isVisible();
    }

    static Ogre::TextureUnitState* unit(const char* material)
    {
        // getByName gives a null pointer for an unknown material, so only the two names made in
        // SetUp work here.
        return Ogre::MaterialManager::getSingleton()
            .getByName(material)
            ->getTechnique(0)
            ->getPass(0)
            ->getTextureUnitState(0);
    }

    /// The calls of the requester's recorder when it heard code alone.
    static std::vector<std::string> answered(int code)
    {
        const std::string n = std::to_string(code);
        // For code 5 this is "ON_NOTIFY()", "ON_NOTIFY(5)", "ON_NOTIFY(5,0)". The tests compare
        // whole vectors, so an extra or reordered call fails them.
        return {"ON_NOTIFY()", "ON_NOTIFY(" + n + ")", "ON_NOTIFY(" + n + ",0)"};
    }

    // Only the red channel is read, and it is compared with effect->glow.
    static float glowColour() { return unit("pe/mummy")->getColourBlendMode().colourArg2.r; }

    /// Runs frames of 100 ms until the requester hears something; the
    /// number of times the mummy changed its visibility, the frame counter
    /// at the change, and whether the flare was seen.
    void runToTheEnd(int& mummyChanges, int& counterAtChange, bool& flareSeen)
    {
        // Starting from the current visibility lets each flip count once, whichever way the effect
        // turns the mummy.
        bool mummy = visible("06_mummy");
        mummyChanges = 0;
        counterAtChange = -1;
        flareSeen = false;
        float lastGlow = 0.0f;
        bool rising = true;
        // At most 300 frames, i.e. 30 s. The loop also stops after the first frame in which the
        // requester logs anything.
        for (int frame = 0; frame < 300 && RecordingScript::callsOf("requester").empty(); ++frame)
        {
            engine.frame(0.1f);
            if (visible("06_mummy") != mummy)
            {
                mummy = !mummy;
                ++mummyChanges;
                // Overwritten on each flip, so with a single change it holds the script's frame
                // counter at that flip.
                counterAtChange = effect->frame;
            }
            // Latched: one frame with the flare visible is enough.
            flareSeen = flareSeen || visible("00_super_effect_billboard");
            // The glow only rises, then only falls.
            if (rising && effect->glow < lastGlow)
                rising = false;
            // Once any decrease is seen, every later frame must not increase. For example 0.2,
            // 0.5, 0.4, 0.3 passes, but 0.4 then 0.45 fails.
            if (!rising)
            {
                EXPECT_LE(effect->glow, lastGlow);
            }
            lastGlow = effect->glow;
        }
    }

    // Members are built in declaration order and destroyed in reverse. The temporary directory
    // therefore outlives the engine, and the texture manager is destroyed before the engine.
    tq::TempDir dir;
    tq::HeadlessEngine engine;
    std::unique_ptr<Ogre::DefaultTextureManager> textures;
    CObject* requester = nullptr;
    CObject* magic = nullptr;
    sc_00_super_effect* effect = nullptr;
};

TEST_F(SuperEffect, CreationFindsAndHidesTheEffect)
{
    load();
    EXPECT_EQ(effect->mummy, gApp.findObjectHandle("06_mummy"));
    EXPECT_EQ(effect->billboard, gApp.findObjectHandle("00_super_effect_billboard"));
    for (int i = 0; i < 3; ++i)
    {
        EXPECT_EQ(effect->anim_obj[i], gApp.findObjectHandle(kEffectObjects[i]));
        EXPECT_FALSE(visible(kEffectObjects[i]));
    }
    EXPECT_FALSE(visible("00_super_effect_billboard"));
    EXPECT_TRUE(visible("06_mummy"));
    EXPECT_EQ(effect->timer_delay, -1);
    EXPECT_EQ(engine.log().find("WARNING"), std::string::npos);
}

TEST_F(SuperEffect, ShowingTheMummyRunsTheWholeEffectAndAnswersShown)
{
    load();
    // Hidden first, so that showing it is a real change that runToTheEnd can count.
    gApp.mSceneMgr->getEntity("06_mummy")->setVisible(false);
    engine.notify(magic, sc_00_super_effect::kShowMummy, requester);
    engine.frame(0.001f);
    EXPECT_NE(engine.log().find("$$$ 111\n"), std::string::npos);
    for (const char* name : kEffectObjects)
        EXPECT_TRUE(visible(name));
    EXPECT_EQ(unit("pe/mummy")->getColourBlendMode().operation, Ogre::LBX_MODULATE);
    EXPECT_EQ(glowColour(), 0.0f);
    // Nothing glows during the first 1.2 s.
    engine.frames(12, 0.1f);
    EXPECT_EQ(effect->glow, 0.0f);
    engine.frames(2, 0.1f);
    EXPECT_GT(effect->glow, 0.0f);
    EXPECT_FLOAT_EQ(glowColour(), effect->glow);

    int changes = 0, counter = 0;
    bool flare = false;
    runToTheEnd(changes, counter, flare);
    EXPECT_EQ(changes, 1);
    // The one flip happens when the script's frame counter is 3. The counter then ends at 11 with
    // "00_magia_10.jpg" on the flare.
    EXPECT_EQ(counter, 3);
    EXPECT_TRUE(visible("06_mummy"));
    EXPECT_TRUE(flare);
    EXPECT_EQ(effect->frame, 11);
    EXPECT_EQ(unit("00_super_effect")->getTextureName(), "00_magia_10.jpg");
    EXPECT_LT(effect->glow, 0.0f);
    EXPECT_EQ(RecordingScript::callsOf("requester"), answered(sc_00_super_effect::kShownMummy));
    for (const char* name : kEffectObjects)
        EXPECT_FALSE(visible(name));
    EXPECT_FALSE(visible("00_super_effect_billboard"));
    EXPECT_EQ(magic->mTimers.live, 0);
}

TEST_F(SuperEffect, HidingTheMummyAnswersHidAndAStartDuringTheEffectBeginsAgain)
{
    load();
    engine.notify(magic, sc_00_super_effect::kHideMummy, requester);
    engine.frames(20, 0.1f);
    // Started again in the glow: the first run's timers are gone.
    engine.notify(magic, sc_00_super_effect::kHideMummy, requester);
    engine.frame(0.001f);
    EXPECT_EQ(effect->glow, 0.0f);
    EXPECT_EQ(magic->mTimers.live, 1);
    int changes = 0, counter = 0;
    bool flare = false;
    runToTheEnd(changes, counter, flare);
    EXPECT_EQ(changes, 1);
    EXPECT_FALSE(visible("06_mummy"));
    EXPECT_EQ(RecordingScript::callsOf("requester"), answered(sc_00_super_effect::kHidMummy));
}

TEST_F(SuperEffect, InitMovesTheFlareByTheMummysPosition)
{
    load();
    engine.notify(magic, sc_00_super_effect::kOntoMummy);
    engine.frame(0.001f);
    // (1,2,4) equals the flare's scene position (0,0,1) moved by the mummy's (1,2,3).
    EXPECT_EQ(gApp.mSceneMgr->getSceneNode("00_super_effect_billboard")->getPosition(), Ogre::Vector3(1, 2, 4));
    EXPECT_NE(engine.log().find("$$$ 50\n"), std::string::npos);
}

TEST_F(SuperEffect, FocusShowsTheSparkleCursor)
{
    load();
    // Each clearLog leaves the log with only the next frame's output, so each find sees one hover
    // change.
    engine.clearLog();
    engine.hover(magic);
    engine.frame(0.001f);
    EXPECT_NE(engine.log().find("\nMouse Cursor OFF "), std::string::npos);
    engine.clearLog();
    engine.hover(nullptr);
    engine.frame(0.001f);
    EXPECT_NE(engine.log().find("\nMouse Cursor ON "), std::string::npos);
}

TEST_F(SuperEffect, WithoutTheFlareTheMissingObjectIsWarnedAndTheEffectStillAnswers)
{
    std::string scene = kRoom;
    const std::string flare = "<node name=\"00_super_effect_billboard\">";
    // Only the flare's node is renamed. The script's lookup fails, leaves billboard at 0 and logs
    // the warning, yet the effect still answers kShownMummy.
    scene.replace(scene.find(flare), flare.size(), "<node name=\"elsewhere\">");
    load(scene);
    EXPECT_NE(engine.log().find("\nWARNING: Can't find object [00_super_effect_billboard] by name!"),
              std::string::npos);
    EXPECT_EQ(effect->billboard, 0u);
    engine.notify(magic, sc_00_super_effect::kShowMummy, requester);
    int changes = 0, counter = 0;
    bool seen = false;
    runToTheEnd(changes, counter, seen);
    EXPECT_EQ(RecordingScript::callsOf("requester"), answered(sc_00_super_effect::kShownMummy));
}
} // namespace test_00_super_effect
