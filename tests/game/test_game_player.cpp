// The automated player's own machinery on the headless engine, on a small
// world of plates in front of the "default" camera: walkthrough files are
// read or refused with their line, clicks are found by projecting bounds
// and checking picking, reach the scripts through the input layer as
// button messages, and every failing step names itself; and what the
// player works out before it touches a puzzle's pieces.
#include "../engine/PickingFixture.h"
#include "FrameJitter.h"
#include "GamePlayer.h"
#include "Log.h"
#include "steps/PuzzleSolvers.h"
#include "steps/StepKinds.h"
#include "VirtualScript.h"
#include "Walkthrough.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>

namespace
{
using tq::RecordingScript;

TEST(Walkthrough, ReadsStepsWithBudgetsAndMarksAndRefusesBadLinesByNumber)
{
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("# the hangar\n"
                           "camera 3\n"
                           "\n"
                           "pick 01_az_otvertka   # the screwdriver\n"
                           "use 101 01_az_vint_01 budget=40\n"
                           "mark half\n"
                           "skip\n",
                           "01.txt"))
        << walk.error;
    ASSERT_EQ(walk.steps.size(), 5u);
    EXPECT_EQ(walk.steps[1].verb, "pick");
    EXPECT_EQ(walk.steps[1].line, 4);
    EXPECT_EQ(walk.where(walk.steps[1]), "01.txt:4 'pick 01_az_otvertka'");
    EXPECT_EQ(walk.steps[2].args, (std::vector<std::string>{"101", "01_az_vint_01"}));
    EXPECT_EQ(walk.steps[2].budget, 40);
    EXPECT_EQ(walk.markIndex("half"), 3);
    EXPECT_EQ(walk.markIndex("end"), -1);

    const struct
    {
        const char* text;
        const char* error;
    } bad[] = {
        {"click a\njump b\n", "x.txt:2 'jump b': unknown action 'jump'"},
        {"use 101\n", "x.txt:1 'use 101': 'use' takes 2 argument(s)"},
        {"\n\nskip now\n", "x.txt:3 'skip now': 'skip' takes 0 argument(s)"},
        // A step kind of its own file (tests/support/steps) is read the same way.
        {"hint\nladder a b\n", "x.txt:2 'ladder a b': 'ladder' takes 3 argument(s)"},
    };
    for (const auto& row : bad)
    {
        EXPECT_FALSE(walk.parse(row.text, "x.txt")) << row.text;
        EXPECT_EQ(walk.error, row.error);
    }
    EXPECT_FALSE(walk.load("/nonexistent/01.txt"));
    EXPECT_NE(walk.error.find("cannot read"), std::string::npos);
}

// The uneven frames of a play: within 0.4 to 3 times the fixed frame, in
// runs of short and of long frames, the same for the same seed, other for
// another, and as much game time as the fixed frames give within a few frames
// at any point of a long play.
TEST(FrameJitter, UnevenFramesInRunsKeepTheGameTimeOfTheFixedFrameAndFollowTheirSeed)
{
    const float fixed = 1.0f / 30.0f;
    for (uint32_t seed : {0u, 1u, 7u, 123456u})
    {
        tq::FrameJitter jitter(seed), again(seed), other(seed + 1);
        int longer = 0, shorter = 0, sameAsOther = 0, turns = 0;
        bool wasLong = false;
        float worstDebt = 0.0f;
        for (int frame = 0; frame < 100000; ++frame)
        {
            const float seconds = jitter.next();
            ASSERT_EQ(seconds, again.next()) << "seed " << seed << ", frame " << frame;
            sameAsOther += seconds == other.next();
            ASSERT_GE(seconds, tq::FrameJitter::kShortest * fixed * 0.999f);
            ASSERT_LE(seconds, tq::FrameJitter::kLongest * fixed * 1.001f);
            const bool isLong = seconds > fixed;
            (isLong ? longer : shorter) += 1;
            turns += frame > 0 && isLong != wasLong;
            wasLong = isLong;
            worstDebt = std::max(worstDebt, std::abs(jitter.ahead()) / fixed);
        }
        EXPECT_LT(worstDebt, 30.0f) << "seed " << seed;
        EXPECT_GT(longer, 100000 / 8) << "seed " << seed;
        EXPECT_GT(shorter, 100000 / 2) << "seed " << seed;
        // Runs: fewer turns between short and long than frames would give
        // one by one.
        EXPECT_LT(turns, 100000 / 4) << "seed " << seed;
        EXPECT_LT(sameAsOther, 100) << "seed " << seed;
    }
}

