// The node-and-line board on the headless engine: fresh boards, the ladders
// that carry the symbols to the top, links drawn by dragging and by two
// clicks, links taken apart, drops refused, the flash of a new match, the
// win, the focus light, pause, and a damaged saved board.
#include "00/00_interface.h"
#include "01/01_minigame_01.h"
#include "MiniGameFixture.h"

#include <OgreTextureUnitState.h>

#include <algorithm>
#include <gtest/gtest.h>

namespace test_01_minigame_01
{
using tq::Calls;
using tq::note;
using tq::notes;
using tq::RecordingScript;

// Depth at which every board piece, node and aim point of these tests lies; the pieces sit on the
// plane z = -kDepth.
const float kDepth = 166.49f;

// Upper row of nodes at y = 20, spaced 10 apart from x = -45, so node 0 is at -45 and node 9 at
// 45; downNode mirrors it at y = -20.
vec3 upNode(int i)
{
    return vec3(-45.0f + 10.0f * i, 20.0f, -kDepth);
}
vec3 downNode(int i)
{
    return vec3(-45.0f + 10.0f * i, -20.0f, -kDepth);
}
// Midway between the two rows and 5 units from nodes 4 and 5 sideways, so the tests use it as a
// point on no node.
const vec3 kEmpty(0.0f, 0.0f, -kDepth);

// Pads numbers below 10 with a zero: ("line_", 7) gives "line_07" and ("line_", 12) gives
// "line_12".
std::string twoDigits(const std::string& prefix, int n)
{
    return prefix + (n < 10 ? "0" : "") + std::to_string(n);
}

class Board : public ::testing::Test, public tq::PuzzleBoardFixture
{
protected:
    // The line materials get 2, and the drag test reads texture units 0 and 1 of a line; the
    // flash, light and box materials are read by name in the checks.
    void SetUp() override
    {
        for (int i = 0; i < 10; ++i)
        {
            material(twoDigits("01_01_game_line_", i), 2);
            material(twoDigits("01_01_game_connect_", i));
        }
        for (const char* m : {"01_01_game_flash_00", "01_01_game_flash_01", "01_01_game_light",
                              "01_01_game_box_cross1", "01_01_game_box_cross2", "01_01_game_box_nocross"})
            material(m);
    }

    /// A saved board: every box straight but those given, the bottom
    /// symbols 0..9 in order, the top ones as given, the links as given.
    static void saveBoard(const std::vector<int>& crossing, const std::vector<int>& top,
                          const std::vector<int>& links, int solved = 0)
    {
        // Layout of the saved board: 0..59 boxes (1 crossing), 60..69 top symbols, 70..79 bottom
        // symbols, 80..89 the lower node each upper node links to, or -1.
        int state[90] = {};
        for (int k : crossing)
            state[k] = 1;
        for (int i = 0; i < 10; ++i)
        {
            state[60 + i] = top[i];
            state[70 + i] = i;
            state[80 + i] = links[i];
        }
        // Saved under game (1, 1), the same key var() reads; the solved flag comes back as
        // var(-1).
        CVirtualScript::saveGameArray(90, 1, 1, state, &solved);
    }

    // With the identity on top and straight boxes, upper node i must link lower node i to match.
    static std::vector<int> identity() { return {0, 1, 2, 3, 4, 5, 6, 7, 8, 9}; }
    static std::vector<int> noLinks() { return std::vector<int>(10, -1); }

