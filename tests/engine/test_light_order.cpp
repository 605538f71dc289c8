// The slots a lit pass's lights take: OGRE's nearest-first list, limited to
// the pass's lights, in one order of kinds for every object, nearest first
// within a kind; no new list where OGRE's is in that order already or the
// pass does not take its lights from the fixed-function pipeline.
#include "HeadlessEngine.h"
#include "LightOrder.h"

#include <OgreLight.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderable.h>
#include <OgreSceneManager.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <memory>

namespace
{
// A renderable whose lights, nearest first, are given.
class Lit : public Ogre::Renderable
{
public:
    Ogre::LightList lights;
    const Ogre::MaterialPtr& getMaterial() const override { return mMaterial; }
    void getRenderOperation(Ogre::RenderOperation&) override {}
    void getWorldTransforms(Ogre::Matrix4* xform) const override { *xform = Ogre::Matrix4::IDENTITY; }
    Ogre::Real getSquaredViewDepth(const Ogre::Camera*) const override { return 0; }
    const Ogre::LightList& getLights() const override { return lights; }

private:
    Ogre::MaterialPtr mMaterial;
};

class LightOrderTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        engine.reset(new tq::HeadlessEngine());
        Ogre::SceneManager* scene = gApp.mSceneMgr;
        for (const char* name : {"p1", "p2", "p3"})
            scene->createLight(name)->setType(Ogre::Light::LT_POINT);
        scene->createLight("pa")->setAttenuation(50.0f, 1.0f, 0.05f, 0.0f);
        Ogre::Light* spot = scene->createLight("s");
        spot->setType(Ogre::Light::LT_SPOTLIGHT);
        spot->setAttenuation(30.0f, 1.0f, 0.1f, 0.0f);
        scene->createLight("d")->setType(Ogre::Light::LT_DIRECTIONAL);
        material = Ogre::MaterialManager::getSingleton().create("test/lit", "General");
        pass = material->getTechnique(0)->getPass(0);
    }

    void TearDown() override
    {
        Ogre::MaterialManager::getSingleton().remove(material);
        engine.reset();
    }

    static Ogre::Light* light(const char* name) { return gApp.mSceneMgr->getLight(name); }

    // The names of the lights, in order.
    static std::string names(const Ogre::LightList& lights)
    {
        std::string out;
        for (const Ogre::Light* l : lights)
            out += (out.empty() ? "" : " ") + l->getName();
        return out;
    }

    std::unique_ptr<tq::HeadlessEngine> engine;
    Ogre::MaterialPtr material;
    Ogre::Pass* pass = nullptr;
};

TEST_F(LightOrderTest, SpotLightsTakeTheFirstSlotsThenPointsThenDirectionalOnes)
{
    struct Case
    {
        const char* what;
        std::vector<const char*> nearestFirst;
        unsigned short limit;
        const char* slots; // nullptr: OGRE's list as it is
    };
    const Case cases[] = {
        {"a spot light behind a point light", {"p1", "s", "p2"}, 8, "s p1 p2"},
        {"already in order", {"s", "p1", "p2"}, 8, nullptr},
        {"points alone", {"p2", "p1", "p3"}, 8, nullptr},
        {"an attenuated point before a plain one", {"p1", "pa", "p2"}, 8, "pa p1 p2"},
        {"a directional light last", {"d", "p1", "s"}, 8, "s p1 d"},
        // The pass's nearest lights are the ones it gets: a spot light
        // beyond its limit stays out rather than taking a nearer one's place.
        {"the spot light beyond the limit", {"p1", "p2", "s"}, 2, nullptr},
        {"the spot light within the limit", {"p1", "s", "p2"}, 2, "s p1"},
        {"no lights", {}, 8, nullptr},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        Lit lit;
        for (const char* name : c.nearestFirst)
            lit.lights.push_back(light(name));
        pass->setMaxSimultaneousLights(c.limit);
        Ogre::LightList out;
        const Ogre::LightList* slots = LightOrder::ordered(*pass, lit, out);
        if (!c.slots)
            EXPECT_EQ(slots, nullptr);
        else
        {
            ASSERT_NE(slots, nullptr);
            EXPECT_EQ(names(*slots), c.slots);
        }
    }
}

TEST_F(LightOrderTest, PassesThatDoNotTakeTheFixedFunctionLightsKeepOgresList)
{
    Lit lit;
    for (const char* name : {"p1", "s"})
        lit.lights.push_back(light(name));
    Ogre::LightList out;
    ASSERT_NE(LightOrder::ordered(*pass, lit, out), nullptr);

    struct Case
    {
        const char* what;
        void (*set)(Ogre::Pass&, bool);
    };
    const Case cases[] = {
        {"unlit", [](Ogre::Pass& p, bool on) { p.setLightingEnabled(!on); }},
        {"once per light", [](Ogre::Pass& p, bool on) { p.setIteratePerLight(on); }},
        {"lights of one mask", [](Ogre::Pass& p, bool on) { p.setLightMask(on ? 1u : 0xFFFFFFFFu); }},
        {"from a later light on", [](Ogre::Pass& p, bool on) { p.setStartLight(on ? 1 : 0); }},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        c.set(*pass, true);
        EXPECT_EQ(LightOrder::ordered(*pass, lit, out), nullptr);
        c.set(*pass, false);
    }
    LightOrder::setEnabled(false);
    EXPECT_EQ(LightOrder::ordered(*pass, lit, out), nullptr) << "switched off";
    LightOrder::setEnabled(true);
}
} // namespace
