// The projector's film of location 2's opening, seen in the real game under
// Xvfb: while the film runs the whole of the screen shows the picture that
// the screen's camera films, and none of it the static of the idle screen.
// Static is noise, neighbouring pixels far apart; the film is the filmed
// place, smooth but at its edges.  Each third of the screen is judged apart,
// the left and right ones and the middle, so that a part of the screen left
// with its static shows.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "00/00_msg.h"

#include <OgreSubEntity.h>

#include <cstdlib>

namespace
{
using LocationRooms = tq::LocationRooms;

class ProjectorFilm : public LocationRooms
{
protected:
    /// The mean difference (0 to 765) between each pixel and its right-hand
    /// neighbour in a rectangle of the window given in fractions of it.
    static float roughnessIn(float left, float top, float right, float bottom)
    {
        Ogre::RenderWindow* window = gApp.mWindow;
        const int x = static_cast<int>(left * window->getWidth()), y = static_cast<int>(top * window->getHeight());
        const int w = std::max(2, static_cast<int>((right - left) * window->getWidth()));
        const int h = std::max(1, static_cast<int>((bottom - top) * window->getHeight()));
        const std::vector<unsigned char> px = tq::ScreenCheck::pixels(window, x, y, w, h);
        double sum = 0.0;
        int count = 0;
        for (int row = 0; row < h; ++row)
            for (int col = 0; col + 1 < w; ++col)
            {
                const size_t i = (static_cast<size_t>(row) * w + col) * 3;
                if (i + 5 >= px.size())
                    continue;
                sum += std::abs(px[i] - px[i + 3]) + std::abs(px[i + 1] - px[i + 4]) + std::abs(px[i + 2] - px[i + 5]);
                ++count;
            }
        return count ? static_cast<float>(sum / count) : 0.0f;
    }

    /// The roughness of the left, middle and right thirds of the screen, seen
    /// straight on from the room; the eye stands close enough that the
    /// screen fills most of the window.
    std::vector<float> screenThirds()
    {
        const vec3 screen = positionOf("02_room_ekran");
        lookAt(screen + vec3(0.0f, -260.0f, 0.0f), screen);
        // Room 3 as the camera mover shows it, without the other rooms that
        // share its ground.
        gApp.mViewport->setVisibilityMask(CVirtualScript::roomVisibilityMask(3) | 0x800u);
        player.frames(4);
        // The screen's corners: 150 wide and 200 high round its middle.
        const Ogre::Vector2 a = onScreen(screen + vec3(-75.0f, -3.0f, 100.0f));
        const Ogre::Vector2 b = onScreen(screen + vec3(75.0f, -3.0f, -100.0f));
        std::vector<float> thirds;
        const float inset = 0.04f * (b.x - a.x);
        for (int i = 0; i < 3; ++i)
        {
            const float left = a.x + (b.x - a.x) * i / 3.0f + inset;
            const float right = a.x + (b.x - a.x) * (i + 1) / 3.0f - inset;
            thirds.push_back(roughnessIn(left, a.y + 0.05f * (b.y - a.y), right, b.y - 0.05f * (b.y - a.y)));
        }
        return thirds;
    }

    static std::string screenMaterial(unsigned int part)
    {
        CObject* screen = gApp.findObject("02_room_ekran");
        if (!screen || !screen->getEntity() || part >= screen->getEntity()->getNumSubEntities())
            return std::string();
        return screen->getEntity()->getSubEntity(part)->getMaterialName();
    }
};

TEST_F(ProjectorFilm, TheWholeScreenShowsTheFilmWhileItRunsAndStaticOnceItIsOver)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(enter(2));

    // The plan's cut-scene task starts the scene: it lights the projector
    // and then runs the film on the screen's picture part.
    CObject* scene = gApp.findObject("02_01_scene");
    CObject* gi = gApp.findObject("00_game_interface");
    ASSERT_TRUE(scene && gi);
    CVirtualScript::sendNotify(scene->getHandle(), gi->getHandle(), SceneCode::kStart);
    ASSERT_TRUE(player.waitUntil([] { return screenMaterial(1) == "02_room_ekran/video2"; }, 600, "the film"))
        << player.error();
    const std::vector<float> film = screenThirds();
    keepShot("02_projector_film");
    const char* side[] = {"left", "middle", "right"};
    for (int i = 0; i < 3; ++i)
        EXPECT_LT(film[i], 15.0f) << "the " << side[i] << " third of the screen shows static during the film; see "
                                  << screenshot();
    lookBack();

    // Once the film is over the scene clears the screen back to its static,
    // which the same measure sees over the whole screen.
    CVirtualScript::sendNotify(scene->getHandle(), 0, SceneCode::kClear);
    ASSERT_TRUE(player.waitUntil([] { return screenMaterial(1) == "02_room_ekran/video"; }, 300, "the idle screen"))
        << player.error();
    const std::vector<float> idle = screenThirds();
    keepShot("02_projector_idle");
    for (int i = 0; i < 3; ++i)
        EXPECT_GT(idle[i], film[i] + 20.0f)
            << "the " << side[i] << " third of the idle screen shows no static; see " << screenshot();
    lookBack();
}
} // namespace
