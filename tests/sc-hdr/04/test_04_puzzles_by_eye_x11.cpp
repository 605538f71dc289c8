// Location 4's puzzles as a player reads them off the window of the real
// game under Xvfb: the line puzzle's nodes and the lines of the chain drawn
// between them stand out on its dark board, and its gauge under them shows
// the length left; every key of the code panel shows its digit and the
// display the digits typed; the laser cannon's switch lamps show their
// colour, or dark once pulled, and each switch's lever on its side stands
// up, or down once pulled, from the room's cameras; its screen shows the
// colour to start from, large enough to tell at a glance, its plasma goes
// out once the switches are solved, and a click on a switch's case or on
// its lever in the room's view pulls that switch.  And
// each room's walls close it round every camera of its ring; in the
// furnished rooms each hot spot stands at its thing, what the plan hides
// under a thing lies under it, what hangs on a wall touches it, and each
// close-up stands over what it shows.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "04/04_freska.h"
#include "04/04_minigame_08.h"
#include "04/04_minigame_21.h"
#include "04/04_minigame_21_laser.h"
#include "common/ClickablePiece.h"
#include "steps/StepKinds.h"

#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreTechnique.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <array>
#include <functional>

namespace
{
using tq::numberedName;

class PuzzlesByEye : public tq::LocationRooms
{
protected:
    /// The room's camera over the laser cannon's plasma.
    static const int kPlasmaCamera = 1;
    /// The mean colour of a square of the window `pixels` wide round a
    /// world point.
    static Ogre::Vector3 colourAround(const vec3& world, float pixels)
    {
        const Ogre::Vector2 at = onScreen(world);
        const float w = pixels / 2.0f / static_cast<float>(gApp.mWindow->getWidth());
        const float h = pixels / 2.0f / static_cast<float>(gApp.mWindow->getHeight());
        return meanColourIn(at.x - w, at.y - h, at.x + w, at.y + h);
    }
    static float brightness(const Ogre::Vector3& c) { return (c.x + c.y + c.z) / 3.0f; }
    /// How many pixels of a rectangle of the window (in fractions of it) `is`
    /// tells apart, and in how many of its columns; and its size in pixels.
    struct Pixels
    {
        int count = 0, columns = 0, width = 0, height = 0;
    };
    static Pixels pixelsIn(float left, float top, float right, float bottom,
                           const std::function<bool(const Ogre::Vector3&)>& is)
    {
        Pixels seen;
        const float w = static_cast<float>(gApp.mWindow->getWidth()), h = static_cast<float>(gApp.mWindow->getHeight());
        const int x = static_cast<int>(left * w), y = static_cast<int>(top * h);
        seen.width = std::max(1, static_cast<int>(right * w) - x);
        seen.height = std::max(1, static_cast<int>(bottom * h) - y);
        const std::vector<unsigned char> bytes = tq::ScreenCheck::pixels(gApp.mWindow, x, y, seen.width, seen.height);
        if (bytes.size() != static_cast<size_t>(seen.width) * seen.height * 3)
            return Pixels();
        for (int column = 0; column < seen.width; ++column)
        {
            int inColumn = 0;
            for (int row = 0; row < seen.height; ++row)
            {
                const unsigned char* p = &bytes[(static_cast<size_t>(row) * seen.width + column) * 3];
                inColumn += is(Ogre::Vector3(p[0], p[1], p[2])) ? 1 : 0;
            }
            seen.count += inColumn;
            seen.columns += inColumn > 0 ? 1 : 0;
        }
        return seen;
    }

