// The real tutorial window ("tutorial", 00_tutorial) for the tests of the
// scripts that show it a step and wait for its answer: its overlay (the
// sliding border "MainBorder" with its text, check box, arrow, close plaque
// and captions), the moving highlight and their materials, and the window.
// The test provides the overlay system and the input layer.
#pragma once

#include "00/00_tutorial.h"
#include "Application.h"
#include "HeadlessEngine.h"
#include "Input.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>

#include <cmath>

namespace tq
{
class RealTutorial
{
public:
    /// The overlays and the window object "tutorial", its create message
    /// queued.
    static CObject* add(HeadlessEngine& engine)
    {
        material("TutorialCheckBox2pass", 2);
        material("menu/light2", 1);
        material("TutorialArrow", 1);
        material("TutorialArrowMirror", 1);
        Ogre::OverlayManager& manager = Ogre::OverlayManager::getSingleton();
        Ogre::Overlay* window = manager.create("tutorialOverlay");
        auto* border = static_cast<Ogre::OverlayContainer*>(manager.createOverlayElement("Panel", "MainBorder"));
        border->setPosition(0.3f, 0.2f);
        for (const char* name : {"MainText", "TutorialCheckBox1", "MainOk", "MainOk2"})
            border->addChild(manager.createOverlayElement("TextArea", name));
        for (const char* name : {"TutorialCheckBox1Ball", "TutorialArrow", "TutorialSkipButton", "TutorialLine"})
            border->addChild(manager.createOverlayElement("Panel", name));
        window->add2D(border);
        window->show();
        Ogre::Overlay* light = manager.create("interfaceOverlayLight2");
        light->add2D(static_cast<Ogre::OverlayContainer*>(manager.createOverlayElement("Panel", "MenuLight2")));
        light->show();
        return engine.addObject("tutorial", "00_tutorial.sc");
    }

    static sc_00_tutorial* script(CObject* tutorial) { return HeadlessEngine::scriptOf<sc_00_tutorial>(tutorial); }

    /// Whether the window stands on the screen with a step in it.
    static bool showing(CObject* tutorial)
    {
        const sc_00_tutorial* s = script(tutorial);
        return s->step != -1 && s->menu.state == 2;
    }

    /// Whether the window stands still in its place on the screen.
    static bool inPlace(CObject* tutorial)
    {
        const sc_00_tutorial* s = script(tutorial);
        const sc_00_tutorial::BORDER& b = s->menu.borders[s->border];
        return showing(tutorial) && std::abs(b.x - b.x1) < 1e-3f && std::abs(b.y - b.y1) < 1e-3f;
    }

    /// Frames of 50 ms until the window has slid into its place (false if
    /// it never did).
    static bool waitShown(HeadlessEngine& engine, CObject* tutorial)
    {
        for (int i = 0; i < 80 && !inPlace(tutorial); ++i)
            engine.frame(kTick);
        return inPlace(tutorial);
    }

    /// The player presses and releases the close plaque of the window on
    /// the screen, then the frames in which it slides out and answers.
    static void pressClose(HeadlessEngine& engine, CObject* tutorial)
    {
        const sc_00_tutorial* s = script(tutorial);
        const sc_00_tutorial::BORDER& b = s->menu.borders[s->border];
        const sc_00_tutorial::ITEM& plaque = s->menu.items[s->skip];
        waitShown(engine, tutorial);
        gApp.mInput->mCursorX = b.x + plaque.x + plaque.sx / 2;
        gApp.mInput->mCursorY = b.y + plaque.y + plaque.sy / 2;
        engine.frames(2, kTick);
        gApp.mInput->mLeftDown = true;
        engine.frame(kTick);
        gApp.mInput->mLeftDown = false;
        engine.frame(kTick);
        settle(engine, tutorial);
    }

    /// Frames until the window is gone and its answer has arrived.
    static void settle(HeadlessEngine& engine, CObject* tutorial)
    {
        for (int i = 0; i < 60 && script(tutorial)->menu.state != 0; ++i)
            engine.frame(kTick);
        engine.frames(2, kTick);
    }

    static constexpr float kTick = 0.05f;

private:
    static void material(const char* name, int passes)
    {
        if (Ogre::MaterialManager::getSingleton().resourceExists(name, "General"))
            return;
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().create(name, "General");
        m->getTechnique(0)->getPass(0)->createTextureUnitState();
        for (int i = 1; i < passes; ++i)
            m->getTechnique(0)->createPass()->createTextureUnitState();
    }
};
} // namespace tq