TEST(Walkthrough, EveryLocationsWalkthroughReadsAndEndsOnTheNextLocation)
{
    for (const char* file : {"01.txt", "02.txt", "03.txt"})
    {
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.load(std::string(TQ_TEST_SOURCE_DIR) + "/../data/walkthrough/" + file)) << walk.error;
        EXPECT_GT(walk.markIndex("half"), 0) << file;
        ASSERT_FALSE(walk.steps.empty());
        const tq::WalkStep& last = walk.steps.back();
        EXPECT_EQ(last.text.compare(0, 12, "wait cur_loc"), 0) << file << " ends with " << last.text;
    }
}

class GamePlayerOnPlates : public ::testing::Test
{
protected:
    GamePlayerOnPlates() : player(frame()) {}

    /// One frame of the world, as the players here step it.
    std::function<void()> frame()
    {
        return [this] {
            world.update();
            world.engine.frame(1.0f / 30.0f);
        };
    }

    tq::PickingWorld world;
    tq::GamePlayer player;
};

TEST_F(GamePlayerOnPlates, ClicksAPartlyHiddenPlateThroughTheInputLayerWhereverPickingFindsIt)
{
    // The back plate's middle lies behind the front plate: only its right
    // part shows.
    world.plate("front", 0.0f, 0.0f, -9.0f);
    CObject* back = world.plate("back", 1.5f, 0.0f, -10.0f);
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("click back\n", "plates.txt"));
    RecordingScript::calls().clear();

    ASSERT_TRUE(player.play(walk)) << player.error();

    const std::vector<std::string> calls = RecordingScript::callsOf("back");
    auto has = [&](const std::string& prefix) {
        for (const std::string& c : calls)
            if (c.compare(0, prefix.size(), prefix) == 0)
                return true;
        return false;
    };
    EXPECT_TRUE(has("ON_LBUTTONDOWN(")) << ::testing::PrintToString(calls);
    EXPECT_TRUE(has("ON_LBUTTONUP("));
    for (const std::string& c : RecordingScript::callsOf("front"))
        EXPECT_EQ(c.find("LBUTTON"), std::string::npos) << c;
    // The cursor rests where picking found the back plate: right of the front one.
    EXPECT_EQ(gApp.mHovered, back);
    EXPECT_GT(gApp.mInput->mCursorX, 0.5f);
}

TEST_F(GamePlayerOnPlates, EveryFailingStepSaysWhichStepAndWhatItWaitedFor)
{
    world.plate("front", 0.0f, 0.0f, -9.0f);
    world.plate("behind_camera", 0.0f, 0.0f, 10.0f);
    CVirtualScript::setVarI("cur_room", 1);
    const struct
    {
        const char* line;
        const char* error;
    } cases[] = {
        {"click nothing_here\n", "w.txt:1 'click nothing_here': waited 900 frames"},
        {"click behind_camera budget=5\n", "behind_camera is not in view of camera"},
        {"wait door@open 1 budget=12\n", "w.txt:1 'wait door@open 1 budget=12': waited 12 frames (0.4 s of game time) for "
                                         "door@open to be 1"},
        {"use 101 front budget=5\n", "item 101 is not in the inventory"},
        {"camera 9\n", "w.txt:1 'camera 9': no zone of room 1 flies into camera 9"},
        {"room 3\n", "w.txt:1 'room 3': no exit of room 1 leads to room 3"},
    };
    for (const auto& row : cases)
    {
        tq::GamePlayer fresh(frame());
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(row.line, "w.txt")) << walk.error;
        EXPECT_FALSE(fresh.play(walk)) << row.line;
        EXPECT_NE(fresh.error().find(row.error), std::string::npos) << fresh.error();
        EXPECT_EQ(fresh.error().compare(0, 6, "w.txt:"), 0) << fresh.error();
    }
}

