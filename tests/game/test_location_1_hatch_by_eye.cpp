// Location 1's hatch as a new player meets it: the crowbar pries off the
// grating, the lid slides away, the newspaper slides off the step, and the
// step takes the view into the hatch's close-up (camera 5).  There the
// second generator part and the coin beside it are drawn large enough to
// be seen, in their own colours, and a click on the pixels that show them
// picks them up.  The close-up is kept in build/screenshots for a person to
// look at.
#include "PlayedGame.h"

#include <OgreCamera.h>
#include <OgreRenderWindow.h>
#include <OgreSceneNode.h>
#include <OgreViewport.h>

#include <cstdlib>
#include <filesystem>

namespace
{
class HatchByEye : public tq::PlayedGame
{
protected:
    void playLines(const std::string& text)
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(text, "steps")) << walk.error;
        ASSERT_TRUE(player.play(walk)) << player.error() << "; the screen is in " << screenshot();
    }

    /// The window pixels inside the screen rectangle of an object's bounds
    /// whose colour is within 12 of the given one, with their middle, in
    /// fractions of the window.
    int pixelsOf(const std::string& name, const int colour[3], float& x, float& y)
    {
        CObject* object = gApp.findObject(name);
        if (!object || !object->getNode())
            return 0;
        Ogre::Camera* camera = gApp.mViewport->getCamera();
        const Ogre::AxisAlignedBox box = object->getNode()->_getWorldAABB();
        float left = 1.0f, top = 1.0f, right = 0.0f, bottom = 0.0f;
        for (const Ogre::Vector3& corner : box.getAllCorners())
        {
            const Ogre::Vector3 view = camera->getViewMatrix() * corner;
            if (view.z >= 0.0f)
                return 0;
            const Ogre::Vector3 clip = camera->getProjectionMatrix() * view;
            left = std::min(left, clip.x * 0.5f + 0.5f);
            right = std::max(right, clip.x * 0.5f + 0.5f);
            top = std::min(top, 0.5f - clip.y * 0.5f);
            bottom = std::max(bottom, 0.5f - clip.y * 0.5f);
        }
        left = std::max(left, 0.0f), top = std::max(top, 0.0f);
        right = std::min(right, 1.0f), bottom = std::min(bottom, 1.0f);
        if (left >= right || top >= bottom)
            return 0;
        const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
        const int x0 = static_cast<int>(left * w), y0 = static_cast<int>(top * h);
        const int pw = std::max(1, static_cast<int>((right - left) * w));
        const int ph = std::max(1, static_cast<int>((bottom - top) * h));
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(gApp.mWindow, x0, y0, pw, ph);
        int count = 0;
        long sx = 0, sy = 0;
        for (int j = 0; j < ph; ++j)
            for (int i = 0; i < pw; ++i)
            {
                const size_t at = (static_cast<size_t>(j) * pw + i) * 3;
                if (at + 2 >= bytes.size())
                    continue;
                if (std::abs(bytes[at] - colour[0]) <= 12 && std::abs(bytes[at + 1] - colour[1]) <= 12 &&
                    std::abs(bytes[at + 2] - colour[2]) <= 12)
                {
                    ++count;
                    sx += x0 + i;
                    sy += y0 + j;
                }
            }
        if (count > 0)
        {
            x = static_cast<float>(sx) / count / w;
            y = static_cast<float>(sy) / count / h;
        }
        return count;
    }

    /// The find is drawn where it lies, over a patch a person notices, and
    /// a click on its drawn middle picks it up.
    void expectSeenAndClicked(const std::string& shown, const std::string& hotSpot, const int colour[3])
    {
        SCOPED_TRACE(shown);
        float x = 0.0f, y = 0.0f;
        const int area = pixelsOf(shown, colour, x, y);
        const int window = static_cast<int>(gApp.mWindow->getWidth() * gApp.mWindow->getHeight());
        // At the smallest window of the game, a find of less than 0.1 % of
        // the picture (a square of about 17 pixels at 640x480) is a speck.
        EXPECT_GE(area * 1000, window) << shown << " covers " << area << " pixels of its colour; see "
                                      << screenshot();
        ASSERT_GT(area, 0) << shown << " is not drawn in camera 5";
        player.moveTo(x, y);
        player.frames(2);
        ASSERT_NE(gApp.mHovered, nullptr) << "nothing takes a click on " << shown << " at " << x << "," << y;
        ASSERT_STREQ(gApp.mHovered->getNodeName(), hotSpot.c_str()) << "a click on " << shown;
        player.clickAt(x, y);
        EXPECT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var(hotSpot + "@picked") == 1; }, 300,
                                     hotSpot + " to be picked up"))
            << player.error();
    }
};

TEST_F(HatchByEye, TheHatchsCloseUpShowsTheSecondGeneratorPartAndTheCoinAndAClickOnThemTakesThem)
{
    if (!hasRooms(1))
        GTEST_SKIP() << "the game data holds no rooms of location 1 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    ASSERT_NO_FATAL_FAILURE(playLines("camera 1\n"
                                      "pick 01_az_fomka\n"
                                      "camera 2\n"
                                      "use 104 01_az_luck_reshetka\n"
                                      "wait 01_luck@cur_anim 2\n"
                                      "click 01_az_gazeta_luck\n"
                                      "wait 01_az_gazeta_luck@lock 0\n"
                                      "camera 5\n"));
    ASSERT_EQ(tq::GamePlayer::var("cur_cam"), 5);
    player.moveTo(0.02f, 0.5f);
    player.frames(5);
    const std::string folder = TQ_BIN_DIR "/../screenshots";
    std::filesystem::create_directories(folder);
    size_t colours = 0;
    ASSERT_TRUE(tq::ScreenCheck::screenshot(gApp.mWindow, folder + "/location_1_hatch_closeup.png", colours));
    // The finds' unlit colours (data/rooms/00.txt: looks "item" and "coin").
    const int item[3] = {255, 230, 38};
    const int coin[3] = {255, 191, 0};
    ASSERT_NO_FATAL_FAILURE(expectSeenAndClicked("01_detal_02", "01_az_detal_02", item));
    ASSERT_NO_FATAL_FAILURE(expectSeenAndClicked("01_moneta_02", "01_az_moneta_02", coin));
    expectCleanLog("the hatch's close-up");
}
} // namespace
