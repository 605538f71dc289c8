// The frame loop: everything the game does happens in frameStarted, on the
// one thread, in a fixed order.
#include "Application.h"

#include "Input.h"
#include "Log.h"
#include "LogOutput.h"
#include "Object.h"
#include "Scene.h"
#include "SfxCore.h"
#include "platform/Platform.h"

#include <OgreBone.h>
#include <OgreImage.h>
#include <Bites/OgreWindowEventUtilities.h>
#include <OgreEntity.h>
#include <OgreMeshManager.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSkeletonInstance.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <chrono>
#include <cstdio>
#include <ctime>

bool CApplication::isWindowActive() const
{
    if (!mWindow)
        return mHeadless;
    return mWindow->isActive();
}

void CApplication::pumpWindowEvents()
{
    if (!mWindow)
        return;
    void* display = nullptr;
    unsigned long window = 0;
    mWindow->getCustomAttribute("XDISPLAY", &display);
    mWindow->getCustomAttribute("WINDOW", &window);
    // Our close check reads the window manager's request before OGRE's pump
    // would swallow it.
    if (Platform::windowCloseRequested(display, window))
        mCloseRequested = true;
    // A window that the player left for another program's, or minimised, is
    // inactive: OGRE stops drawing it and the frame stops the game.
    if (!mWindowAttention)
        mWindowAttention = std::make_unique<Platform::WindowAttention>();
    mWindow->setActive(mWindowAttention->check(display, window));
    OgreBites::WindowEventUtilities::messagePump();
}

bool CApplication::frameStep(float seconds)
{
    Ogre::FrameEvent evt;
    evt.timeSinceLastEvent = seconds;
    evt.timeSinceLastFrame = seconds;
    return frameStarted(evt);
}

namespace
{
/// Writes the frame just drawn to "tolvane_quirn_<time stamp>.png".
void writeScreenshot(Ogre::RenderWindow* window)
{
    // Named as OGRE names its time-stamped screenshots: month, day, year,
    // then the time of day with milliseconds.
    const auto now = std::chrono::system_clock::now();
    const std::time_t seconds = std::chrono::system_clock::to_time_t(now);
    const long ms =
        static_cast<long>(std::chrono::duration_cast<std::chrono::milliseconds>(now.time_since_epoch()).count() % 1000);
    char stamp[32];
    std::strftime(stamp, sizeof(stamp), "%m%d%Y_%H%M%S", std::localtime(&seconds));
    char name[64];
    std::snprintf(name, sizeof(name), "tolvane_quirn_%s%03ld.png", stamp, ms);
    // The frame just drawn is in the back buffer until it is shown.  OGRE
    // would read a full-screen window's front buffer, which some drivers
    // (Mesa's software one) leave black; the window's alpha is not what the
    // player sees either.
    const uint32_t width = window->getWidth(), height = window->getHeight();
    Ogre::Image image(Ogre::PF_BYTE_RGB, width, height);
    try
    {
        window->copyContentsToMemory(Ogre::Box(0, 0, width, height), image.getPixelBox(),
                                     Ogre::RenderTarget::FB_BACK);
        image.save(name);
    }
    catch (const Ogre::Exception& e)
    {
        Log::print("\nWARNING: Can't write the screenshot %s: %s", name, e.getDescription().c_str());
    }
}
} // namespace

bool CApplication::frameRenderingQueued(const Ogre::FrameEvent&)
{
    if (mScreenshotWanted && mWindow)
        writeScreenshot(mWindow);
    mScreenshotWanted = false;
    return true;
}

bool CApplication::frameStarted(const Ogre::FrameEvent& evt)
{
    // The log's lines of the previous frame go out together.
    Log::flush();

    // 1. trace, 2. title
    if (Trace::gTraceOn)
        Trace::flushToFile();
    if (mInfo)
        updateWindowTitle();

    // 3. activity and input
    pumpWindowEvents();
    fitViewport();
    const bool active = isWindowActive();
    if (mInput)
        mInput->capture();

    // 4. the frame after a loading step does nothing
    if (mSkipFrame)
    {
        mSkipFrame = false;
        return true;
    }

    // 5. a closed window ends the loop
    if (mWindow && (mWindow->isClosed() || mCloseRequested))
        return false;

    // 6. activity changes
    if (mWasActive && !active && CSfxCore::isEnabled())
        CSfxCore::pauseOutput();
    if (!mWasActive && active)
    {
        const int count = gObjectCollector.count();
        for (int slot = 0; slot < count; ++slot)
        {
            CMessage msg;
            msg.target = gObjectCollector.at(slot);
            msg.type = MSG_ACTIVATE;
            mMessages.push_back(msg);
        }
        if (CSfxCore::isEnabled())
            CSfxCore::resumeOutput();
    }
    mWasActive = active;
    if (!active)
        return true;

    // 7. the game clock: whole milliseconds, truncated (a sub-millisecond
    // frame adds nothing; the pacer keeps real frames far above that).
    const int32_t ms = static_cast<int32_t>(evt.timeSinceLastFrame * 1000.0);
    mFrameMs = ms;
    mGameClock += static_cast<uint32_t>(ms);

    // 8. objects, 9. environment sounds, 10. messages, 11. camera, 12. picking
    updateObjects(evt);
    if (CSfxCore::isEnabled())
        CSfxCore::updateEnvSound();
    processMessages();
    updateCameraBone();
    Scene::pickObject();

    return !mQuit;
}

