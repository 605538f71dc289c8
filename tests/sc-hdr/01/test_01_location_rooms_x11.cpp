// The generated rooms of locations 1 and 2 loaded by the real game under
// Xvfb, as those of locations 3 to 6 are: location 1 as a new game loads it,
// location 2 from the loader's code; no fault in the log and no resource
// that OGRE could not find, location 2's plan builds its threads and each of
// its rooms seen from its first camera shows more than a flat colour, what
// stands in it lit by its lights; the bathroom's door, shut or open, stands
// in one place.  The yard's hatch, looked into from its close-up, shows its
// grating, bar and gap, until the crowbar, used in a gap, pries it off; from
// the hatch's camera the mast's switch and lamp show, on the mast, and no
// camera of the yard's ring looks past the yard; from camera 1 the
// generator's exhaust pipe shows, clear of its lid, and from the
// generator's close-up each of its parts shows and turns once its rotator
// is started.  The resting check that the
// loads run tells what holds a thing up from what does not.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "Walkthrough.h"

#include <optional>

namespace
{
using LocationRooms = tq::LocationRooms;

TEST_F(LocationRooms, LocationsOneAndTwoLoadWithEveryResourceTheirScenesAndScriptsName)
{
    ASSERT_NO_FATAL_FAILURE(startFirstGame());
    ASSERT_NO_FATAL_FAILURE(expectRoomsDrawn(1, 1));
    expectLocationsLoad({{2, 4, 33}});
    // The bathroom's door is one door: the plan swaps the shut one of the
    // dark bathroom for the open one when the light goes on, so the two stand
    // in one place, and so do their pictures.
    const std::pair<const char*, const char*> states[] = {{"02_02_az_door2_anim", "02_02_az_door2"},
                                                          {"02_02_door2_anim", "02_02_door2"}};
    for (const auto& [shut, open] : states)
    {
        ASSERT_NE(gApp.findObject(shut), nullptr) << shut;
        ASSERT_NE(gApp.findObject(open), nullptr) << open;
        EXPECT_LT(positionOf(shut).distance(positionOf(open)), 30.0f) << shut << " stands apart from " << open;
    }
}

TEST_F(LocationRooms, TheHatchsCloseUpShowsItsGratingUntilTheCrowbarPriesItOff)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(1));
    player.logFault(); // what the start logged is the rooms' test's business
    mLogFrom = Log::captured().size();
    auto play = [&](const std::string& lines, const std::string& what) {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(lines, what)) << walk.error;
        ASSERT_TRUE(player.play(walk)) << player.error() << "; the screen is in " << screenshot();
    };
    // The crowbar found by the door, the newspaper slid off the hatch's step,
    // and the view down into the hatch, the crowbar not used yet.
    ASSERT_NO_FATAL_FAILURE(play("camera 1\npick 01_az_fomka\ncamera 2\n", "the crowbar"));
    keepShot("01_hatch_from_camera_2");
    // From camera 2 the mast's switch, which the player throws from here,
    // and the lamp it lights both show, and the mast holds both up.
    const Ogre::AxisAlignedBox mast = gApp.findObject("01_mast")->getEntity()->getWorldBoundingBox(true);
    const Ogre::AxisAlignedBox ground = gApp.findObject("01_01_floor")->getEntity()->getWorldBoundingBox(true);
    for (const char* name : {"01_mast_switch", "01_mast_lamp"})
    {
        CObject* thing = gApp.findObject(name);
        ASSERT_TRUE(thing && thing->getEntity()) << name;
        EXPECT_GE(pixelsDrawnBy(thing->getEntity()), pixelsSeenByEye())
            << name << " hardly shows from camera 2; see " << screenshot();
        EXPECT_EQ(whatHoldsUp(thing->getEntity()->getWorldBoundingBox(true),
                              {{"01_mast", mast, true}, {"01_01_floor", ground, true}}),
                  "")
            << name << " is not on the mast " << mast;
    }
    ASSERT_NO_FATAL_FAILURE(play("click 01_az_gazeta_luck\ncamera 5\n", "the hatch's close-up"));
    player.frames(30);
    keepShot("01_hatch_close_up");

    // Across the grating, from its west edge to its east edge along its
    // middle, the picture goes from bar to gap and back: each bar in view
    // shows the hot spot that lies on it, and between two bars the dark
    // inside of the hatch shows.
    CObject* grating = gApp.findObject("01_luck");
    ASSERT_TRUE(grating && grating->getNode());
    const Ogre::Matrix4 onGrating = grating->getNode()->_getFullTransform();
    auto colourAt = [](const Ogre::Vector2& at) {
        return meanColourIn(at.x - 0.004f, at.y - 0.004f, at.x + 0.004f, at.y + 0.004f);
    };
    const float bars[] = {-0.47f, -0.3525f, -0.235f, -0.1175f, 0.0f, 0.1175f, 0.235f, 0.3525f, 0.47f};
    int barsSeen = 0, gapsSeen = 0;
    std::optional<Ogre::Vector2> lastBar;
    for (float u : bars)
    {
        const Ogre::Vector2 bar = onScreen(onGrating * vec3(u, 0.0f, 0.5f));
        if (bar.x < 0.05f || bar.x > 0.95f || bar.y < 0.05f || bar.y > 0.85f)
        {
            lastBar.reset();
            continue;
        }
        const Ogre::Vector3 c = colourAt(bar);
        EXPECT_TRUE(c.x > 150.0f && c.x > c.y + 30.0f && c.y > c.z + 30.0f)
            << "the bar at " << u << " of the grating, " << bar << ", shows " << c << "; see " << screenshot();
        ++barsSeen;
        if (lastBar)
        {
            float darkest = 255.0f;
            for (int k = 1; k < 10; ++k)
            {
                const Ogre::Vector3 g = colourAt(*lastBar + (bar - *lastBar) * (k / 10.0f));
                darkest = std::min(darkest, std::max({g.x, g.y, g.z}));
            }
            EXPECT_LT(darkest, 60.0f) << "nothing dark between the bar at " << u << " and the one before it; see "
                                      << screenshot();
            ++gapsSeen;
        }
        lastBar = bar;
    }
    EXPECT_GE(barsSeen, 3) << "the close-up shows little of the grating; see " << screenshot();
    EXPECT_GE(gapsSeen, 2) << "the close-up shows little of the grating; see " << screenshot();

    // The crowbar on the grating where a person aims it, in the middle of
    // the dark gap between its middle bar and the next: the grating takes
    // it there as on a bar, slides off the hatch, and the part and the coin
    // lie inside.  The gap is read off the screen: the first dark run on
    // the way from the one bar's top to the next one's, its middle aimed at.
    const Ogre::Vector2 from = onScreen(onGrating * vec3(0.0f, 0.0f, 0.5f));
    const Ogre::Vector2 to = onScreen(onGrating * vec3(0.1175f, 0.0f, 0.5f));
    int firstDark = -1, lastDark = -1;
    for (int k = 1; k < 40; ++k)
    {
        const Ogre::Vector3 c = colourAt(from + (to - from) * (k / 40.0f));
        if (std::max({c.x, c.y, c.z}) >= 60.0f)
            continue;
        if (firstDark < 0)
            firstDark = lastDark = k;
        else if (lastDark == k - 1)
            lastDark = k;
    }
    ASSERT_GE(firstDark, 0) << "no dark gap between " << from << " and " << to << "; see " << screenshot();
    const Ogre::Vector2 gap = from + (to - from) * ((firstDark + lastDark) / 80.0f);
    ASSERT_TRUE(player.takeItem(104)) << player.error();
    player.moveTo(gap.x, gap.y);
    player.frames(10);
    keepShot("01_hatch_crowbar_over_gap");
    ASSERT_TRUE(player.clickAtScene(gap.x, gap.y)) << "the tutorial's window took the click in the gap";
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("01_luck@cur_anim") == 2; }, 300,
                                 "the grating to slide off after the crowbar was used in its gap"))
        << player.error() << "; the crowbar still hangs on the cursor: "
        << (CVirtualScript::getConfigI("drag_item") == 104) << "; see " << screenshot();
    player.frames(30);
    keepShot("01_hatch_opened");
    EXPECT_EQ(tq::GamePlayer::var("01_az_luck_reshetka@used"), 1);
    EXPECT_TRUE(entityShown("01_az_detal_02"));
    EXPECT_TRUE(entityShown("01_az_moneta_02"));

    // The yard is open to the sky but closed round about: each camera of
    // the ring sees something of the yard wherever it looks under the sky,
    // never the empty background past the ground's end.
    for (int camera = 1; camera <= 4; ++camera)
    {
        ASSERT_TRUE(cutToCamera(1, camera)) << player.error();
        player.frames(2);
        keepShot("01_room_1_camera_" + std::to_string(camera));
        Ogre::Camera* eye = gApp.mViewport->getCamera();
        std::string empty;
        for (float y = 0.1f; y < 0.85f; y += 0.05f)
            for (float x = 0.1f; x < 0.95f; x += 0.1f)
                if (shownEntitiesAt(eye, gApp.mViewport->getVisibilityMask(), x, y).empty())
                    empty += " (" + std::to_string(x).substr(0, 4) + ", " + std::to_string(y).substr(0, 4) + ")";
        EXPECT_EQ(empty, "") << "camera " << camera << " looks past the yard at these points; see " << screenshot();
        if (camera != 1)
            continue;
        // Camera 1 looks at the generator: its exhaust pipe shows, rising
        // over it, and stands clear of the lid that slides off its top.
        CObject* pipe = gApp.findObject("01_generator_truba");
        ASSERT_TRUE(pipe && pipe->getEntity());
        const Ogre::AxisAlignedBox pipeBox = boundsOf(pipe), lid = boundsOf("01_kryshka");
        EXPECT_GT(gapBetween(pipeBox, lid), 0.0f) << "the exhaust pipe " << pipeBox << " runs through the lid " << lid;
        EXPECT_GT(pipeBox.getMaximum().z, boundsOf("01_generator").getMaximum().z + 50.0f)
            << "the exhaust pipe does not rise over the generator";
        EXPECT_GE(pixelsDrawnBy(pipe->getEntity()), pixelsSeenByEye())
            << "the exhaust pipe hardly shows from camera 1; see " << screenshot();

    }

    // The generator set going as the plan does once its parts are in, seen
    // from its close-up (camera 9), where the player put the parts in and
    // watches it start: each part shows and its rotator ("_r") turns that
    // part, whole in the window and not hidden behind the generator.
    ASSERT_TRUE(cutToCamera(1, 9)) << player.error();
    std::vector<Ogre::Quaternion> rest;
    for (int part = 1; part <= 5; ++part)
    {
        const std::string name = "01_generator_detal_0" + std::to_string(part);
        CObject* shown = gApp.findObject(name);
        ASSERT_TRUE(shown && shown->getNode() && shown->getEntity()) << name;
        CVirtualScript::setVisible(shown->getHandle(), true);
        rest.push_back(shown->getNode()->getOrientation());
        CVirtualScript::sendNotifyByName(name + "_r", 100, 0);
    }
    player.frames(40);
    keepShot("01_generator_turning");
    for (int part = 1; part <= 5; ++part)
    {
        const std::string name = "01_generator_detal_0" + std::to_string(part);
        CObject* shown = gApp.findObject(name);
        Ogre::Radian turned;
        Ogre::Vector3 axis;
        (rest[part - 1].Inverse() * shown->getNode()->getOrientation()).ToAngleAxis(turned, axis);
        EXPECT_GT(turned.valueDegrees(), 2.0f) << name << " stands still while the generator runs";
        const tq::ScreenRect seen = boundsOnScreen(shown);
        EXPECT_TRUE(seen.left > 0.0f && seen.top > 0.0f && seen.right < 1.0f && seen.bottom < 1.0f)
            << name << " lies outside camera 9's view: " << seen.left << "," << seen.top << " to " << seen.right
            << "," << seen.bottom;
        EXPECT_GE(pixelsDrawnBy(shown->getEntity()), pixelsSeenByEye())
            << name << " is hidden from camera 9 while the generator runs; see " << screenshot();
    }
    EXPECT_EQ(faults(), "");
}

