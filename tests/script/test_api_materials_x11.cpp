// The script API's manual alpha on the game's window under an Xvfb of its
// own: a panel whose colour its material gives as a manual first source
// (the loader's black, a tint) and whose alpha a script sets is drawn in
// that colour, half over the picture under it, and so is a panel whose
// colour a script set; the window's background shows where no panel is.
// ctest: timeout 300
#include "Application.h"
#include "VirtualScript.h"
#include "WindowedGame.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>

namespace
{
class ManualAlphaScreen : public tq::WindowedGame {};

TEST_F(ManualAlphaScreen, AlphaSetByAScriptKeepsTheColourOfTheMaterial)
{
    gApp.readSwitches("-nosfx");
    ASSERT_TRUE(gApp.setup());
    // Nothing of a scene: the background alone under the panels.
    const Ogre::ColourValue under(0.2f, 0.8f, 0.4f);
    gApp.mViewport->setVisibilityMask(0);
    gApp.mViewport->setBackgroundColour(under);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("test/alpha");
    overlay->show();

    struct Case
    {
        const char* what;
        Ogre::ColourValue colour;
        bool byScript; ///< the colour set by materialSetColour (mode 1), else the material's first source
    };
    const Case cases[] = {
        {"the loader's black", Ogre::ColourValue::Black, false},
        {"a tint of the material", Ogre::ColourValue(0.8f, 0.2f, 0.6f), false},
        {"a colour set by a script", Ogre::ColourValue(0.2f, 0.2f, 1.0f), true},
    };
    const int size = 100;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        const std::string name = std::string("test/") + c.what;
        Ogre::MaterialPtr material = Ogre::MaterialManager::getSingleton().create(name, "General");
        Ogre::Pass* pass = material->getTechnique(0)->getPass(0);
        pass->setLightingEnabled(false);
        pass->setDepthCheckEnabled(false);
        pass->setSceneBlending(Ogre::SBT_TRANSPARENT_ALPHA);
        Ogre::TextureUnitState* unit = pass->createTextureUnitState("00_white.jpg");
        if (!c.byScript)
            unit->setColourOperationEx(Ogre::LBX_SOURCE1, Ogre::LBS_MANUAL, Ogre::LBS_CURRENT, c.colour);
        material->load();
        if (c.byScript)
            CVirtualScript::materialSetColour(name, c.colour.r, c.colour.g, c.colour.b, 1);
        CVirtualScript::materialSetAlpha(name, 0.5f);
        auto* panel = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", name));
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setPosition(20 + static_cast<float>(i) * (size + 20), 20);
        panel->setDimensions(size, size);
        panel->setMaterial(material);
        overlay->add2D(panel);
    }
    const Ogre::Image picture = drawnAgain();
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const Ogre::ColourValue seen = picture.getColourAt(20 + i * (size + 20) + size / 2, 20 + size / 2, 0);
        const Ogre::ColourValue half = c.colour * 0.5f + under * 0.5f;
        EXPECT_NEAR(seen.r, half.r, 0.02f);
        EXPECT_NEAR(seen.g, half.g, 0.02f);
        EXPECT_NEAR(seen.b, half.b, 0.02f);
    }
    const Ogre::ColourValue beside = picture.getColourAt(400, 300, 0);
    EXPECT_NEAR(beside.g, under.g, 0.02f);
    overlays.destroyAll();
}
} // namespace