TEST_F(GamePlayerOnPlates, MatchTurnsADrumClickByClickUntilItShowsItsPlatesNumberAndNoFurther)
{
    world.plate("drum", 0.0f, 0.0f, -9.0f);
    // The drum turns one place on each click that reaches it, of eight.
    auto turnsOnClicks = [this](bool turns) {
        return tq::GamePlayer([this, turns] {
            world.update();
            world.engine.frame(1.0f / 30.0f);
            const std::vector<std::string> calls = RecordingScript::callsOf("drum");
            const long clicks = std::count_if(calls.begin(), calls.end(), [](const std::string& c) {
                return c == "ON_LBUTTONUP()";
            });
            CVirtualScript::setVarI("drum_at", turns ? static_cast<int>(clicks % 8) : 0);
        });
    };
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("match drum drum_at plate\n", "w.txt"));
    const struct
    {
        int plate;
        bool turns;
        bool done;
        long clicks;
    } cases[] = {
        {3, true, true, 3},   // three clicks from 0 to 3
        {0, true, true, 0},   // already there: no click
        {5, false, false, 1}, // a drum that never turns fails after its first click
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.plate);
        RecordingScript::calls().clear();
        CVirtualScript::setVarI("drum_at", 0);
        CVirtualScript::setVarI("plate", c.plate);
        tq::GamePlayer fresh = turnsOnClicks(c.turns);
        EXPECT_EQ(fresh.play(walk), c.done) << fresh.error();
        const std::vector<std::string> calls = RecordingScript::callsOf("drum");
        EXPECT_EQ(std::count_if(calls.begin(), calls.end(),
                                [](const std::string& call) { return call == "ON_LBUTTONUP()"; }),
                  c.clicks);
        if (!c.done)
        {
            EXPECT_NE(fresh.error().find("drum to turn"), std::string::npos) << fresh.error();
        }
    }
}

TEST_F(GamePlayerOnPlates, ADrumThatItsWonGameTookOutOfViewIsLeftAtWhateverMarkItStands)
{
    // Two drums of game 6_28 at a mark of their own (2) that is not the
    // plate's (0) and that no click changes any more: one still in view,
    // one that the game has taken away (behind the camera).  The look
    // along the way (ByEye.h) asks the same as the play.
    world.plate("in_view", 0.0f, 0.0f, -9.0f);
    world.plate("taken_away", 0.0f, 0.0f, 10.0f);
    CVirtualScript::setVarI("6_28_variable_0", 2);
    CVirtualScript::setVarI("plate", 0);
    const struct
    {
        const char* drum;
        int won;
        bool left;
        bool played;
        long clicks;
    } cases[] = {
        {"taken_away", 1, true, true, 0},    // nobody goes back to it
        {"in_view", 1, false, true, 1},      // a person tries what they see, once
        {"taken_away", 0, false, false, 0},  // a game under way keeps its drums
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.drum) + (c.won ? " won" : " under way"));
        CVirtualScript::setVarI("6_28_variable_game_end", c.won);
        tq::GamePlayer fresh(frame());
        EXPECT_EQ(tq::drumLeftByItsWonGame(fresh, c.drum, "6_28_variable_0", 60), c.left);
        RecordingScript::calls().clear();
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(std::string("match ") + c.drum + " 6_28_variable_0 plate budget=60\n", "w.txt"));
        EXPECT_EQ(fresh.play(walk), c.played) << fresh.error();
        const std::vector<std::string> calls = RecordingScript::callsOf(c.drum);
        EXPECT_EQ(std::count(calls.begin(), calls.end(), "ON_LBUTTONUP()"), c.clicks);
    }
}

