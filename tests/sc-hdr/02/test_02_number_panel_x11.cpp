// The disc desk's number panel of location 2 on the real game under Xvfb, as
// the player reads it: its close-up shows the wheels standing on the desk's
// door; each wheel's window shows its saved digit whole, and a
// click rolls the wheel on to the next digit (past 9 to 0); the glowing plate
// by the desk, once lit, shows the three digits that the wheels must match,
// and the floor lamp's bulb lights with it.  Solved, the door slides aside
// and the document and the torch's battery show in the niche behind it and
// take the pointer.
// The digits are read off the window dot by dot in the 5 x 7 font that the
// wheels' and the plate's pictures are drawn in (LocationRooms::digitShown).
// ctest: timeout 600
#include "02/02_minigame_18.h"
#include "PlayedMiniGameFixture.h"
#include "ScreenGeometry.h"

#include <OgreMaterial.h>
#include <OgrePass.h>
#include <OgreSubEntity.h>
#include <OgreTechnique.h>

#include <array>

namespace test_02_number_panel_x11
{
const char* const kZone = "02_03_az_room_stol_diski_door_npm";
const char* const kPanel = "02_03_az_room_stol_diski_door_mg";
const char* const kDoor = "02_03_room_stol_diski_door";

class NumberPanel : public tq::PlayedMiniGame
{
protected:
    /// The digits of the plate's three number cells, on its front (-Y).
    static std::vector<int> plateShown(std::string& why)
    {
        std::vector<int> digits;
        for (int cell = 0; cell < 3; ++cell)
        {
            const float x = 0.3f * static_cast<float>(cell - 1), w = 0.13f, h = 0.38f, y = -0.55f;
            const Face face = {Ogre::Vector3(x - w, y, h), Ogre::Vector3(x + w, y, h), Ogre::Vector3(x + w, y, -h),
                               Ogre::Vector3(x - w, y, -h)};
            digits.push_back(digitShown("02_plahka_svet", face, why));
        }
        return digits;
    }

    /// The rectangle (left, top, right, bottom in fractions of the window)
    /// that corners of an object's box cover on the screen: all of them,
    /// or those of its front (-Y) face.
    static Ogre::Vector4 screenRect(const std::string& name, bool frontOnly)
    {
        CObject* o = gApp.findObject(name);
        Ogre::Vector2 low(1.0f, 1.0f), high(0.0f, 0.0f);
        const Ogre::AxisAlignedBox box = o->getEntity()->getBoundingBox();
        for (const Ogre::Vector3& corner : box.getAllCorners())
            if (!frontOnly || corner.y == box.getMinimum().y)
            {
                const Ogre::Vector2 at = onScreen(o->getNode()->_getFullTransform() * corner);
                low.makeFloor(at);
                high.makeCeil(at);
            }
        return Ogre::Vector4(low.x, low.y, high.x, high.y);
    }

