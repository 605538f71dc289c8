// Objects of the generated rooms on the headless engine, as the game's data
// sets them up: their nodes cut from the scene files that the build writes
// into the game folder (script, parameters, animation layers), loaded by the
// scene loader beside the test's own objects, with the meshes and skeletons
// they name.  A test of two scripts that talk runs the receiver so, and a
// receiver that the data leaves deaf to the sender's code fails it.
#pragma once

#include "Application.h"
#include "Object.h"
#include "Scene.h"
#include "TestSupport.h"

#include <OgreBone.h>
#include <OgreEntity.h>
#include <OgreMesh.h>
#include <OgreResourceGroupManager.h>
#include <OgreSkeletonInstance.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <fstream>
#include <initializer_list>
#include <regex>
#include <set>
#include <sstream>
#include <string>

namespace tq
{
/// The element of the node named name in a scene's text, with its children;
/// "" when there is none.
inline std::string nodeElement(const std::string& text, const std::string& name)
{
    const size_t from = text.find("<node name=\"" + name + "\"");
    if (from == std::string::npos)
        return std::string();
    size_t at = from + 5;
    for (int depth = 1; depth > 0;)
    {
        const size_t open = text.find("<node ", at);
        const size_t close = text.find("</node>", at);
        if (close == std::string::npos)
            return std::string();
        if (open != std::string::npos && open < close)
        {
            ++depth;
            at = open + 5;
        }
        else
        {
            --depth;
            at = close + 7;
        }
    }
    return text.substr(from, at - from);
}

/// Loads the nodes named of the game's generated scene file sceneFile (in
/// the game folder's media) as a scene of their own, with every mesh and
/// skeleton they name and the files of extra (a mesh's own skeleton) copied
/// into dir.  False, with the reason in the test's failures, when a node or
/// file is missing.
inline bool loadGeneratedNodes(const TempDir& dir, const std::string& sceneFile,
                               std::initializer_list<std::string> nodes,
                               std::initializer_list<std::string> extra = {})
{
    const std::string media = std::string(TQ_GAME_DIR) + "/media/";
    std::ifstream in(media + sceneFile);
    std::stringstream text;
    text << in.rdbuf();
    std::string cut;
    for (const std::string& name : nodes)
    {
        const std::string element = nodeElement(text.str(), name);
        if (element.empty())
        {
            ADD_FAILURE() << "no node " << name << " in " << media << sceneFile;
            return false;
        }
        cut += element + "\n";
    }
    std::set<std::string> files(extra.begin(), extra.end());
    const std::regex named("(?:meshFile|skeleton)=\"([^\"]+)\"");
    for (std::sregex_iterator m(cut.begin(), cut.end(), named), end; m != end; ++m)
        files.insert((*m)[1]);
    // A folder and file of their own for each load: a room may take nodes
    // of several files.
    static int loads = 0;
    const std::string stem = "generated_nodes_" + std::to_string(++loads);
    const std::string folder = dir.file(stem);
    std::string command = "mkdir -p '" + folder + "'";
    for (const std::string& file : files)
        command += " && cp '" + media + file + "' '" + folder + "/'";
    if (std::system(command.c_str()) != 0)
    {
        ADD_FAILURE() << "the generated media of " << sceneFile << " could not be copied: " << command;
        return false;
    }
    writeFile(folder + "/" + stem + ".scene",
              "<scene formatVersion=\"0.2.0\"><nodes>\n" + cut + "</nodes></scene>\n");
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(folder, "FileSystem", "General");
    Scene::loadSceneFile(stem + ".scene", "General", true);
    return true;
}

/// The motion a loaded prop plays now, empty for none.
inline std::string playingMotion(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object && object->mAnimState ? object->mAnimState->getAnimationName() : std::string();
}

/// Where a loaded prop's rig stands, in the prop's own size.
inline vec3 rigPosition(const std::string& name)
{
    Ogre::Entity* entity = gApp.findObject(name)->getEntity();
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    skeleton->setAnimationState(*entity->getAllAnimationStates());
    return skeleton->getBone(0)->getPosition();
}

/// Where a loaded figure's body stands in the world: a motion of a cut
/// scene that puts the figure at the origin carries the body from its node
/// to the place of the room.
inline Ogre::Vector3 bodyCentre(const std::string& name)
{
    Ogre::Entity* entity = gApp.findObject(name)->getEntity();
    Ogre::SkeletonInstance* skeleton = entity->getSkeleton();
    skeleton->setAnimationState(*entity->getAllAnimationStates());
    Ogre::Affine3 carried;
    skeleton->getBone(0)->_getOffsetTransform(carried);
    Ogre::AxisAlignedBox box = entity->getMesh()->getBounds();
    box.transform(carried);
    box.transform(entity->_getParentNodeFullTransform());
    return box.getCenter();
}
} // namespace tq
