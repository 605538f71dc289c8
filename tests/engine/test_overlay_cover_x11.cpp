// The main menu of a first run (the name box over the title and the
// characters' stage) on the real game under an Xvfb of its own: its scene
// left out under the opaque panels and the faded-in title gives the very
// picture of the scene drawn whole, from the background drawn in parts;
// the stage's render texture drawn only where the window shows it gives it
// too.
// ctest: timeout 300
#include "00/00_interf_bk.h"
#include "00/00_interface.h"
#include "Application.h"
#include "Object.h"
#include "OverlayCover.h"
#include "WindowedGame.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgreRenderTexture.h>
#include <OgreRenderWindow.h>
#include <OgreTextureManager.h>
#include <OgreViewport.h>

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
} // namespace
