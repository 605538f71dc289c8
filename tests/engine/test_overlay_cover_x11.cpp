// The main menu of a first run (the name box over the title and the
// characters' stage) on the real game under an Xvfb of its own: its scene
// left out under the opaque panels and the faded-in title gives the very
// picture of the scene drawn whole, from the background drawn in parts;
// the stage's render texture drawn only where the window shows it gives it
// too; and so do the interface's panels drawn only where their pictures
// (or a picture that clears the rest of the pass) are not clear.
// ctest: timeout 300
#include "00/00_interf_bk.h"
#include "00/00_interface.h"
#include "Application.h"
#include "Object.h"
#include "OverlayCover.h"
#include "WindowedGame.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreTextureManager.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <OgreViewport.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>

namespace
{
class OverlayCoverScreen : public tq::WindowedGame
{
protected:
    void SetUp() override
    {
        tq::WindowedGame::SetUp();
        useFastFrames();
    }
    void TearDown() override
    {
        OverlayCover::setEnabled(true);
        tq::WindowedGame::TearDown();
    }

    /// The window drawn again as it stands (no game time passes, the
    /// render textures keep their picture), with or without the cover; its
    /// pixels and the draw calls it took.
    size_t draw(bool covered, Ogre::Image& picture)
    {
        OverlayCover::setEnabled(covered);
        Ogre::RenderWindow* window = gApp.mWindow;
        window->update(false);
        picture = Ogre::Image(Ogre::PF_BYTE_RGB, window->getWidth(), window->getHeight());
        window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()),
                                     picture.getPixelBox(), Ogre::RenderTarget::FB_BACK);
        return window->getStatistics().batchCount;
    }

    /// The main menu of a first run with its name box up and its title
    /// faded in.
    void reachNameBox()
    {
        gApp.readSwitches("-nosfx");
        ASSERT_TRUE(gApp.setup());
        gApp.postUnloadScene();
        gApp.postLoadScene("00_interface_start.scene");
        auto nameBoxShown = [&] {
            CObject* object = gApp.findObject("interface");
            sc_00_interface* menu = object ? dynamic_cast<sc_00_interface*>(object->getScript()) : nullptr;
            return menu && menu->mMenus[sc_00_interface::MENU_NAME].state == 2;
        };
        for (int i = 0; i < 900 && !nameBoxShown(); ++i)
            pump(1);
        ASSERT_TRUE(nameBoxShown()) << "the first run's name box did not come";
        pumpFor(5.0); // the title fades in over four seconds
    }
};

/// The texels of a render target.
Ogre::Image contentsOf(Ogre::RenderTarget* target)
{
    Ogre::Image picture(Ogre::PF_BYTE_RGB, target->getWidth(), target->getHeight());
    target->copyContentsToMemory(Ogre::Box(0, 0, target->getWidth(), target->getHeight()), picture.getPixelBox());
    return picture;
}

TEST_F(OverlayCoverScreen, TheMainMenuLooksTheSameWithItsSceneLeftOutUnderItsPanels)
{
    reachNameBox();
    if (HasFatalFailure())
        return;

    Ogre::Image whole, covered;
    const size_t wholeCalls = draw(false, whole);
    const size_t coveredCalls = draw(true, covered);
    EXPECT_GT(coveredCalls, wholeCalls) << "the background was not drawn in parts round the panels";

    const size_t bytes = whole.getSize();
    ASSERT_EQ(covered.getSize(), bytes);
    const unsigned char* a = whole.getData();
    const unsigned char* b = covered.getData();
    size_t differing = 0, dark = 0;
    for (size_t i = 0; i < bytes; ++i)
    {
        differing += a[i] != b[i];
        dark += a[i] < 40;
    }
    EXPECT_EQ(differing, 0u);
    // A picture, not a cleared window: the stage's dark red and the panels'
    // light parchment both.
    EXPECT_GT(dark, bytes / 10);
    EXPECT_LT(dark, bytes * 9 / 10);
}

