// Scene loading, the loading screen's overlays and the post effects.
#include "Scene.h"

#include "Application.h"
#include "LoadProgress.h"
#include "Log.h"
#include "dsi/dotSceneLoader.h"

#include <OgreCompositorChain.h>
#include <OgreCompositorManager.h>
#include <OgreException.h>
#include <OgreHardwarePixelBuffer.h>
#include <OgreTextureManager.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreSceneManager.h>
#include <OgreStaticGeometry.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>

#include <cstdint>
#include <cstdlib>
#include <memory>
#include <set>

namespace
{
const char* const kWorld = "world";
const char* const kLoaderOverlays[] = {"loadingWindow", "LoaderOverlay", "loadingWindow2"};

bool isLoaderOverlay(const std::string& name)
{
    for (const char* loader : kLoaderOverlays)
        if (name == loader)
            return true;
    return false;
}

int currentLocation()
{
    auto it = gApp.mAppState.mVars.find("cur_loc");
    return it != gApp.mAppState.mVars.end() ? std::atoi(it->second.c_str()) : 0;
}
} // namespace

void Scene::loadScene(const std::string& name, bool immediate)
{
    Ogre::SceneManager* scene = gApp.mSceneMgr;
    if (!scene)
        return;
    // A load posted without an unload finds the previous room's geometry
    // still there.
    if (scene->hasStaticGeometry(kWorld))
        scene->destroyStaticGeometry(kWorld);
    Ogre::StaticGeometry* world = scene->createStaticGeometry(kWorld);
    world->setRegionDimensions(Ogre::Vector3(500.0f, 500.0f, 500.0f));
    // Rooms carry their lighting in light maps: the batched geometry casts
    // no shadows.
    world->setCastShadows(false);

    loadSceneFile(name, "General", immediate);

    world->build();
    if (gApp.mLog)
        world->dump("world.dump");
}

void Scene::loadSceneFile(const std::string& name, const std::string& group, bool immediate)
{
    std::unique_ptr<dsi::dotSceneLoader> loader(new dsi::dotSceneLoader());
    if (immediate || name == "start.scene")
        hideOverlays(true);
    else
    {
        // A load that follows another before its first create record keeps
        // one listener, not two.
        delete gApp.mLoadProgress;
        CLoadProgress* progress = new CLoadProgress();
        gApp.mLoadProgress = progress;
        hideOverlays(false);
        progress->mExpected = CLoadProgress::expectedSteps(currentLocation());
        progress->mSteps = 0;
        setLoadingProgress(0.0f);
        progress->mLastRedraw = 0;
        loader->addProgressListener(progress);
    }

    Log::print("\nCREATE LOADER\n");
    // A fatal error of the file (no such file, broken XML, a node name in
    // use twice) is an OGRE exception: it ends the run in the entry point's
    // message box rather than leaving a room half built.
    loader->load(name, group.empty() ? std::string("General") : group, gApp.mSceneMgr, gApp.mWindow);
    loader.reset();
    gApp.useFirstCamera();
}

int Scene::pointTextureUnits(const std::string& name, const Ogre::TexturePtr& texture)
{
    int pointed = 0;
    for (const auto& entry : Ogre::MaterialManager::getSingleton().getResourceIterator())
    {
        auto* material = static_cast<Ogre::Material*>(entry.second.get());
        for (Ogre::Technique* technique : material->getTechniques())
            for (Ogre::Pass* pass : technique->getPasses())
                for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                    if (unit->getTextureName() == name)
                    {
                        unit->_setTexturePtr(texture);
                        ++pointed;
                    }
    }
    return pointed;
}

namespace
{
// Makes a stand-in's one clear texel, at its making and whenever it is
// loaded again.
class StandInLoader : public Ogre::ManualResourceLoader
{
public:
    void loadResource(Ogre::Resource* resource) override
    {
        auto* texture = static_cast<Ogre::Texture*>(resource);
        texture->createInternalResources();
        uint32_t clear = 0;
        texture->getBuffer()->blitFromMemory(Ogre::PixelBox(1, 1, 1, Ogre::PF_BYTE_RGBA, &clear));
    }
};
StandInLoader gStandInLoader;
std::set<std::string> gStandIns;
} // namespace

void Scene::releaseRenderTarget(const Ogre::TexturePtr& target)
{
    Ogre::TextureManager& textures = Ogre::TextureManager::getSingleton();
    const std::string name = target->getName();
    const std::string group = target->getGroup();
    textures.remove(target);
    Ogre::TexturePtr standIn = textures.createManual(name, group, Ogre::TEX_TYPE_2D, 1, 1, 0, Ogre::PF_BYTE_RGBA,
                                                     Ogre::TU_DEFAULT, &gStandInLoader);
    standIn->load();
    if (pointTextureUnits(name, standIn) > 0)
    {
        gStandIns.insert(name);
        // Most pictures are not drawn before the next room makes them
        // again: the driver's texture is made when a unit first draws the
        // stand-in (its loader makes the texel again).
        standIn->unload();
    }
    else
        textures.remove(standIn);
}

bool Scene::isRenderTargetStandIn(const Ogre::TexturePtr& texture)
{
    return texture && texture->isManuallyLoaded() && gStandIns.count(texture->getName()) > 0 &&
           !(texture->getUsage() & Ogre::TU_RENDERTARGET);
}

bool Scene::renderTargetFormat(int bitsPerPixel, Ogre::PixelFormat& format)
{
    if (bitsPerPixel == 24)
        format = Ogre::PF_R8G8B8;
    else if (bitsPerPixel == 32)
        format = Ogre::PF_R8G8B8A8;
    else
    {
        Log::print("ERROR: _createRTT()  unabled bpp parameter (bpp = %d)", bitsPerPixel);
        return false;
    }
    return true;
}

void Scene::hideOverlays(bool all)
{
    Ogre::OverlayManager* overlays = Ogre::OverlayManager::getSingletonPtr();
    if (!overlays)
        return;
    auto it = overlays->getOverlayIterator();
    while (it.hasMoreElements())
    {
        Ogre::Overlay* overlay = it.getNext();
        if (all || !isLoaderOverlay(overlay->getName()))
            overlay->hide();
    }
}

void Scene::setCompositors(bool enable)
{
    if (!gApp.mCompositors || !gApp.mViewport)
        return;
    Ogre::CompositorManager* compositors = Ogre::CompositorManager::getSingletonPtr();
    if (!compositors || !compositors->hasCompositorChain(gApp.mViewport))
        return;
    Ogre::CompositorChain* chain = compositors->getCompositorChain(gApp.mViewport);
    for (const char* name : {"Glass", "MotionBlur", "Bloom"})
        if (chain->getCompositorPosition(name) != Ogre::CompositorChain::NPOS)
            compositors->setCompositorEnabled(gApp.mViewport, name, enable);
}

void CApplication::enableCompositors(bool enable)
{
    Scene::setCompositors(enable);
}