    /// The furnished rooms' things where the player looks for them: each hot
    /// spot at the thing it answers for, what the plan hides under a thing
    /// wholly under it and within its outline, what hangs on a wall touching
    /// it, and each close-up 1 to 2.5 m from what it shows, in the middle
    /// of its picture.
    struct AtThing
    {
        const char* spot;
        const char* thing;
    };
    struct Under
    {
        const char* thing;
        const char* cover;
        /// A heap lies round what it hides, down to the floor: the thing
        /// reaches no higher than the heap's top.  Any other cover lies over
        /// it: the thing reaches no higher than the cover's underside.
        bool heap = false;
    };
    struct CloseUp
    {
        int room, camera;
        const char* thing;
    };
    void expectFurnishedThingsInPlace(std::initializer_list<AtThing> atThings, std::initializer_list<Under> under,
                                      std::initializer_list<AtThing> onWall, std::initializer_list<CloseUp> closeUps)
    {
        expectSpotsAtTheirThings(atThings);
        for (const Under& u : under)
        {
            const Ogre::AxisAlignedBox a = boundsOf(u.thing), b = boundsOf(u.cover);
            ASSERT_TRUE(a.isFinite() && b.isFinite()) << u.thing << " or " << u.cover << " draws nothing";
            EXPECT_LE(a.getMaximum().z, (u.heap ? b.getMaximum().z : b.getMinimum().z) + 0.5f)
                << u.thing << " reaches up through " << u.cover;
            EXPECT_TRUE(a.getCenter().x > b.getMinimum().x && a.getCenter().x < b.getMaximum().x &&
                        a.getCenter().y > b.getMinimum().y && a.getCenter().y < b.getMaximum().y)
                << u.thing << " " << a << " lies beside " << u.cover << " " << b << ", not under it";
        }
        expectOnTheirWalls(onWall);
        for (const CloseUp& c : closeUps)
        {
            char name[32];
            std::snprintf(name, sizeof(name), "04_%02d_Camera%02d", c.room, c.camera);
            CObject* camera = gApp.findObject(name);
            ASSERT_TRUE(camera && camera->getNode()) << name << " is missing";
            const Ogre::Vector3 middle = boundsOf(c.thing).getCenter();
            camera->getNode()->_update(true, true);
            const float away = camera->getNode()->_getDerivedPosition().distance(middle);
            EXPECT_TRUE(away >= 100.0f && away <= 250.0f) << name << " stands " << away << " cm from " << c.thing;
            float x = std::nanf(""), y = x;
            EXPECT_TRUE(tq::worldOnScreenFrom(camera->getNode(), middle, x, y) && x > 0.2f && x < 0.8f && y > 0.15f &&
                        y < 0.75f)
                << name << " sees " << c.thing << " at " << x << "," << y;
            // The close-up as the player sees it, kept as "04_room_R_camera_C".
            ASSERT_TRUE(cutToCamera(c.room, c.camera)) << player.error();
            player.frames(2);
            char shot[48];
            std::snprintf(shot, sizeof(shot), "04_room_%d_camera_%d", c.room, c.camera);
            keepShot(shot);
        }
    }

    void play(const std::string& walk, const std::string& name)
    {
        player.logFault(); // what the location's opening logged is its rooms' test's business
        tq::Walkthrough steps;
        ASSERT_TRUE(steps.parse(walk, name)) << steps.error;
        ASSERT_TRUE(player.play(steps)) << player.error() << "; the screen is in " << screenshot();
    }
};

TEST_F(PuzzlesByEye, LinePuzzleNodesAndTheChainDrawnBetweenThemStandOutOnTheBoard)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    // A saved board on which the player has joined node 0 to 1 and 1 to 2.
    int saved[sc_04_minigame_08::kSaved] = {}, end = 0;
    CVirtualScript::loadGameArray(sc_04_minigame_08::kSaved, 4, 8, saved, &end);
    saved[sc_04_minigame_08::kChainStart] = 0;
    saved[4 * 0 + 2] = 1;
    saved[4 * 1 + 2] = 2;
    CVirtualScript::saveGameArray(sc_04_minigame_08::kSaved, 4, 8, saved, &end);

    // The hiding place's thread asks the starter for game 8.
    ASSERT_TRUE(cutToCamera(4, 1)) << player.error();
    CVirtualScript::sendNotifyByName("00_minigame_starter", 1008, 0);
    ASSERT_TRUE(player.waitUntil([&] {
        return tq::GamePlayer::var("cur_cam") == 5 && gApp.mPickMask == 2 && player.settled();
    }, 600, "the line puzzle in view", 10)) << player.error();
    player.frames(30); // the chain's glows rise over a third of a second
    keepShot("04_line_puzzle");

    // The board's own colour, under the nodes.
    CObject* board = gApp.findObject("04_04_game_fon");
    ASSERT_TRUE(board && board->getNode());
    float boardLight = 0.0f;
    for (float u : {-0.3f, 0.0f, 0.3f})
        boardLight += brightness(colourAround(board->getNode()->_getFullTransform() * vec3(u, -0.4f, 0.5f), 9)) / 3;
    // The board fills the game's view, as the other games' do: no room round
    // it, out to the window's frame.
    for (const auto& [x, y] : {std::make_pair(0.06f, 0.1f), std::make_pair(0.94f, 0.1f), std::make_pair(0.06f, 0.8f),
                               std::make_pair(0.94f, 0.8f)})
    {
        const Ogre::Vector3 c = meanColourIn(x - 0.01f, y - 0.01f, x + 0.01f, y + 0.01f);
        EXPECT_NEAR(brightness(c), boardLight, 25.0f) << "at (" << x << ", " << y << ") the view shows " << c
                                                      << ", not the board; see " << screenshot();
    }

