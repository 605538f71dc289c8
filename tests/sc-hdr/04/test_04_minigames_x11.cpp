// Location 4's framed mini-games played by the automated player on the real
// game under Xvfb, each from location 4 loaded as the loader loads it: the
// code generator of room 6 from its hot spot, as its plan thread starts it,
// solved by pulling each lever until its slider stands where the game wants
// it, where the lines on its face continue those of the mark over it, then
// its code read off its signs and the code box of room 5 set to it by
// clicks on its plates, seen from the box's close view, which opens it; the hiding place's line puzzle, started through the starter as its
// thread starts it, solved by dragging the line from node to node along the
// shortest chain; the stained glass, started through the starter as the
// window's thread starts it, solved by turning each piece upright with
// clicks on its middle and dragging it into its frame, both from the
// layout the game drew and from a saved one whose pieces lie over each
// other's middles (the player first takes such a piece, or the neighbour
// that hides it wholly, into the open), each piece then seen upright with
// its point at its top and panes of its own; the mixer's
// templates, started through the starter as the mixer's thread starts
// them, each showing its two symbols where their holes lie on a board,
// solved by dragging the templates of each board's symbol pairs onto
// it, which fills the board's holes where the player sees them; and the
// symbol ring, which no plan starts, asked of the starter: a button carried
// onto the selector lights the screen under it.  Each looks at the game's
// own win, what the player sees of the pieces, the frame's result and the
// view given back to the room.
// ctest: timeout 600
#include "LocationRoomsFixture.h"

#include "04/04_minigame_07.h"
#include "04/04_minigame_22.h"
#include "04/04_minigame_35.h"

#include <OgreEntity.h>
#include <Overlay/OgreOverlayElement.h>
#include <Overlay/OgreOverlayManager.h>

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdio>

namespace
{
/// An object of a numbered row: the prefix and the number in two digits.
std::string numbered(const std::string& prefix, int n)
{
    char digits[8];
    std::snprintf(digits, sizeof(digits), "%02d", n);
    return prefix + digits;
}

std::string gameVar(int game, int index)
{
    return "4_" + std::to_string(game) + "_variable_" + std::to_string(index);
}

class LocationFourGames : public tq::LocationRooms
{
protected:
    /// Every game here is played in location 4, loaded from a new game.
    void SetUp() override
    {
        tq::LocationRooms::SetUp();
        if (!hasRooms(4))
            GTEST_SKIP() << "the game data holds no rooms of location 4 yet";
        ASSERT_NO_FATAL_FAILURE(enterLocationFour());
    }

    /// Location 4 loaded from a new game, its opening played out.
    void enterLocationFour()
    {
        ASSERT_NO_FATAL_FAILURE(startFirstGame());
        ASSERT_NO_FATAL_FAILURE(enter(4));
        // Whatever the opening logged is the rooms' test's business.
        mLogFrom = Log::captured().size();
        player.logFault();
        player.afterFrame = [this] { mResultShown = mResultShown || resultTextShown(); };
        watchMissingResources();
    }

    /// A mini-game asked of the starter as a thread of the plan asks for it,
    /// until the view has faded over to the game's camera and rests there.
    void startGame(int game, int room, int camera)
    {
        CObject* starter = gApp.findObject("00_minigame_starter");
        ASSERT_NE(starter, nullptr);
        CVirtualScript::sendNotify(starter->getHandle(), 0, 1000 + game);
        ASSERT_TRUE(player.waitUntil([&] {
            return tq::GamePlayer::var("cur_room") == room && tq::GamePlayer::var("cur_cam") == camera &&
                   gApp.mPickMask == 2 && player.settled();
        }, 600, "game " + std::to_string(game) + " in view", 10)) << player.error();
    }

    /// The view cut to a camera of a room (the camera mover's code 5RCC), as
    /// the location's exits and close-ups would take the player there.
    void cutTo(int room, int camera)
    {
        CObject* camMove = gApp.findObject("01_cam_move");
        ASSERT_NE(camMove, nullptr);
        CVirtualScript::sendNotify(camMove->getHandle(), 0, 5000 + 100 * room + camera);
        ASSERT_TRUE(player.waitUntil([&] { return player.settled(); }, 600, "the view in room " + std::to_string(room)))
            << player.error();
        ASSERT_EQ(tq::GamePlayer::var("cur_room"), room);
    }

