// The laboratory of location 3 before its light switch, drawn by the real
// game under Xvfb: the room lies dark but for the flashlight's circle, which
// follows the pointer.  A patch of the table under the pointer is lit; the
// same patch with the pointer across the room is dark, and the patch there
// lit in its turn; the beam of the flashlight's spot light, shining from the
// eye, points where the pointer is.
// ctest: timeout 600
#include "LocationRoomsFixture.h"
#include "ScreenGeometry.h"

#include <OgreLight.h>

namespace
{
using LaboratoryByFlashlight = tq::LocationRooms;
using tq::GamePlayer;
using tq::ScreenCheck;

/// The mean of the channels of a square of the window, 40 pixels across,
/// round the point (x, y) in fractions of the window.
double brightness(float x, float y)
{
    const int w = static_cast<int>(gApp.mWindow->getWidth()), h = static_cast<int>(gApp.mWindow->getHeight());
    const std::vector<unsigned char> rgb =
        ScreenCheck::pixels(gApp.mWindow, static_cast<int>(x * w) - 20, static_cast<int>(y * h) - 20, 40, 40);
    double sum = 0.0;
    for (unsigned char c : rgb)
        sum += c;
    return rgb.empty() ? 0.0 : sum / rgb.size();
}

/// Where the flashlight's beam meets the picture: a point far along the
/// spot light's direction, from the eye, taken through the view.
bool beamOnScreen(float& x, float& y)
{
    CObject* spot = gApp.findObject("Spot_fonarik");
    if (!spot || !spot->getNode() || spot->getNode()->numAttachedObjects() == 0)
        return false;
    auto* light = dynamic_cast<Ogre::Light*>(spot->getNode()->getAttachedObject(0));
    if (!light || light->getType() != Ogre::Light::LT_SPOTLIGHT || !light->isVisible())
        return false;
    spot->getNode()->_update(true, true);
    return tq::worldOnScreen(light->getDerivedPosition() + light->getDerivedDirection() * 1000.0f, x, y);
}

TEST_F(LaboratoryByFlashlight, TheDarkRoomIsLitWhereThePointerTurnsTheLight)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(3));
    // A cut to the laboratory's first camera; its switch is still off.
    CVirtualScript::sendNotifyByName("01_cam_move", 5601, 0);
    ASSERT_TRUE(player.waitUntil([&] { return GamePlayer::var("cur_room") == 6 && player.settled(); }, 600,
                                 "the laboratory", 30))
        << player.error();
    ASSERT_EQ(GamePlayer::var("03_06_az_knopka2_msz@lock"), 1);

    // Two patches of the table, left and right of its middle.
    const float left = 0.3f, right = 0.7f, y = 0.6f;
    float beamX = 0.0f, beamY = 0.0f;
    player.moveTo(left, y);
    player.frames(10);
    const double leftLit = brightness(left, y), rightDark = brightness(right, y);
    ASSERT_TRUE(beamOnScreen(beamX, beamY)) << "no spot light shines from the eye";
    EXPECT_NEAR(beamX, left, 0.03f);
    EXPECT_NEAR(beamY, y, 0.03f);
    player.moveTo(right, y);
    player.frames(10);
    const double leftDark = brightness(left, y), rightLit = brightness(right, y);
    ASSERT_TRUE(beamOnScreen(beamX, beamY));
    EXPECT_NEAR(beamX, right, 0.03f);
    EXPECT_NEAR(beamY, y, 0.03f);
    size_t colours = 0;
    const std::string shot = TQ_BIN_DIR "/../screenshots/03_laboratory_by_flashlight.png";
    ScreenCheck::screenshot(gApp.mWindow, shot, colours);
    EXPECT_GT(leftLit, 2.0 * leftDark) << "see " << shot;
    EXPECT_GT(rightLit, 2.0 * rightDark) << "see " << shot;
}
} // namespace