    for (int n = 0; n < sc_04_minigame_08::kNodes; ++n)
    {
        const float node = brightness(colourAround(positionOf(numberedName("04_04_game_node_", n)), 5));
        EXPECT_GT(std::fabs(node - boardLight), 100.0f)
            << "node " << n << " (" << node << ") on the board (" << boardLight << "); see " << screenshot();
    }
    // Each line of the chain runs from its node to the next: its middle
    // stands out on the board.
    for (const auto& [from, to] : {std::make_pair(0, 1), std::make_pair(1, 2)})
    {
        const vec3 middle = (positionOf(numberedName("04_04_game_node_", from)) +
                             positionOf(numberedName("04_04_game_node_", to))) / 2.0f;
        const float line = brightness(colourAround(middle, 3));
        EXPECT_GT(std::fabs(line - boardLight), 60.0f) << "the line from node " << from << " to " << to << " ("
                                                       << line << ") on the board (" << boardLight << "); see "
                                                       << screenshot();
    }

    // The gauge under the nodes: amber across the share of the board that
    // the length left gives, the whole budget's bar 69 of the board's 100
    // units (at the gauge's depth, a little before the board), a band a
    // player reads at a glance.
    auto* puzzle = dynamic_cast<sc_04_minigame_08*>(gApp.findObject("04_minigame_08")->getScript());
    ASSERT_NE(puzzle, nullptr);
    const float left = 1.0f - puzzle->curLength / static_cast<float>(puzzle->data[sc_04_minigame_08::kBudget]);
    ASSERT_GT(left, 0.2f) << "the saved chain of two links leaves some of the budget";
    // The band of the game's 100 units across, from just under the lowest
    // nodes (12 units below the board's middle) to 38 under it, on the
    // board's face.
    const Ogre::Matrix4 inGame = board->getNode()->getParentSceneNode()->_getFullTransform();
    const float faceDepth = board->getNode()->getPosition().z + 0.5f * board->getNode()->getScale().z;
    const Ogre::Vector2 topLeft = onScreen(inGame * vec3(-50.0f, -15.0f, faceDepth));
    const Ogre::Vector2 bottomRight = onScreen(inGame * vec3(50.0f, -38.0f, faceDepth));
    const Pixels amber = pixelsIn(topLeft.x, topLeft.y, bottomRight.x, bottomRight.y, [](const Ogre::Vector3& c) {
        return c.x > 200.0f && c.y > 150.0f && c.z < 120.0f;
    });
    const float depth = gApp.findObject("04_04_game_line_fill")->getNode()->getPosition().z;
    const float hundred = (onScreen(inGame * vec3(50, 0, depth)).x - onScreen(inGame * vec3(-50, 0, depth)).x) *
                          static_cast<float>(gApp.mWindow->getWidth());
    EXPECT_NEAR(static_cast<float>(amber.columns), left * 0.694f * hundred, 0.02f * hundred)
        << amber.columns << " of the board's " << amber.width << " columns hold the gauge, with " << left
        << " of the budget left; see " << screenshot();
    EXPECT_GE(amber.count, amber.columns * 6) << "the gauge is a hairline; see " << screenshot();
    EXPECT_EQ(faults(), "");
}

