// The real loader ("00_loader") for the tests of the scripts that ask it for
// a moment of black and wait for its answer: its overlays (the black veil
// "LoaderOverlay" with the material "interf/00_black", the loading windows)
// and the loader.  The test provides the overlay system, a texture manager
// and the input layer.
#pragma once

#include "00/00_loader.h"
#include "Application.h"
#include "HeadlessEngine.h"
#include "VirtualScript.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <utility>
#include <vector>

namespace tq
{
class RealLoader
{
public:
    /// The loader after its create frames, created in the game state
    /// given: up to 60 out of the black of a scene before (its fade-in has
    /// ended), above with the loading window that waits for the
    /// interface's 1111 and the player.
    static CObject* add(HeadlessEngine& engine, int createdIn = 0)
    {
        makeOverlays();
        if (!Ogre::MaterialManager::getSingleton().resourceExists("interf/00_black", "General"))
            Ogre::MaterialManager::getSingleton()
                .create("interf/00_black", "General")
                ->getTechnique(0)
                ->getPass(0)
                ->createTextureUnitState();
        const int gameState = CVirtualScript::getConfigI("game_state");
        CVirtualScript::setConfigI("game_state", createdIn);
        CObject* loader = engine.addObject("00_loader", "00_loader.sc");
        engine.frames(4, 0.25f);
        CVirtualScript::setConfigI("game_state", gameState);
        return loader;
    }

    /// The loader's overlays with the elements it addresses, as the game's
    /// overlay script makes them: the loading window's frame with its texts
    /// and bar, and the second window's button.
    static void makeOverlays()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        for (const char* name : {"LoaderOverlay", "loadingWindow", "loadingWindow2", "loadingWindow3"})
            if (!overlays.getByName(name))
                overlays.create(name);
        const struct
        {
            const char* overlay;
            const char* element;
            std::vector<std::pair<const char*, const char*>> children; // name, type
        } parts[] = {
            {"loadingWindow", "LoadingTimeFrame2",
             {{"LoadingText", "TextArea"}, {"LoadingText2", "TextArea"}, {"LoadingTimeLine", "Panel"}}},
            {"loadingWindow2", "LoadingButton", {}},
        };
        for (const auto& part : parts)
        {
            if (overlays.hasOverlayElement(part.element))
                continue;
            auto* container = static_cast<Ogre::OverlayContainer*>(overlays.createOverlayElement("Panel", part.element));
            for (const auto& child : part.children)
                container->addChild(overlays.createOverlayElement(child.second, child.first));
            overlays.getByName(part.overlay)->add2D(container);
        }
    }

    /// Whether the screen is fully black now.
    static bool black(CObject* loader)
    {
        auto* script = HeadlessEngine::scriptOf<sc_00_loader>(loader);
        return script && script->alpha >= 1.0f;
    }
};
} // namespace tq
