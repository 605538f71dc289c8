// The message queue: posting, finding targets, and the work-off once per
// frame from a snapshot of the queue's length.
#include "Application.h"

#include "LoadProgress.h"
#include "Log.h"
#include "LogLine.h"
#include "Object.h"
#include "ObjectRelease.h"
#include "Scene.h"
#include "ScriptStatistics.h"
#include "VirtualScript.h"
#include "platform/Platform.h"

#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgreSceneQuery.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreSkeleton.h>
#include <OgreSkeletonManager.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

#include <cstdio>
#include <cstring>
#include <vector>

namespace
{
// Copies text into a fixed field of size bytes when it fits; otherwise logs
// and leaves the field empty, so that no neighbouring field is overwritten.
bool copyBounded(char* field, size_t size, const char* text, const char* what)
{
    const size_t length = text ? std::strlen(text) : 0;
    std::memset(field, 0, size);
    if (length >= size)
    {
        Log::print("\nERROR: %s [%.64s...] has %d characters, at most %d fit; refused",
                   what, text, static_cast<int>(length), static_cast<int>(size - 1));
        return false;
    }
    if (length)
        std::memcpy(field, text, length);
    return true;
}

const char* nodeNameOf(const CObject* object)
{
    const char* name = object ? object->getNodeName() : nullptr;
    return name ? name : "(null)";
}
} // namespace

bool CMessage::setName(const char* text)
{
    return copyBounded(name, sizeof(name), text, "Object name");
}

bool CMessage::setSceneName(const char* text)
{
    return copyBounded(reinterpret_cast<char*>(params), sizeof(params), text, "Scene name");
}

// ---------------------------------------------------------------------------
// Posting and finding

bool CApplication::postMessage(const CMessage& msg)
{
    mMessages.push_back(msg);
    CMessage& stored = mMessages.back();
    if (!stored.target)
    {
        // A name that fills the whole field is not terminated: cut it.
        char name[sizeof(stored.name) + 1] = {};
        std::memcpy(name, stored.name, sizeof(stored.name));
        stored.target = findObject(name);
    }
    return true;
}

void CApplication::postLoadScene(const std::string& sceneName)
{
    CMessage msg;
    msg.type = MSG_LOADSCENE;
    if (!msg.setSceneName(sceneName.c_str()))
        return;
    mMessages.push_back(msg);
}

void CApplication::postUnloadScene()
{
    if (mSceneMgr && mSceneMgr->hasCamera("default"))
    {
        mCamera = mSceneMgr->getCamera("default");
        if (mViewport)
            mViewport->setCamera(mCamera);
    }
    mMessages.reserve(mMessages.size() + static_cast<size_t>(gObjectCollector.count()) + 1);
    for (int slot = 0; slot < gObjectCollector.count(); ++slot)
    {
        CMessage msg;
        msg.target = gObjectCollector.at(slot);
        msg.type = MSG_DESTROY;
        mMessages.push_back(msg);
    }
    CMessage unload;
    unload.type = MSG_UNLOADSCENE;
    mMessages.push_back(unload);
}

CObject* CApplication::findObject(const std::string& name)
{
    if (name.empty() || !mSceneMgr || !mSceneMgr->hasSceneNode(name))
        return nullptr;
    return findObjectByNode(mSceneMgr->getSceneNode(name));
}

OBJECT_HANDLE CApplication::findObjectHandle(const std::string& name)
{
    CObject* object = findObject(name);
    if (!object)
    {
        Log::print("\nWARNING: Can't find object [%s] by name!", name.c_str());
        return 0;
    }
    return object->getHandle();
}

CObject* CApplication::findObjectByNode(Ogre::SceneNode* node)
{
    if (!node)
        return nullptr;
    for (int slot = 0; slot < gObjectCollector.count(); ++slot)
    {
        CObject* object = gObjectCollector.at(slot);
        if (object && object->getNode() == node)
            return object;
    }
    return nullptr;
}

// ---------------------------------------------------------------------------
// The engine's own records