    void load()
    {
        // Connectors sit 10 units outside their node, away from the other row; each line has one
        // piece at the origin that the script places.
        std::vector<Piece> pieces;
        for (int i = 0; i < 10; ++i)
        {
            pieces.push_back({twoDigits("01_01_game_up_node_", i), upNode(i)});
            pieces.push_back({twoDigits("01_01_game_down_node_", i), downNode(i)});
            pieces.push_back({twoDigits("01_01_game_up_connect_", i), upNode(i) + vec3(0, 10, 0)});
            pieces.push_back({twoDigits("01_01_game_down_connect_", i), downNode(i) - vec3(0, 10, 0)});
            pieces.push_back({twoDigits("01_01_game_line_", i), vec3::ZERO});
        }
        // Boxes 28 to 32 get no piece, so 56 box pieces load; none of them lies in the ladder
        // ranges the tests check.
        for (int k = 0; k < 61; ++k)
            if (k < 28 || k > 32)
                pieces.push_back({twoDigits("01_01_game_box_", k), vec3::ZERO});
        pieces.push_back({"01_01_game_flash_00", vec3::ZERO});
        pieces.push_back({"01_01_game_flash_01", vec3::ZERO});
        pieces.push_back({"01_01_game_light", vec3::ZERO});
        self = loadBoard("01_minigame_01", pieces);
        script = tq::HeadlessEngine::scriptOf<sc_01_minigame_01>(self);
        ASSERT_NE(script, nullptr);
    }

    // 1200 opens the board; two ticks let it show itself, and clearing the recorded calls leaves
    // notes() with only what the test does next.
    void start()
    {
        engine->notify(self, 1200);
        ticks(2);
        RecordingScript::calls().clear();
    }

    /// Press at from, move there with the button held, release.
    void dragLine(const vec3& from, const vec3& to)
    {
        aim(from, true);
        tick();
        aim(to, true);
        tick();
        aim(to, false);
        tick();
    }

    static bool lineShown(int i) { return shown(twoDigits("01_01_game_line_", i)); }
    // Index -1 reads the solved flag saved beside the array.
    static int var(int i) { return CVirtualScript::getVarI(CVirtualScript::makeGameArrayKey(1, 1, i)); }