    void play(const std::string& walk, const std::string& name)
    {
        tq::Walkthrough steps;
        ASSERT_TRUE(steps.parse(walk, name)) << steps.error;
        ASSERT_TRUE(player.play(steps)) << player.error() << "; the screen is in " << screenshot();
    }

    /// The frame's result text over the game.
    static bool resultTextShown()
    {
        Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
        return tq::GamePlayer::overlayShown("GameInterfaceOverlay") && overlays.hasOverlayElement("MinigameText") &&
               overlays.getOverlayElement("MinigameText")->isVisible();
    }

    /// The frame has shown the result, given the view back to the camera
    /// the game came from and the room its clicks.
    void expectBackInTheRoom(int room, int camera, const std::string& game)
    {
        ASSERT_TRUE(player.waitUntil([&] {
            player.clickAt(0.5f, 0.3f);
            return tq::GamePlayer::var("cur_cam") == camera && gApp.mPickMask == 1 && player.settled();
        }, 3000, "the view back in the room after " + game)) << player.error() << "; the screen is in " << screenshot();
        EXPECT_TRUE(mResultShown) << game << ": the frame showed no result";
        EXPECT_EQ(tq::GamePlayer::var("cur_room"), room);
        expectRoomAndInterfaceShown("the room after " + game);
        EXPECT_EQ(faults(), "");
        EXPECT_EQ(mMissing.lines, "") << game << " named resources that the game data lacks";
    }

    /// The stained glass asked of the starter as the window's thread asks
    /// for it once the pieces are in hand.
    void startStainedGlass()
    {
        ASSERT_NO_FATAL_FAILURE(cutTo(2, 1));
        ASSERT_NO_FATAL_FAILURE(startGame(35, 2, 2));
    }

    /// Each piece turned upright and laid in its frame by the player; then
    /// what the player sees of the window, and the game's record of it.
    void solveStainedGlass()
    {
        std::string walk;
        for (int i = 0; i < 11; ++i)
            walk += "upright " + numbered("04_02_game_vitraj_", i) + "\ndrag " + numbered("04_02_game_vitraj_", i) +
                    " " + numbered("04_02_game_vitraj_place_", i) + "\n";
        ASSERT_NO_FATAL_FAILURE(play(walk, "stained glass"));

        // Every piece the player sees in the window stands upright in its
        // frame.
        for (int i = 0; i < 11; ++i)
        {
            CObject* piece = gApp.findObject(numbered("04_02_game_vitraj_", i));
            CObject* frame = gApp.findObject(numbered("04_02_game_vitraj_place_", i));
            ASSERT_TRUE(piece && piece->getNode() && frame && frame->getNode());
            ASSERT_TRUE(player.waitUntil([&] {
                const Ogre::Vector3 at = piece->getNode()->getPosition(), place = frame->getNode()->getPosition();
                return std::fabs(at.x - place.x) < 0.01f && std::fabs(at.y - place.y) < 0.01f;
            }, 300, "piece " + std::to_string(i) + " in its frame")) << player.error();
            EXPECT_NEAR(piece->getNode()->getOrientation().getRoll().valueDegrees(), 0.0f, 0.5f) << "piece " << i;
        }
        // The player looks at the window whole with the pointer aside in the
        // margin, once the turn arrow of the last piece laid has gone.
        auto* glass = dynamic_cast<sc_04_minigame_35*>(gApp.findObject("04_minigame_35")->getScript());
        ASSERT_NE(glass, nullptr);
        player.moveTo(0.1f, 0.5f);
        ASSERT_TRUE(player.waitUntil([glass] { return glass->arrowAlpha <= 0.0f; }, 300, "the turn arrow gone"))
            << player.error();
        ASSERT_NO_FATAL_FAILURE(expectGlassReadByEye());
        ASSERT_NO_FATAL_FAILURE(expectBackInTheRoom(2, 2, "the stained glass"));
        EXPECT_EQ(tq::GamePlayer::var("2_35_variable_game_end"), 1);
        for (int i = 0; i < 11; ++i)
            EXPECT_EQ(tq::GamePlayer::var("2_35_variable_" + std::to_string(4 * i + 2)), 1)
                << "piece " << i << " not set";
    }