TEST_F(OverlayCoverScreen, TheMenuStageIsDrawnOnlyWhereTheWindowShowsIt)
{
    reachNameBox();
    if (HasFatalFailure())
        return;
    // The first character fades in on the stage behind the name box.
    CObject* script = gApp.findObject("00_interf_bk");
    sc_00_interf_bk* characters = script ? dynamic_cast<sc_00_interf_bk*>(script->getScript()) : nullptr;
    ASSERT_TRUE(characters);
    CVirtualScript::sendNotify(script->getHandle(), 0, 11);
    for (int i = 0; i < 1800 && characters->state != 1; ++i)
        pump(1);
    ASSERT_EQ(characters->state, 1) << "the stage did not fade in";

    Ogre::TexturePtr texture = Ogre::TextureManager::getSingleton().getByName("00_rtt_font");
    ASSERT_TRUE(texture);
    Ogre::RenderTarget* stage = texture->getBuffer()->getRenderTarget();

    // The stage drawn whole, and the window over it; then the stage drawn
    // where the window shows it, and the window again.
    OverlayCover::setEnabled(false);
    stage->update(false);
    const Ogre::Image wholeStage = contentsOf(stage);
    Ogre::Image whole;
    draw(false, whole);
    OverlayCover::setEnabled(true);
    stage->update(false);
    const Ogre::Image partStage = contentsOf(stage);
    Ogre::Image covered;
    draw(true, covered);

    // Some of the stage was left out: the curtain and the boards where the
    // window cuts the stage off at its sides stay cleared to black.
    ASSERT_EQ(partStage.getSize(), wholeStage.getSize());
    size_t leftOut = 0;
    for (size_t y = 0; y < wholeStage.getHeight(); ++y)
        for (size_t x = 0; x < wholeStage.getWidth(); ++x)
        {
            const Ogre::ColourValue was = wholeStage.getColourAt(x, y, 0), is = partStage.getColourAt(x, y, 0);
            leftOut += was != is && is == Ogre::ColourValue::Black;
        }
    EXPECT_GT(leftOut, wholeStage.getWidth() * wholeStage.getHeight() / 10) << "the stage was drawn whole";

    // The player sees the same picture.
    ASSERT_EQ(covered.getSize(), whole.getSize());
    size_t differing = 0;
    for (size_t i = 0; i < whole.getSize(); ++i)
        differing += whole.getData()[i] != covered.getData()[i];
    EXPECT_EQ(differing, 0u);
}