    CObject* self = nullptr;
    sc_01_minigame_01* script = nullptr;
};

TEST_F(Board, AFreshBoardHasRandomLaddersTwoSymbolRowsAndNoLinks)
{
    // A fixed seed makes the random board the same on every run; load() must then have saved it,
    // which isGameEndSet checks.
    CVirtualScript::randomSeed(3);
    load();
    ASSERT_TRUE(CVirtualScript::isGameEndSet(1, 1));
    int crossings = 0;
    for (int i = 0; i < 60; ++i)
    {
        // Only these 28 indices are boxes, 14 in the lower ladder and 14 in the upper; every other
        // index below 60 must stay 0.
        const bool box = (i >= 6 && i <= 10) || (i >= 12 && i <= 15) || (i >= 17 && i <= 21) ||
                         (i >= 39 && i <= 43) || (i >= 45 && i <= 48) || (i >= 50 && i <= 54);
        if (box)
        {
            EXPECT_TRUE(var(i) == 0 || var(i) == 1) << i;
            crossings += var(i);
        }
        else
            EXPECT_EQ(var(i), 0) << i;
    }
    // At least one box crosses and not all of them do, so crossings lie in 1..27.
    EXPECT_GT(crossings, 0);
    EXPECT_LT(crossings, 28);
    // Each symbol row must hold 0..9 once, in any order.
    for (int row : {60, 70})
    {
        std::vector<int> symbols;
        for (int i = 0; i < 10; ++i)
            symbols.push_back(var(row + i));
        std::sort(symbols.begin(), symbols.end());
        EXPECT_EQ(symbols, identity()) << row;
    }
    for (int i = 80; i < 90; ++i)
        EXPECT_EQ(var(i), -1);
    EXPECT_FALSE(shown("01_01_game_up_node_00"));
    // The cross2 texture is already turned -90 degrees at load, before start().
    EXPECT_NEAR(unit("01_01_game_box_cross2")->getTextureRotate().valueDegrees(), -90.0f, 1e-3f);

    // The boxes and connectors show the board.
    start();
    EXPECT_TRUE(shown("01_01_game_up_node_00"));
    for (int k : {6, 12, 21, 39, 47, 54})
    {
        // Boxes 12..15 and 45..48 use cross2 and the other boxes cross1: box 12 crossing shows
        // cross2, box 6 crossing shows cross1, and a straight box shows nocross.
        const char* crossing = (k >= 12 && k <= 15) || (k >= 45 && k <= 48) ? "01_01_game_box_cross2"
                                                                               : "01_01_game_box_cross1";
        EXPECT_EQ(materialOf(twoDigits("01_01_game_box_", k)), var(k) ? crossing : "01_01_game_box_nocross") << k;
    }
    // A connector shows the material of its symbol: upper connector 4 shows connect_<var(64)>.
    EXPECT_EQ(materialOf("01_01_game_up_connect_04"), twoDigits("01_01_game_connect_", var(64)));
    EXPECT_EQ(materialOf("01_01_game_down_connect_07"), twoDigits("01_01_game_connect_", var(77)));
    for (int i = 0; i < 10; ++i)
        EXPECT_FALSE(lineShown(i)) << i;
}

TEST_F(Board, EachBoxCrossesItsPairOfLines)
{
    // The bottom symbols are 0..9 in order, the top ones too: with one
    // crossing box the links must cross the same pair to solve the board.
    struct Case
    {
        int box;
        int a, b; ///< the pair of positions the box crosses
    } cases[] = {{6, 0, 1}, {10, 8, 9}, {12, 1, 2}, {15, 7, 8}, {17, 0, 1}, {21, 8, 9},
                 {39, 0, 1}, {43, 8, 9}, {45, 1, 2}, {48, 7, 8}, {50, 0, 1}, {54, 8, 9}};
    saveBoard({}, identity(), noLinks());
    load();
    start();
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.box);
        // Only the boxes are cleared; the symbols at 60..79 stay as loaded.
        for (int i = 0; i < 90; ++i)
            if (i < 60)
                script->state[i] = 0;
        // One crossing box swaps two positions, so identity links match 8 of 10; swapping the same
        // pair of links brings 10.
        script->state[c.box] = 1;
        for (int i = 0; i < 10; ++i)
            script->state[80 + i] = i;
        // Cleared each round so the solved check belongs to this case alone.
        script->solved = 0;
        script->check();
        EXPECT_EQ(script->matchCount, 8);
        std::swap(script->state[80 + c.a], script->state[80 + c.b]);
        script->check();
        EXPECT_EQ(script->matchCount, 10);
        EXPECT_EQ(script->solved, 1);
    }
    // Lower and upper ladder together: the crossings cancel.
    for (int i = 0; i < 60; ++i)
        script->state[i] = 0;
    // Boxes 6 and 39 both cross positions 0 and 1, so the two swaps undo each other and identity
    // links match all ten.
    script->state[6] = script->state[39] = 1;
    for (int i = 0; i < 10; ++i)
        script->state[80 + i] = i;
    script->check();
    EXPECT_EQ(script->matchCount, 10);
}

TEST_F(Board, ADraggedLineLinksAnUpperToALowerNode)
{
    saveBoard({}, {9, 8, 7, 6, 5, 4, 3, 2, 1, 0}, noLinks());
    load();
    start();
    engine->clearLog();
    // Upper node 0 (-45, 20) to lower node 3 (-15, -20) is 50 long: 30 across and 40 down.
    dragLine(upNode(0), downNode(3));
    EXPECT_EQ(script->state[80], 3);
    EXPECT_EQ(script->upNodes[0].linked, 1);
    EXPECT_EQ(script->downNodes[3].linked, 1);
    EXPECT_EQ(script->pointer.dragState, 0);
    EXPECT_TRUE(lineShown(1));
    EXPECT_FALSE(lineShown(0));
    EXPECT_EQ(script->lines[1].upNode, 0);
    // The line's texture keeps its size: 20 and 10 units along the line.
    EXPECT_NEAR(unit("01_01_game_line_01", 0)->getTextureUScale(), 20.0f / 50.0f, 1e-4f);
    EXPECT_NEAR(unit("01_01_game_line_01", 1)->getTextureUScale(), 10.0f / 50.0f, 1e-4f);
    // From the lower end to the upper one also links.
    dragLine(downNode(5), upNode(4));
    EXPECT_EQ(script->state[84], 5);
    EXPECT_TRUE(lineShown(2));
    // 2000 saves the board; the links read back from the saved array.
    engine->notify(self, 2000);
    ticks(2);
    EXPECT_EQ(var(80), 3);
    EXPECT_EQ(var(84), 5);
}