TEST_F(GamePlayerOnPlates, DialsAWheelOnUntilItShowsTheWantedDigitAndGivesUpAfterAFullTurn)
{
    world.plate("wheel", 0.0f, 0.0f, -9.0f);
    RecordingScript::calls().clear();
    auto clicks = [] {
        int n = 0;
        for (const std::string& c : RecordingScript::callsOf("wheel"))
            n += c == "ON_LBUTTONUP()" ? 1 : 0;
        return n;
    };
    // The wheel stood on 4 and rolls on by one digit a click.
    player = tq::GamePlayer([&] {
        world.update();
        world.engine.frame(1.0f / 30.0f);
        CVirtualScript::setVarI("shown", (4 + clicks()) % 10);
    });
    CVirtualScript::setVarI("shown", 4);
    CVirtualScript::setVarI("wanted", 7);
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("dial wheel shown wanted\n", "w.txt")) << walk.error;

    ASSERT_TRUE(player.play(walk)) << player.error();
    EXPECT_EQ(clicks(), 3);
    EXPECT_EQ(CVirtualScript::getVarI("shown"), 7);

    // A digit that the wheel does not carry: one full turn, then the step fails.
    CVirtualScript::setVarI("wanted", 12);
    EXPECT_FALSE(player.play(walk));
    EXPECT_EQ(clicks(), 13);
    EXPECT_NE(player.error().find("w.txt:1 'dial wheel shown wanted': wheel went round without showing 12"),
              std::string::npos)
        << player.error();
}

TEST_F(GamePlayerOnPlates, TypesASumOfVariablesOnAKeypadAndPullsTheSwitchWhoseVariableReadsTheWorkedOutValue)
{
    for (const auto& key : {std::make_pair("key_00", -4.5f), std::make_pair("key_02", -1.5f),
                            std::make_pair("key_04", 1.5f), std::make_pair("key_10", 4.5f)})
        world.plate(key.first, key.second, 2.5f, -20.0f);
    for (int i = 0; i < 3; ++i)
        world.plate("sw_0" + std::to_string(i + 1), -3.0f + 3.0f * i, -2.5f, -20.0f);
    auto pressed = [] {
        std::vector<std::string> order;
        for (const std::string& call : RecordingScript::calls())
            if (call.find(":ON_LBUTTONUP()") != std::string::npos)
                order.push_back(call.substr(0, call.find(':')));
        return order;
    };
    CVirtualScript::setVarI("a", 12);
    CVirtualScript::setVarI("b", 30);
    // Switch NN's colour is variable NN - 1; the one wanted is (start + pulled) mod 3.
    CVirtualScript::setVarI("colour_0", 2);
    CVirtualScript::setVarI("colour_1", 0);
    CVirtualScript::setVarI("colour_2", 1);
    CVirtualScript::setVarI("start", 2);
    CVirtualScript::setVarI("pulled", 2);
    const struct
    {
        const char* line;
        std::vector<std::string> pressed;
        const char* error;
    } cases[] = {
        {"code key_ 0 10 a+b\n", {"key_04", "key_02", "key_10"}, nullptr},
        // Digit d on the key d - 1 (a number term added): 53 on keys 04 and 02.
        {"code key_ -1 00 a+b+11\n", {"key_04", "key_02", "key_00"}, nullptr},
        {"pull sw_ colour_ start+pulled%3\n", {"sw_03"}, nullptr},
        {"pull sw_ colour_ 2\n", {"sw_01"}, nullptr},
        {"pull sw_ colour_ 5\n", {}, "no sw_NN whose colour_ reads 5"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(c.line, "w.txt")) << walk.error;
        RecordingScript::calls().clear();
        tq::GamePlayer fresh(frame());
        EXPECT_EQ(fresh.play(walk), c.error == nullptr) << fresh.error();
        if (c.error)
        {
            EXPECT_NE(fresh.error().find(c.error), std::string::npos) << fresh.error();
        }
        EXPECT_EQ(pressed(), c.pressed);
    }
}

