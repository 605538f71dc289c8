// Figures on a graph on the headless engine: the boards it draws, figures
// dragged onto nodes that accept them or set aside on the strips, free
// figures pushed apart, the background's pulse, and the win once every
// figure has come to rest on a node.
#include "06/06_minigame_14.h"
#include "MiniGameFixture.h"
#include "00/ScriptObject.h"

#include <gtest/gtest.h>

#include <array>
#include <cmath>
#include <set>

namespace test_06_minigame_14
{
using tq::Calls;
using tq::note;
using tq::notes;
typedef sc_06_minigame_14 Game;

// Depth of the board plane: every node and every cursor point in these tests uses it as z, so
// drops are compared in the same plane.
const float kZ = -113.873f;
// Each row is a pair of node indices joined by a line; the board test checks that each pair's
// solution pictures agree under eq.
const int kLines[14][2] = {{0, 5}, {0, 3}, {1, 3}, {1, 4}, {2, 4}, {3, 5}, {4, 6},
                           {5, 7}, {4, 7}, {3, 8}, {6, 8}, {7, 9}, {8, 9}, {2, 6}};

std::string figureName(int shape, int copy)
{
    // Indexes twice, the shape first and then the copy after an underscore, so each of the three
    // shapes has its own run of copies.
    return tq::indexedName(tq::indexedName("06_04_game_figure_", shape) + "_", copy);
}

/// Node n in the middle of the board, between the strips.
vec3 nodeAt(int n)
{
    // Two rows of five: n % 5 picks the column, n / 5 the row; node 7 gives x = -20 + 10 * 2 = 0
    // and y = -10 + 15 * 1 = 5.
    return vec3(-20.0f + 10.0f * (n % 5), -10.0f + 15.0f * (n / 5), kZ);
}

bool eq(int a, int b)
{
    // A picture splits into colour (a / 3) and shape (a % 3); pictures 4 and 5 share colour 1 and
    // match, while 4 and 2 differ in both and do not.
    return a / 3 == b / 3 || a % 3 == b % 3;
}

struct Figure
{
    // Mirrors the four saved values of one figure: home column, home row, picture, and node, where
    // -1 means on no node.
    int column, row, picture, node;
};

class GraphFigures : public ::testing::Test
{
protected:
    GraphFigures() : b("06_minigame_14")
    {
        // Fixed seed, so the boards the game generates are the same on every run.
        CVirtualScript::randomSeed(14);
        for (int n = 0; n < 10; ++n)
            b.piece(tq::indexedName("06_04_game_node_", n), 1, nodeAt(n));
        for (int s = 0; s < 3; ++s)
            for (int k = 0; k < 8; ++k)
            {
                // Eight copies per shape, 24 in all, hung under the board node; the game shows
                // only the copies it hands to figures.
                CObject* figure = b.engine->addRecorder(figureName(s, k), b.board->getNode());
                figure->mEntity = gApp.mSceneMgr->createEntity(figureName(s, k), "1parts.mesh");
                figure->getNode()->attachObject(figure->mEntity);
            }
        b.piece("06_04_game_select", 1);
        for (int p = 0; p < 9; ++p)
            tq::Board::material(tq::indexedName("06_04_game_figure_", p));
        for (int k = 0; k < 3; ++k)
            tq::Board::material(tq::indexedName("06_04_game_select_", k));
        tq::Board::material("06_04_game_select");
        tq::Board::material("06_04_game_fon", 2);
    }

    /// Ten figures of colour 0 (any placement is legal) at homes down
    /// column 0 and 3, none on a node, unless told otherwise.
    static std::array<Figure, 10> plain()
    {
        std::array<Figure, 10> f;
        for (int i = 0; i < 10; ++i)
            f[i] = Figure{i < 5 ? 0 : 3, 2 * (i % 5), i % 3, -1};
        return f;
    }

    static void savedFigures(const std::array<Figure, 10>& f, int over = 0)
    {
        for (int i = 0; i < 10; ++i)
        {
            const int values[4] = {f[i].column, f[i].row, f[i].picture, f[i].node};
            // Four values per figure at 4 * i + k, so figure 9's node lands at index 39, the slot
            // the tests read back as saved[39].
            for (int k = 0; k < 4; ++k)
                CVirtualScript::setVarI(CVirtualScript::makeGameArrayKey(6, 14, 4 * i + k), values[k]);
        }
        CVirtualScript::setVarI("6_14_variable_game_end", over);
    }

    Game* start()
    {
        // The game object is added once; a later start after a 1300 close reuses it and reads the
        // saved state again.
        if (!b.gameObject)
            b.addGame();
        b.engine->notify(b.gameObject, 1200, gApp.findObject("00_minigame_starter"));
        b.engine->frames(2);
        return tq::HeadlessEngine::scriptOf<Game>(b.gameObject);
    }