TEST_F(Board, TwoClicksCarryTheRubberBandToTheOtherNode)
{
    saveBoard({}, identity(), noLinks());
    load();
    start();
    aim(upNode(2), true);
    tick();
    aim(upNode(2), false);
    tick();
    EXPECT_EQ(script->pointer.dragState, 1);
    EXPECT_EQ(script->selectedKind, 0);
    EXPECT_EQ(script->selectedIndex, 2);
    EXPECT_TRUE(lineShown(0));
    EXPECT_EQ(script->lines[0].upNode, -1);
    // Moving with the button up keeps the hold; the next press gives dragState 2 and the release
    // on lower node 6 makes the link.
    aim(downNode(6), false);
    tick();
    EXPECT_EQ(script->pointer.dragState, 1);
    aim(downNode(6), true);
    tick();
    EXPECT_EQ(script->pointer.dragState, 2);
    aim(downNode(6), false);
    tick();
    EXPECT_EQ(script->state[82], 6);
    EXPECT_FALSE(lineShown(0));
}

TEST_F(Board, DropsThatMakeNoLink)
{
    // Upper node 0 already links lower node 5, so a drop on lower node 5 meets a linked node.
    saveBoard({}, identity(), {5, -1, -1, -1, -1, -1, -1, -1, -1, -1});
    load();
    start();
    struct Case
    {
        const char* what;
        vec3 from, to;
    } cases[] = {
        {"onto a node of the same kind", upNode(1), upNode(2)},
        {"onto a linked node", upNode(1), downNode(5)},
        {"onto nothing", upNode(1), kEmpty},
        {"onto itself", downNode(2), downNode(2) + vec3(3, 0, 0)},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.what);
        dragLine(c.from, c.to);
        // Each refused drop leaves both the held node's link and the existing link 0 to 5 as they
        // were.
        EXPECT_EQ(script->state[81], -1);
        EXPECT_EQ(script->state[80], 5);
        EXPECT_EQ(script->upNodes[1].linked, 0);
        EXPECT_EQ(script->downNodes[2].linked, 0);
        EXPECT_EQ(script->pointer.dragState, 0);
    }
    // A press on empty space with nothing held changes nothing.
    aim(kEmpty, true);
    tick();
    EXPECT_EQ(script->pointer.dragState, 0);
    EXPECT_EQ(script->selectedIndex, -1);
}

TEST_F(Board, GrabbingALinkedNodeHoldsItsPartner)
{
    saveBoard({}, identity(), {-1, -1, 7, -1, -1, -1, -1, -1, -1, -1});
    load();
    start();
    EXPECT_TRUE(lineShown(1));
    // Pressing a linked upper node breaks its link and holds the lower partner instead: kind 1,
    // index 7.
    aim(upNode(2), true);
    tick();
    EXPECT_EQ(script->state[82], -1);
    EXPECT_EQ(script->selectedKind, 1);
    EXPECT_EQ(script->selectedIndex, 7);
    EXPECT_EQ(script->upNodes[2].linked, 0);
    EXPECT_EQ(script->downNodes[7].linked, 1);
    EXPECT_FALSE(lineShown(1));
    EXPECT_TRUE(lineShown(0));
    // Dropped on nothing, the partner is free too.
    aim(kEmpty, true);
    tick();
    aim(kEmpty, false);
    tick();
    EXPECT_EQ(script->downNodes[7].linked, 0);

    // Grabbing the lower end holds the upper one.
    script->state[84] = 1;
    script->setNodeState();
    script->updateLine();
    // Grabbing lower node 1 frees upper node 4 and holds it; an upper node dropped on upper node 6
    // is refused, so neither 84 nor 86 links.
    dragLine(downNode(1), upNode(6));
    EXPECT_EQ(script->state[84], -1);
    EXPECT_EQ(script->state[86], -1);
    EXPECT_EQ(script->upNodes[4].linked, 0);
}