TEST_F(GamePlayerOnPlates, DragsThePieceAVariableNamesFromItsPlaceOntoTheTargetAndLetsGoThere)
{
    world.plate("piece_1", -3.0f, -1.0f, -10.0f);
    world.plate("piece_2", -1.0f, -1.0f, -10.0f);
    CObject* slot = world.plate("slot", 3.0f, 1.0f, -10.0f);
    CVirtualScript::setVarI("shown", 1);
    const struct
    {
        const char* line;
        const char* pressed; ///< the piece that takes the press, or none
        const char* error;
    } cases[] = {
        {"drag piece_{shown+1} slot\n", "piece_2", nullptr},
        {"drag piece_{shown} slot\n", "piece_1", nullptr},
        {"drag piece_{shown} nowhere budget=5\n", nullptr, "no object nowhere"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.line);
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse(c.line, "w.txt")) << walk.error;
        RecordingScript::calls().clear();
        tq::GamePlayer fresh(frame());
        EXPECT_EQ(fresh.play(walk), c.error == nullptr) << fresh.error();
        for (const char* piece : {"piece_1", "piece_2"})
        {
            const std::vector<std::string> calls = RecordingScript::callsOf(piece);
            const bool down = std::any_of(calls.begin(), calls.end(), [](const std::string& call) {
                return call.compare(0, 15, "ON_LBUTTONDOWN(") == 0;
            });
            EXPECT_EQ(down, c.pressed && std::string(c.pressed) == piece) << piece;
        }
        if (c.error)
        {
            EXPECT_NE(fresh.error().find(c.error), std::string::npos) << fresh.error();
            continue;
        }
        // Let go over the target: the release is the slot's, where the hand rests.
        const std::vector<std::string> slotCalls = RecordingScript::callsOf("slot");
        EXPECT_TRUE(std::any_of(slotCalls.begin(), slotCalls.end(), [](const std::string& call) {
            return call.compare(0, 13, "ON_LBUTTONUP(") == 0;
        })) << ::testing::PrintToString(slotCalls);
        EXPECT_EQ(gApp.mHovered, slot);
    }
}

TEST_F(GamePlayerOnPlates, SwapsClicksPairsOfPiecesUntilEachShowsWhatTheArrayWantsOfIt)
{
    // A shelf of four pieces, 10 to 13; the array's entries of three name
    // three of them: the piece, what it wants, what it shows.  Two clicked
    // pieces trade what they show.
    for (int i = 0; i < 4; ++i)
        world.plate("book_" + std::to_string(10 + i), -4.5f + 3.0f * i, 0.0f, -12.0f);
    const int entries[3][3] = {{0, 1, 2}, {2, 2, 3}, {3, 3, 1}};
    for (int e = 0; e < 3; ++e)
        for (int k = 0; k < 3; ++k)
            CVirtualScript::setVarI("shelf_" + std::to_string(3 * e + k), entries[e][k]);
    RecordingScript::calls().clear();
    std::vector<std::string> clicked;
    size_t seen = 0;
    player = tq::GamePlayer([&] {
        world.update();
        world.engine.frame(1.0f / 30.0f);
        const std::vector<std::string>& calls = RecordingScript::calls();
        for (; seen < calls.size(); ++seen)
            if (calls[seen].find(":ON_LBUTTONUP()") != std::string::npos)
                clicked.push_back(calls[seen].substr(0, calls[seen].find(':')));
        if (clicked.size() % 2 != 0 || clicked.empty() || seen == 0)
            return;
        auto entryOf = [](const std::string& name) {
            for (int e = 0; e < 3; ++e)
                if (CVirtualScript::getVarI("shelf_" + std::to_string(3 * e)) + 10 == std::stoi(name.substr(5)))
                    return e;
            return -1;
        };
        const int a = entryOf(clicked[clicked.size() - 2]), b = entryOf(clicked.back());
        if (a == -1 || b == -1 || CVirtualScript::getVarI("traded") == static_cast<int>(clicked.size()))
            return;
        const std::string sa = "shelf_" + std::to_string(3 * a + 2), sb = "shelf_" + std::to_string(3 * b + 2);
        const int shownA = CVirtualScript::getVarI(sa);
        CVirtualScript::setVarI(sa, CVirtualScript::getVarI(sb));
        CVirtualScript::setVarI(sb, shownA);
        CVirtualScript::setVarI("traded", static_cast<int>(clicked.size()));
    });
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("swaps book_ 10 shelf_ 3\n", "w.txt")) << walk.error;

    ASSERT_TRUE(player.play(walk)) << player.error();
    for (int e = 0; e < 3; ++e)
        EXPECT_EQ(CVirtualScript::getVarI("shelf_" + std::to_string(3 * e + 2)), entries[e][1]) << e;
    // Piece 10 wants 1, which only 13 shows: that pair first; then 12
    // wants 2, which 13 shows now.
    EXPECT_EQ(clicked, (std::vector<std::string>{"book_10", "book_13", "book_12", "book_13"}));
    for (const std::string& c : RecordingScript::callsOf("book_11"))
        EXPECT_EQ(c.find("LBUTTON"), std::string::npos) << c;
}