TEST_F(PuzzlesByEye, CodePanelKeysShowTheirDigitsAndItsDisplayTheDigitsPressed)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    // The panel's close-up, as its task shows it to the player.
    ASSERT_TRUE(cutToCamera(3, 1)) << player.error();
    CVirtualScript::setVisibleByName("04_03_az_pult_npm", true);
    ASSERT_NO_FATAL_FAILURE(play("click 04_03_az_pult_npm\n", "the code panel"));
    player.frames(30);
    keepShot("04_code_panel");

    // The box's face towards the view, upright.
    const Face front = {Ogre::Vector3(-0.5f, 0.5f, 0.5f), Ogre::Vector3(0.5f, 0.5f, 0.5f),
                        Ogre::Vector3(0.5f, -0.5f, 0.5f), Ogre::Vector3(-0.5f, -0.5f, 0.5f)};
    for (int key = 0; key < 9; ++key)
    {
        std::string why;
        EXPECT_EQ(digitShown(numberedName("04_03_game_but_", key), front, why), key + 1)
            << "key " << key << ": " << why << "; see " << screenshot();
    }

    // The two captions over the panel read, the first use's lit and the
    // second's dim: the letters stand apart from the ground round them (the
    // brightest and the darkest twentieth of the pixels across the words).
    for (const char* caption : {"Minigame20TextContainer00", "Minigame20TextContainer01"})
    {
        Ogre::OverlayElement* text = Ogre::OverlayManager::getSingleton().getOverlayElement(caption);
        ASSERT_TRUE(text && text->isVisible()) << caption;
        const float x = text->_getDerivedLeft(), y = text->_getDerivedTop();
        const std::vector<unsigned char> bytes = tq::LocationRooms::pixelsIn(x - 0.05f, y, x + 0.05f, y + 0.03f);
        std::vector<float> levels;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            levels.push_back((bytes[i] + bytes[i + 1] + bytes[i + 2]) / 3.0f);
        ASSERT_GT(levels.size(), 20u) << caption;
        std::sort(levels.begin(), levels.end());
        const float dark = levels[levels.size() / 20], light = levels[levels.size() * 19 / 20];
        EXPECT_GT(light - dark, 60.0f) << caption << ": its letters from " << dark << " to " << light
                                       << " on the panel; see " << screenshot();
    }

    // 5, then 7: the display shows 57, its hundreds' cell empty.
    ASSERT_NO_FATAL_FAILURE(play("click 04_03_game_but_04\nclick 04_03_game_but_06\n", "keys 5 and 7"));
    player.frames(10);
    keepShot("04_code_panel_57");
    EXPECT_EQ(tq::GamePlayer::var("4_20_variable_2"), 57);
    const std::array<int, 3> shown = {7, 5, -1}; // units, tens, hundreds
    for (int cell = 0; cell < 3; ++cell)
    {
        std::string why;
        EXPECT_EQ(digitShown(numberedName("04_03_game_pass_", cell), front, why), shown[cell])
            << "display cell " << cell << ": " << why << "; see " << screenshot();
    }
    EXPECT_EQ(faults(), "");
}

/// What a lamp shows: one of the five colours, or dark.
int lampSeen(const Ogre::Vector3& c)
{
    const float lowest = std::min({c.x, c.y, c.z}), highest = std::max({c.x, c.y, c.z});
    if (highest < 90.0f && highest - lowest < 30.0f)
        return sc_04_minigame_21::kPulledColour;
    if (highest < 120.0f || highest - lowest < 40.0f)
        return -1;
    // The hue, whatever the white of the glass's shine mixed into it.
    const Ogre::Vector3 hue = (c - Ogre::Vector3(lowest)) / (highest - lowest);
    static const Ogre::Vector3 kHues[5] = {{1, 0.04f, 0}, {1, 0.87f, 0}, {0, 1, 0.12f}, {0, 0.24f, 1}, {0.75f, 0, 1}};
    int best = 0;
    for (int colour = 1; colour < 5; ++colour)
        if (hue.squaredDistance(kHues[colour]) < hue.squaredDistance(kHues[best]))
            best = colour;
    return best;
}