void CApplication::updateWindowTitle()
{
    static unsigned long windowHandle = 0;
    static bool fetched = false;
    if (!mWindow)
        return;
    if (!fetched)
    {
        mWindow->getCustomAttribute("WINDOW", &windowHandle);
        fetched = true;
        return;
    }
    Ogre::RenderSystem* rs = mRoot->getRenderSystem();
    size_t triangles = 0;
    int targets = 0;
    Ogre::RenderSystem::RenderTargetIterator it = rs->getRenderTargetIterator();
    while (it.hasMoreElements())
    {
        triangles += it.getNext()->getStatistics().triangleCount;
        ++targets;
    }
    const double memory = static_cast<double>(Ogre::TextureManager::getSingleton().getMemoryUsage() +
                                              Ogre::MeshManager::getSingleton().getMemoryUsage()) /
                          1048576.0;
    const float fps = mViewport ? mViewport->getTarget()->getStatistics().lastFPS : 0.0f;
    // OGRE's GLX window never sets its colour depth (the value is whatever
    // the memory held): the window has the desktop's depth then.
    int depth = static_cast<int>(mWindow->getColourDepth());
    if (depth != 16 && depth != 24 && depth != 32)
        depth = Platform::desktopDisplayMode().bitsPerPixel;
    char title[512];
    std::snprintf(title, sizeof(title),
                  "%s (FPS: %.2f, Tris: %d, VideoMem: %.2fmb RttNum: %d --- %d) RSys: %s (%dx%dx%d)",
                  kGameTitle, fps, static_cast<int>(triangles), memory, targets,
                  static_cast<int>(mPickingOff), rs->getName().c_str(),
                  static_cast<int>(mWindow->getWidth()), static_cast<int>(mWindow->getHeight()), depth);
    Platform::setWindowTitle(windowHandle, title);
}

void CApplication::attachCameraToBone(CObject* source, const std::string& bone)
{
    if (!source)
    {
        mCameraBoneSource = nullptr;
        mCameraHolder = nullptr;
        mCameraBoneName = bone;
        return;
    }
    mCameraBoneSource = source;
    Ogre::SceneNode* parent = mCamera ? mCamera->getParentSceneNode() : nullptr;
    mCameraHolder = parent ? findObjectByNode(parent) : nullptr;
    mCameraBoneName = bone;
}

void CApplication::updateCameraBone()
{
    if (!mCameraBoneSource || !mCameraHolder)
        return;
    Ogre::Entity* entity = mCameraBoneSource->getEntity();
    if (!entity || !entity->hasSkeleton())
        return;
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    if (!skeleton->hasBone(mCameraBoneName))
    {
        // A bone the skeleton lacks: say so once and drop the binding.
        Log::print("\nWARNING: Camera bone [%s] not found, camera binding cleared",
                   mCameraBoneName.c_str());
        mCameraBoneSource = nullptr;
        mCameraHolder = nullptr;
        mCameraBoneName.clear();
        return;
    }
    // The rig draws nothing (or stands out of the view it carries): OGRE
    // poses the skeleton of a drawn entity only, so the bone is posed here,
    // or a camera animation would leave the view at the bone's rest.
    entity->_updateAnimation();
    Ogre::Bone* bone = skeleton->getBone(mCameraBoneName);
    Ogre::SceneNode* node = mCameraHolder->getNode();
    // A bone's place is the skeleton's own, below its object's node: the
    // view goes where the bone stands in the world, whatever node holds the
    // view (a wagon's seat in its room, not at the rig's origin).  The
    // camera mover's rig holds the view's node itself: there the skeleton's
    // place is already the one below the view's parent.
    Ogre::Vector3 place = bone->_getDerivedPosition();
    Ogre::Quaternion turn = bone->_getDerivedOrientation();
    Ogre::SceneNode* owner = mCameraBoneSource->getNode();
    Ogre::SceneNode* parent = node->getParentSceneNode();
    if (owner && parent && parent != owner)
    {
        owner->_update(true, true);
        parent->_update(true, true);
        place = parent->convertWorldToLocalPosition(owner->_getFullTransform() * place);
        turn = parent->_getDerivedOrientation().Inverse() * owner->_getDerivedOrientation() * turn;
    }
    node->setPosition(place);
    node->setOrientation(turn * mCameraBoneRotation);
}