namespace
{
// Textures read from files that are still loaded after the unload belong to
// materials that outlive the room: the overlays of the other screens (the
// in-game interface at the menu, the journal, the mini-games' frame).  Such a
// material loads its texture again when it is next drawn, so the room's
// change frees them all; render targets and textures made in code (fonts,
// pictures drawn by a script) have no file to come back from and stay.
void unloadFileTextures(Ogre::TextureManager& textures)
{
    for (const auto& entry : textures.getResourceIterator())
    {
        Ogre::Texture* texture = static_cast<Ogre::Texture*>(entry.second.get());
        if (texture->isLoaded() && !texture->isManuallyLoaded() && !(texture->getUsage() & Ogre::TU_RENDERTARGET))
            texture->unload();
    }
}

void unloadScene(CApplication& app)
{
    app.enableCompositors(false);
    app.mCameraBoneName.clear();
    app.mCameraBoneSource = nullptr;
    app.mCameraHolder = nullptr;
    app.destroyRayQuery();
    // Clearing the scene destroys every node, and with it every object left;
    // it also takes the camera "default" off the root node, where the scripts
    // that still run until the next scene is made (the interface's cursor
    // sparkle) look for its place.
    if (app.mSceneMgr)
    {
        app.mSceneMgr->clearScene();
        if (app.mSceneMgr->hasCamera("default"))
        {
            Ogre::Camera* camera = app.mSceneMgr->getCamera("default");
            if (!camera->isAttached())
                app.mSceneMgr->getRootSceneNode()->attachObject(camera);
        }
    }
    AnimIds::clear();

    Ogre::TextureManager* textures = Ogre::TextureManager::getSingletonPtr();
    if (textures)
    {
        std::vector<Ogre::ResourcePtr> targets;
        for (const auto& entry : textures->getResourceIterator())
        {
            Ogre::TexturePtr texture = Ogre::static_pointer_cast<Ogre::Texture>(entry.second);
            if (texture->getUsage() & Ogre::TU_RENDERTARGET)
                targets.push_back(entry.second);
        }
        for (Ogre::ResourcePtr& texture : targets)
        {
            Log::print("\n\nRemove rtt texture %s", texture->getName().c_str());
            Scene::releaseRenderTarget(Ogre::static_pointer_cast<Ogre::Texture>(texture));
        }
    }

    // The animations that the room's figures linked into a shared skeleton
    // (the figure's mesh outlives the room in the menu's characters) hold
    // their skeletons; the next room links again what it plays.  A mesh
    // holds its skeleton until the mesh is unloaded, so the meshes go first.
    // Meshes and skeletons that nothing holds are also taken off their
    // managers: each one the tour of the locations met would otherwise stay
    // listed, and the next room that names one reads it again anyway.
    Ogre::SkeletonManager* skeletons = Ogre::SkeletonManager::getSingletonPtr();
    if (skeletons)
        for (const auto& entry : skeletons->getResourceIterator())
            Ogre::static_pointer_cast<Ogre::Skeleton>(entry.second)->removeAllLinkedSkeletonAnimationSources();
    if (Ogre::MeshManager* meshes = Ogre::MeshManager::getSingletonPtr())
    {
        meshes->unloadUnreferencedResources(false);
        meshes->removeUnreferencedResources(true);
    }
    if (skeletons)
    {
        skeletons->unloadUnreferencedResources(false);
        skeletons->removeUnreferencedResources(true);
    }
    if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
        materials->unloadUnreferencedResources(false);
    if (textures)
        textures->unloadUnreferencedResources(false);
    if (Ogre::MaterialManager* materials = Ogre::MaterialManager::getSingletonPtr())
        materials->unloadUnreferencedResources(false);
    if (textures)
        unloadFileTextures(*textures);

    auto kb = [](Ogre::ResourceManager* manager) {
        return manager ? static_cast<int>(manager->getMemoryUsage() / 1024) : 0;
    };
    Log::print("\n\n***SkeletonManager %d KBytes***", kb(Ogre::SkeletonManager::getSingletonPtr()));
    Log::print("\n\n***MeshManager %d KBytes***", kb(Ogre::MeshManager::getSingletonPtr()));
    Log::print("\n\n***MaterialManager %d KBytes***", kb(Ogre::MaterialManager::getSingletonPtr()));
    Log::print("\n\n***Texture %d KBytes***", kb(textures));
    if (textures && textures->getMemoryUsage() > 0)
    {
        for (const auto& entry : textures->getResourceIterator())
            Log::print("\n!!!!\nTexture name: %s", entry.second->getName().c_str());
    }
}

void destroyCamerasButDefault(CApplication& app)
{
    if (!app.mSceneMgr)
        return;
    std::vector<Ogre::Camera*> doomed;
    for (const auto& entry : app.mSceneMgr->getCameras())
    {
        if (entry.first != "default")
            doomed.push_back(entry.second);
    }
    for (Ogre::Camera* camera : doomed)
    {
        Log::print("\nDestroy camera %s", camera->getName().c_str());
        if (app.mCamera == camera)
            app.mCamera = nullptr;
        app.mSceneMgr->destroyCamera(camera);
    }
}
} // namespace