TEST_F(PuzzlesByEye, SwitchLampsShowTheirColourOrDarkOnceLitFromTheRoomsCameras)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    const int start = tq::GamePlayer::var("4_21_variable_15");
    auto code = [](int i) { return tq::GamePlayer::var("4_21_variable_" + std::to_string(i)); };
    int first = -1;
    for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
        if (code(i) == start)
            first = i;
    ASSERT_GE(first, 0);

    // From the room's cameras south and north of the table: each lamp in
    // its colour, a decoy's dark; then, the first switch pulled, its lamp
    // dark.
    auto expectLamps = [&](const std::string& when, int pulled) {
        for (int camera : {1, 3})
        {
            ASSERT_TRUE(cutToCamera(4, camera)) << player.error();
            player.frames(2);
            keepShot("04_switch_lamps_" + when + "_camera_" + std::to_string(camera));
            for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
            {
                CObject* lamp = gApp.findObject(numberedName("04_rubilnik_", i + 1));
                ASSERT_TRUE(lamp && lamp->getNode());
                const Ogre::Vector3 seen = colourAround(lamp->getNode()->_getFullTransform() * vec3(0, 0, 0.72f), 5);
                const bool lit = code(i) < sc_04_minigame_21::kColours && i != pulled;
                EXPECT_EQ(lampSeen(seen), lit ? code(i) : sc_04_minigame_21::kPulledColour)
                    << when << ", camera " << camera << ": the lamp of switch " << i + 1 << " shows " << seen
                    << "; see " << screenshot();
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(expectLamps("at_first", -1));
    // The hot spot of the switch whose lamp shows the screen's colour,
    // pressed.
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", PieceCode::kPress + first, 0);
    player.frames(10);
    ASSERT_NO_FATAL_FAILURE(expectLamps("pulled", first));
    EXPECT_EQ(faults(), "");
}

/// Whether a colour is the pale brass of a switch's lever.
bool leverSeen(const Ogre::Vector3& c)
{
    return std::min(c.x, c.y) > 170.0f && c.z < std::min(c.x, c.y) - 40.0f;
}

TEST_F(PuzzlesByEye, EachSwitchsLeverOnItsSideStandsUpOrDownOncePulledFromTheRoomsCameras)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    const int start = tq::GamePlayer::var("4_21_variable_15");
    auto code = [](int i) { return tq::GamePlayer::var("4_21_variable_" + std::to_string(i)); };
    int first = -1, wrong = -1; // the switch to pull first, and one whose turn is not second
    for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
        if (code(i) == start)
            first = i;
        else if (code(i) < sc_04_minigame_21::kColours && code(i) != (start + 1) % sc_04_minigame_21::kColours)
            wrong = i;
    ASSERT_GE(first, 0);
    ASSERT_GE(wrong, 0);
    auto zoneOpen = [](int i) {
        return tq::GamePlayer::var(numberedName("04_04_az_rubilnik_", i + 1) + "_msz@lock") == 0;
    };

    // Beside the east side of each switch's case, the lever's knob stands
    // high, or low where its switch is pulled and for the decoys, which
    // stand pulled from the start.
    auto expectLevers = [&](const std::string& when, const std::vector<int>& pulled) {
        for (int camera : {1, 3})
        {
            ASSERT_TRUE(cutToCamera(4, camera)) << player.error();
            player.frames(2);
            keepShot("04_switch_levers_" + when + "_camera_" + std::to_string(camera));
            for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
            {
                const vec3 at = positionOf(numberedName("04_rubilnik_", i + 1));
                const bool down = code(i) >= sc_04_minigame_21::kColours ||
                                  std::find(pulled.begin(), pulled.end(), i) != pulled.end();
                const Ogre::Vector3 high = colourAround(at + vec3(40, 0, 11), 3);
                const Ogre::Vector3 low = colourAround(at + vec3(40, 0, -11), 3);
                EXPECT_TRUE(leverSeen(down ? low : high) && !leverSeen(down ? high : low))
                    << when << ", camera " << camera << ": switch " << i + 1 << "'s lever should stand "
                    << (down ? "down" : "up") << "; high " << high << ", low " << low << "; see " << screenshot();
            }
        }
    };
    ASSERT_NO_FATAL_FAILURE(expectLevers("at_first", {}));
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", PieceCode::kPress + first, 0);
    ASSERT_TRUE(player.waitUntil([&] { return zoneOpen(first); }, 600, "the first lever down", 1)) << player.error();
    ASSERT_NO_FATAL_FAILURE(expectLevers("first_pulled", {first}));
    // A switch out of turn, then the room's check: both levers come back up.
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", PieceCode::kPress + wrong, 0);
    ASSERT_TRUE(player.waitUntil([&] { return zoneOpen(wrong); }, 600, "the wrong lever down", 1)) << player.error();
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", sc_04_minigame_21::kCheck, 0);
    ASSERT_TRUE(player.waitUntil([&] { return !zoneOpen(first) && !zoneOpen(wrong); }, 600, "both levers up", 1))
        << player.error();
    ASSERT_NO_FATAL_FAILURE(expectLevers("checked", {}));
    EXPECT_EQ(faults(), "");
}

TEST_F(PuzzlesByEye, CannonScreenShowsTheColourToStartFromAndThePlasmaGoesOutOnceSolved)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    const int start = tq::GamePlayer::var("4_21_variable_15");
    // From the room's camera that the cannon's use flies to, the laser shows
    // the screen; read it before it fades.
    ASSERT_TRUE(cutToCamera(4, 3)) << player.error();
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg_laser", sc_04_minigame_21_laser::kShow, 0);
    player.frames(1);
    keepShot("04_cannon_screen");
    CObject* screen = gApp.findObject("04_04_LazPushka_ekran");
    ASSERT_TRUE(screen && screen->getNode());
    const Ogre::Vector3 seen = colourAround(screen->getNode()->_getFullTransform() * vec3(0, 0, 0), 8);
    EXPECT_EQ(lampSeen(seen), start) << "the screen shows " << seen << "; see " << screenshot();
    // Shown for under two seconds in a corner of the table, the colour fills
    // a patch a twentieth of the window wide and a twenty-fourth high.
    const Ogre::Vector2 at = onScreen(screen->getNode()->_getDerivedPosition());
    const Pixels patch = pixelsIn(at.x - 0.025f, at.y - 0.021f, at.x + 0.025f, at.y + 0.021f,
                                  [start](const Ogre::Vector3& c) { return lampSeen(c) == start; });
    EXPECT_GE(patch.count, patch.width * patch.height * 9 / 10)
        << patch.count << " of the " << patch.width << " x " << patch.height
        << " pixels round the screen's middle show its colour; see " << screenshot();

    // The cannon's plasma glows until the switches are solved, then goes
    // out: pulled in their colours' order from the screen's, and checked.
    const vec3 plasma = positionOf("04_04_plazma") + vec3(0, 0, 20);
    ASSERT_TRUE(cutToCamera(4, kPlasmaCamera)) << player.error();
    player.frames(2);
    keepShot("04_plasma_glowing");
    const float glowing = brightness(colourAround(plasma, 6));
    for (int turn = 0; turn < sc_04_minigame_21::kColours; ++turn)
        for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
            if (tq::GamePlayer::var("4_21_variable_" + std::to_string(i)) == (start + turn) % sc_04_minigame_21::kColours)
                CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", PieceCode::kPress + i, 0);
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", sc_04_minigame_21::kCheck, 0);
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("4_21_variable_game_end") == 1; }, 600, "the switches solved", 1))
        << player.error();
    // Half way out, darkened by the game to under half its light.
    auto plasmaLight = [] {
        Ogre::MaterialPtr m = Ogre::MaterialManager::getSingleton().getByName("04_04_plazma");
        if (!m || m->getNumTechniques() == 0 || m->getTechnique(0)->getNumPasses() == 0 ||
            m->getTechnique(0)->getPass(0)->getNumTextureUnitStates() == 0)
            return -1.0f;
        return m->getTechnique(0)->getPass(0)->getTextureUnitState(0)->getColourBlendMode().colourArg2.r;
    };
    ASSERT_TRUE(player.waitUntil([&] { return plasmaLight() >= 0.0f && plasmaLight() < 0.5f; }, 600,
                                 "the plasma's light under half", 1))
        << player.error() << "; its material's light " << plasmaLight();
    keepShot("04_plasma_going_out");
    const float fading = brightness(colourAround(plasma, 6));
    EXPECT_LT(fading, glowing - 30.0f) << "the plasma from " << glowing << " to " << fading
                                       << " as it goes out; see " << screenshot();
}

