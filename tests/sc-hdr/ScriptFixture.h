// What the tests of the interface scripts add to the headless engine:
// overlays, a texture manager that loads nothing (so materials take texture
// names), overlay and material scripts parsed from text, an input layer
// whose button and cursor the test sets, and texts of the string table.
//
// Fonts need a render system, and a text area copied from a text-area
// template needs its font: the fixtures' text templates are plain panels,
// from which the scripts' text areas (whose type the scripts name) take
// their places and sizes.
#pragma once

#include "Application.h"
#include "HeadlessEngine.h"
#include "Input.h"
#include "VirtualScript.h"

#include <OgreDataStream.h>
#include <OgreEntity.h>
#include <OgreMaterialManager.h>
#include <OgreMeshManager.h>
#include <OgrePass.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <memory>
#include <string>

namespace tq
{
class ScriptFixture
{
public:
    /// The engine on the resources of resourcesCfg (empty: none); without
    /// overlays, the test makes its own overlay system if it needs one.
    explicit ScriptFixture(const std::string& resourcesCfg = std::string(), bool overlays = true)
        : engine(new HeadlessEngine(resourcesCfg))
    {
        if (overlays)
            gApp.mOverlaySystem = new Ogre::OverlaySystem();
        nullTextures();
        gApp.mInput = new CInput(nullptr, -1, std::string());
        gApp.mInput->setWindowSize(1024, 768);
        gApp.mInput->setCursor(true);
    }
    ~ScriptFixture()
    {
        delete gApp.mInput;
        gApp.mInput = nullptr;
    }

    /// A texture manager that loads nothing, so that materials take
    /// texture names.  Never deleted: OGRE's resources may still point at
    /// it when the program ends, and the process ends right after.
    static void nullTextures()
    {
        if (!Ogre::TextureManager::getSingletonPtr())
            new Ogre::DefaultTextureManager();
    }

    /// Gives the object an entity of a small plane, named after its node.
    static CObject* withPlane(CObject* object)
    {
        if (!Ogre::MeshManager::getSingleton().resourceExists("fixturePlane", "General"))
            Ogre::MeshManager::getSingleton().createPlane("fixturePlane", "General",
                                                          Ogre::Plane(Ogre::Vector3::UNIT_Z, 0), 1, 1);
        object->mEntity = gApp.mSceneMgr->createEntity(object->getNode()->getName(), "fixturePlane");
        object->getNode()->attachObject(object->mEntity);
        return object;
    }

    static void overlayScript(const std::string& text)
    {
        Ogre::DataStreamPtr stream(new Ogre::MemoryDataStream(const_cast<char*>(text.data()), text.size()));
        Ogre::OverlayManager::getSingleton().parseScript(stream, "General");
    }

    /// A material of plain passes, each with units texture units.
    static void material(const std::string& name, int passes = 1, int units = 1)
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(name, "General");
        for (int p = 0; p < passes; ++p)
        {
            Ogre::Pass* pass = p == 0 ? m->getTechnique(0)->getPass(0) : m->getTechnique(0)->createPass();
            for (int u = 0; u < units; ++u)
                pass->createTextureUnitState();
        }
    }

    /// A texture unit of the material, null when there is no such material.
    static Ogre::TextureUnitState* unit(const std::string& material, int pass = 0, int index = 0)
    {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
        return m ? m->getTechnique(0)->getPass(pass)->getTextureUnitState(index) : nullptr;
    }

    static void text(int id, const char* utf8)
    {
        char key[16];
        std::snprintf(key, sizeof(key), "%05d", id);
        gApp.mStrings.load(key, Ogre::UTFString(std::string(utf8)));
    }

    static Ogre::Overlay* overlay(const std::string& name)
    {
        return Ogre::OverlayManager::getSingleton().getByName(name);
    }

    /// An element by its unique name, or null.
    static Ogre::OverlayElement* element(const std::string& name)
    {
        Ogre::OverlayManager& manager = Ogre::OverlayManager::getSingleton();
        return manager.hasOverlayElement(name) ? manager.getOverlayElement(name) : nullptr;
    }

    static std::string caption(const std::string& name)
    {
        Ogre::OverlayElement* e = element(name);
        return e ? e->getCaption().asUTF8() : std::string("<none>");
    }

    static void mouse(float x, float y, bool down)
    {
        gApp.mInput->mCursorX = x;
        gApp.mInput->mCursorY = y;
        gApp.mInput->mLeftDown = down;
    }

    /// The cursor over a point of the camera's space (the default camera
    /// sits at the origin and looks down -Z), the button held or not.
    static void aim(const vec3& point, bool down)
    {
        const Ogre::Vector2 screen = CVirtualScript::projectPoint(point);
        mouse(screen.x, screen.y, down);
    }

    std::unique_ptr<HeadlessEngine> engine;
};
} // namespace tq
