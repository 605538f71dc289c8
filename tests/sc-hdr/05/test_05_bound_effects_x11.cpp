// The scripts that the rooms of locations 4 to 6 bind, seen working in the
// real game under Xvfb: the displays of room 04_03 unfolding when the plan
// starts them (04_display); the sparks over the broken cable of room 05_03
// (05_iskri) and the gem's flash of the priest's flashback
// (07_tolvane_flash); in location 6 the brazier's flickering fire
// (00_random_flash), the magic that makes the mummy vanish
// (00_super_effect) and the statue hall's picture of the priest on the
// plane before the view (06_03_scene through rttview).  Each is judged by
// the window's pixels.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include <OgreParticleSystem.h>
#include <OgreSceneManager.h>

#include <algorithm>
#include <map>
#include <vector>

namespace
{
class BoundEffects : public tq::LocationRooms
{
protected:
    static void notify(const std::string& name, int code)
    {
        CObject* object = gApp.findObject(name);
        ASSERT_NE(object, nullptr) << name;
        CVirtualScript::sendNotify(object->getHandle(), 0, code);
    }
    /// The brightest pixel (the mean of its red, green and blue) in a small
    /// square round a world point.
    static float brightestAround(const vec3& world, float half = 0.03f)
    {
        const Ogre::Vector2 at = onScreen(world);
        Ogre::RenderWindow* window = gApp.mWindow;
        const int x = static_cast<int>((at.x - half) * window->getWidth());
        const int y = static_cast<int>((at.y - half) * window->getHeight());
        const int side = std::max(2, static_cast<int>(2.0f * half * window->getWidth()));
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(window, x, y, side, side);
        float best = 0.0f;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            best = std::max(best, (bytes[i] + bytes[i + 1] + bytes[i + 2]) / 3.0f);
        return best;
    }
    /// The pixels of a square round a world point, red, green and blue.
    static std::vector<unsigned char> pixelsAround(const vec3& world, float half)
    {
        const Ogre::Vector2 at = onScreen(world);
        Ogre::RenderWindow* window = gApp.mWindow;
        const int x = static_cast<int>((at.x - half) * window->getWidth());
        const int y = static_cast<int>((at.y - half) * window->getHeight());
        const int side = std::max(2, static_cast<int>(2.0f * half * window->getWidth()));
        return tq::ScreenCheck::pixels(window, x, y, side, side);
    }
    /// The darkest and the brightest that a square round a world point is
    /// over some frames, looked at every second frame until they lie more
    /// than `enough` apart.
    std::pair<float, float> rangeAround(const vec3& world, int frames, float enough)
    {
        float low = 255.0f, high = 0.0f;
        for (int i = 0; i < frames && high <= low + enough; i += 2)
        {
            player.frames(2);
            const float b = brightnessAround(world);
            low = std::min(low, b);
            high = std::max(high, b);
        }
        return {low, high};
    }
};

TEST_F(BoundEffects, LocationsFourToSixDisplaysSparksGemFlashBrazierMagicAndPictureWork)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());

    // Room 04_03's displays: hidden by the plan, they unfold one after
    // another to their full size when it starts them.
    ASSERT_NO_FATAL_FAILURE(enter(4));
    const char* const displays[] = {"04_03_displei1",    "04_03_displei2",    "04_03_displei3",   "04_03_displei4",
                                    "04_03_displei4_01", "04_03_displei4_02", "04_03_displei4_03"};
    const vec3 display = positionOf("04_03_displei2");
    lookAt(eyeInRoom(display, "04_03_floor", 300.0f, 120.0f), display);
    player.frames(4);
    const float hidden = brightnessAround(display + vec3(0.0f, 0.0f, 25.0f));
    for (const char* display : displays)
        notify(display, 100);
    player.frames(3 * 30);
    for (const char* display : displays)
    {
        CObject* object = gApp.findObject(display);
        ASSERT_NE(object, nullptr);
        EXPECT_TRUE(entityShown(display)) << display;
        EXPECT_TRUE(object->getNode()->getScale().positionEquals(vec3(1.0f, 1.0f, 1.0f), 0.01f))
            << display << " stands at " << object->getNode()->getScale();
    }
    EXPECT_GT(brightnessAround(display + vec3(0.0f, 0.0f, 25.0f)), hidden + 25.0f)
        << "no display where the display stands; see " << screenshot();
    keepShot("04_displays");
    lookBack();

    // Room 05_03: now and then one of the breaks of the cable sparks; seen
    // from close by, a spray of white-hot points that is gone a moment
    // later.  A break is sparking from the frame its spray is thrown until
    // the throw stops; what is left after it is a dying tail of a few
    // points, which a look must not take for a spark.
    // The breaks along the tunnel's south wall, seen from its middle.
    ASSERT_NO_FATAL_FAILURE(enter(5));
    const vec3 cable = positionOf("05_03_iskri_03");
    lookAt(eyeInRoom(cable, "05_03_floor", 700.0f, 50.0f), cable);
    const auto throwing = [](Ogre::ParticleSystem* sparks) {
        return sparks->getNumEmitters() > 0 && sparks->getEmitter(0)->getEnabled() && sparks->getNumParticles() > 10;
    };
    std::string sparking;
    ASSERT_TRUE(player.waitUntil([&] {
        for (int n = 1; n <= 13; ++n)
        {
            char name[32];
            std::snprintf(name, sizeof name, "05_03_iskri_%02d", n);
            if (throwing(gApp.mSceneMgr->getParticleSystem(name)))
                sparking = name;
        }
        return !sparking.empty();
    }, 40 * 30, "a spark over the cable"));
    const vec3 brk = positionOf(sparking);
    lookAt(eyeInRoom(brk, "05_03_floor", 200.0f, 100.0f), brk);
    // The view comes close in no time, so the pictures are taken over the
    // burst just seen, or over the next one, from the frame it is thrown
    // until it is gone (the first points may still be inside the break's
    // box).
    Ogre::ParticleSystem* close = gApp.mSceneMgr->getParticleSystem(sparking);
    ASSERT_TRUE(player.waitUntil([&] { return throwing(close); }, 40 * 30, "the spark seen close by"));
    std::vector<std::vector<unsigned char>> burst;
    for (int i = 0; i < 15 && close->getNumParticles() > 0; ++i)
    {
        burst.push_back(pixelsAround(brk, 0.1f));
        if (i == 2)
            keepShot("05_sparks");
        player.frames(1);
    }
    // The same place once the spray is gone (a burst may last a while).
    ASSERT_TRUE(player.waitUntil([&] { return close->getNumParticles() == 0; }, 40 * 30, "the spark gone"));
    const std::vector<unsigned char> quiet = pixelsAround(brk, 0.1f);
    int lit = 0;
    for (const std::vector<unsigned char>& spark : burst)
    {
        int litNow = 0;
        for (size_t i = 0; i + 2 < spark.size() && i + 2 < quiet.size(); i += 3)
            litNow += spark[i] + spark[i + 1] + spark[i + 2] > quiet[i] + quiet[i + 1] + quiet[i + 2] + 120 ? 1 : 0;
        lit = std::max(lit, litNow);
    }
    EXPECT_GT(lit, 10) << sparking << " sparks unseen; see " << screenshot();

    // The gem of the priest's flashback pulses once a second when its scene
    // shows it: seen from above, as the walk's cameras look down on the
    // priest, against the island's ground.
    const vec3 gem = positionOf("07_tolvane_anim_bb");
    lookAt(gem + vec3(0.0f, -400.0f, 160.0f), gem);
    CObject* gemBillboard = gApp.findObject("07_tolvane_anim_bb");
    ASSERT_NE(gemBillboard, nullptr);
    CVirtualScript::setVisible(gemBillboard->getHandle(), true);
    const std::pair<float, float> pulse = rangeAround(gem, 45, 30.0f);
    EXPECT_GT(pulse.second, pulse.first + 30.0f) << "the gem's halo does not pulse; see " << screenshot();
    keepShot("05_gem_flash");
    lookBack();

    // Location 6: the brazier of the statue hall flickers.  Its fire goes
    // from one random level to the next every 0.1 to 0.4 seconds; a few
    // levels in a row may lie close together, so it is watched for up to
    // ten seconds, until its light has swung by a good part of its range.
    // The hall shares its ground with the hall of the stars: the eye takes
    // in the statue hall's own things, from inside it.
    ASSERT_NO_FATAL_FAILURE(enter(6));
    const uint32_t statueHall = 1u << (3 - 1);
    const vec3 brazier = positionOf("06_03_brazier");
    lookAt(eyeInRoom(brazier, "06_03_floor", 300.0f, 120.0f), brazier, statueHall);
    const std::pair<float, float> flicker = rangeAround(brazier, 10 * 30, 20.0f);
    EXPECT_GT(flicker.second, flicker.first + 20.0f) << "the brazier's fire does not flicker; see " << screenshot();
    keepShot("06_brazier");

    // The magic round the mummy: moved to it, flaring up over it, and the
    // mummy gone when it has passed.
    const vec3 mummy = positionOf("06_mummy");
    const vec3 overMummy = mummy + vec3(0.0f, 0.0f, 160.0f);
    lookAt(eyeInRoom(mummy, "06_03_floor", 700.0f, 200.0f), mummy + vec3(0.0f, 0.0f, 100.0f), statueHall);
    player.frames(4);
    const float before = brightestAround(overMummy);
    ASSERT_TRUE(entityShown("06_mummy"));
    notify("00_super_effect", 50);
    player.frames(2);
    EXPECT_TRUE(positionOf("00_super_effect_billboard").positionEquals(overMummy, 1.0f))
        << "the flare was not moved over the mummy";
    notify("00_super_effect", 112);
    float flare = 0.0f;
    ASSERT_TRUE(player.waitUntil([&] {
        const float now = brightestAround(overMummy);
        if (now > flare && now > before + 40.0f)
            keepShot("06_mummy_magic");
        flare = std::max(flare, now);
        return !entityShown("06_mummy") && !entityShown("00_super_effect_anim_obj_01");
    }, 12 * 30, "the end of the magic"));
    EXPECT_GT(flare, before + 40.0f) << "no flare over the mummy";
    lookBack();

    // The statue hall's picture of the priest, as the dialog's step asks
    // for it: the left plane before the view shows the stage with the
    // priest, not the plane's washed-out glass.
    notify("06_03_scene", 101);
    player.frames(3 * 30);
    ASSERT_TRUE(entityShown("rtt_plane_left"));
    const Ogre::Vector2 plane = onScreen(positionOf("rtt_plane_left"));
    EXPECT_GE(coloursIn(plane.x - 0.08f, plane.y - 0.08f, plane.x + 0.08f, plane.y + 0.08f), 4)
        << "the picture shows no subject; see " << screenshot();
    EXPECT_LT(brightnessIn(plane.x - 0.08f, plane.y - 0.08f, plane.x + 0.08f, plane.y + 0.08f), 230.0f);
    keepShot("06_03_picture");
}
} // namespace