TEST_F(PuzzlesByEye, AClickOnASwitchOrItsLeverInTheRoomsViewPullsThatSwitch)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    mLogFrom = Log::captured().size();
    // The cannon used and the room's switches offered, as its use leaves them.
    CVirtualScript::setVarI("04_04_az_LazernajaPushka@used", 1);
    CVirtualScript::sendNotifyByName("04_04_az_LazernajaPushka_mg", sc_04_minigame_21::kShowZone, 0);
    const int start = tq::GamePlayer::var("4_21_variable_15");
    // From either camera of the ring that sees the switches, the middle of a
    // lit switch's case, the first to pull from the south and the next from
    // the north.
    int pulled = 0;
    for (int camera : {1, 3})
    {
        int target = -1;
        for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
            if (tq::GamePlayer::var("4_21_variable_" + std::to_string(i)) == (start + pulled) % sc_04_minigame_21::kColours)
                target = i;
        ASSERT_GE(target, 0);
        ASSERT_TRUE(cutToCamera(4, camera)) << player.error();
        player.frames(2);
        CObject* lever = gApp.findObject(numberedName("04_rubilnik_", target + 1));
        ASSERT_TRUE(lever && lever->getNode());
        const Ogre::Vector2 at = onScreen(lever->getNode()->_getDerivedPosition());
        ASSERT_TRUE(player.clickAtScene(at.x, at.y)) << player.error();
        const std::string flag = "4_21_variable_" + std::to_string(target + 7);
        EXPECT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var(flag) == 1; }, 60, flag + " set", 1))
            << "camera " << camera << ": a click on switch " << target + 1 << " at (" << at.x << ", " << at.y
            << ") did not pull it; see " << screenshot();
        ++pulled;
        player.frames(4);
        keepShot("04_switch_clicked_camera_" + std::to_string(camera));
        const Ogre::Vector3 lamp = colourAround(lever->getNode()->_getFullTransform() * vec3(0, 0, 0.72f), 5);
        const int dark = sc_04_minigame_21::kPulledColour;
        EXPECT_EQ(lampSeen(lamp), dark)
            << "camera " << camera << ": the pulled switch " << target + 1 << "'s lamp shows " << lamp;
    }
    // The lever that sticks out of a case's side pulls its switch too: a
    // click on the next switch's knob, from the south.
    int target = -1;
    for (int i = 0; i < sc_04_minigame_21::kSwitches; ++i)
        if (tq::GamePlayer::var("4_21_variable_" + std::to_string(i)) == (start + pulled) % sc_04_minigame_21::kColours)
            target = i;
    ASSERT_GE(target, 0);
    ASSERT_TRUE(cutToCamera(4, 1)) << player.error();
    player.frames(2);
    const vec3 knob = positionOf(numberedName("04_rubilnik_", target + 1)) + vec3(38, 0, 11);
    ASSERT_TRUE(leverSeen(colourAround(knob, 3))) << "no lever where switch " << target + 1 << "'s knob should be; see "
                                                   << screenshot();
    const Ogre::Vector2 at = onScreen(knob);
    ASSERT_TRUE(player.clickAtScene(at.x, at.y)) << player.error();
    const std::string flag = "4_21_variable_" + std::to_string(target + 7);
    EXPECT_TRUE(player.waitUntil([&] { return tq::GamePlayer::var(flag) == 1; }, 60, flag + " set", 1))
        << "a click on switch " << target + 1 << "'s lever at (" << at.x << ", " << at.y << ") did not pull it; see "
        << screenshot();
    EXPECT_EQ(tq::GamePlayer::var("4_21_variable_16"), 3);
    EXPECT_EQ(faults(), "");
}