TEST_F(Board, ANewMatchFlashesBothEndsAndTheLastOneWins)
{
    // Straight ladders, top = bottom: upper node i is to link lower node i.
    saveBoard({}, identity(), {0, 1, 2, 3, 4, 5, 6, 7, 8, -1});
    load();
    start();
    engine->clearLog();
    // The tenth link completes the identity, so the board is solved within the same tick.
    dragLine(upNode(9), downNode(9));
    EXPECT_EQ(script->matchCount, 10);
    EXPECT_EQ(script->solved, 1);
    EXPECT_NE(engine->log().find("\nYOU WIN !!!"), std::string::npos);
    EXPECT_TRUE(shown("01_01_game_flash_00"));
    // flash_00 marks the lower end of the new link and flash_01 the upper end.
    EXPECT_TRUE(position("01_01_game_flash_00").positionEquals(downNode(9), 1e-3f));
    EXPECT_TRUE(position("01_01_game_flash_01").positionEquals(upNode(9), 1e-3f));
    EXPECT_EQ(script->flashLine, 9);
    // Ten links: lines 1..9 and line 0 carry them.
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(lineShown(i)) << i;
    // The win reaches 00_minigame_interf as 1100 one tick after the drop.
    tick();
    EXPECT_EQ(notes("00_minigame_interf"), Calls{note(1100, self)});
    ticks(22);
    EXPECT_FALSE(shown("01_01_game_flash_00"));
    EXPECT_EQ(script->flashOn, 0);

    // Closed and reopened, the solved board ignores clicks.
    engine->notify(self, 1300);
    tick();
    EXPECT_EQ(var(-1), 1);
    start();
    // On a solved board a press on a linked node does not break its link.
    dragLine(upNode(3), kEmpty);
    EXPECT_EQ(script->state[83], 3);
    for (int i = 0; i < 10; ++i)
        EXPECT_TRUE(lineShown(i)) << i;
}

TEST_F(Board, AWrongLinkRaisesNoFlash)
{
    saveBoard({}, identity(), noLinks());
    load();
    start();
    // With the identity on top, upper node 3 needs lower node 3, so a link to lower node 4 matches
    // nothing and raises no flash.
    dragLine(upNode(3), downNode(4));
    EXPECT_EQ(script->state[83], 4);
    EXPECT_EQ(script->flashOn, 0);
    EXPECT_FALSE(shown("01_01_game_flash_00"));
}

TEST_F(Board, TheLightFollowsTheNodePiecesAndStandsStillWhilePaused)
{
    saveBoard({}, identity(), noLinks(), 1);
    load();
    start();
    // 15000 plus a node number lights lower node 3, and 10000 plus a number lights upper node 7;
    // the light sits one unit deeper than its node.
    engine->notify(self, 15003);
    ticks(5);
    EXPECT_TRUE(position("01_01_game_light").positionEquals(downNode(3) - vec3(0, 0, 1), 1e-3f));
    EXPECT_TRUE(shown("01_01_game_light"));
    EXPECT_NEAR(script->light.level, 0.25f, 1e-4f);
    engine->notify(self, 10007);
    tick();
    EXPECT_TRUE(position("01_01_game_light").positionEquals(upNode(7) - vec3(0, 0, 1), 1e-3f));
    // 1400 pauses; the 20007 that follows leaves the level at 0.3 until 1500 resumes, after which
    // it fades to zero and the light is hidden.
    engine->notify(self, 1400);
    engine->notify(self, 20007);
    ticks(5);
    EXPECT_NEAR(script->light.level, 0.3f, 1e-4f);
    engine->notify(self, 1500);
    ticks(7);
    EXPECT_EQ(script->light.level, 0.0f);
    EXPECT_FALSE(shown("01_01_game_light"));
    // Codes beyond the board's ten nodes light nothing.
    engine->notify(self, 10012);
    tick();
    EXPECT_EQ(script->light.on, 0);
}

