// Texture filtering left out where it cannot change a pixel, on the game's
// window under an Xvfb of its own: panels of the interface's material show
// pictures of one colour (read by their nearest texel) and the bar drawn
// larger and a little smaller than it is (read from its first level alone)
// and at its own size on whole pixels (read by its nearest texel), beside
// the bar shrunk (filtered as its material says), and the window
// shows the very picture it shows with every unit filtered as its material
// says.
// ctest: timeout 300
#include "Application.h"
#include "OverlayCover.h"
#include "TextureFilters.h"
#include "WindowedGame.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderWindow.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>

namespace
{
class TextureFilterScreen : public tq::WindowedGame
{
protected:
    void TearDown() override
    {
        TextureFilters::setEnabled(true);
        tq::WindowedGame::TearDown();
    }

    /// The window drawn again as it stands, its units filtered as their
    /// materials say or not.
    Ogre::Image draw(bool cheaper)
    {
        TextureFilters::setEnabled(cheaper);
        return drawnAgain();
    }
};

TEST_F(TextureFilterScreen, PicturesFilteredNoMoreThanTheyNeedLookTheSame)
{
    gApp.readSwitches("-nosfx");
    ASSERT_TRUE(gApp.setup());
    Ogre::Viewport* viewport = gApp.mViewport;
    viewport->setBackgroundColour(Ogre::ColourValue(0.2f, 0.6f, 0.9f));
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("test/filters");
    overlay->show();

    struct Case
    {
        const char* what;
        const char* picture;
        float left, top, width, height; // pixels
        bool oneColour;
        bool firstLevelOnly;
        bool texelForPixel;
        Ogre::TextureAddressingMode address = Ogre::TAM_WRAP; // as its material says
    };
    const Case cases[] = {
        // The rooms' flat colours: 2 x 2 texels of one colour, and a level
        // of one texel.
        {"a flat yellow", "00_rg_ffe626.tga", 20, 20, 300, 200, true, true, false},
        {"a flat yellow shrunk", "00_rg_ffe626.tga", 20, 240, 1, 1, true, false, false},
        // Drawn with the same sampler whatever addressing its material says.
        {"a flat yellow clamped", "00_rg_ffe626.tga", 20, 260, 140, 60, true, true, false, Ogre::TAM_CLAMP},
        {"a flat yellow mirrored", "00_rg_ffe626.tga", 180, 260, 140, 60, true, true, false, Ogre::TAM_MIRROR},
        // The bar (256 x 128): larger, as the interface shows it; a little
        // smaller, still nearer its first level than its second; shrunk to
        // its coarser levels.
        {"the bar", "00_gi_bar.tga", 340, 20, 594, 130, false, true, false},
        {"the bar a little smaller", "00_gi_bar.tga", 340, 200, 220, 110, false, true, false},
        {"the bar shrunk", "00_gi_bar.tga", 340, 340, 150, 60, false, false, false},
        {"the frame's corner", "00_gi_frame.tga", 600, 340, 20, 20, false, false, false},
        // Its own size on whole pixels, as the interface's corners show
        // their pictures: every pixel is a texel, read as its nearest; half
        // a pixel over, a pixel's centre falls between four texels.
        {"the bar texel for pixel", "00_gi_bar.tga", 20, 420, 256, 128, false, true, true},
        {"the bar half a pixel over", "00_gi_bar.tga", 300.5f, 420.5f, 256, 128, false, true, false},
    };
    std::vector<Ogre::PanelOverlayElement*> panels;
    for (const Case& c : cases)
    {
        const std::string name = std::string("test/") + c.what;
        auto* panel = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", name));
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setPosition(c.left, c.top);
        panel->setDimensions(c.width, c.height);
        Ogre::MaterialPtr material =
            Ogre::MaterialManager::getSingleton().getByName("00_ginterface/menuitems/inv_main_bk")->clone(name);
        material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(c.picture);
        material->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureAddressingMode(c.address);
        material->load();
        panel->setMaterial(material);
        overlay->add2D(panel);
        panels.push_back(panel);
    }
    const Ogre::Image filtered = draw(false);
    const Ogre::Image cheaper = draw(true);

    for (size_t i = 0; i < panels.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        const Ogre::Pass& pass = *panels[i]->getMaterial()->getBestTechnique()->getPass(0);
        EXPECT_EQ(TextureFilters::ofOneColour(pass.getTextureUnitState(0)->_getTexturePtr()), c.oneColour);
        EXPECT_EQ(OverlayCover::firstLevelOnly(*panels[i], pass, 0, *viewport), c.firstLevelOnly);
        EXPECT_EQ(OverlayCover::texelForPixel(*panels[i], pass, 0, *viewport), c.texelForPixel);
    }
    // A texture filled by hand may change at any time: it is not read.
    Ogre::TexturePtr byHand = Ogre::TextureManager::getSingleton().createManual(
        "test/by hand", "General", Ogre::TEX_TYPE_2D, 4, 4, 0, Ogre::PF_BYTE_RGBA);
    EXPECT_FALSE(TextureFilters::ofOneColour(byHand));
    Ogre::TextureManager::getSingleton().remove(byHand);

    // The same picture (the start scene's room and the panels over it),
    // and the panels in it: the flat yellow as its texel, the wood of the
    // bar's ledge along its foot.
    ASSERT_EQ(cheaper.getSize(), filtered.getSize());
    size_t differing = 0;
    for (size_t i = 0; i < filtered.getSize(); ++i)
        differing += filtered.getData()[i] != cheaper.getData()[i];
    EXPECT_EQ(differing, 0u);
    const Ogre::ColourValue yellow = cheaper.getColourAt(170, 120, 0), wood = cheaper.getColourAt(600, 146, 0);
    EXPECT_EQ(Ogre::ColourValue(0xff / 255.0f, 0xe6 / 255.0f, 0x26 / 255.0f), yellow);
    EXPECT_LT(wood.r, 0.5f);
    EXPECT_LT(wood.b, wood.r);
    overlays.destroyAll();
}
} // namespace