TEST_F(GamePlayerOnPlates, PairsClearsAGridInAnOrderThatLeavesNoDeadEndAndRefusesAGridWithNone)
{
    // Three columns of two: tile NN is cell NN of the array, row 0 first.
    for (int l = 0; l < 6; ++l)
        world.plate("tile_0" + std::to_string(l), -3.0f + 3.0f * (l % 3), 1.5f - 3.0f * (l / 3), -20.0f);
    auto clicks = [] {
        std::vector<std::string> order;
        for (const std::string& call : RecordingScript::calls())
            if (call.find(":ON_LBUTTONUP()") != std::string::npos)
                order.push_back(call.substr(0, call.find(':')));
        return order;
    };
    const struct
    {
        std::vector<int> grid;
        std::vector<std::string> clicked;
        const char* error;
    } cases[] = {
        // 00 and 01 first (00 again: its first click is lost); then 03
        // with 04 would strand 02 over 05, so 03 goes with 02.
        {{1, 1, 0, 0, 0, 0}, {"tile_00", "tile_01", "tile_03", "tile_02", "tile_04", "tile_05"}, nullptr},
        {{0, 1, 2, 0, 1, 2}, {}, "no order of pairs empties the grid of tile_"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.clicked.size());
        for (int l = 0; l < 6; ++l)
            CVirtualScript::setVarI("grid_" + std::to_string(l), c.grid[l]);
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse("pairs tile_ grid_ 3 2\n", "w.txt")) << walk.error;
        RecordingScript::calls().clear();
        // A clicked tile goes, as one of a pair taken does; the first
        // click of all is lost, as on a grid not yet at rest.
        tq::GamePlayer fresh([&] {
            world.update();
            world.engine.frame(1.0f / 30.0f);
            const std::vector<std::string> done = clicks();
            for (size_t i = 1; i < done.size(); ++i)
                gApp.findObject(done[i])->mEntity->setVisible(false);
        });
        EXPECT_EQ(fresh.play(walk), c.error == nullptr) << fresh.error();
        if (c.error)
        {
            EXPECT_NE(fresh.error().find(c.error), std::string::npos) << fresh.error();
        }
        std::vector<std::string> clicked = c.clicked;
        if (!clicked.empty())
            clicked.insert(clicked.begin() + 2, clicked.front());
        EXPECT_EQ(clicks(), clicked);
    }
}

TEST_F(GamePlayerOnPlates, ChainDragsFromItsFreeEndToEachNextPieceAndRefusesAChainWithoutOne)
{
    // Four nodes; node n's successor is entry 2n + 1 of the array.
    for (int n = 0; n < 4; ++n)
        world.plate("node_0" + std::to_string(n), -4.5f + 3.0f * n, 0.0f, -20.0f);
    auto events = [] {
        std::vector<std::string> order;
        for (const std::string& call : RecordingScript::calls())
            if (call.find(":ON_LBUTTONDOWN(") != std::string::npos || call.find(":ON_LBUTTONUP(") != std::string::npos)
            {
                // A press or release is recorded with its point and without.
                const std::string event = call.substr(0, call.find('('));
                if (order.empty() || order.back() != event)
                    order.push_back(event);
            }
        return order;
    };
    const struct
    {
        std::vector<int> next;
        std::vector<std::string> events;
        const char* error;
    } cases[] = {
        // 1 -> 3 -> 0 -> 2: pressed on each but the last, let go on the next.
        {{2, 3, -1, 0},
         {"node_01:ON_LBUTTONDOWN", "node_03:ON_LBUTTONUP", "node_03:ON_LBUTTONDOWN", "node_00:ON_LBUTTONUP",
          "node_00:ON_LBUTTONDOWN", "node_02:ON_LBUTTONUP"},
         nullptr},
        {{1, 2, 3, 0}, {}, "the chain of next_ has no free end"},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.events.size());
        for (int n = 0; n < 4; ++n)
            CVirtualScript::setVarI("next_" + std::to_string(2 * n + 1), c.next[n]);
        tq::Walkthrough walk;
        ASSERT_TRUE(walk.parse("chain node_ next_ 4 2 1\n", "w.txt")) << walk.error;
        RecordingScript::calls().clear();
        tq::GamePlayer fresh(frame());
        EXPECT_EQ(fresh.play(walk), c.error == nullptr) << fresh.error();
        if (c.error)
        {
            EXPECT_NE(fresh.error().find(c.error), std::string::npos) << fresh.error();
        }
        EXPECT_EQ(events(), c.events);
    }
}

