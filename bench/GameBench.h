// What the benchmarks that run the real game on its window share: the game
// folder from the command line, the game started at a known size, a frame
// as OGRE's render loop makes it, the process's CPU time, the anchors drawn
// by plain OGRE in the same window, and the way out.
//
// The anchors are measured in the same run as what they anchor: an empty
// frame (the clear and the swap) and one full-screen textured quad, each in
// a scene manager of its own on the game's own viewport, with the overlays
// and every other render target off.
#pragma once

#include "Application.h"
#include "AppState.h"
#include "Input.h"

#include <OgreCamera.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRectangle2D.h>
#include <OgreRenderSystem.h>
#include <OgreRenderTarget.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>
#include <fstream>
#include <string>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace bench
{
inline std::string& gameFolder()
{
    static std::string folder = TQ_GAME_DIR;
    return folder;
}

/// Takes the game folder off the front of the arguments when one is given
/// (a private copy, say).
inline void takeGameFolder(int& argc, char** argv)
{
    if (argc > 1 && argv[1][0] != '-')
    {
        gameFolder() = argv[1];
        for (int i = 1; i + 1 < argc; ++i)
            argv[i] = argv[i + 1];
        --argc;
    }
}

inline double now()
{
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

/// CPU seconds of the whole process: every thread of the software renderer
/// counted.
inline double processSeconds()
{
    timespec ts;
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) * 1e-9;
}

/// The game time a frame moves on: a fixed step, so that every run shows
/// the same picture at the same frame, however fast the machine draws.
const float kFrameSeconds = 1.0f / 30.0f;

/// One frame as OGRE's render loop makes it; the seconds of its work and
/// drawing, without what the frame listeners do after the swap.
inline double frame()
{
    Ogre::Root* root = gApp.mRoot;
    Ogre::FrameEvent event;
    event.timeSinceLastEvent = kFrameSeconds;
    event.timeSinceLastFrame = kFrameSeconds;
    const double start = now();
    root->_fireFrameStarted(event);
    root->_updateAllRenderTargets(event);
    const double took = now() - start;
    root->_fireFrameEnded(event);
    return took;
}

/// CPU milliseconds a frame over that many frames.
inline double cpuMsPerFrame(int frames)
{
    const double start = processSeconds();
    for (int i = 0; i < frames; ++i)
        frame();
    return 1000.0 * (processSeconds() - start) / frames;
}

/// Without a user folder of the caller's (XDG_DATA_HOME), the game gets a
/// private one whose options open it full screen at 1024x768, the size the
/// frame figures are given at; a caller's options stay as they are.
inline void privateUserFolder()
{
    if (std::getenv("XDG_DATA_HOME"))
        return;
    char made[] = "/tmp/tq-bench-user-XXXXXX";
    if (!mkdtemp(made))
        return;
    setenv("XDG_DATA_HOME", made, 1);
    std::string folder = std::string(made) + "/Harbolt Studios";
    mkdir(folder.c_str(), 0755);
    folder += "/Ostravelle Vindals - Tolvane Quirn";
    mkdir(folder.c_str(), 0755);
    std::ofstream(folder + "/options.ini") << "[Options]\nFull Screen=Yes\nVideo Mode=1024 x 768\n";
}

/// The game started on its window from the game folder, frame-rate cap off;
/// false when it cannot start (no display).
inline bool startGame()
{
    static int state = 0;
    if (state != 0)
        return state == 1;
    state = -1;
    if (!std::getenv("DISPLAY"))
        return false;
    privateUserFolder();
    if (chdir(gameFolder().c_str()) != 0)
        return false;
    gApp.readSwitches("-nosfx");
    if (!gApp.setup())
        return false;
    gApp.setFrameRateCap(0.0);
    state = 1;
    return true;
}

/// Shuts the game down while the plug-ins' statics still stand, and leaves
/// without the game's farewell (which opens the survey page).
[[noreturn]] inline void finish()
{
    delete gApp.mInput;
    gApp.mInput = nullptr;
    if (gApp.mRoot)
    {
        gApp.reattachObjectNodes();
        gApp.teardown();
    }
    std::fflush(nullptr);
    std::_Exit(0);
}

/// Every render target but the window: the game's render textures.
inline std::vector<Ogre::RenderTarget*> renderTextures()
{
    std::vector<Ogre::RenderTarget*> targets;
    Ogre::RenderSystem::RenderTargetIterator it = gApp.mRoot->getRenderSystem()->getRenderTargetIterator();
    while (it.hasMoreElements())
    {
        Ogre::RenderTarget* target = it.getNext();
        if (target != gApp.mWindow)
            targets.push_back(target);
    }
    return targets;
}

enum class Anchor
{
    EMPTY, ///< nothing drawn: the clear and the swap
    QUAD,  ///< one full-screen textured quad, one pass, no blending
};

/// The anchors' own scene: a camera and the quad, the game's splash
/// picture on it.
struct AnchorScene
{
    Ogre::SceneManager* scene = nullptr;
    Ogre::Camera* camera = nullptr;
    Ogre::SceneNode* quadNode = nullptr;
};

inline AnchorScene& anchorScene()
{
    static AnchorScene anchors;
    if (anchors.scene)
        return anchors;
    anchors.scene = gApp.mRoot->createSceneManager();
    anchors.camera = anchors.scene->createCamera("bench_anchor");
    anchors.scene->getRootSceneNode()->createChildSceneNode()->attachObject(anchors.camera);
    Ogre::MaterialPtr plain = Ogre::MaterialManager::getSingleton().create("bench/quad", "General");
    Ogre::Pass* pass = plain->getTechnique(0)->getPass(0);
    pass->setLightingEnabled(false);
    pass->setDepthCheckEnabled(false);
    pass->setDepthWriteEnabled(false);
    pass->createTextureUnitState("splash_01.jpg");
    Ogre::Rectangle2D* quad = new Ogre::Rectangle2D(true);
    quad->setCorners(-1.0f, 1.0f, 1.0f, -1.0f);
    quad->setBoundingBox(Ogre::AxisAlignedBox::BOX_INFINITE);
    quad->setMaterial(plain);
    anchors.quadNode = anchors.scene->getRootSceneNode()->createChildSceneNode("bench_quad");
    anchors.quadNode->attachObject(quad);
    return anchors;
}

/// CPU milliseconds a frame of the anchor in the game's window: its viewport
/// shows the anchor's scene alone for the frames, then the game again.
inline double anchorCpuMs(Anchor anchor, int frames)
{
    AnchorScene& anchors = anchorScene();
    anchors.quadNode->setVisible(anchor == Anchor::QUAD);
    Ogre::Viewport* viewport = gApp.mViewport;
    Ogre::Camera* gameCamera = viewport->getCamera();
    const bool overlays = viewport->getOverlaysEnabled();
    const Ogre::uint32 mask = viewport->getVisibilityMask();
    viewport->setVisibilityMask(0xFFFFFFFF);
    anchors.camera->setAspectRatio(gameCamera->getAspectRatio());
    viewport->setCamera(anchors.camera);
    viewport->setOverlaysEnabled(false);
    // Every other render target (the game's render textures) rests.
    std::vector<Ogre::RenderTarget*> resting;
    for (Ogre::RenderTarget* target : renderTextures())
        if (target->isAutoUpdated())
        {
            target->setAutoUpdated(false);
            resting.push_back(target);
        }
    for (int i = 0; i < 20; ++i)
        frame();
    const double ms = cpuMsPerFrame(frames);
    for (Ogre::RenderTarget* target : resting)
        target->setAutoUpdated(true);
    viewport->setOverlaysEnabled(overlays);
    viewport->setVisibilityMask(mask);
    viewport->setCamera(gameCamera);
    return ms;
}

/// Median of the values (which it sorts).
inline double median(std::vector<double> values)
{
    if (values.empty())
        return 0.0;
    std::sort(values.begin(), values.end());
    const size_t n = values.size();
    return n % 2 ? values[n / 2] : (values[n / 2 - 1] + values[n / 2]) / 2.0;
}
} // namespace bench