// Panels of the game's interface, blended by the alpha of their pictures,
// on the game's window: where a picture is clear all through, its panel is
// not drawn, and the window shows the same picture.
TEST_F(OverlayCoverScreen, APanelIsDrawnOnlyWhereItsPictureIsNotClear)
{
    gApp.readSwitches("-nosfx");
    ASSERT_TRUE(gApp.setup());
    Ogre::Viewport* viewport = gApp.mViewport;
    viewport->setBackgroundColour(Ogre::ColourValue(0.2f, 0.6f, 0.9f));
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    Ogre::Overlay* overlay = overlays.create("test/panels");
    auto* frame = static_cast<Ogre::PanelOverlayElement*>(overlays.createOverlayElement("Panel", "test/frame"));
    frame->setMetricsMode(Ogre::GMM_PIXELS);
    frame->setDimensions(static_cast<Ogre::Real>(viewport->getActualWidth()),
                         static_cast<Ogre::Real>(viewport->getActualHeight()));
    frame->setTransparent(true);
    overlay->add2D(frame);
    overlay->show();

    // A picture of the interface under a material of the interface's
    // panels (alpha blended, clamped).
    auto material = [](const char* name, const char* picture) {
        Ogre::MaterialPtr made =
            Ogre::MaterialManager::getSingleton().getByName("00_ginterface/menuitems/inv_main_bk")->clone(name);
        made->getTechnique(0)->getPass(0)->getTextureUnitState(0)->setTextureName(picture);
        made->load();
        return made;
    };
    struct Case
    {
        const char* what;
        const char* picture;
        float left, top, width, height; // pixels
        OverlayCover::Drawn drawn;
        float clearAbove; // of the panel's height, where PART
        const char* own = nullptr; // a material of the interface's as it is
    };
    const Case cases[] = {
        // The bar is clear above its brass edge, a quarter of its height.
        {"the bar", "00_gi_bar.tga", 100, 300, 588, 128, OverlayCover::Drawn::PART, 0.25f},
        {"the bar stretched", "00_gi_bar.tga", 50, 100, 700, 256, OverlayCover::Drawn::PART, 0.25f},
        // Drawn smaller than its picture, it is read from coarser levels.
        {"the bar shrunk", "00_gi_bar.tga", 100, 500, 200, 40, OverlayCover::Drawn::WHOLE, 0.0f},
        {"a clear picture", "00_gi_empty.tga", 10, 10, 64, 64, OverlayCover::Drawn::NOTHING, 0.0f},
        // Opaque all through: nothing to leave out.
        {"a white picture", "00_effects_white.tga", 700, 10, 64, 64, OverlayCover::Drawn::WHOLE, 0.0f},
        // The hint's gauge, scrolled, is kept to the lamp's glass by the
        // glass's picture multiplied in: drawn round the glass alone.
        {"the hint's gauge", nullptr, 400, 420, 256, 128, OverlayCover::Drawn::PART, 0.0f,
         "00_ginterface/menuitems/hint"},
    };
    std::vector<Ogre::PanelOverlayElement*> panels;
    for (const Case& c : cases)
    {
        auto* panel = static_cast<Ogre::PanelOverlayElement*>(
            overlays.createOverlayElement("Panel", std::string("test/") + c.what));
        panel->setMetricsMode(Ogre::GMM_PIXELS);
        panel->setPosition(c.left, c.top);
        panel->setDimensions(c.width, c.height);
        panel->setMaterial(c.own ? Ogre::MaterialManager::getSingleton().getByName(c.own)
                                 : material((std::string("test/") + c.what).c_str(), c.picture));
        frame->addChild(panel);
        panels.push_back(panel);
    }
    // The interface fills the gauge by the hint's charge.
    Ogre::MaterialManager::getSingleton()
        .getByName("00_ginterface/menuitems/hint")
        ->getTechnique(0)
        ->getPass(0)
        ->getTextureUnitState(0)
        ->setTextureScroll(0.0f, 0.3f);
    Ogre::Image whole, covered;
    draw(false, whole);
    draw(true, covered);

    for (size_t i = 0; i < panels.size(); ++i)
    {
        const Case& c = cases[i];
        SCOPED_TRACE(c.what);
        Ogre::Rect part;
        const Ogre::Pass& pass = *panels[i]->getMaterial()->getBestTechnique()->getPass(0);
        ASSERT_EQ(OverlayCover::panelPart(*panels[i], pass, *viewport, part), c.drawn);
        if (c.drawn != OverlayCover::Drawn::PART)
            continue;
        if (c.own)
        {
            // The glass, a small disc inside the corner's picture.
            EXPECT_GE(part.left, static_cast<long>(c.left));
            EXPECT_GE(part.top, static_cast<long>(c.top));
            EXPECT_LE(part.right, static_cast<long>(c.left + c.width));
            EXPECT_LE(part.bottom, static_cast<long>(c.top + c.height));
            EXPECT_LT(part.width() * part.height() * 8, static_cast<long>(c.width * c.height));
            continue;
        }
        // Its sides and foot whole, a row or two to spare at the edge.
        EXPECT_LE(part.left, static_cast<long>(c.left));
        EXPECT_GE(part.right, static_cast<long>(c.left + c.width));
        EXPECT_GE(part.bottom, static_cast<long>(c.top + c.height));
        const float edge = c.top + c.clearAbove * c.height;
        EXPECT_LE(part.top, static_cast<long>(edge));
        EXPECT_GE(part.top, static_cast<long>(edge) - 4);
    }

    ASSERT_EQ(covered.getSize(), whole.getSize());
    size_t differing = 0;
    for (size_t i = 0; i < whole.getSize(); ++i)
        differing += whole.getData()[i] != covered.getData()[i];
    EXPECT_EQ(differing, 0u);
    overlays.destroyAll();
}
} // namespace