// ---------------------------------------------------------------------------
// The work-off

namespace
{
// Objects destroyed during the pass are released together at its end.
struct ReleaseHold
{
    ReleaseHold() { ObjectRelease::hold(); }
    ~ReleaseHold() { ObjectRelease::release(); }
};

// The index of the engine's unload record that the pass over the first n
// records will reach from record from on, or 0 when it reaches none (a load
// record ends the pass before anything behind it).  A record with a target
// may still turn into the engine's own when its target goes, and then ends
// the pass earlier: that unload clears the scene as well.
size_t unloadAhead(const std::vector<CMessage>& messages, size_t from, size_t n)
{
    for (size_t i = from; i < n; ++i)
    {
        if (messages[i].type == MSG_LOADSCENE)
            return 0;
        if (messages[i].type == MSG_UNLOADSCENE && !messages[i].target)
            return i;
    }
    return 0;
}

// Ends an object whose scene the unload record further on in this pass
// clears.  Its node, and what is attached to it, stay for that clear, which
// ends every node and every entity of the room in one sweep of OGRE's own
// lists; one at a time, each node would leave its parent's list of children
// and the scene manager's index of names, and its entities would be reached
// twice (detached with the node, destroyed with the scene), each time out of
// the cache in a room of thousands.  The object ends as its node's end would
// end it: it learns that its node is gone and deletes itself.
void endBeforeUnload(CObject* object)
{
    Ogre::SceneNode* node = object->getNode();
    if (node && node->getListener() == object)
    {
        node->setListener(nullptr);
        object->nodeDestroyed(node);
    }
    else
    {
        delete object;
    }
}
} // namespace

