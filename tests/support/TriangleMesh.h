// The smallest mesh an entity can show: one triangle, made in memory.
// Header-only, so that tests, benchmarks and fuzz targets share it.
#pragma once

#include <OgreManualObject.h>
#include <OgreMesh.h>
#include <OgreSceneManager.h>

#include <string>

namespace tq
{
/// A mesh of n sub-meshes of one triangle each, for entities whose parts
/// (sub-entities) take materials of their own.
inline Ogre::MeshPtr makeSectionsMesh(Ogre::SceneManager* sceneMgr, const std::string& meshName, int n)
{
    Ogre::ManualObject* manual = sceneMgr->createManualObject();
    for (int k = 0; k < n; ++k)
    {
        manual->begin("BaseWhite", Ogre::RenderOperation::OT_TRIANGLE_LIST);
        manual->position(0, 0, 0);
        manual->position(1, 0, 0);
        manual->position(0, 1, 0);
        manual->triangle(0, 1, 2);
        manual->end();
    }
    Ogre::MeshPtr mesh = manual->convertToMesh(meshName);
    sceneMgr->destroyManualObject(manual);
    return mesh;
}

inline void makeTriangleMesh(Ogre::SceneManager* sceneMgr, const std::string& meshName)
{
    makeSectionsMesh(sceneMgr, meshName, 1);
}
} // namespace tq