TEST_F(Board, TheHintComesFromTheGame)
{
    saveBoard({}, identity(), noLinks());
    load();
    start();
    // 2010 asks for the hint, which the board passes on to interface as 16001 with itself as
    // sender.
    engine->notify(self, 2010);
    ticks(2);
    EXPECT_EQ(notes("interface"), Calls{note(16001, self)});
}

TEST_F(Board, TheRealTipWindowsAnswersLeaveTheLightOnTheFocusedNode)
{
    // The hint's answers (16001 on a click, 26001 once gone) lie in the
    // ranges of the nodes' focus codes; they must not move the light.
    realInterface = true;
    saveBoard({}, identity(), noLinks());
    load();
    start();
    CObject* tip = gApp.findObject("interface");
    auto* menu = tq::HeadlessEngine::scriptOf<sc_00_interface>(tip);
    ASSERT_NE(menu, nullptr);
    engine->notify(self, 15003);
    ticks(5);
    engine->notify(self, 2010);
    // settle runs the engine until the tip menu is quiet; state 2 is the tip shown.
    tq::RealInterface::settle(*engine);
    ASSERT_EQ(menu->mMenus[sc_00_interface::MENU_TIP].state, 2);
    EXPECT_EQ(menu->mTipCode, 16001);
    // Closed by the in-game menu's 5000 (a click would also press on the
    // board): only 26001 comes.
    engine->notify(tip, 5000);
    tq::RealInterface::settle(*engine);
    EXPECT_EQ(menu->mMenus[sc_00_interface::MENU_TIP].state, 0);
    EXPECT_EQ(script->light.on, 1);
    EXPECT_TRUE(shown("01_01_game_light"));
    EXPECT_TRUE(position("01_01_game_light").positionEquals(downNode(3) - vec3(0, 0, 1), 1e-3f));
}

TEST_F(Board, ADamagedSavedBoardLosesTheLinksItCannotHold)
{
    // Link 12 lies outside 0..9 and -7 is neither a node nor -1; upper node 2 repeats lower node
    // 3, already taken by upper node 0.
    saveBoard({}, identity(), {3, 12, 3, -7, -1, -1, -1, -1, -1, 0});
    load();
    start();
    const int expected[10] = {3, -1, -1, -1, -1, -1, -1, -1, -1, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(script->state[80 + i], expected[i]) << i;
    EXPECT_NE(engine->log().find("\nWARNING: 01_minigame_01: saved link 12 of upper node 1 dropped"),
              std::string::npos);
    EXPECT_TRUE(lineShown(1));
    EXPECT_TRUE(lineShown(2));
    EXPECT_FALSE(lineShown(3));
}

TEST(BoardLines, BothBonesTurnAlongTheLine)
{
    struct Case
    {
        vec3 p1, p2;
        float angle;
    } cases[] = {
        {vec3(10, 0, 0), vec3(0, 0, 0), 180.0f},  // exactly along x: no turn, then the half turn
        {vec3(0, 0, 0), vec3(10, 0, 0), 180.0f},
        {vec3(0, 10, 0), vec3(0, 0, 0), 270.0f},
        {vec3(0, 0, 0), vec3(0, 10, 0), 90.0f},
        {vec3(10, 10, 0), vec3(0, 0, 0), 225.0f},
        {vec3(0, 0, 0), vec3(10, 10, 0), 45.0f},
    };
    // The angle is that of p2 minus p1, counted counter-clockwise from +x: (0, 0) to (10, 10)
    // gives 45 and the reverse 225.
    for (const Case& c : cases)
        EXPECT_NEAR(sc_01_minigame_01::lineAngle(c.p1, c.p2), c.angle, 1e-3f) << c.p1 << " " << c.p2;
}
} // namespace test_01_minigame_01