TEST(PuzzleSolvers, ThrowsDartsForEverySumFiveSectorsMakeAndFillsASquareFromItsCluesOrRefusesIt)
{
    // Five different sectors of the points 1 to 10 make 15 to 40, no more.
    for (int target = 13; target <= 42; ++target)
    {
        const std::vector<int> sectors = tq::dartSectors(target);
        if (target < 15 || target > 40)
        {
            EXPECT_TRUE(sectors.empty()) << target;
            continue;
        }
        ASSERT_EQ(sectors.size(), 5u) << target;
        int sum = 0;
        for (int s : sectors)
            sum += tq::kDartPoints[s];
        EXPECT_EQ(sum, target);
        EXPECT_EQ(std::set<int>(sectors.begin(), sectors.end()).size(), 5u) << target;
    }

    const struct
    {
        std::vector<int> clues;
        bool solvable;
    } squares[] = {
        {{0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 3}, true},
        {{-1, 1, -1, -1, 3, -1, -1, -1, -1, -1, -1, 2, -1, -1, 0, -1}, true},
        // Two of the same symbol in the first row.
        {{0, -1, 0, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1}, false},
        // The top left quarter needs a 3 where its column already has one.
        {{0, 1, -1, -1, 2, -1, -1, -1, -1, 3, -1, -1, -1, -1, -1, -1}, false},
    };
    for (const auto& row : squares)
    {
        SCOPED_TRACE(::testing::PrintToString(row.clues));
        std::vector<int> grid = row.clues;
        ASSERT_EQ(tq::fillSquare(grid), row.solvable);
        if (!row.solvable)
            continue;
        for (size_t cell = 0; cell < 16; ++cell)
        {
            if (row.clues[cell] != -1)
            {
                EXPECT_EQ(grid[cell], row.clues[cell]) << cell;
            }
        }
        // Each row, column and quarter holds the four symbols.
        for (int k = 0; k < 4; ++k)
        {
            std::set<int> across, down, quarter;
            for (int i = 0; i < 4; ++i)
            {
                across.insert(grid[4 * k + i]);
                down.insert(grid[4 * i + k]);
                quarter.insert(grid[(k / 2 * 2 + i / 2) * 4 + k % 2 * 2 + i % 2]);
            }
            EXPECT_EQ(across, (std::set<int>{0, 1, 2, 3})) << "row " << k;
            EXPECT_EQ(down, (std::set<int>{0, 1, 2, 3})) << "column " << k;
            EXPECT_EQ(quarter, (std::set<int>{0, 1, 2, 3})) << "quarter " << k;
        }
    }
}

TEST_F(GamePlayerOnPlates, AForbiddenLogLineFailsTheStepDuringWhichItAppears)
{
    world.plate("front", 0.0f, 0.0f, -9.0f);
    tq::Walkthrough walk;
    ASSERT_TRUE(walk.parse("click front\nclick front\n", "w.txt"));
    Log::captureBegin();
    player = tq::GamePlayer([this] {
        world.update();
        world.engine.frame(1.0f / 30.0f);
        // Something the game complains about once the flag is set.
        if (CVirtualScript::getVarI("flag") == 1 && Log::captured().find("Can't find") == std::string::npos)
            Log::print("\nWARNING: Can't find object [%s] by name!", "01_az_angar");
    });
    ASSERT_TRUE(player.perform(walk, walk.steps[0])) << player.error();
    CVirtualScript::setVarI("flag", 1);
    EXPECT_FALSE(player.perform(walk, walk.steps[1]));
    EXPECT_EQ(player.error(), "w.txt:2 'click front': the log says: WARNING: Can't find object [01_az_angar] by name!");
}
} // namespace
