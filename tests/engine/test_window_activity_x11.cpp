// The game's window loses and regains the player's attention under Xvfb: while
// another window holds the keyboard focus, or while the game's window is
// unmapped (minimised), the game stands still: its clock, its timers and its
// scripts, and the picture with them; when the window is the player's again,
// every object hears of it once and the game goes on.
#include "Application.h"
#include "CodeScript.h"
#include "Object.h"
#include "TestSupport.h"
#include "WindowedGame.h"
#include "XDriver.h"

#include <OgreRenderWindow.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <X11/Xlib.h>

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace
{
/// Counts the activate and time messages that its object receives.
class Watcher : public CodeScript
{
public:
    void ON_ACTIVATE() override { ++activations; }
    void ON_TIME(int) override { ++ticks; }
    int activations = 0;
    int ticks = 0;
};

/// Another program's window on the same display, which takes the focus as a
/// window manager gives it to the window the player turns to.
class OtherWindow
{
public:
    OtherWindow()
    {
        mDisplay = XOpenDisplay(nullptr);
        if (!mDisplay)
            return;
        mWindow = XCreateSimpleWindow(mDisplay, DefaultRootWindow(mDisplay), 0, 0, 200, 100, 0, 0, 0);
        XMapWindow(mDisplay, mWindow);
        XSync(mDisplay, False);
    }
    ~OtherWindow()
    {
        if (!mDisplay)
            return;
        XDestroyWindow(mDisplay, mWindow);
        XCloseDisplay(mDisplay);
    }
    bool valid() const { return mDisplay != nullptr; }
    /// Gives the focus to window (0: to this one).
    void focus(unsigned long window = 0)
    {
        XSetInputFocus(mDisplay, window ? window : mWindow, RevertToParent, CurrentTime);
        XSync(mDisplay, False);
    }
    void unmap(unsigned long window)
    {
        XUnmapWindow(mDisplay, window);
        XSync(mDisplay, False);
    }
    void map(unsigned long window)
    {
        XMapWindow(mDisplay, window);
        XSync(mDisplay, False);
    }

private:
    Display* mDisplay = nullptr;
    unsigned long mWindow = 0;
};

class WindowActivity : public tq::WindowedGame
{
protected:
    void SetUp() override
    {
        WindowedGame::SetUp();
        if (IsSkipped() || HasFatalFailure())
            return;
        gApp.readSwitches("-nosfx");
        ASSERT_TRUE(gApp.setup());
        gApp.mWindow->getCustomAttribute("WINDOW", &mWindow);
        pump(10);

        // An object of its own with an endless timer of 100 ms.
        Ogre::SceneNode* node = gApp.mSceneMgr->getRootSceneNode()->createChildSceneNode("activity_watcher");
        mObject = new CObject();
        mObject->mNode = node;
        node->setListener(mObject);
        mWatcher = new Watcher();
        mWatcher->init("activity_watcher.sc", "General");
        mWatcher->setOwner(mObject->getHandle());
        mObject->mScript = mWatcher;
        ASSERT_NE(CObject::createTimer(mObject, 100, -1, nullptr), 0);
    }

    CObject* mObject = nullptr;
    Watcher* mWatcher = nullptr;
};

TEST_F(WindowActivity, TheGameStandsStillWhileTheWindowIsAwayAndEveryObjectHearsOfItsReturn)
{
    OtherWindow other;
    ASSERT_TRUE(other.valid());
    struct Case
    {
        const char* what;
        bool unmapped; // minimised rather than left for another window
    };
    for (const Case& c : {Case{"another window has the focus", false}, Case{"the window is minimised", true}})
    {
        SCOPED_TRACE(c.what);
        // The game runs while its window has the focus.
        other.focus(mWindow);
        pump(6);
        const uint32_t running = gApp.mGameClock;
        const int ticks = mWatcher->ticks;
        pump(12);
        ASSERT_GT(gApp.mGameClock, running);
        ASSERT_GT(mWatcher->ticks, ticks);

        // Away: a second of frames changes nothing of the game.
        if (c.unmapped)
            other.unmap(mWindow);
        else
            other.focus();
        pump(2);
        const uint32_t stopped = gApp.mGameClock;
        const int ticksStopped = mWatcher->ticks;
        const int activations = mWatcher->activations;
        const Ogre::Image before = drawnAgain();
        pump(30);
        EXPECT_EQ(gApp.mGameClock, stopped);
        EXPECT_EQ(mWatcher->ticks, ticksStopped);
        EXPECT_EQ(mWatcher->activations, activations);
        const Ogre::Image after = drawnAgain();
        ASSERT_EQ(before.getSize(), after.getSize());
        EXPECT_EQ(std::memcmp(before.getData(), after.getData(), before.getSize()), 0)
            << "the picture changed while the game stood still";

        // Back: one activate message, and the clock and the timers go on.
        if (c.unmapped)
            other.map(mWindow);
        other.focus(mWindow);
        pump(12);
        EXPECT_EQ(mWatcher->activations, activations + 1);
        EXPECT_GT(gApp.mGameClock, stopped);
        EXPECT_GT(mWatcher->ticks, ticksStopped);
    }
}
} // namespace