    void cursor(const vec3& at, bool down)
    {
        tq::Board::cursorAt(at, down);
        b.engine->frame();
    }

    /// Figure i taken where it stands, dragged to point and let go there.
    void drag(Game* game, int i, const vec3& point, int settle = 30)
    {
        // The press notify (10000 + i) comes before the button goes down and the drag notify
        // (20000 + i) before the cursor moves; the 20 % step makes the move a drag. A settle of 0
        // leaves the figure still sliding.
        const vec3 from = game->figures[i].current;
        b.engine->notify(b.gameObject, 10000 + i);
        cursor(from, true);
        b.engine->notify(b.gameObject, 20000 + i);
        cursor(from + (point - from) * 0.2f, true);
        cursor(point, true);
        cursor(point, false);
        b.engine->frames(settle);
    }

    static vec3 shown(const Game* game, int i)
    {
        // Reads the scene node the figure drives, so the checks see where the figure is drawn, not
        // only where it is meant to be.
        return ScriptObject::of(game->figures[i].object)->getNode()->getPosition();
    }

    tq::Board b;
};

TEST_F(GraphFigures, NewBoardsHaveFreeDistinctHomesAndASolutionFigureByNode)
{
    b.addGame();
    Game* game = tq::HeadlessEngine::scriptOf<Game>(b.gameObject);
    // Only added, never started: the test reads the board the game builds on its own.
    EXPECT_TRUE(CVirtualScript::isGameEndSet(6, 14));
    // Home cells that no generated home may use.
    const std::set<std::pair<int, int>> blocked = {{2, 2}, {2, 5}, {2, 6}, {3, 1}, {3, 4}, {3, 7}};
    for (int round = 0; round < 60; ++round)
    {
        // Each round after the first generates a fresh board, so 60 boards are checked.
        if (round > 0)
            game->genData();
        std::set<std::pair<int, int>> homes;
        int perShape[3] = {};
        for (int i = 0; i < 10; ++i)
        {
            const std::pair<int, int> home(game->saved[4 * i], game->saved[4 * i + 1]);
            ASSERT_TRUE(home.first >= 0 && home.first < 6 && home.second >= 0 && home.second < 10);
            EXPECT_FALSE(blocked.count(home));
            // insert reports false on a repeat, so no two figures may share a home.
            EXPECT_TRUE(homes.insert(home).second);
            ASSERT_GE(game->saved[4 * i + 2], 0);
            ASSERT_LE(game->saved[4 * i + 2], 8);
            ++perShape[game->saved[4 * i + 2] % 3];
            EXPECT_EQ(game->saved[4 * i + 3], -1);
        }
        for (int n : perShape)
            EXPECT_LE(n, 6);
        // The first three figures must differ pairwise in both colour and shape.
        for (int i = 0; i < 3; ++i)
            for (int j = i + 1; j < 3; ++j)
            {
                EXPECT_NE(game->saved[4 * i + 2] / 3, game->saved[4 * j + 2] / 3);
                EXPECT_NE(game->saved[4 * i + 2] % 3, game->saved[4 * j + 2] % 3);
            }
        // Figure i is the solution for node i, so both ends of every line must hold matching
        // pictures.
        for (const int* line : kLines)
            EXPECT_TRUE(eq(game->saved[4 * line[0] + 2], game->saved[4 * line[1] + 2])) << round;
        // The saved array and the script variables hold the same values.
        EXPECT_EQ(CVirtualScript::getVarI("6_14_variable_18"), game->saved[18]);
    }
}

TEST_F(GraphFigures, AStartDressesTheFiguresAtHomeOrOnTheirNodes)
{
    std::array<Figure, 10> f = plain();
    f[0] = Figure{5, 9, 4, -1};
    f[7].node = 2;
    savedFigures(f);
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    Game* game = start();
    EXPECT_EQ(notes("interface"), Calls{note(16014, nullptr)});
    EXPECT_EQ(b.board->getNode()->getParent(), b.camera->getNode());
    // Figure 0 has shape 1: the first copy of shape 1; figure 1 the second.
    EXPECT_EQ(ScriptObject::nodeName(game->figures[0].object), figureName(1, 0));
    EXPECT_EQ(ScriptObject::nodeName(game->figures[1].object), figureName(1, 1));
    // With figure 0 moved to picture 4, figure 3 is the first of picture 0 and takes copy 0, so
    // figure 6 gets copy 1 of shape 0.
    EXPECT_EQ(ScriptObject::nodeName(game->figures[6].object), figureName(0, 1));
    EXPECT_EQ(notes(figureName(1, 1)), Calls{note(1, nullptr)});
    EXPECT_TRUE(tq::Board::visible(figureName(1, 1)));
    // Shape 1 is held by figures 0, 1, 4 and 7 only, so copies 0 to 3 are used and copy 5 stays
    // hidden.
    EXPECT_FALSE(tq::Board::visible(figureName(1, 5)));
    EXPECT_EQ(tq::Board::materialOf(figureName(1, 0), 0), "06_04_game_figure_04");
    EXPECT_LT(shown(game, 0).distance(vec3(46.071f, 36.207f, kZ)), 1e-2f);
    // Column 0 lies at x -44.442 and column 5 at 46.071; rows step by about 7.165 from y -28.272,
    // so row 2 adds twice that step and row 9 comes near 36.207.
    EXPECT_LT(shown(game, 1).distance(vec3(-44.442f, -28.272f + 2 * (4.0232643f + 3.1413f), kZ)), 1e-2f);
    EXPECT_LT(shown(game, 7).distance(nodeAt(2)), 1e-3f);
    // Figure 7 on node 2 marks that node as taken at start.
    EXPECT_EQ(game->figures[2].occupied, 1);
    EXPECT_FLOAT_EQ(tq::Board::grey("06_04_game_fon", 1), 0.0f);
}

TEST_F(GraphFigures, ANodeTakesAFigureOnlyWhenFreeAndMatchingEveryJoinedFigure)
{
    struct Case
    {
        const char* what;
        int node;   // where figure 9 (picture 4: shape 1, colour 1) is dropped
        bool takes;
    } cases[] = {
        {"beside a figure of its colour", 6, true},     // 6 is joined to 4 and 8
        {"beside a figure of neither kind", 0, false},  // 0 is joined to 5 and 3
        {"an occupied node", 5, false},
        {"beside empty nodes only", 9, true},           // 9 is joined to 7 and 8
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        std::array<Figure, 10> f = plain();
        f[9].picture = 4;
        f[0] = Figure{0, 0, 2, 5};  // shape 2, colour 0
        f[1] = Figure{0, 2, 5, 4};  // shape 2, colour 1
        savedFigures(f);
        Game* game = start();
        // Dropped 1.5 units off the node, the figure must still snap exactly onto it when taken.
        drag(game, 9, nodeAt(c.node) + vec3(1.5f, -1.5f, 0));
        if (c.takes)
        {
            EXPECT_EQ(game->saved[39], c.node);
            EXPECT_LT(shown(game, 9).distance(nodeAt(c.node)), 1e-3f);
            // Here figures are indexed by node: node c.node now records picture 4.
            EXPECT_EQ(game->figures[c.node].nodePicture, 4);
            EXPECT_EQ(game->pulse, 1);
        }
        else
        {
            // A refused figure stays on no node, and no pulse starts.
            EXPECT_EQ(game->saved[39], -1);
            // Set aside on the inner edge of the strip on its side.
            EXPECT_NEAR(shown(game, 9).x, nodeAt(c.node).x > 0 ? 29.392f : -28.95f, 0.5f);
            EXPECT_EQ(game->pulse, 0);
        }
        // Closed so that the next case starts again from its own saved figures.
        b.engine->notify(b.gameObject, 1300);
        b.engine->frames(2);
    }
}

TEST_F(GraphFigures, FiguresSetAsideArePushedApartAndKeptOnTheStrips)
{
    savedFigures(plain());
    Game* game = start();
    drag(game, 2, vec3(-5.0f, 50.0f, kZ));
    drag(game, 3, vec3(-5.5f, 49.0f, kZ));
    for (int i : {2, 3})
    {
        // Both figures lie within the left strip: x from -44.442 to -28.95, y no higher than the
        // top row.
        EXPECT_LE(shown(game, i).x, -28.95f);
        EXPECT_GE(shown(game, i).x, -44.442f);
        EXPECT_LE(shown(game, i).y, 36.213f);
    }
    const vec3 d = shown(game, 2) - shown(game, 3);
    // Dropped about a unit apart, they end at least 4 apart on one axis.
    EXPECT_TRUE(std::fabs(d.x) >= 4.0f || std::fabs(d.y) >= 4.0f) << d;
    // A figure put down far right stays within the right strip.
    drag(game, 4, vec3(60.0f, -40.0f, kZ));
    // Held within the right strip's column 5 and row 0 bounds.
    EXPECT_LE(shown(game, 4).x, 46.071f);
    EXPECT_GE(shown(game, 4).y, -28.272f);
}

TEST_F(GraphFigures, TakingAFigureOffANodeFreesItAtOnce)
{
    std::array<Figure, 10> f = plain();
    f[0] = Figure{0, 0, 2, 5};  // shape 2, colour 0, on node 5
    f[9].picture = 4;           // shape 1, colour 1
    savedFigures(f);
    Game* game = start();
    b.engine->notify(b.gameObject, 10000);
    cursor(nodeAt(5), true);
    // Pressing alone frees node 5 and clears figure 0's saved node before any drop.
    EXPECT_EQ(game->figures[5].occupied, 0);
    EXPECT_EQ(game->saved[3], -1);
    b.engine->notify(b.gameObject, 20000);
    cursor(nodeAt(5) + vec3(0, 1, 0), true);
    cursor(vec3(-40.0f, 0.0f, kZ), true);
    cursor(vec3(-40.0f, 0.0f, kZ), false);
    b.engine->frames(30);
    // Node 0 no longer sees a figure of neither kind.
    drag(game, 9, nodeAt(0));
    EXPECT_EQ(game->saved[39], 0);
}

TEST_F(GraphFigures, TheWinWaitsForTheLastFigureToArriveAndLightsTheBackground)
{
    std::array<Figure, 10> f = plain();
    for (int i = 0; i < 9; ++i)
        f[i].node = i;
    savedFigures(f);
    Game* game = start();
    EXPECT_EQ(game->won, 0);
    // Settle 0: the last figure is still sliding, so no win yet.
    drag(game, 9, nodeAt(9), 0);
    EXPECT_EQ(game->won, 0);
    b.engine->frames(30);
    EXPECT_EQ(game->won, 1);
    EXPECT_NE(b.engine->log().find("\nYOU WIN !!!"), std::string::npos);
    EXPECT_EQ(notes("00_minigame_interf"), Calls{note(1100, b.gameObject)});
    // After the win the background's grey rises to 1 and stays there.
    b.engine->frames(400, 0.05f);
    EXPECT_FLOAT_EQ(tq::Board::grey("06_04_game_fon", 1), 1.0f);
    // Presses are ignored after the win.
    b.engine->notify(b.gameObject, 10000 + 3);
    cursor(nodeAt(3), true);
    EXPECT_EQ(game->selected, -1);
    b.engine->notify(b.gameObject, 1300);
    b.engine->frames(2);
    EXPECT_EQ(CVirtualScript::getVarI("6_14_variable_game_end"), 1);
    // Figure 9's node is written back when the game closes.
    EXPECT_EQ(CVirtualScript::getVarI("6_14_variable_39"), 9);
}

// A figure's move on frames of uneven length with a hitch of a second in
// the middle: it never leaves its overshooting curve (at most about 11 %
// past its place) and the step that ends the move shows it on its node.
TEST_F(GraphFigures, AHitchInAMoveShowsTheFigureOnItsNodeNotFarBeyond)
{
    savedFigures(plain());
    Game* game = start();
    drag(game, 9, nodeAt(9) + vec3(1.5f, -1.5f, 0), 0);
    const MiniGame::CSlide& slide = game->figures[9].slide;
    ASSERT_TRUE(slide.moving());
    ASSERT_LT(slide.target.distance(nodeAt(9)), 1e-3f);
    const float way = slide.start.distance(slide.target);
    ASSERT_GT(way, 1.0f);
    // The 1.0 s frame is the hitch; frames shorter and longer than usual surround it.
    for (float dt : {0.1f, 0.01f, 1.0f, 0.05f, 0.1f})
    {
        SCOPED_TRACE(dt);
        b.engine->frame(dt);
        EXPECT_LE(shown(game, 9).distance(nodeAt(9)), 0.11f * way + 1e-3f);
        if (dt == 1.0f)
        {
            // The long frame must finish the slide and place the figure exactly on its node.
            EXPECT_FALSE(slide.moving());
            EXPECT_LT(shown(game, 9).distance(nodeAt(9)), 1e-3f);
        }
    }
    EXPECT_EQ(game->saved[39], 9);
}

TEST_F(GraphFigures, APlacementPulsesTheBackgroundOnce)
{
    savedFigures(plain());
    Game* game = start();
    drag(game, 0, nodeAt(0), 0);
    // 62 frames of 0.016 s come to about 0.99 s. The 80 frames after that add 1.28 s, by which
    // time the pulse has ended.
    b.engine->frames(62, 0.016f); // about a second: the peak
    EXPECT_GT(tq::Board::grey("06_04_game_fon", 1), 0.9f);
    b.engine->frames(80, 0.016f);
    EXPECT_EQ(game->pulse, 0);
    EXPECT_FLOAT_EQ(tq::Board::grey("06_04_game_fon", 1), 0.0f);
}

TEST_F(GraphFigures, ADamagedSavedBoardIsReplacedByANewOne)
{
    std::array<Figure, 10> f = plain();
    f[2].node = 4;
    // A node held by two figures makes the saved board damaged; the new board puts no figure on
    // any node.
    f[6].node = 4; // two figures on one node
    savedFigures(f);
    Game* game = start();
    EXPECT_NE(b.engine->log().find("WARNING: saved state 6_14 of the mini-game is damaged"), std::string::npos);
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(game->saved[4 * i + 3], -1);
}
} // namespace test_06_minigame_14
