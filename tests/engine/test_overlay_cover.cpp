// The scene is drawn only where opaque overlay panels leave it to be seen:
// which passes hide what lies beneath them, from their material scripts,
// and how the viewport less the panels falls into rectangles.  The headless
// engine has no textures: a unit's alpha is known only from its manual
// value.
#include "HeadlessEngine.h"
#include "OverlayCover.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>

#include <gtest/gtest.h>

#include <memory>
#include <vector>

namespace
{
class OverlayCoverTest : public ::testing::Test
{
protected:
    void SetUp() override { engine.reset(new tq::HeadlessEngine()); }

    static const Ogre::Pass& parsePass(const std::string& name, const std::string& body)
    {
        std::string text = "material " + name + "\n{\n technique\n {\n pass\n {\n " + body + " }\n }\n}\n";
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(&text[0], text.size(), false, true));
        Ogre::MaterialManager::getSingleton().parseScript(stream, "General");
        return *Ogre::MaterialManager::getSingleton().getByName(name)->getTechnique(0)->getPass(0);
    }

    std::unique_ptr<tq::HeadlessEngine> engine;
};

TEST_F(OverlayCoverTest, APassHidesWhatLiesBeneathWhenEveryPixelItDrawsIsItsOwn)
{
    const std::string overlay = "lighting off\n depth_check off\n";
    const std::string alphaOne = "texture_unit { alpha_op_ex source1 src_manual src_current 1 }\n";
    const std::string alphaFaded = "texture_unit { alpha_op_ex source1 src_manual src_current 0.99 }\n";
    struct Case
    {
        const char* what;
        std::string pass; // the pass's body
        bool hides;
        bool unblended; // draws the same unblended
    };
    const Case cases[] = {
        {"unblended", overlay, true, false},
        {"unblended, a texture unit", overlay + "texture_unit { colour_op_ex source1 src_manual src_current 1 0 0 }\n",
         true, false},
        {"blended by an alpha of 1", overlay + "scene_blend alpha_blend\n" + alphaOne, true, true},
        {"blended by an alpha below 1", overlay + "scene_blend alpha_blend\n" + alphaFaded, false, false},
        {"blended by the vertex colour's alpha", overlay + "scene_blend alpha_blend\n", false, false},
        {"blended by a texture's alpha, not known",
         overlay + "scene_blend alpha_blend\n texture_unit { alpha_op_ex modulate src_texture src_manual 1 }\n",
         false, false},
        {"added", overlay + "scene_blend add\n" + alphaOne, false, false},
        {"cut away where clear", overlay + "alpha_rejection greater 128\n", false, false},
        {"depth tested", "lighting off\n", false, false},
        {"depth tested, always passing", "lighting off\n depth_func always_pass\n", true, false},
        {"colour not written", overlay + "colour_write off\n", false, false},
        {"wireframe", overlay + "polygon_mode wireframe\n", false, false},
    };
    int index = 0;
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const Ogre::Pass& pass = parsePass("cover/" + std::to_string(index++), c.pass);
        EXPECT_EQ(OverlayCover::hidesWhatLiesBeneath(pass), c.hides);
        EXPECT_EQ(OverlayCover::unblended(pass), c.unblended);
    }
    // Switched off, every pass is blended as its material says.
    OverlayCover::setEnabled(false);
    EXPECT_FALSE(OverlayCover::unblended(parsePass("cover/off", overlay + "scene_blend alpha_blend\n" + alphaOne)));
    OverlayCover::setEnabled(true);
}

// The parts left of an area cover it once with the covered rectangles:
// every pixel of the area lies in exactly one part or one covered rectangle
// (counted pixel by pixel on a small area), and no part overlaps another.
TEST_F(OverlayCoverTest, WhatThePanelsLeaveFallsIntoRectanglesThatCoverTheRestOnce)
{
    const Ogre::Rect area(10, 20, 74, 68);
    struct Case
    {
        const char* what;
        std::vector<Ogre::Rect> covered;
        size_t parts; // at most
    };
    const Case cases[] = {
        {"nothing covered", {}, 1},
        {"a panel in the middle", {Ogre::Rect(30, 30, 50, 40)}, 4},
        {"a panel on the top edge", {Ogre::Rect(30, 20, 50, 40)}, 3},
        {"the whole area", {Ogre::Rect(0, 0, 100, 100)}, 0},
        {"two panels over each other", {Ogre::Rect(20, 25, 40, 45), Ogre::Rect(30, 35, 60, 60)}, 8},
        {"two panels side by side", {Ogre::Rect(12, 30, 30, 50), Ogre::Rect(40, 30, 70, 50)}, 5},
        {"a panel beyond the area", {Ogre::Rect(80, 0, 90, 100)}, 1},
        {"a panel reaching out of the area", {Ogre::Rect(60, 50, 90, 90)}, 3},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        const std::vector<Ogre::Rect> parts = OverlayCover::uncovered(area, c.covered);
        EXPECT_LE(parts.size(), c.parts);
        for (long y = area.top; y < area.bottom; ++y)
            for (long x = area.left; x < area.right; ++x)
            {
                int inParts = 0;
                bool covered = false;
                for (const Ogre::Rect& part : parts)
                    inParts += x >= part.left && x < part.right && y >= part.top && y < part.bottom;
                for (const Ogre::Rect& rect : c.covered)
                    covered = covered || (x >= rect.left && x < rect.right && y >= rect.top && y < rect.bottom);
                ASSERT_EQ(inParts, covered ? 0 : 1) << "pixel " << x << "," << y;
            }
    }
}
} // namespace
