// The scene-info store and the loader's log lines.
#include "dsi/dotSceneInfo.h"

#include <OgreEntity.h>
#include <OgreLogManager.h>
#include <OgreMesh.h>
#include <OgreMovableObject.h>
#include <OgreSceneNode.h>
#include <OgreSubMesh.h>

namespace dsi
{
namespace
{
// The defaults are built once and never change; reset copies them.
const dotSceneInfo::skyBoxInfo kSkyBoxDefault;
const dotSceneInfo::skyDomeInfo kSkyDomeDefault;
const dotSceneInfo::skyPlaneInfo kSkyPlaneDefault;
const dotSceneInfo::fogInfo kFogDefault;

// Every line is kept in mLogLines, even before an Ogre log manager exists; when the manager does
// exist it also receives the line at the given level.
void writeLog(const String& text, Ogre::LogMessageLevel level)
{
    dotSceneInfo::mLogLines.push_back(text);
    if (Ogre::LogManager* logs = Ogre::LogManager::getSingletonPtr())
        logs->logMessage(text, level);
}

// The vertex count of an entity's mesh: shared vertex data, when present, gives the whole count
// and the submeshes are not counted; otherwise each submesh's own vertex data is summed, skipping
// submeshes without any. A null mesh gives 0. Example: no shared data and submeshes of 100 and 50
// vertices give 150.
uint32_t vertexCountOf(Ogre::Entity* entity)
{
    const Ogre::MeshPtr& mesh = entity->getMesh();
    if (!mesh)
        return 0;
    if (mesh->sharedVertexData)
        return static_cast<uint32_t>(mesh->sharedVertexData->vertexCount);
    uint32_t count = 0;
    for (unsigned short i = 0; i < mesh->getNumSubMeshes(); ++i)
    {
        const Ogre::SubMesh* sub = mesh->getSubMesh(i);
        if (sub->vertexData)
            count += static_cast<uint32_t>(sub->vertexData->vertexCount);
    }
    return count;
}
} // namespace

// Errors go out with the "dsi::ERROR->" prefix at critical level and are also kept in the log
// lines.
void logError(const String& message)
{
    writeLog("dsi::ERROR->" + message, Ogre::LML_CRITICAL);
}

// Warnings go out at normal level with their own prefix.
void logWarning(const String& message)
{
    writeLog("dsi::WARNING->" + message, Ogre::LML_NORMAL);
}

dotSceneInfo::skyBoxInfo dotSceneInfo::mSkyBox;
dotSceneInfo::skyDomeInfo dotSceneInfo::mSkyDome;
dotSceneInfo::skyPlaneInfo dotSceneInfo::mSkyPlane;
dotSceneInfo::fogInfo dotSceneInfo::mFog;
// These start values match what reset restores.
Ogre::ColourValue dotSceneInfo::mAmbientColour = Ogre::ColourValue::White;
Ogre::ColourValue dotSceneInfo::mBackgroundColour = Ogre::ColourValue::Black;
dotSceneInfo::movableObjectMap dotSceneInfo::mTrueObjects;
dotSceneInfo::movableObjectMap dotSceneInfo::mFalseObjects;
dotSceneInfo::movableObjectMap dotSceneInfo::mAllObjects;
dotSceneInfo::sceneNodeMap dotSceneInfo::mTargetNodes;
uint32_t dotSceneInfo::mVertexCount = 0;
std::list<String> dotSceneInfo::mLogLines;

// Deletes every record in the three maps and empties them. addMovableObject builds a separate
// record for each map, so each record is owned by one map and is deleted once. The movable objects
// the records point to are not deleted here.
void dotSceneInfo::clearObjects()
{
    for (movableObjectMap* map : {&mTrueObjects, &mFalseObjects, &mAllObjects})
    {
        for (auto& entry : *map)
            delete entry.second;
        map->clear();
    }
}

// Returns all stored state to its start values, including the kept log lines, so anything logged
// before is lost.
void dotSceneInfo::reset()
{
    mSkyBox = kSkyBoxDefault;
    mSkyDome = kSkyDomeDefault;
    mSkyPlane = kSkyPlaneDefault;
    mFog = kFogDefault;
    mAmbientColour = Ogre::ColourValue::White;
    mBackgroundColour = Ogre::ColourValue::Black;
    clearObjects();
    mTargetNodes.clear();
    mVertexCount = 0;
    mLogLines.clear();
}

// A null object is ignored. The object is recorded by name in the true or false map, chosen by
// flag, and again in the all-objects map, each with its own record.
void dotSceneInfo::addMovableObject(Ogre::MovableObject* object, const Ogre::Vector3& position,
                                    const Ogre::Quaternion& orientation, const Ogre::Vector3& scale,
                                    bool flag)
{
    if (!object)
        return;
    auto record = [&]() {
        movableObjectInfo* info = new movableObjectInfo;
        info->object = object;
        info->orientation = orientation;
        info->position = position;
        info->scale = scale;
        info->flag = flag;
        return info;
    };
    const String& name = object->getName();
    movableObjectMap& chosen = flag ? mTrueObjects : mFalseObjects;
    // The first record of a name stays; a later one is dropped, not leaked.
    if (!chosen.count(name))
        chosen[name] = record();
    if (!mAllObjects.count(name))
        mAllObjects[name] = record();
    // The movable type string decides the cast; the vertex count grows on every call with an
    // entity, even when its name was already recorded.
    if (object->getMovableType() == "Entity")
        mVertexCount += vertexCountOf(static_cast<Ogre::Entity*>(object));
}

void dotSceneInfo::addSceneNode(Ogre::SceneNode* node)
{
    if (node)
        mTargetNodes.insert(std::make_pair(node->getName(), node));
}

// Each sky setter enables its own sky and disables the other two, so at most one sky is marked
// enabled in the store.
void dotSceneInfo::setSkyBox(const skyBoxInfo& box)
{
    mSkyBox = box;
    enableSky(true, false, false);
}

void dotSceneInfo::setSkyDome(const skyDomeInfo& dome)
{
    mSkyDome = dome;
    enableSky(false, true, false);
}

void dotSceneInfo::setSkyPlane(const skyPlaneInfo& plane)
{
    mSkyPlane = plane;
    enableSky(false, false, true);
}

void dotSceneInfo::enableSky(bool box, bool dome, bool plane)
{
    mSkyBox.enabled = box;
    mSkyDome.enabled = dome;
    mSkyPlane.enabled = plane;
}
} // namespace dsi
