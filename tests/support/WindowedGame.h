// The game run inside the test on a real window under an Xvfb of the test's
// own (a fixture may start it first at a size it chooses; with TQ_WATCH=1 the
// display the test was given, for a person to watch), from the built game
// folder: frames are pumped by the test, xdotool moves and clicks the
// server's pointer, and world points are turned into window pixels.
#pragma once

#include "Application.h"
#include "GameFrames.h"
#include "Input.h"
#include "PrivateXServer.h"
#include "TestSupport.h"
#include "XDriver.h"

#include <OgreCamera.h>
#include <OgreImage.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreViewport.h>

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <unistd.h>

namespace tq
{
/// Adds the files of the demo room of the engine's tests to the media of a
/// game folder; its scene then stands in for location 1's.
inline void copyDemoRoom(const std::string& game)
{
    std::filesystem::copy(TQ_TEST_SOURCE_DIR "/engine/demo_room", game + "/media",
                          std::filesystem::copy_options::overwrite_existing |
                              std::filesystem::copy_options::recursive);
}

class WindowedGame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        if (!mServer.running())
        {
            ASSERT_TRUE(mServer.startUnlessWatched()) << "no Xvfb of its own came up";
        }
        if (!hasDisplay())
            GTEST_SKIP() << "no X display";
        ASSERT_EQ(chdir(TQ_GAME_DIR), 0);
    }
    void TearDown() override
    {
        fastFrames(false);
        // Shut down while the plug-ins' statics still stand.
        delete gApp.mInput;
        gApp.mInput = nullptr;
        if (gApp.mRoot)
        {
            gApp.reattachObjectNodes();
            gApp.teardown();
        }
    }

    /// Runs from a copy of the game folder whose media also hold the demo
    /// room of the engine's tests (tests/engine/demo_room): its scene is
    /// then location 1's "01_location_start.scene".
    void useDemoRoom()
    {
        const std::string game = mDir.path() + "/game";
        std::filesystem::copy(TQ_GAME_DIR, game, std::filesystem::copy_options::recursive);
        copyDemoRoom(game);
        ASSERT_EQ(chdir(game.c_str()), 0);
    }
    /// The window drawn again as it stands, read back from its back buffer.
    static Ogre::Image drawnAgain()
    {
        Ogre::RenderWindow* window = gApp.mWindow;
        window->update(false);
        Ogre::Image picture(Ogre::PF_BYTE_RGB, window->getWidth(), window->getHeight());
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()),
                                     picture.getPixelBox(), Ogre::RenderTarget::FB_BACK);
        return picture;
    }

    /// Frames of a fixed length of game time, however slowly the machine
    /// draws them: what the game does after so many frames does not depend
    /// on the load of the machine the test runs on.
    void pump(int frames)
    {
        for (int i = 0; i < frames && !gApp.mQuit; ++i)
        {
            gameFrame(kFrameSeconds);
            pause(mFast ? 1 : 5);
        }
    }
    /// For a test that walks through much of the game: fast frames (see
    /// GameFrames.h), with a shorter pause between them.
    void useFastFrames()
    {
        mFast = true;
        fastFrames(true);
    }
    /// Frames for the given seconds of game time.
    void pumpFor(double seconds) { pump(static_cast<int>(seconds / kFrameSeconds + 0.5)); }
    /// Window pixel at which a world point shows.
    void pixelOf(const Ogre::Vector3& world, int& x, int& y)
    {
        Ogre::Camera* camera = gApp.mCamera;
        const Ogre::Vector3 p = camera->getProjectionMatrix() * (camera->getViewMatrix() * world);
        const Ogre::Viewport* view = gApp.mViewport;
        x = view->getActualLeft() + static_cast<int>((p.x * 0.5f + 0.5f) * view->getActualWidth());
        y = view->getActualTop() + static_cast<int>((0.5f - p.y * 0.5f) * view->getActualHeight());
    }
    /// Window pixel at a point of the game's picture given in fractions of
    /// it (the overlays' relative metrics).
    void pixelOfScreen(float fx, float fy, int& x, int& y)
    {
        const Ogre::Viewport* view = gApp.mViewport;
        x = view->getActualLeft() + static_cast<int>(fx * view->getActualWidth());
        y = view->getActualTop() + static_cast<int>(fy * view->getActualHeight());
    }
    bool xdo(const std::string& args) { return shell("xdotool " + args + " >/dev/null 2>&1"); }
    /// Moves the pointer onto the window pixel and lets the game see it.
    void moveTo(int x, int y)
    {
        ASSERT_TRUE(xdo("mousemove --window " + std::to_string(mWindow) + " " + std::to_string(x) + " " +
                        std::to_string(y)));
        pump(8);
    }

    static constexpr float kFrameSeconds = 1.0f / 30.0f;
    bool mFast = false;
    PrivateXServer mServer; // stops after TearDown has closed the window
    TempDir mDir;
    unsigned long mWindow = 0;
};
} // namespace tq