    /// The mean colour of the three by three pixels round a world point.
    static Ogre::Vector3 colourAt(const vec3& world)
    {
        const Ogre::Vector2 at = onScreen(world);
        const float w = 1.5f / static_cast<float>(gApp.mWindow->getWidth());
        const float h = 1.5f / static_cast<float>(gApp.mWindow->getHeight());
        return meanColourIn(at.x - w, at.y - h, at.x + w, at.y + h);
    }
    /// ...round a point of a piece's front (x and y from -0.5 to 0.5 across
    /// it, y up).
    static Ogre::Vector3 colourOn(CObject* piece, float x, float y)
    {
        return colourAt(piece->getNode()->_getFullTransform() * vec3(x, y, 0.5f));
    }

    /// Every piece upright in its frame, as the player sees the window whole:
    /// the bright point at its top edge, where a person looks for it to turn
    /// the piece upright, and panes of its own, so that no two pieces (nor
    /// their frames, which show the same panes faint) are taken for each
    /// other.
    void expectGlassReadByEye()
    {
        player.frames(2);
        auto yellow = [](const Ogre::Vector3& c) { return c.x > 180.0f && c.y > 160.0f && c.z < c.y - 80.0f; };
        std::array<std::array<Ogre::Vector3, 4>, 11> panes;
        for (int i = 0; i < 11; ++i)
        {
            CObject* piece = gApp.findObject(numbered("04_02_game_vitraj_", i));
            ASSERT_TRUE(piece && piece->getNode());
            // Beside the lead down its middle.
            const Ogre::Vector3 top = colourOn(piece, 0.12f, 0.3f), side = colourOn(piece, 0.3f, 0.1f);
            EXPECT_TRUE(yellow(top) && !yellow(side)) << "piece " << i << " upright shows " << top
                                                     << " at its top and " << side << " at its right; see "
                                                     << screenshot();
            const float corners[4][2] = {{-0.3f, 0.3f}, {0.3f, 0.3f}, {-0.3f, -0.3f}, {0.3f, -0.3f}};
            for (int k = 0; k < 4; ++k)
                panes[i][k] = colourOn(piece, corners[k][0], corners[k][1]);
        }
        for (int i = 0; i < 11; ++i)
            for (int j = i + 1; j < 11; ++j)
            {
                float unlike = 0.0f;
                for (int k = 0; k < 4; ++k)
                    unlike = std::max(unlike, panes[i][k].distance(panes[j][k]));
                EXPECT_GT(unlike, 80.0f) << "pieces " << i << " and " << j << " look alike; see " << screenshot();
            }
    }

