#include "GameFrames.h"

#include "Application.h"

#include <OgreControllerManager.h>
#include <OgreOverlay.h>
#include <OgreOverlayContainer.h>
#include <OgreOverlayManager.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>

namespace tq
{
namespace
{
// One a second of game time at the tests' thirty frames a second.
const int kFastDrawEvery = 30;
int gEvery = 1;
int gSinceDrawn = 0;
bool gBehind = false;
} // namespace

bool startGame(const std::string& switches, const std::function<void()>& beforeSetUp)
{
    gApp.mAppState.loadLocConfig("loc.cfg");
    gApp.readSwitches(switches);
    if (beforeSetUp)
        beforeSetUp();
    return gApp.setup();
}

bool gameFrame(float seconds)
{
    Ogre::Root* root = gApp.mRoot;
    if (!root)
        return false;
    // The game sets its pacing anew whenever it opens its window.
    if (gEvery > 1)
        gApp.setFrameRateCap(0);
    if (++gSinceDrawn >= gEvery || !gApp.mWindow)
    {
        gSinceDrawn = 0;
        gBehind = false;
        return root->renderOneFrame(seconds);
    }
    // What renderOneFrame does, less the drawing.  Drawing a scene also
    // brings its state up to date, which the game's logic and its picking
    // read: the controllers (particle emission, texture animations) take
    // the frame's time, the scene's node animations move their nodes, the
    // nodes' world transforms and bounds follow their parents, and the
    // shown overlays' elements take their places on the screen (an element
    // whose parent moved keeps its old place until its overlay is drawn).
    Ogre::FrameEvent evt;
    evt.timeSinceLastEvent = seconds;
    evt.timeSinceLastFrame = seconds;
    if (!root->_fireFrameStarted(evt))
        return false;
    Ogre::ControllerManager::getSingleton().updateAllControllers();
    if (gApp.mSceneMgr)
    {
        gApp.mSceneMgr->_applySceneAnimations();
        gApp.mSceneMgr->_updateSceneGraph(gApp.mCamera);
    }
    Ogre::OverlayManager::OverlayMapIterator overlays = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (overlays.hasMoreElements())
    {
        const Ogre::Overlay* overlay = overlays.getNext();
        if (overlay->isVisible())
            for (Ogre::OverlayContainer* element : overlay->get2DElements())
                element->_update();
    }
    gBehind = true;
    if (!root->_fireFrameRenderingQueued(evt))
        return false;
    return root->_fireFrameEnded(evt);
}

void fastFrames(bool on)
{
    gEvery = on ? kFastDrawEvery : 1;
    gSinceDrawn = 0;
}

void drawLatest()
{
    if (!gBehind || !gApp.mRoot || !gApp.mWindow)
        return;
    gBehind = false;
    gApp.mRoot->getRenderSystem()->_updateAllRenderTargets(true);
}
} // namespace tq