void CApplication::processMessages()
{
    ReleaseHold hold;
    size_t n = mMessages.size();
    const uint32_t start = Platform::milliseconds();
    std::string statistics;
    // Looked up at the first destroy record of the pass.
    bool unloadLooked = false;
    size_t unloadAt = 0;

    for (size_t i = 0; i < n; ++i)
    {
        // A copy: handlers append to the queue, which may move its storage.
        CMessage msg = mMessages[i];
        // A record of an object destroyed earlier in this pass is dropped,
        // and a destroyed sender is no sender.
        if (ObjectRelease::isDestroyed(msg.target))
            msg.target = nullptr;
        if (ObjectRelease::isDestroyed(msg.sender))
            msg.sender = nullptr;

        if (!msg.target)
        {
            if (msg.type == MSG_LOADSCENE)
            {
                const uint32_t loadStart = Platform::milliseconds();
                // The statistics of the scene that ends, once.
                ScriptStatistics::write();
                mAllHits = 0;
                mHovered = nullptr;
                // Everything still queued is dropped, also what was posted
                // during this pass.
                std::vector<CMessage>().swap(mMessages);
                mPickMask = 0;
                if (mRayQuery)
                    mRayQuery->setQueryMask(0);
                const std::string scene = msg.sceneName();
                Scene::loadScene(scene, false);
                enableCompositors(true);
                Log::print("\n\n* * * Scene %s loaded for %.2f sec * * *", scene.c_str(),
                           static_cast<double>(Platform::milliseconds() - loadStart) / 1000.0);
                return;
            }
            if (msg.type == MSG_UNLOADSCENE)
            {
                unloadScene(*this);
                // The records behind the unload wait for the next frame.
                n = i + 1;
                destroyCamerasButDefault(*this);
                Log::print("\n\n***Scene deleted***");
            }
            continue;
        }

        if (mLoadProgress)
        {
            if (msg.type == MSG_CREATE)
            {
                mLoadProgress->step();
            }
            else
            {
                Scene::setLoadingProgress(1.0f);
                Log::print("\nPROGRESS %d/%d\n", mLoadProgress->mSteps, mLoadProgress->mExpected);
                delete mLoadProgress;
                mLoadProgress = nullptr;
                // What the previous room and the load freed goes back to the
                // system rather than keeping the process at its peak.
                Platform::releaseFreeMemory();
            }
        }

        // Only the statistics of a logged run read the dispatch's time.
        const uint32_t dispatchStart = mLog ? Platform::milliseconds() : 0;
        if (CVirtualScript* script = msg.target->getScript())
            script->dispatch(msg);
        if (mLog)
        {
            const int took = static_cast<int>(Platform::milliseconds() - dispatchStart);
            // The record's target and sender may have been destroyed by the
            // dispatch.
            const CObject* target = ObjectRelease::isDestroyed(msg.target) ? nullptr : msg.target;
            const CObject* sender = ObjectRelease::isDestroyed(msg.sender) ? nullptr : msg.sender;
            // "\n%10d\t%d\t%s (source: %s)", built by hand: every record of
            // a logged run makes one.
            statistics += '\n';
            Log::appendNumber(statistics, took, 10);
            statistics += '\t';
            Log::appendNumber(statistics, msg.type);
            statistics += '\t';
            statistics += nodeNameOf(target);
            if (msg.sender && sender)
            {
                statistics += " (source: ";
                statistics += nodeNameOf(sender);
                statistics += ')';
            }
        }
        if (msg.type == MSG_DESTROY && !ObjectRelease::isDestroyed(msg.target))
        {
            if (!unloadLooked)
            {
                unloadAt = unloadAhead(mMessages, i + 1, n);
                unloadLooked = true;
            }
            if (i < unloadAt)
                endBeforeUnload(msg.target);
            else
                destroyObject(msg.target);
        }
    }

    // "scripts.log" shows the last pass of a scene; it is written when the
    // scene ends and at exit, not after every frame.
    if (mLog && statistics.size() > 5)
    {
        char totals[96];
        std::snprintf(totals, sizeof(totals), "\n\nTotal process time: %d\nTotal messages: %d",
                      static_cast<int>(Platform::milliseconds() - start), static_cast<int>(n));
        statistics += totals;
        ScriptStatistics::keep(statistics);
    }

    mMessages.erase(mMessages.begin(), mMessages.begin() + static_cast<std::ptrdiff_t>(n));
}

namespace ScriptStatistics
{
namespace
{
std::string& kept()
{
    static std::string text;
    return text;
}
} // namespace

void keep(std::string& text)
{
    kept().swap(text);
}

void write()
{
    std::string& text = kept();
    if (text.empty())
        return;
    if (FILE* file = std::fopen("scripts.log", "w+"))
    {
        std::fwrite(text.data(), 1, text.size(), file);
        std::fclose(file);
    }
    text.clear();
}
} // namespace ScriptStatistics

void CApplication::destroyObject(CObject* object)
{
    if (!object)
        return;
    Ogre::SceneNode* node = object->getNode();
    Ogre::SceneNode* root = mSceneMgr ? mSceneMgr->getRootSceneNode() : nullptr;
    if (node && root && node->getParentSceneNode() && node->getParentSceneNode() != root)
    {
        node->getParentSceneNode()->removeChild(node);
        root->addChild(node);
    }
    // The object's records in the queue are cleared by its destructor.
    if (node && mSceneMgr)
    {
        // The node's listener, the object, deletes itself with the node; an
        // object that is not its node's listener is ended here.
        if (node->getListener() != object)
            delete object;
        mSceneMgr->destroySceneNode(node);
    }
    else
    {
        // Without a node nothing else would end it.
        delete object;
    }
}
