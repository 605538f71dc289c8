// The shared scripts that the rooms of locations 1 and 2 bind, seen working
// in the real game under Xvfb, as a player meets them after a new game:
// the priest's machine of the prologue lit by its scene, the lightning over
// the yard's sky (00_sky on "01_fon_01", started by the plan's code after
// the opening), a hint's paper and glow, the switch on the mast (00_trigger) that
// lights its lamp through the lamp's material changer, the toolbox that
// opens as the view flies to it and hands out what lies in it
// (00_near_open_zone), the help glint over a thing still to be found after
// the player has been idle (00_help_bb); in location 2 the light switch of
// the bathroom that lays its light map over the walls (00_lm_switcher), the
// static of the screen with no picture (00_pomehi) and the flash of the hot
// key in the hall's hatch (02_flash).  Each is judged by the window's
// pixels.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "Walkthrough.h"

#include <OgreMaterialManager.h>
#include <OgreParticleSystem.h>
#include <OgreRenderSystem.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSubEntity.h>
#include <OgreEntity.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>

#include <algorithm>
#include <cstdlib>

namespace
{
using LocationRooms = tq::LocationRooms;

/// The texture of a unit of a material's first technique, "" for none.
std::string textureOf(const std::string& material, unsigned short pass, unsigned short unit)
{
    Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!m || pass >= m->getTechnique(0)->getNumPasses() ||
        unit >= m->getTechnique(0)->getPass(pass)->getNumTextureUnitStates())
        return std::string();
    return m->getTechnique(0)->getPass(pass)->getTextureUnitState(unit)->getTextureName();
}

/// The motion a prop plays now, "" for none.
std::string playingMotion(const std::string& name)
{
    CObject* object = gApp.findObject(name);
    return object && object->mAnimState ? object->mAnimState->getAnimationName() : std::string();
}

/// How many of the pixels of a rectangle of the window (fractions of it)
/// differ between two looks taken a few frames apart.
int changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int changed = 0;
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 30 ? 1 : 0;
    return changed;
}

class BoundEffects : public LocationRooms
{
protected:
    /// The light that a thing adds round a world point: the mean brightness
    /// of a small square as the frame shows it less that of the same frame
    /// drawn again with the thing hidden (nothing when the game hides it).
    static float lightAdded(Ogre::MovableObject* thing, const vec3& world, float half)
    {
        const float with = brightnessAround(world, half);
        const bool shown = thing->getVisible();
        Ogre::RenderSystem* renderer = gApp.mRoot->getRenderSystem();
        thing->setVisible(false);
        renderer->_updateAllRenderTargets(true);
        const float without = brightnessAround(world, half);
        thing->setVisible(shown);
        renderer->_updateAllRenderTargets(true);
        return with - without;
    }
    /// The player takes the view to a camera of the room, as a walkthrough's
    /// step does (waiting for the opening to hand over the mouse first).
    void goToCamera(int camera)
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse("camera " + std::to_string(camera) + "\n", "bound effects")) << walk.error;
        // The lines of a run without sound and the rest that every location
        // logs alike are no fault of these scripts.
        player.tolerated = kElsewhere;
        player.logFault();
        ASSERT_TRUE(player.play(walk)) << player.error();
    }
    /// The player clicks the object where picking finds it.
    void click(const std::string& name)
    {
        float x = 0.0f, y = 0.0f;
        std::string why;
        ASSERT_TRUE(player.waitUntil([&] { return player.objectPoint(name, x, y, why); }, 300, name)) << why;
        player.clickAt(x, y);
    }
    static void notify(const std::string& name, int code)
    {
        CObject* object = gApp.findObject(name);
        ASSERT_NE(object, nullptr) << name;
        CVirtualScript::sendNotify(object->getHandle(), 0, code);
    }
};

