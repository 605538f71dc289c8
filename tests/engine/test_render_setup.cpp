// The game's picture keeps the 4:3 shape its overlays and camera are made
// for: on other window shapes it takes the largest centred 4:3 area.
#include "Application.h"
#include "HeadlessEngine.h"

#include <OgreCamera.h>
#include <OgreSceneManager.h>

#include <gtest/gtest.h>

TEST(PictureArea, LargestCentredFourByThree)
{
    struct Case
    {
        int windowWidth, windowHeight;
        int left, top, width, height;
    };
    const Case cases[] = {
        {800, 600, 0, 0, 800, 600},          // 4:3 fills the window
        {1024, 768, 0, 0, 1024, 768},
        {1920, 1080, 240, 0, 1440, 1080},    // 16:9: bars left and right
        {1280, 720, 160, 0, 960, 720},
        {1280, 1024, 0, 32, 1280, 960},      // 5:4: bars above and below
        {1025, 768, 0, 0, 1025, 768},        // a pixel off 4:3 is not barred
        {1, 1, 0, 0, 1, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(std::to_string(c.windowWidth) + "x" + std::to_string(c.windowHeight));
        int left = -1, top = -1, width = -1, height = -1;
        CApplication::fourByThreeArea(c.windowWidth, c.windowHeight, left, top, width, height);
        EXPECT_EQ(left, c.left);
        EXPECT_EQ(top, c.top);
        EXPECT_EQ(width, c.width);
        EXPECT_EQ(height, c.height);
    }
}

// The saved video mode is found among the render system's own spellings of
// its modes, so that the settings dialog shows it chosen and starts with it.
TEST(VideoMode, SavedModeIsFoundByTextElseByItsSize)
{
    const std::vector<std::string> openGl = {"640 x  480", "800 x  600", "1024 x  768", "1280 x 1024"};
    const std::vector<std::string> named = {"800 x 600 @ 16-bit colour", "800 x 600 @ 32-bit colour",
                                            "1024 x 768 @ 32-bit colour"};
    struct Case
    {
        const std::vector<std::string>& modes;
        const char* saved;
        int index;
    };
    const Case cases[] = {
        {openGl, "1024 x 768 @ 32-bit colour", 2}, // the default option, as OpenGL spells it
        {openGl, "800 x 600 @ 32-bit colour", 1},
        {openGl, "1280 x 1024", 3},
        {named, "800 x 600 @ 32-bit colour", 1}, // the same text before the same size
        {openGl, "1600 x 1200 @ 32-bit colour", -1},
        {openGl, "", -1},
        {openGl, "big", -1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.saved);
        EXPECT_EQ(CApplication::videoModeIndex(c.modes, c.saved), c.index);
    }
}

// The main camera after a scene load is the first in name order; the camera
// mover's switch to a camera the scene lacks is logged and changes nothing.
TEST(MainCamera, FirstByNameAfterALoadAndAMissingOneKeepsTheCurrent)
{
    tq::HeadlessEngine engine;
    Ogre::SceneManager* scene = gApp.mSceneMgr;
    Ogre::Camera* before = gApp.mCamera;
    ASSERT_NE(before, nullptr);

    gApp.setCameraByName("cam_missing");
    EXPECT_EQ(gApp.mCamera, before);
    EXPECT_NE(engine.log().find("\nWARNING: Can't find camera [cam_missing]"), std::string::npos) << engine.log();

    Ogre::Camera* second = scene->createCamera("cam_b");
    Ogre::Camera* first = scene->createCamera("cam_a");
    second->setAspectRatio(2.0f);
    first->setAspectRatio(2.0f);
    gApp.setCameraByName("cam_b");
    EXPECT_EQ(gApp.mCamera, second);
    EXPECT_FLOAT_EQ(second->getAspectRatio(), 4.0f / 3.0f);

    gApp.useFirstCamera(); // "cam_a" before "cam_b" and "default"
    EXPECT_EQ(gApp.mCamera, first);
    EXPECT_FLOAT_EQ(first->getAspectRatio(), 4.0f / 3.0f);
}