/// The resting check's own rule, on boxes laid out by hand: a floor, a
/// table, a wall, a low cupboard, a drawer and a hot spot's box.
struct RestingRule : tq::LocationRooms
{
    using LocationRooms::Piece;
    using LocationRooms::whatHoldsUp;
};

TEST(LocationRoomsRestingCheck, TellsWhatHoldsAThingUpFromAGapUnderIt)
{
    using Box = Ogre::AxisAlignedBox;
    const std::vector<RestingRule::Piece> room = {
        {"floor", Box(-500, -500, 0, 500, 500, 0), true},
        {"table", Box(-100, -50, 0, 100, 50, 75), true},
        {"wall", Box(-500, 500, 0, 500, 540, 300), true},
        {"cupboard", Box(300, 300, 0, 400, 500, 120), true},
        {"drawer", Box(150, 100, 50, 210, 140, 70), true},
        {"hot_spot", Box(-300, -300, 0, -200, -200, 200), false},
    };
    struct Case
    {
        const char* what;
        Box thing;
        std::string holds; ///< "" when something holds it up
    };
    const Case cases[] = {
        {"a coin on the floor", Box(200, 0, 0, 212, 12, 2), ""},
        {"a ball 10 cm over the floor", Box(200, 0, 10, 220, 20, 30), "10 cm over floor"},
        {"a ball 3 cm over the table", Box(50, 0, 78, 70, 20, 98), ""},
        {"a ball 30 cm over the table", Box(50, 0, 105, 70, 20, 125), "30 cm over table"},
        {"a ball half sunk into the table", Box(50, 0, 65, 70, 20, 85), ""},
        {"a ball sunk into the table past its middle", Box(50, 0, 50, 70, 20, 90), "50 cm over floor"},
        {"a picture on the wall", Box(0, 496, 150, 60, 500, 200), ""},
        {"a picture 20 cm off the wall", Box(0, 476, 150, 60, 480, 200), "150 cm over floor"},
        {"a picture on the low cupboard's front", Box(330, 290, 60, 370, 297, 100), "60 cm over floor"},
        {"a door set into the low cupboard's front", Box(330, 290, 60, 370, 310, 100), ""},
        {"a door set into the front reaching past the cupboard's side", Box(390, 290, 60, 430, 310, 100),
         "60 cm over floor"},
        {"a door set into the front standing over its top", Box(330, 280, 100, 370, 302, 180), "100 cm over floor"},
        {"a key in the drawer", Box(170, 110, 55, 180, 120, 58), ""},
        {"a key in a hot spot's box", Box(-260, -260, 100, -250, -250, 103), "100 cm over floor"},
        {"a lamp out over the void", Box(900, 900, 100, 920, 920, 120), "nothing under it"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(RestingRule::whatHoldsUp(c.thing, room), c.holds) << c.what;
}
} // namespace