TEST_F(BoundEffects, TheYardsSkyLampToolboxAndHelpGlintAndLocationTwosLightAndStaticWork)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());

    // The prologue: when the spot has risen onto the priest's machine, the
    // machine's body lights up.
    CObject* machine = gApp.findObject("07_hrenovina");
    ASSERT_NE(machine, nullptr);
    ASSERT_TRUE(player.waitUntil([&] {
        return machine->getEntity()->getSubEntity(0)->getMaterialName() == "07_hrenovina/hrenovina2";
    }, 30 * 30, "the machine's lit body")) << player.error();

    ASSERT_NO_FATAL_FAILURE(goToCamera(2));

    // The toolbox by the drums: a click flies the view to it while its lid
    // rises; the spanner in it is taken on arrival; the next click anywhere
    // flies the view back to camera 2 as the lid shuts.
    ASSERT_TRUE(entityShown("01_toolbox_spanner"));
    ASSERT_NO_FATAL_FAILURE(click("01_toolbox"));
    player.frames(2);
    EXPECT_EQ(playingMotion("01_toolbox_lid"), "lift");
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("cur_cam") == 11; }, 600, "the toolbox's close-up"))
        << player.error();
    player.frames(60);
    EXPECT_FALSE(entityShown("01_toolbox_spanner")) << "the spanner was not taken out of the open box";
    keepShot("01_toolbox_open");
    const Ogre::Vector2 box = onScreen(positionOf("01_toolbox"));
    EXPECT_TRUE(box.x > 0.2f && box.x < 0.8f && box.y > 0.2f && box.y < 0.8f)
        << "the close-up does not show the box: it is at " << box << "; see " << screenshot();
    player.clickAt(0.5f, 0.5f);
    player.frames(2);
    EXPECT_EQ(playingMotion("01_toolbox_lid"), "shut");
    ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var("cur_cam") == 2 && player.settled(); }, 600,
                                 "the way back to camera 2", 10))
        << player.error();

    // The switch on the mast: clicked, it is gone and the lamp up the mast
    // lights, and stays lit in the saved game.
    const vec3 lamp = positionOf("01_mast_lamp");
    lookAt(lamp + vec3(0.0f, -500.0f, 0.0f), lamp);
    player.frames(4);
    const float lampDark = brightnessAround(lamp);
    lookBack();
    ASSERT_NO_FATAL_FAILURE(click("01_mast_switch"));
    player.frames(10);
    EXPECT_FALSE(entityShown("01_mast_switch"));
    EXPECT_EQ(tq::GamePlayer::var("01_mast_lamp_changer@mat_num"), 2);
    lookAt(lamp + vec3(0.0f, -500.0f, 0.0f), lamp);
    player.frames(4);
    EXPECT_GT(brightnessAround(lamp), lampDark + 80.0f) << "the lamp did not light; see " << screenshot();
    keepShot("01_mast_lamp_lit");

    // The lightning, which the plan started after the opening: the sky
    // over the yard's north wall flashes in bursts with pauses of ten
    // seconds between them, and a code starts no second one.
    lookAt(vec3(0.0f, -500.0f, 350.0f), vec3(0.0f, 900.0f, 600.0f));
    float skyDarkest = 255.0f, skyBrightest = 0.0f;
    for (int frame = 0; frame < 12 * 30 && skyBrightest < skyDarkest + 25.0f; frame += 2)
    {
        player.frames(2);
        const float sky = brightnessIn(0.3f, 0.02f, 0.7f, 0.1f);
        skyDarkest = std::min(skyDarkest, sky);
        skyBrightest = std::max(skyBrightest, sky);
    }
    EXPECT_GT(skyBrightest, skyDarkest + 25.0f) << "no flash over the sky; see " << screenshot();
    keepShot("01_sky_flash");
    EXPECT_EQ(tq::GamePlayer::var("00_sky@enabled"), 1);
    lookBack();

    // The help glint: after half a minute without a move it flashes over a
    // thing of camera 2 still to be found, as bright as a white glint over
    // what lies there.
    const float glintBefore = brightnessAround(positionOf("01_az_detal_04") + vec3(0.0f, 4.0f, 0.0f));
    CObject* glint = gApp.findObject("00_help_bb");
    ASSERT_NE(glint, nullptr);
    float brightest = 0.0f;
    std::string glintedAt;
    ASSERT_TRUE(player.waitUntil([&] {
        const vec3 at = glint->getNode()->_getDerivedPosition();
        for (const char* thing : {"01_az_detal_04", "01_az_moneta_04"})
            if (at.distance(positionOf(thing) + vec3(0.0f, 4.0f, 0.0f)) < 1.0f)
            {
                glintedAt = thing;
                brightest = std::max(brightest, brightnessAround(at, 0.01f));
            }
        return brightest > 0.0f && brightest > glintBefore + 40.0f;
    }, 2400, "a glint over a thing of camera 2")) << "brightest " << brightest << " over " << glintedAt;
    keepShot("01_help_glint");

    // A hint: the paper frames the view while the glow spirals in on the
    // object of the hint and flares on it at the end.
    sc_00_ginterface* gi = gameInterface();
    ASSERT_NE(gi, nullptr);
    CVirtualScript::setVarI("help_num", 2);
    gi->helpPress();
    ASSERT_TRUE(player.waitUntil([&] { return gi->hintState == 2; }, 300, "the hint shown")) << player.error();
    // The glow is brightest in the middle of the hint's eight seconds: over
    // those frames it adds its light to the picture where its particle is
    // (the same frame drawn again without it shows what it adds).
    const auto shownFor = [&] {
        return float(CVirtualScript::getGameClock() - gi->hintStartTime) / float(gi->hintEndTime - gi->hintStartTime);
    };
    ASSERT_TRUE(player.waitUntil([&] { return shownFor() >= 0.35f; }, 300, "the hint's middle")) << player.error();
    EXPECT_TRUE(tq::GamePlayer::overlayShown("HelpBkOverlay"));
    const Ogre::Vector3 paper = meanColourIn(0.035f, 0.35f, 0.06f, 0.55f);
    EXPECT_TRUE(paper.x > 170.0f && paper.x > paper.z + 30.0f) << "no paper at the view's edge: " << paper;
    Ogre::ParticleSystem* glow = gApp.mSceneMgr->getParticleSystem("00_help_particle");
    int looks = 0, glowing = 0;
    float most = 0.0f;
    std::string seen;
    while (gi->hintState == 2 && shownFor() < 0.65f)
    {
        const vec3 at = glow->getParentSceneNode()->_getDerivedPosition();
        const Ogre::Vector2 where = onScreen(at);
        if (where.x > 0.1f && where.x < 0.9f && where.y > 0.1f && where.y < 0.8f) // clear of the paper and the bar
        {
            const float added = lightAdded(glow, at, 0.015f);
            ++looks;
            glowing += added > 15.0f ? 1 : 0;
            if (added > most)
                keepShot("01_hint");
            most = std::max(most, added);
            char line[96];
            std::snprintf(line, sizeof line, " %.0f@(%.2f,%.2f)/%zu", added, where.x, where.y, glow->getNumParticles());
            seen += line;
        }
        player.frames(2);
    }
    EXPECT_GE(looks, 20) << "the glow was seldom in view:" << seen;
    EXPECT_GE(glowing * 4, looks * 3) << "the glow adds little light where it is:" << seen;
    ASSERT_TRUE(player.waitUntil([&] { return gi->hintState == 0; }, 12 * 30, "the hint's end")) << player.error();
    EXPECT_FALSE(tq::GamePlayer::overlayShown("HelpBkOverlay"));

    // Location 2: the bathroom is dark until its switch is thrown; then its
    // walls take the light map of the lit room.
    ASSERT_NO_FATAL_FAILURE(enter(2));
    EXPECT_EQ(textureOf("02_02_room/02_bathroom_lm", 0, 1), "02_lm_off.tga");
    const vec3 bathroomWall = positionOf("02_02_wall_n");
    lookAt(bathroomWall + vec3(0.0f, -800.0f, 20.0f), bathroomWall);
    player.frames(4);
    const float darkWall = brightnessIn(0.3f, 0.2f, 0.7f, 0.5f);
    notify("02_02_az_bathroom_switcher", 200);
    player.frames(4);
    EXPECT_EQ(textureOf("02_02_room/02_bathroom_lm", 0, 1), "02_lm_on.tga");
    EXPECT_GT(brightnessIn(0.3f, 0.2f, 0.7f, 0.5f), darkWall + 30.0f) << "the wall did not light; see " << screenshot();
    keepShot("02_bathroom_lit");

    // The screen with no picture shows static that jumps about: the same
    // patch of it differs from look to look.
    const vec3 screen = positionOf("02_room_ekran");
    lookAt(screen + vec3(0.0f, -400.0f, 0.0f), screen);
    player.frames(4);
    const Ogre::Vector2 middle = onScreen(screen);
    Ogre::RenderWindow* window = gApp.mWindow;
    const int x = static_cast<int>(middle.x * window->getWidth()) - 20;
    const int y = static_cast<int>(middle.y * window->getHeight()) - 20;
    std::vector<unsigned char> last = tq::ScreenCheck::pixels(window, x, y, 40, 40);
    int jumps = 0;
    for (int look = 0; look < 10; ++look)
    {
        player.frames(4);
        const std::vector<unsigned char> now = tq::ScreenCheck::pixels(window, x, y, 40, 40);
        jumps += changedPixels(last, now) > 400 ? 1 : 0;
        last = now;
    }
    EXPECT_GE(jumps, 5) << "the screen's static stands still; see " << screenshot();
    keepShot("02_screen_static");

    // The key in the hall's hatch, touched bare-handed, flashes hot: its
    // flash lights up round it with a burst of sparks, and at rest nothing
    // of the flash is drawn.
    const vec3 key = positionOf("02_01_key2_flash");
    lookAt(key + vec3(0.0f, -120.0f, 40.0f), key);
    player.frames(4);
    keepShot("02_key_before");
    CObject* flashScript = gApp.findObject("02_01_flash_script");
    ASSERT_NE(flashScript, nullptr);
    ASSERT_NE(flashScript->getEntity(), nullptr);
    EXPECT_EQ(pixelsDrawnBy(flashScript->getEntity()), 0) << "the flash shows while the key is at rest";
    ASSERT_TRUE(gApp.mSceneMgr->hasParticleSystem("02_01_key2_part")) << "the key's flash has no sparks";
    Ogre::ParticleSystem* sparks = gApp.mSceneMgr->getParticleSystem("02_01_key2_part");
    CObject* flash = gApp.findObject("02_01_key2_flash");
    ASSERT_NE(flash, nullptr);
    ASSERT_NE(flash->getEntity(), nullptr);
    notify("02_01_flash_script", 100);
    int glowSeen = 0, sparksSeen = 0;
    for (int f = 0; f < 60; ++f)
    {
        player.frames(1);
        if (!flash->getEntity()->isVisible())
            continue;
        const int glow = pixelsDrawnBy(flash->getEntity());
        sparksSeen = std::max(sparksSeen, pixelsDrawnBy(sparks));
        if (glow > glowSeen)
            keepShot("02_key_flash");
        glowSeen = std::max(glowSeen, glow);
    }
    EXPECT_GT(glowSeen, pixelsSeenByEye()) << "the key's flash is not seen round it; see " << screenshot();
    EXPECT_GT(sparksSeen, 0) << "the key's flash throws no sparks; see " << screenshot();
    ASSERT_TRUE(player.waitUntil([&] { return !flash->getEntity()->isVisible(); }, 120, "the flash's end"))
        << player.error();
    player.frames(2);
    EXPECT_EQ(pixelsDrawnBy(flashScript->getEntity()), 0) << "the flash stays after its end";
    keepShot("02_key_after");
    lookBack();
}
} // namespace
