// A saved game keeps what the player uncovered and what was taken away, as
// the player sees it after "Continue": location 1 played by the automated
// player until the crowbar has opened the hatch (the thread that shows its
// generator part and coin has ended) and the newspapers on the hatch's step
// and on the crate have slid aside, then a trip to the main menu (which
// saves) and "Continue".  Each uncovered object is drawn where it lay, in
// its own colour, and can be picked up there; what was taken or used stays
// away.
#include "00/00_interface.h"
#include "KeptVisibility.h"
#include "PlayedGame.h"

#include <OgreCamera.h>
#include <OgreEntity.h>
#include <OgreViewport.h>

#include <cmath>

namespace
{
class ContinueKeepsVisibility : public tq::PlayedGame
{
protected:
    /// Plays walkthrough lines given as text.
    void playLines(const std::string& text)
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(text, "steps")) << walk.error;
        ASSERT_TRUE(player.play(walk)) << player.error() << "; the screen is in " << screenshot();
    }

    /// The colour that the window shows, through the current camera, at a
    /// point of an object's upper half (above the middle of its bounds, which
    /// may lie in what it rests on), red, green and blue; false when the
    /// point is not in front of the camera.
    bool colourOfUpperHalf(const std::string& name, int rgb[3])
    {
        CObject* object = gApp.findObject(name);
        if (!object || !object->getNode())
            return false;
        Ogre::Camera* camera = gApp.mViewport->getCamera();
        const Ogre::AxisAlignedBox box = object->getNode()->_getWorldAABB();
        const Ogre::Vector3 world = box.getCenter() + Ogre::Vector3(0.0f, 0.0f, box.getHalfSize().z * 0.6f);
        const Ogre::Vector3 view = camera->getViewMatrix() * world;
        if (view.z >= 0.0f)
            return false;
        const Ogre::Vector3 clip = camera->getProjectionMatrix() * view;
        const int x = static_cast<int>((clip.x * 0.5f + 0.5f) * gApp.mWindow->getWidth());
        const int y = static_cast<int>((0.5f - clip.y * 0.5f) * gApp.mWindow->getHeight());
        const std::vector<unsigned char> pixel = tq::ScreenCheck::pixels(gApp.mWindow, x, y, 1, 1);
        if (pixel.size() < 3)
            return false;
        for (int i = 0; i < 3; ++i)
            rgb[i] = pixel[static_cast<size_t>(i)];
        return true;
    }

    /// From the camera that sees it: the object is drawn in its own colour
    /// (an unlit find's), and the player picks it up there.
    void expectSeenAndTaken(const std::string& camera, const std::string& name, const int colour[3])
    {
        SCOPED_TRACE(name);
        ASSERT_NO_FATAL_FAILURE(playLines("camera " + camera + "\n"));
        int seen[3] = {0, 0, 0};
        ASSERT_TRUE(colourOfUpperHalf(name, seen)) << name << " is behind camera " << camera;
        for (int i = 0; i < 3; ++i)
            EXPECT_NEAR(seen[i], colour[i], 12) << name << " is not drawn where it lies; the screen is in "
                                                << screenshot();
        ASSERT_NO_FATAL_FAILURE(playLines("pick " + name + "\n"));
    }

    /// Nothing of the object can be hovered from the current camera.
    void expectGone(const std::string& name)
    {
        float x = 0.0f, y = 0.0f;
        std::string why;
        EXPECT_FALSE(player.objectPoint(name, x, y, why)) << name << " is back after \"Continue\"";
        CObject* object = gApp.findObject(name);
        ASSERT_NE(object, nullptr) << name;
        EXPECT_FALSE(object->getEntity()->getVisible()) << name;
    }
};

TEST_F(ContinueKeepsVisibility, LocationOnesUncoveredPartsAndCoinAreThereAfterContinueAndWhatWasTakenIsNot)
{
    if (!hasRooms(1))
        GTEST_SKIP() << "the game data holds no rooms of location 1 yet";
    ASSERT_NO_FATAL_FAILURE(start("-log"));
    ASSERT_TRUE(player.startNewGame("Anna")) << player.error();
    // The crowbar opens the hatch's lid: its thread shows the part and the
    // coin inside and ends; the newspapers slide off the hatch's step (the
    // way into its close-up) and off the part on the crate.
    ASSERT_NO_FATAL_FAILURE(playLines("camera 1\n"
                                      "pick 01_az_fomka\n"
                                      "camera 2\n"
                                      "use 104 01_az_luck_reshetka\n"
                                      "wait 01_luck@cur_anim 2\n"
                                      "click 01_az_gazeta_luck\n"
                                      "wait 01_az_gazeta_luck@lock 0\n"
                                      "camera 3\n"
                                      "click 01_az_gazeta04_01\n"
                                      "wait 01_az_gazeta04_01_msz@lock 0\n"));
    const std::vector<std::string> uncovered = {"01_az_detal_01", "01_detal_01", "01_az_detal_02", "01_detal_02",
                                                "01_az_moneta_02", "01_moneta_02", "01_az_luck"};
    const std::vector<std::string> gone = {"01_az_fomka", "01_fomka", "01_az_luck_reshetka", "01_az_gazeta_luck"};
    for (const std::string& name : uncovered)
        ASSERT_TRUE(gApp.findObject(name)->getEntity()->getVisible()) << name << " was not uncovered by the play";
    for (const std::string& name : gone)
        ASSERT_FALSE(gApp.findObject(name)->getEntity()->getVisible()) << name << " was not taken by the play";
    EXPECT_EQ(tq::taskObjectsNotKept(), std::vector<std::string>());

    ASSERT_TRUE(player.leaveToMainMenu()) << player.error();
    ASSERT_TRUE(player.continueGame()) << player.error();
    expectCleanLog("the trip to the main menu and back");

    ASSERT_NO_FATAL_FAILURE(playLines("camera 1\n"));
    expectGone("01_az_fomka");
    ASSERT_NO_FATAL_FAILURE(playLines("camera 2\n"));
    expectGone("01_az_luck_reshetka");
    expectGone("01_az_gazeta_luck");
    // The finds' unlit colours (data/rooms/00.txt: looks "item" and "coin").
    const int item[3] = {255, 230, 38};
    const int coin[3] = {255, 191, 0};
    ASSERT_NO_FATAL_FAILURE(expectSeenAndTaken("3", "01_az_detal_01", item));
    ASSERT_NO_FATAL_FAILURE(expectSeenAndTaken("5", "01_az_detal_02", item));
    ASSERT_NO_FATAL_FAILURE(expectSeenAndTaken("5", "01_az_moneta_02", coin));
}
} // namespace
