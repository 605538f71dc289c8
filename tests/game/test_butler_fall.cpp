// The butler's fall in the hall of location 3 (03_04_scene), as the player
// sees it in the real game: the scene cuts to the camera of the shot and
// places him at the origin, and his fall carries him from where he stood to
// where he then lies.  Through the whole fall he is where the camera looks
// (his body in the middle of the picture) and drawn there (the picture
// without him differs); he ends on his back where the scenes after it lay
// him.  The pictures go to build/screenshots/butler/fall_<nn>.png.
// ctest: long
#include "../sc-hdr/LocationRoomsFixture.h"

#include "03/03_04_scene.h"
#include "ScreenCheck.h"
#include "VirtualScript.h"

#include <OgreAnimationState.h>
#include <OgreBone.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSkeletonInstance.h>

namespace
{
class ButlersFall : public tq::LocationRooms
{
protected:
    /// How many pixels of the window round a point change when the entity is
    /// not drawn.
    static int changedWithout(Ogre::Entity* entity, const Ogre::Vector2& at)
    {
        const int width = static_cast<int>(gApp.mWindow->getWidth());
        const int height = static_cast<int>(gApp.mWindow->getHeight());
        const int half = std::max(8, width / 10);
        const int x = std::max(0, static_cast<int>(at.x * width) - half);
        const int y = std::max(0, static_cast<int>(at.y * height) - half);
        const int w = std::min(width - x, 2 * half), h = std::min(height - y, 2 * half);
        const std::vector<unsigned char> with = tq::ScreenCheck::redrawnPixels(gApp.mWindow, x, y, w, h);
        entity->setVisible(false);
        const std::vector<unsigned char> without =
            tq::ScreenCheck::redrawnPixels(gApp.mWindow, x, y, w, h);
        entity->setVisible(true);
        gApp.mRoot->getRenderSystem()->_updateAllRenderTargets(true);
        return tq::ScreenCheck::changedPixels(with, without);
    }
};

TEST_F(ButlersFall, HappensWhereTheCameraLooks)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(3));

    // The shot, as the plan plays it from the hall's camera 2.
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    gi->threadAdd();
    gi->taskAddNotify2("01_cam_move", 5402, 1);
    gi->taskAddCutScene3("03_04_scene", sc_03_04_scene::kShot, 3, 1);
    gi->threadStart(gi->threads.back());

    CObject* butler = gApp.findObject("10_butler");
    ASSERT_NE(butler, nullptr);
    Ogre::Entity* body = butler->getEntity();
    ASSERT_NE(body, nullptr);
    ASSERT_TRUE(player.waitUntil([&] { return CVirtualScript::getVarI("cur_cam") == 37; }, 600, "the shot's camera"))
        << player.error();

    // Where his body is: half-way up from his feet (the root bone), as posed.
    auto middleOfHim = [&] {
        body->_updateAnimation();
        const Ogre::Bone* root = body->getSkeleton()->getBone("root");
        const Ogre::Bone* spine = body->getSkeleton()->getBone("spine");
        const Ogre::Vector3 local = 0.5f * (root->_getDerivedPosition() + spine->_getDerivedPosition());
        return butler->getNode()->_getFullTransform() * local;
    };
    const std::string folder = TQ_BIN_DIR "/../screenshots/butler";
    std::filesystem::create_directories(folder);
    Ogre::AnimationState* fall = body->getAnimationState("fall");
    ASSERT_TRUE(fall->getEnabled()) << "he does not fall as the view cuts to the shot";
    Ogre::Vector3 first = middleOfHim(), last = first;
    // Looked at every sixth of a second while his fall plays (the scene
    // stands him up at its place once it has played).
    int look = 0;
    auto falling = [&] { return fall->getEnabled() && fall->getTimePosition() < fall->getLength() - 1e-3f; };
    for (; look < 20 && falling(); ++look)
    {
        SCOPED_TRACE("look " + std::to_string(look));
        last = middleOfHim();
        const Ogre::Vector2 at = onScreen(last);
        char name[32];
        std::snprintf(name, sizeof(name), "/fall_%02d.png", look);
        size_t colours = 0;
        tq::ScreenCheck::screenshot(gApp.mWindow, folder + name, colours);
        std::printf("look %d at %.2f s: the butler's middle at (%.0f,%.0f,%.0f), on the screen at (%.2f,%.2f)\n",
                    look, fall->getTimePosition(), last.x, last.y, last.z, at.x, at.y);
        EXPECT_TRUE(at.x > 0.15f && at.x < 0.85f && at.y > 0.15f && at.y < 0.85f)
            << "the butler falls out of the middle of the view";
        EXPECT_TRUE(body->isVisible());
        EXPECT_GT(changedWithout(body, at), 40) << "the butler is not seen";
        player.frames(5);
    }
    EXPECT_GE(look, 6) << "the fall was looked at too seldom";
    // He fell: from his feet's place where he stood, on his back, to where
    // the scenes lay him.
    EXPECT_GT(first.z, 35.0f) << "he does not start standing";
    EXPECT_LT(last.z, 30.0f) << "he does not end lying";
    EXPECT_LT(Ogre::Vector2(last.x, last.y).distance(Ogre::Vector2(431, -684)), 120.0f);
}
} // namespace
