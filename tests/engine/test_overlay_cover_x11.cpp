// The main menu of a first run (the name box over the title and the
// characters' stage) on the real game under an Xvfb of its own: its scene
// left out under the opaque panels and the faded-in title gives the very
// picture of the scene drawn whole, from the background drawn in parts.
// ctest: timeout 300
#include "00/00_interface.h"
#include "Application.h"
#include "Object.h"
#include "OverlayCover.h"
#include "WindowedGame.h"

#include <OgreImage.h>
#include <OgreRenderWindow.h>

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
};

TEST_F(OverlayCoverScreen, TheMainMenuLooksTheSameWithItsSceneLeftOutUnderItsPanels)
{
    gApp.readSwitches("-nosfx");
    ASSERT_TRUE(gApp.setup());
    gApp.postUnloadScene();
    gApp.postLoadScene("00_interface_start.scene");
    sc_00_interface* menu = nullptr;
    auto nameBoxShown = [&] {
        CObject* object = gApp.findObject("interface");
        menu = object ? dynamic_cast<sc_00_interface*>(object->getScript()) : nullptr;
        return menu && menu->mMenus[sc_00_interface::MENU_NAME].state == 2;
    };
    for (int i = 0; i < 900 && !nameBoxShown(); ++i)
        pump(1);
    ASSERT_TRUE(nameBoxShown()) << "the first run's name box did not come";
    pumpFor(5.0); // the title fades in over four seconds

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
} // namespace