    /// The panel shown through its zone, where the plan lets the player
    /// open it: the professor's room's camera 1, the zone's task in a
    /// thread of its own, a click on the zone.
    void openPanel()
    {
        ASSERT_TRUE(cutToCamera(3, 1)) << player.error();
        sc_00_ginterface* gi = gameInterface();
        ASSERT_NE(gi, nullptr);
        gi->threadAdd();
        gi->taskAddNearPlaneMini(kZone, 3, 1);
        gi->threadStart(gi->threads.back());
        ASSERT_TRUE(player.clickObject(kZone, tq::GamePlayer::kClickBudget)) << player.error();
        ASSERT_TRUE(player.waitUntil([&] { return shown("02_03_game_number_00") && player.settled(); }, 900,
                                     "the panel shown", 30))
            << player.error() << "; see " << screenshot();
    }
};

TEST_F(NumberPanel, EachWheelShowsItsDigitAndRollsOnAClickAndTheLitPlateShowsTheTargets)
{
    ASSERT_NO_FATAL_FAILURE(enterLocation(2));
    // A save's own values, which the panel loads as it opens: the targets
    // 3, 6, 3 and the wheels at 9, 0, 5.
    const int saved[6] = {3, 6, 3, 9, 0, 5};
    for (int i = 0; i < 6; ++i)
        CVirtualScript::setVarI("2_18_variable_" + std::to_string(i), saved[i]);
    ASSERT_NO_FATAL_FAILURE(openPanel());
    // The close-up shows the wheels standing on the desk's door: its front
    // all round each of them, not the room's wall or floor.
    for (int i = 0; i < 3; ++i)
    {
        const std::string name = numbered("02_03_game_number_", i);
        ASSERT_TRUE(entityShown(name) && entityShown(kDoor));
        // The wheel and a margin of half its size all round it.
        const Ogre::Vector4 wheel = screenRect(name, false), door = screenRect(kDoor, true);
        const float mx = 0.5f * (wheel.z - wheel.x), my = 0.5f * (wheel.w - wheel.y);
        EXPECT_TRUE(wheel.x - mx > door.x && wheel.z + mx < door.z && wheel.y - my > door.y && wheel.w + my < door.w)
            << name << " at " << wheel << " does not stand on the disc desk's door at " << door << "; see "
            << screenshot();
    }

    // The saved digits shown; a click rolls a wheel on by one.
    ASSERT_NO_FATAL_FAILURE(expectWheelsShownAndRolledOn("02_03_game_number_", "2_18_variable_", "02_number_panel"));

    // The plate lights as the lamp's thread of the plan lights it, and
    // shows the targets to a person standing before it.
    CVirtualScript::sendNotifyByName(kPanel, sc_02_minigame_18::kLight, 0);
    player.frames(120); // two seconds of its glow growing
    ASSERT_TRUE(entityShown("02_plahka_svet"));
    const Ogre::Vector3 plate = positionOf("02_plahka_svet");
    lookAt(plate + Ogre::Vector3(0, -45, 0), plate);
    player.frames(2);
    std::string why;
    EXPECT_EQ(plateShown(why), std::vector<int>({3, 6, 3})) << why << "; see " << screenshot();
    keepShot("02_number_panel_plate");
    lookBack();
    // The floor lamp's bulb lit with it: the light over its glass, the
    // material's second pass, faded in to full.
    CObject* lamp = gApp.findObject("02_torsher");
    ASSERT_TRUE(lamp && lamp->getEntity() && lamp->getEntity()->getNumSubEntities() > 1);
    const Ogre::MaterialPtr bulb = lamp->getEntity()->getSubEntity(1)->getMaterial();
    EXPECT_EQ(bulb->getName(), "02_torsher/02_torsher_nl");
    ASSERT_GT(bulb->getTechnique(0)->getNumPasses(), 1) << "the lit bulb has no light over its glass";
    EXPECT_FLOAT_EQ(bulb->getTechnique(0)->getPass(1)->getTextureUnitState(0)->getAlphaBlendMode().alphaArg2, 1.0f);

    // Out through Back, and in again to a puzzle that the wheels already
    // show (as a new puzzle that draws 0 0 0 finds them): the panel is
    // solved as it opens, the view leaves it by itself, and the desk's door
    // slides aside.
    ASSERT_TRUE(player.clickButton(3, sc_00_ginterface::ID_BACK, tq::GamePlayer::kClickBudget)) << player.error();
    ASSERT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var("cur_cam") == 1 && player.settled(); }, 900,
                                 "the view back in the room", 30))
        << player.error();
    const Ogre::Vector3 doorShut = positionOf(kDoor);
    const int wheelDigits[3] = {0, 1, 5};
    for (int i = 0; i < 3; ++i)
        CVirtualScript::setVarI("2_18_variable_" + std::to_string(i), wheelDigits[i]);
    ASSERT_TRUE(player.clickObject(kZone, tq::GamePlayer::kClickBudget)) << player.error();
    const bool opened = player.waitUntil(
        [&] {
            return !shown("02_03_game_number_00") && player.settled() && positionOf(kDoor).distance(doorShut) > 50.0f;
        },
        1800, "the desk's door slid aside", 30);
    keepShot("02_number_panel_solved_as_it_opens");
    ASSERT_TRUE(opened) << player.error() << "; see " << screenshot();
    EXPECT_EQ(tq::GamePlayer::var("2_18_variable_game_end"), 1);
    EXPECT_EQ(pixelsDrawnBy(gApp.findObject("02_03_game_number_00")->getEntity()), 0) << "see " << screenshot();

    // The niche behind the door: the document leaning on the desk's back,
    // which the door's opening shows, and the torch's battery standing by
    // it, which the torch's task shows as the player looks for batteries
    // (shown here as it does), each drawn as its thing over a patch that a
    // person finds by eye, and the pointer on it finds its hot spot.
    ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 300, "the view still")) << player.error();
    for (const char* spot : {"02_03_az_doc", "02_03_az_Batareyka_04"})
    {
        SCOPED_TRACE(spot);
        CObject* thing = gApp.findObject(pictureName(spot));
        ASSERT_TRUE(thing && thing->getEntity()) << "its thing is missing";
        if (std::string(spot) == "02_03_az_Batareyka_04")
        {
            CVirtualScript::setVisible(gApp.findObjectHandle(spot), 1);
            CVirtualScript::setVisible(thing->getHandle(), 1);
        }
        ASSERT_TRUE(shown(spot)) << "see " << screenshot();
        ASSERT_TRUE(entityShown(thing->getNodeName())) << "see " << screenshot();
        expectShownUnderThePointer(spot, thing->getEntity(), pixelsSeenByEye() / 2);
    }
    keepShot("02_number_panel_niche_open");
    EXPECT_EQ(player.logFault(), "");
}
} // namespace test_02_number_panel_x11