TEST_F(PuzzlesByEye, EveryRingCameraStandsInItsRoomAndSeesItsWallsNotTheDarkBeyond)
{
    ASSERT_NO_FATAL_FAILURE(arriveInPlay(4));
    ASSERT_NO_FATAL_FAILURE(expectRingCamerasInsideTheirRooms(4, 6));

    // The way down (room 1): the door to the hall, the heap of earth that
    // the spade digs and the kite's first piece in it, the stones over its
    // third piece and the fallen stones, the crate with the kite and its
    // second piece, the spade on the floor.
    expectFurnishedThingsInPlace(
        {
            {"04_01_az_exit_to_02", "04_01_door"},
            {"04_01_az_exit_to_02_ct", "04_01_door"},
            {"04_01_az_zemla", "04_01_heap"},
            {"04_01_az_zemla_npz", "04_01_heap"},
            {"04_01_az_zmei_01", "04_zemla"},
            {"04_01_az_kamni2", "04_kamni2"},
            {"04_01_az_zmei_03", "04_kamni2"},
            {"04_01_az_kamni1", "04_01_rubble"},
            {"04_01_az_zmei", "04_01_crate"},
            {"04_01_az_zmei_02", "04_01_crate"},
        },
        {{"04_01_zmei_03", "04_kamni2", true}},
        {{"04_01_door", "04_01_wall_n"}, {"04_01_exit_to_02", "04_01_door"}, {"04_01_exit_to_02_ct", "04_01_door"}},
        {{1, 5, "04_01_az_zemla_npz"}, {1, 6, "04_01_door"}, {1, 7, "04_01_rubble"}, {1, 8, "04_01_lopata"},
         {1, 9, "04_01_crate"}, {1, 10, "04_kamni2"}, {1, 11, "04_zemla"}});

    // The hall of the knights (room 2): each knight's hot spot on his statue
    // and his cabinet's door in his plinth, the lift's hot spot on the plate
    // over its shaft, the loose bricks on their low walls over their pieces,
    // the window's hot spots on its sill, the chest's under the fresco, the
    // key in the chest, the gate's and the pillars' number stones.
    expectFurnishedThingsInPlace(
        {
            {"04_02_az_BronzRicar_01", "04_02_BronzRicar_01"},
            {"04_02_az_BronzRicar_06", "04_02_BronzRicar_06"},
            {"04_02_az_tumba_dver_02", "04_02_plinth_02"},
            {"04_02_az_tumba_dver_05_msz", "04_02_plinth_05"},
            {"04_02_az_exit_to_03_ct", "04_02_plita_msz"},
            {"04_02_az_wall_brick_01", "04_wall_brick_01"},
            {"04_02_az_wall_brick_04", "04_wall_brick_04"},
            {"04_02_az_BronzRicar_Shield_09", "04_02_parapet_n"},
            {"04_02_az_kusok_vitraga_07", "04_02_parapet_s"},
            {"04_02_az_vitrag_02", "04_02_sill"},
            {"04_02_az_vitrag_02_ct", "04_02_sill"},
            {"04_02_az_freska_sunduk01_ct", "04_02_freska_sunduk01"},
            {"04_02_az_kluc_lift", "04_02_freska_sunduk01"},
            {"04_02_az_stolb_act", "04_02_az_exit_to_03_mg"},
            {"04_02_az_stolb_act_03", "04_02_stolb_03"},
        },
        {
            {"04_02_BronzRicar_Shield_09", "04_wall_brick_01"},
            {"04_02_BronzRicar_Shlem_08", "04_wall_brick_02"},
            {"04_02_BronzRicar_Shlem_09", "04_wall_brick_03"},
            {"04_02_kusok_vitraga_07", "04_wall_brick_04"},
        },
        {{"04_02_freska_01", "04_02_wall_e"},
         {"04_vitrag_01", "04_02_wall_w"},
         {"04_02_az_exit_to_03_mg", "04_02_wall_n"},
         {"04_02_shel", "04_02_wall_n"},
         {"04_02_wall_brick_03", "04_02_parapet_s"}},
        {{2, 5, "04_02_BronzRicar_02"}, {2, 6, "04_02_BronzRicar_05"}, {2, 8, "04_wall_brick_04"},
         {2, 9, "04_vitrag_svet"}, {2, 10, "04_02_freska_01"}, {2, 11, "04_02_tumba_dver_02"},
         {2, 12, "04_02_kluc_lift"}});

    // The machine room (room 3): its close-ups stand over the safe's door
    // beside the code panel, the footprints on the work table, the
    // generator's plate, the electromagnet's door, the code list in the
    // safe and the sheet out of the printer (where the hot spots and what
    // lies in the safe and the electromagnet stand: the rooms' test).
    expectFurnishedThingsInPlace({}, {}, {},
                                 {{3, 5, "04_03_seyf_door"}, {3, 6, "04_03_sled_02"}, {3, 7, "04_03_generator"},
                                  {3, 8, "04_03_sled_03"}, {3, 9, "04_Elektromagnit_dver"}, {3, 10, "04_03_list_kod"},
                                  {3, 12, "04_03_paper_print_02"}});

    // Room 2's stained glass, once its puzzle is solved: the light before
    // the window rises from dark over two and a half seconds, and the
    // fresco's glow goes out with it when the chest below is opened.
    const vec3 light = positionOf("04_vitrag_svet");
    const vec3 fresco = positionOf("04_02_freska_01");
    ASSERT_TRUE(cutToCamera(2, 9)) << player.error();
    player.frames(2);
    keepShot("04_stained_glass_before");
    const float unlit = brightnessAround(light, 0.01f);
    CVirtualScript::sendNotifyByName("04_freska_script", sc_04_freska::kLightUp, 0);
    player.frames(2);
    keepShot("04_stained_glass_light_rising");
    const float rising = brightnessAround(light, 0.01f);
    EXPECT_LT(rising, unlit + 40.0f) << "the light shows at once: from " << unlit << " to " << rising
                                     << "; see " << screenshot();
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("freska@state") == 1; }, 600, "the window lit", 1))
        << player.error();
    player.frames(2);
    keepShot("04_stained_glass_lit");
    const float lit = brightnessAround(light, 0.01f);
    EXPECT_GT(lit, rising + 40.0f) << "the light from " << rising << " to " << lit << "; see " << screenshot();

    ASSERT_TRUE(cutToCamera(2, 10)) << player.error();
    player.frames(2);
    keepShot("04_fresco_glowing");
    const float glowing = brightnessAround(fresco);
    CVirtualScript::sendNotifyByName("04_freska_script", sc_04_freska::kFadeOut, 0);
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("freska@state") == 2; }, 600, "the window changed", 1))
        << player.error();
    player.frames(2);
    keepShot("04_fresco_after");
    EXPECT_LT(brightnessAround(fresco), glowing - 30.0f)
        << "the fresco's glow from " << glowing << " to " << brightnessAround(fresco) << "; see " << screenshot();
}
} // namespace