    bool mResultShown = false;
    /// The front of a box, towards the room's south, upright.
    const Face kFront = {Ogre::Vector3(-0.5f, -0.5f, 0.5f), Ogre::Vector3(0.5f, -0.5f, 0.5f),
                         Ogre::Vector3(0.5f, -0.5f, -0.5f), Ogre::Vector3(-0.5f, -0.5f, -0.5f)};
};

TEST_F(LocationFourGames, CodeGeneratorIsSolvedByPullingItsLeversUntilEverySliderStandsRight)
{
    sc_00_ginterface* gi = gameInterface();
    int thread = -1;
    for (size_t n = 0; n < gi->threads.size() && thread < 0; ++n)
        for (const sc_00_ginterface::__TASK& t : gi->threads[n].tasks)
            if (t.type == sc_00_ginterface::TT_MINIGAME && t.param == 1022)
                thread = static_cast<int>(n);
    ASSERT_GE(thread, 0) << "no thread of the plan starts the code generator";
    ASSERT_NO_FATAL_FAILURE(cutTo(6, 1));

    // The levers belong to the room: there before the game starts.
    for (int w = 0; w < 5; ++w)
        EXPECT_TRUE(entityShown(numbered("04_06_az_generator_koda_", w))) << "lever " << w << " is not shown";

    std::string walk = "click 04_06_az_generator_koda\ndialog\n";
    for (int w = 0; w < 5; ++w)
        walk += "match " + numbered("04_06_az_generator_koda_", w) + " " + gameVar(22, w) + " " +
                gameVar(22, 5 + w) + "\n";
    walk += "wait 4_22_variable_game_end 1\n";
    ASSERT_NO_FATAL_FAILURE(play(walk, "code generator"));

    // The sliders arrive where the player sees them: each lowered by a
    // step's depth a position from where the room placed it.
    for (int w = 0; w < 5; ++w)
    {
        const int solution = tq::GamePlayer::var(gameVar(22, 5 + w));
        EXPECT_EQ(tq::GamePlayer::var(gameVar(22, w)), solution) << "slider " << w;
        CObject* slider = gApp.findObject(numbered("04_06_generator_koda_", w + 1));
        ASSERT_TRUE(slider && slider->getNode());
        EXPECT_NEAR(slider->getNode()->getPosition().z, 240.0f - 6.0f * solution, 0.01f) << "slider " << w + 1;
    }
    // Each slider then shows the lines of the mark over it continued: one
    // picture of bright diagonal lines across mark and slider, whose phase
    // at a point of the generator's face is 0.191 (z - 240) / 6 + (x - the
    // left edge of the slider's column) / 30, a line where its fraction is
    // under 0.18.  Read a line's middle and the metal between two lines on
    // a row across the mark and two rows across the slider.
    ASSERT_EQ(tq::GamePlayer::var("cur_cam"), 8);
    player.frames(2);
    for (int w = 0; w < 5; ++w)
    {
        const int solution = tq::GamePlayer::var(gameVar(22, 5 + w));
        // The slider's column and the plane of its face, where the room
        // stands it.
        const Ogre::AxisAlignedBox column = boundsOf(numbered("04_06_generator_koda_", w + 1));
        const float left = column.getCenter().x - 15.0f, middle = 240.0f - 6.0f * solution;
        const float face = column.getMinimum().y - 0.5f;
        for (const float z : {277.0f, middle + 10.0f, middle - 10.0f})
            for (const float fraction : {0.09f, 0.59f})
            {
                float phase = 0.191f * (z - 240.0f) / 6.0f;
                phase -= std::floor(phase);
                const float x = left + 30.0f * std::fmod(fraction - phase + 2.0f, 1.0f);
                if (x < left + 3.0f || x > left + 27.0f)
                    continue;
                const Ogre::Vector3 c = colourAt(vec3(x, face, z));
                const bool line = c.x > 180.0f && c.y > 150.0f && c.z < 120.0f;
                EXPECT_EQ(line, fraction < 0.18f) << "slider " << w + 1 << " at its solution " << solution << ", z "
                                                  << z << ", x " << x << ": " << c << "; see " << screenshot();
            }
    }

    // The frame hears of the win and gives the view back; the thread goes
    // on to its last dialog, and the levers are taken away.
    ASSERT_NO_FATAL_FAILURE(expectBackInTheRoom(6, 1, "the code generator"));
    ASSERT_TRUE(player.waitUntil([&] {
        player.clickAt(0.5f, 0.3f);
        return gi->threads[thread].cur_task >= gi->threads[thread].task_count() - 1 && player.settled();
    }, 3000, "the generator's thread at its last task")) << player.error();
    EXPECT_EQ(tq::GamePlayer::var("4_22_variable_game_end"), 1);
    for (int w = 0; w < 5; ++w)
    {
        const std::string lever = numbered("04_06_az_generator_koda_", w);
        EXPECT_FALSE(entityShown(lever)) << lever << " is still shown";
        EXPECT_EQ(tq::GamePlayer::var(lever + "@picked"), 1) << lever;
    }

    // The code as the player reads it off the generator's seven signs from
    // its close view, a digit on each.
    ASSERT_NO_FATAL_FAILURE(cutTo(6, 8));
    player.frames(2);
    keepShot("04_code_generator_signs");
    std::array<int, 7> code{};
    for (int d = 0; d < 7; ++d)
    {
        std::string why;
        code[d] = digitShown("04_06_generator_koda_znak_" + std::to_string(d + 1), kFront, why);
        ASSERT_GE(code[d], 1) << "sign " << d + 1 << ": " << why << "; see " << screenshot();
    }
    // The code box's door in room 5, from its close view, which a click on
    // the box flies into from the room: each plate blank at first, then
    // clicked on where it shows until it shows the sign of its place; the
    // last one right opens the box.
    ASSERT_NO_FATAL_FAILURE(cutTo(5, 1));
    ASSERT_NO_FATAL_FAILURE(play("camera 10\n", "the code box's close view"));
    auto* box = dynamic_cast<sc_04_minigame_22*>(gApp.findObject("04_06_az_generator_koda_mg")->getScript());
    ASSERT_NE(box, nullptr);
    for (int d = 0; d < 7; ++d)
    {
        const std::string plate = numbered("04_05_az_KodLarec_Door_", d);
        std::string why;
        player.frames(2);
        EXPECT_EQ(digitShown(plate, kFront, why), -1) << plate << " shows a digit before any click; see " << screenshot();
        int seen = -1;
        for (int clicks = 0; clicks < 4 && seen != code[d]; ++clicks)
        {
            const Ogre::Vector2 at = onScreen(positionOf(plate));
            ASSERT_TRUE(player.clickAtScene(at.x, at.y)) << player.error();
            ASSERT_TRUE(player.waitUntil([&] { return !box->plates[d].turn.moving && player.settled(); }, 600,
                                         plate + " to turn", 1))
                << "a click on " << plate << " at (" << at.x << ", " << at.y << ") did not turn it; see " << screenshot();
            player.frames(2);
            seen = digitShown(plate, kFront, why);
        }
        EXPECT_EQ(seen, code[d]) << plate << ": " << why << "; see " << screenshot();
    }
    keepShot("04_code_box_set");
    ASSERT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("4_22_variable_game_end") == 2; }, 120,
                                 "the code box open", 1)) << player.error() << "; see " << screenshot();
    EXPECT_TRUE(player.waitUntil([] { return tq::GamePlayer::var("04_05_az_KodLarec_msz@lock") == 0; }, 600,
                                 "the box's zone open", 1)) << player.error();
    EXPECT_EQ(faults(), "");
}

TEST_F(LocationFourGames, LinePuzzleIsSolvedByDrawingTheShortestChainFromNodeToNode)
{
    ASSERT_NO_FATAL_FAILURE(cutTo(4, 1));

    // The hiding place's thread asks for game 8 once the cannon has opened
    // it.
    ASSERT_NO_FATAL_FAILURE(startGame(8, 4, 5));
    ASSERT_NO_FATAL_FAILURE(play("chain 04_04_game_node_ 4_8_variable_ 11 4 3\n", "line puzzle"));

    ASSERT_NO_FATAL_FAILURE(expectBackInTheRoom(4, 5, "the line puzzle"));
    // The game kept the one chain the player drew through every node: each
    // node's link is the solver's successor.
    EXPECT_EQ(tq::GamePlayer::var("4_8_variable_game_end"), 1);
    for (int n = 0; n < 11; ++n)
        EXPECT_EQ(tq::GamePlayer::var(gameVar(8, 4 * n + 2)), tq::GamePlayer::var(gameVar(8, 4 * n + 3)))
            << "node " << n;
    for (int n = 0; n < 11; ++n)
        EXPECT_FALSE(entityShown(numbered("04_04_game_node_", n))) << "node " << n << " stays after the game";
}
TEST_F(LocationFourGames, StainedGlassIsSolvedByTurningEachPieceUprightAndLayingItInItsFrame)
{
    ASSERT_NO_FATAL_FAILURE(startStainedGlass());
    ASSERT_NO_FATAL_FAILURE(solveStainedGlass());
}
TEST_F(LocationFourGames, StainedGlassPiecesUnderTheirNeighboursAreTakenIntoTheOpenThenTurned)
{
    // A saved layout, every piece loose: grid x and y (0..99) and quarter
    // turns.  A piece lies over those with lower numbers.  Piece 1 covers
    // the middle of 0, 3 lies wholly over 2 and 10 over the upright 9, 5
    // covers 4 and 6 covers 5; 7 and 8 lie in the board's far corners.
    const std::array<std::array<int, 3>, 11> layout = {{{10, 50, 1},
                                                        {12, 52, 2},
                                                        {80, 20, 3},
                                                        {80, 20, 1},
                                                        {85, 60, 2},
                                                        {87, 62, 3},
                                                        {89, 64, 1},
                                                        {99, 99, 2},
                                                        {0, 0, 3},
                                                        {20, 80, 0},
                                                        {20, 80, 1}}};
    int saved[sc_04_minigame_35::kSaved] = {}, over = 0;
    for (int i = 0; i < 11; ++i)
    {
        saved[4 * i] = layout[i][0];
        saved[4 * i + 1] = layout[i][1];
        saved[4 * i + 3] = layout[i][2];
    }
    CVirtualScript::saveGameArray(sc_04_minigame_35::kSaved, 2, 35, saved, &over);
    ASSERT_NO_FATAL_FAILURE(startStainedGlass());

    // The board lies behind the pieces wherever the game deals them: the
    // two in its far corners stand wholly on it in the window, not over
    // the room beyond its edges.
    auto onWindow = [](const std::string& name) {
        const Ogre::Matrix4 at = gApp.findObject(name)->getNode()->_getFullTransform();
        Ogre::Vector4 r(1e9f, 1e9f, -1e9f, -1e9f);
        for (float x : {-0.5f, 0.5f})
            for (float y : {-0.5f, 0.5f})
            {
                const Ogre::Vector2 p = onScreen(at * vec3(x, y, 0.5f));
                r = Ogre::Vector4(std::min(r.x, p.x), std::min(r.y, p.y), std::max(r.z, p.x), std::max(r.w, p.y));
            }
        return r;
    };
    player.frames(2);
    keepShot("04_stained_glass_dealt");
    const Ogre::Vector4 board = onWindow("04_02_game_fon");
    for (int corner : {7, 8})
    {
        const Ogre::Vector4 piece = onWindow(numbered("04_02_game_vitraj_", corner));
        EXPECT_TRUE(piece.x >= board.x && piece.y >= board.y && piece.z <= board.z && piece.w <= board.w)
            << "piece " << corner << " shows at " << piece << ", the board at " << board << "; see " << screenshot();
    }

    // The window's empty frames stand together in the board's middle, clear
    // of the margins left and right into which the game deals the loose
    // pieces (their middles from 21 left and 20 right of the middle, a
    // piece 6 wide), and lie in rows as a window's panes do: every frame has
    // a neighbour level with it.
    const Ogre::Matrix4 boardAt = gApp.findObject("04_02_game_vitraj_place_00")->getNode()->getParent()->_getFullTransform();
    const float marginLeft = onScreen(boardAt * vec3(-18.0f, 0.0f, -114.76f)).x;
    const float marginRight = onScreen(boardAt * vec3(17.0f, 0.0f, -114.76f)).x;
    std::array<Ogre::Vector4, 11> frames;
    for (int i = 0; i < 11; ++i)
    {
        frames[i] = onWindow(numbered("04_02_game_vitraj_place_", i));
        EXPECT_TRUE(frames[i].x > marginLeft && frames[i].z < marginRight)
            << "frame " << i << " shows at " << frames[i] << ", into the margins left of " << marginLeft
            << " or right of " << marginRight << "; see " << screenshot();
    }
    for (int i = 0; i < 11; ++i)
    {
        const float rowTolerance = 0.1f * (frames[i].w - frames[i].y);
        bool level = false;
        for (int j = 0; j < 11; ++j)
            level = level || (j != i && std::fabs(frames[j].y - frames[i].y) < rowTolerance);
        EXPECT_TRUE(level) << "frame " << i << " at " << frames[i] << " has no frame level with it; see "
                           << screenshot();
    }

    // The game laid the pieces so: each of these lies over the middle of
    // the one before it (closer than half a piece's width of 6).
    for (const auto& pair : {std::make_pair(0, 1), std::make_pair(2, 3), std::make_pair(4, 5),
                             std::make_pair(5, 6), std::make_pair(9, 10)})
    {
        CObject* under = gApp.findObject(numbered("04_02_game_vitraj_", pair.first));
        CObject* on = gApp.findObject(numbered("04_02_game_vitraj_", pair.second));
        ASSERT_TRUE(under && under->getNode() && on && on->getNode());
        const Ogre::Vector3 d = on->getNode()->getPosition() - under->getNode()->getPosition();
        EXPECT_TRUE(std::fabs(d.x) < 3.0f && std::fabs(d.y) < 3.0f)
            << "piece " << pair.second << " lies " << d << " from the middle of " << pair.first;
    }
    ASSERT_NO_FATAL_FAILURE(solveStainedGlass());
}
TEST_F(LocationFourGames, SymbolRingsButtonIsTakenAndDroppedOnTheSelectorToLightItsScreen)
{
    // No plan asks for the ring: the starter is asked as a thread would.
    ASSERT_NO_FATAL_FAILURE(cutTo(3, 1));
    ASSERT_NO_FATAL_FAILURE(startGame(7, 3, 11));
    player.frames(2);
    keepShot("04_symbol_ring");
    // The selector is a yellow frame round the first screen, clear over its
    // middle, which looks as the next screen's does.
    auto onScreenFace = [](int screen, float x) {
        return colourOn(gApp.findObject(numbered("04_03_game_ekran_", screen)), x, 0.0f);
    };
    const Ogre::Vector3 rim = onScreenFace(0, -0.54f);
    EXPECT_TRUE(rim.x > 180.0f && rim.y > 180.0f && rim.z < 170.0f)
        << "no selector's frame round screen 0: " << rim << "; see " << screenshot();
    EXPECT_LT(onScreenFace(1, -0.54f).x, 120.0f) << "a frame round screen 1; see " << screenshot();
    EXPECT_LT((onScreenFace(0, 0.0f) - onScreenFace(1, 0.0f)).length(), 20.0f)
        << "the selector covers screen 0's middle; see " << screenshot();
    // The button of the first screen's symbol carried onto the selector
    // over that screen.
    ASSERT_NO_FATAL_FAILURE(play("drag 04_03_game_button_0{4_7_variable_0} 04_03_game_sel\n", "symbol ring"));
    auto* ring = dynamic_cast<sc_04_minigame_07*>(gApp.findObject("04_minigame_07")->getScript());
    ASSERT_NE(ring, nullptr);
    ASSERT_TRUE(player.waitUntil([ring] { return ring->data[12] == 1; }, 120, "screen 0 lit"))
        << player.error() << "; see " << screenshot();
    player.frames(60); // the screen's light rises
    // The lit screen shines out beside the dark ones past the selector: its
    // symbol's strokes are bright on black glass (a thin symbol leaves the
    // face's mean low, so the brightest tenth of its pixels is compared).
    auto light = [](int screen) {
        CObject* o = gApp.findObject(numbered("04_03_game_ekran_", screen));
        const Ogre::Matrix4 at = o->getNode()->_getFullTransform();
        const Ogre::Vector2 a = onScreen(at * vec3(-0.4f, 0.4f, 0.5f)), b = onScreen(at * vec3(0.4f, -0.4f, 0.5f));
        const std::vector<unsigned char> bytes =
            pixelsIn(std::min(a.x, b.x), std::min(a.y, b.y), std::max(a.x, b.x), std::max(a.y, b.y));
        std::vector<float> levels;
        for (size_t i = 0; i + 2 < bytes.size(); i += 3)
            levels.push_back((bytes[i] + bytes[i + 1] + bytes[i + 2]) / 3.0f);
        if (levels.empty())
            return 0.0f;
        std::nth_element(levels.begin(), levels.begin() + levels.size() * 9 / 10, levels.end());
        return levels[levels.size() * 9 / 10];
    };
    for (int dark : {2, 3, 4})
        EXPECT_GT(light(0), light(dark) + 20.0f)
            << "the lit screen 0 (" << light(0) << ") beside dark screen " << dark << " (" << light(dark) << "); see "
            << screenshot();
    EXPECT_EQ(ring->data[10], 1) << "the selector moves on to the next screen";
    EXPECT_EQ(faults(), "");
}
TEST_F(LocationFourGames, TemplatesAreSolvedByDraggingEachBoardsTemplatesOntoIt)
{
    ASSERT_NO_FATAL_FAILURE(cutTo(5, 1));

    // The mixer's thread asks for game 9 once the test tubes are in it.
    // Board 0 takes the templates of pairs 0 and 1, board 1 those of pairs
    // 2 to 4, board 2 those of pairs 5 to 8; pair 9's is the decoy.
    ASSERT_NO_FATAL_FAILURE(startGame(9, 5, 11));
    player.frames(10);

    // What the player sees of a cell of a template or a board: the mean
    // brightness of a few pixels round its middle.  A cell k of the six by
    // five lies in column k % 6 and row k / 6 from the bottom.
    auto cellLight = [](const std::string& object, int k) {
        const Ogre::Vector3 c =
            colourOn(gApp.findObject(object), (k % 6 + 0.5f) / 6.0f - 0.5f, (k / 6 + 0.5f) / 5.0f - 0.5f);
        return (c.x + c.y + c.z) / 3.0f;
    };
    auto slot = [](int value) { return tq::GamePlayer::var(gameVar(9, value)); };
    // The gauge under the templates fills from its left end (a fifth across
    // the background, a third of the way up) as the templates are laid.
    auto gauge = [](float across) {
        return colourOn(gApp.findObject("04_06_game_fon_01"), across - 0.5f, -36.0f / 112.0f);
    };
    auto amber = [](const Ogre::Vector3& c) { return c.x > 180.0f && c.y > 110.0f && c.z < 100.0f; };
    EXPECT_LT(gauge(0.19f).length(), 60.0f) << "the gauge is not empty at the start; see " << screenshot();
    // Each template at home shows its two symbols where their holes lie on
    // a board, and nothing in the other cells.
    for (int t = 0; t < 10; ++t)
    {
        const std::string name = numbered("04_06_game_template_", t);
        const int a = slot(tq::GamePlayer::var(gameVar(9, 50 + 2 * t)));
        const int b = slot(tq::GamePlayer::var(gameVar(9, 51 + 2 * t)));
        int other = 0;
        while (other == a || other == b)
            ++other;
        for (int k : {a, b})
            EXPECT_GT(cellLight(name, k), 150.0f) << name << "'s symbol in cell " << k << " is not shown; see "
                                                  << screenshot();
        EXPECT_LT(cellLight(name, other), 110.0f) << name << " shows cell " << other << "; see " << screenshot();
    }

    const int boardOfPair[9] = {0, 0, 1, 1, 1, 2, 2, 2, 2};
    std::string walk;
    for (int pair = 0; pair < 9; ++pair)
        walk += "drag 04_06_game_template_0{" + gameVar(9, 10 + pair) + "} " +
                numbered("04_06_game_element_", boardOfPair[pair]) + "\n";
    tq::Walkthrough steps;
    ASSERT_TRUE(steps.parse(walk, "templates")) << steps.error;
    // The first board's two templates laid: each of its four holes is
    // filled where the player sees it.
    ASSERT_TRUE(player.play(steps, 0, 2)) << player.error() << "; the screen is in " << screenshot();
    player.frames(20);
    for (int v = 0; v < 4; ++v)
    {
        const int k = slot(tq::GamePlayer::var(gameVar(9, 20 + v)));
        EXPECT_GT(cellLight("04_06_game_element_00", k), 150.0f)
            << "the hole in cell " << k << " of board 0 shows unfilled; see " << screenshot();
    }
    EXPECT_TRUE(amber(gauge(0.19f))) << "two of nine templates laid: the gauge's start " << gauge(0.19f)
                                     << " is not filled; see " << screenshot();
    EXPECT_LT(gauge(0.6f).length(), 60.0f) << "two of nine templates laid: the gauge is filled past them; see "
                                           << screenshot();
    ASSERT_TRUE(player.play(steps, 2)) << player.error() << "; the screen is in " << screenshot();

    ASSERT_NO_FATAL_FAILURE(expectBackInTheRoom(5, 11, "the templates"));
    EXPECT_EQ(tq::GamePlayer::var("4_9_variable_game_end"), 1);
    for (int pair = 0; pair < 9; ++pair)
        EXPECT_EQ(tq::GamePlayer::var(gameVar(9, 70 + tq::GamePlayer::var(gameVar(9, 10 + pair)))), boardOfPair[pair])
            << "the template of pair " << pair;
    EXPECT_EQ(tq::GamePlayer::var(gameVar(9, 70 + tq::GamePlayer::var(gameVar(9, 19)))), -1) << "the decoy was laid";
}
} // namespace
