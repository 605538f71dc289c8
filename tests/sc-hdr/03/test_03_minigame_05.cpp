// The colour-memory puzzle on the headless engine: the patterns it draws,
// crystals dragged onto the washed-out planes, the win, a wrong pattern
// with its tip, the reset object, the state kept across a close and a new
// start, and the reset object's caption.  Crystals lie at y = -20, 10
// units apart, on the game's plane.
#include "03/03_minigame_05.h"
#include "MiniGameFixture.h"

#include <gtest/gtest.h>

#include <algorithm>

namespace test_03_minigame_05
{
using tq::Calls;
using tq::note;
using tq::notes;
typedef sc_03_minigame_05 Game;

// Every cursor position the fixture makes and every crystal home uses this z, so presses land on
// the plane where the crystals and planes stand.
const float kDepth = -114.691f;

// Gives the home of crystal i, spaced along x. For example, i = 0 gives (-20, -20, kDepth) and i =
// 4 gives (20, -20, kDepth); the reset object is pressed further along, at x = 30.
vec3 home(int i)
{
    return vec3(-20.0f + 10.0f * i, -20.0f, kDepth);
}

// The container template is registered as overlay script before the game is added, so the game's
// caption overlay can be built from it.
const char* const kTemplates = R"(
template container Panel(CounterComment)
{
    metrics_mode relative
}
)";

class ColourMemory : public ::testing::Test
{
protected:
    // For each index 0 to 4 this places a crystal, its light and a plane. The planes share (0, 10,
    // kDepth); the crystal and its light stand at home(i). Each piece also gets a material of its
    // own name. Text 6047 supplies the "Reset" caption that the last test reads back.
    ColourMemory() : b("03_minigame_05")
    {
        for (int i = 0; i < 5; ++i)
        {
            for (const char* kind : {"03_04_game_cristals_", "03_04_game_cristals_light_", "03_04_game_plane_"})
            {
                const std::string name = tq::indexedName(kind, i);
                b.piece(name, 1, std::string(kind) == "03_04_game_plane_" ? vec3(0, 10, kDepth) : home(i));
                tq::Board::material(name);
            }
        }
        tq::Board::material("03_04_game_fon_01");
        tq::Board::overlayScript(kTemplates);
        tq::Board::text(6047, "Reset");
        CVirtualScript::setConfigI("03_minigame_05_reset_button_x", 0);
    }

    // The game object is added only once, so a second call after a close (code 1300) restarts the
    // same script. A Game pointer taken earlier therefore stays valid across the restart. The two
    // frames let the start message take effect before the state is checked.
    Game* start()
    {
        if (!b.gameObject)
            b.addGame();
        b.engine->notify(b.gameObject, 1200, gApp.findObject("00_minigame_starter"));
        b.engine->frames(2);
        return tq::HeadlessEngine::scriptOf<Game>(b.gameObject);
    }

    void frames(int n) { b.engine->frames(n); }

    /// A press and release of the button with the cursor where it is.
    void pressAt(const vec3& at, int focus = -1)
    {
        if (focus != -1)
            b.engine->notify(b.gameObject, 10000 + focus);
        tq::Board::cursorAt(at, true);
        frames(1);
        tq::Board::cursorAt(at, false);
        frames(1);
        if (focus != -1)
            b.engine->notify(b.gameObject, 20000 + focus);
    }

    /// Crystal i dragged onto plane j (-1: off the planes).
    void drag(int i, int j)
    {
        // The crystal's position is read at call time, so a crystal that has already moved is
        // still grabbed where it stands.
        Game* game = tq::HeadlessEngine::scriptOf<Game>(b.gameObject);
        const vec3 at(game->crystals[i].current.x, game->crystals[i].current.y, kDepth);
        // Enter crystal i, press, and leave it. Then enter plane j (15000 + j), move 15 units up
        // with the button held, release, and leave the plane (25000 + j). For example, crystal 2
        // at home is pressed at (0, -20) and dropped at (0, -5). With j = -1 no plane code is
        // sent, so the drop misses every plane.
        b.engine->notify(b.gameObject, 10000 + i);
        tq::Board::cursorAt(at, true);
        frames(1);
        b.engine->notify(b.gameObject, 20000 + i);
        if (j != -1)
            b.engine->notify(b.gameObject, 15000 + j);
        tq::Board::cursorAt(at + vec3(0, 15, 0), true);
        frames(1);
        tq::Board::cursorAt(at + vec3(0, 15, 0), false);
        frames(1);
        if (j != -1)
            b.engine->notify(b.gameObject, 25000 + j);
        frames(1);
    }

    /// The attempt starts with a click off the crystals; the planes wash
    /// out in a second.
    void washOut()
    {
        // The point (0, 30) lies above every crystal, and no focus code is sent; the 70 frames
        // cover the one-second wash.
        pressAt(vec3(0, 30, kDepth));
        frames(70);
    }

    static std::string texture(int plane)
    {
        // The first 15 characters are compared with "03_04_color_NN.". For example, saved[j] = 2
        // expects "03_04_color_03.".
        return tq::Board::unit(tq::indexedName("03_04_game_plane_", plane))->getTextureName();
    }

    tq::Board b;
};

// The saved layout is checked over 20 draws. Entries 0 to 4 hold a permutation of the crystal
// indices, entries 5 to 9 hold the crystal given to each plane (-1 for none), and entry 10 = 1
// means the pattern is showing. Each entry is mirrored in a "3_5_variable_N" script variable.
TEST_F(ColourMemory, PatternsArePermutationsWaitingToBeShown)
{
    b.addGame();
    Game* game = tq::HeadlessEngine::scriptOf<Game>(b.gameObject);
    for (int round = 0; round < 20; ++round)
    {
        if (round > 0)
            game->genData();
        std::vector<int> targets(game->saved, game->saved + 5);
        std::sort(targets.begin(), targets.end());
        EXPECT_EQ(targets, (std::vector<int>{0, 1, 2, 3, 4}));
        for (int j = 5; j < 10; ++j)
            EXPECT_EQ(game->saved[j], -1);
        EXPECT_EQ(game->saved[10], 1);
        EXPECT_EQ(CVirtualScript::getVarI("3_5_variable_3"), game->saved[3]);
    }
}

TEST_F(ColourMemory, TheRightColoursOnTheWhitePlanesWin)
{
    Game* game = start();
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(texture(j).substr(0, 15), tq::indexedName("03_04_color_", game->saved[j] + 1) + ".") << j;
    EXPECT_EQ(game->phase, Game::kShowing);

    washOut();
    EXPECT_EQ(game->phase, Game::kPlaying);
    EXPECT_EQ(game->saved[10], 0);
    for (int j = 0; j < 5; ++j)
        EXPECT_FLOAT_EQ(game->planes[j].whiteness, 1.0f);
    // The green of the plane's blend argument follows the plane's whiteness.
    EXPECT_FLOAT_EQ(tq::Board::unit("03_04_game_plane_02")->getColourBlendMode().colourArg2.g, 1.0f);

    // Crystal saved[j] goes onto plane j, and entry 5 + j records it; the win is only declared
    // after another 70 frames.
    for (int j = 0; j < 5; ++j)
        drag(game->saved[j], j);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(game->saved[5 + j], game->saved[j]);
    EXPECT_EQ(game->won, 0);
    frames(70);
    EXPECT_EQ(game->won, 1);
    EXPECT_NE(b.engine->log().find("\nYOU WIN !!!"), std::string::npos);
    EXPECT_EQ(notes("00_minigame_interf"), Calls{note(1100, b.gameObject)});
    // The used crystals have faded; after the win nothing moves.
    EXPECT_FLOAT_EQ(game->crystals[0].alpha, 0.0f);
    // Pressing crystal 0 at home with its focus set still leaves nothing held.
    pressAt(home(0), 0);
    EXPECT_EQ(game->held, -1);
}

TEST_F(ColourMemory, AWrongPatternGivesATipAndANewPatternThatWaitsForTheTipsEnd)
{
    Game* game = start();
    washOut();
    for (int j = 0; j < 5; ++j)
        drag(game->saved[(j + 1) % 5], j);
    frames(70);
    EXPECT_EQ(game->won, 0);
    EXPECT_EQ(game->phase, Game::kWashing);
    EXPECT_EQ(game->tipWait, 1);
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_TRUE(game->crystals[i].available);
        EXPECT_NEAR(game->crystals[i].current.x, home(i).x, 1e-3f);
    }
    frames(2);
    EXPECT_EQ(notes("interface"), Calls{note(16032, b.gameObject)});

    // White again, a new pattern shows, and then stands.
    frames(140);
    EXPECT_EQ(game->phase, Game::kShowing);
    EXPECT_EQ(game->saved[10], 1);
    EXPECT_EQ(CVirtualScript::getVarI("3_5_variable_10"), 1);
    for (int j = 0; j < 5; ++j)
        EXPECT_EQ(texture(j).substr(0, 15), tq::indexedName("03_04_color_", game->saved[j] + 1) + ".") << j;

    // Until the tip window is closed, a click does not start the attempt.
    pressAt(vec3(0, 30, kDepth));
    EXPECT_EQ(game->phase, Game::kShowing);
    // The code 26032 (16032 + 10000) comes from the interface and closes the tip window; only
    // after it does a click start the attempt.
    b.engine->notify(b.gameObject, 16032 + 10000, gApp.findObject("interface"));
    frames(1);
    EXPECT_EQ(game->tipWait, 0);
    EXPECT_EQ(game->focusedPlane, -1);
    pressAt(vec3(0, 30, kDepth));
    EXPECT_EQ(game->phase, Game::kPlaying);
}

TEST_F(ColourMemory, CrystalsOffAWhitePlaneFlyHomeAndUsedOnesStayUsed)
{
    Game* game = start();
    // The pattern still shows: no plane is white.
    drag(1, 2);
    EXPECT_EQ(game->saved[7], -1);
    frames(5);
    const float away = game->crystals[1].current.y;
    EXPECT_GT(away, home(1).y);
    frames(30);
    // The overshooting ease ends a hair short of 1.
    EXPECT_NEAR(game->crystals[1].current.y, home(1).y, 0.01f);
    EXPECT_TRUE(game->crystals[1].available);

    washOut();
    drag(3, -1);
    frames(30);
    EXPECT_NEAR(game->crystals[3].current.y, home(3).y, 0.01f);
    drag(3, 4);
    EXPECT_EQ(game->saved[9], 3);
    EXPECT_FALSE(game->crystals[3].available);
    // A used crystal is not taken up again.
    pressAt(game->crystals[3].current, 3);
    EXPECT_EQ(game->held, -1);
    EXPECT_EQ(game->pointer.dragState, 0);

    // Carried onto the reset object, a crystal goes home.
    const vec3 at(game->crystals[0].current.x, game->crystals[0].current.y, kDepth);
    // Code 10000 enters crystal 0. After it is grabbed, 20000 leaves it and 10005 enters object 5,
    // the reset object also pressed in the next test.
    b.engine->notify(b.gameObject, 10000);
    tq::Board::cursorAt(at, true);
    frames(1);
    EXPECT_EQ(game->held, 0);
    b.engine->notify(b.gameObject, 20000);
    b.engine->notify(b.gameObject, 10005);
    frames(1);
    EXPECT_EQ(game->held, -1);
    EXPECT_EQ(game->crystals[0].to, game->crystals[0].home);
}

TEST_F(ColourMemory, TheResetObjectBringsANewPatternWithoutATip)
{
    Game* game = start();
    washOut();
    drag(game->saved[0], 0);
    drag(game->saved[1], 1);
    // Focus 5 with the cursor at (30, -20) presses the reset object itself, after two correct
    // placements.
    pressAt(vec3(30, -20, kDepth), 5);
    EXPECT_EQ(game->phase, Game::kWashing);
    for (int i = 0; i < 5; ++i)
        EXPECT_TRUE(game->crystals[i].available);
    frames(150);
    EXPECT_EQ(game->phase, Game::kShowing);
    EXPECT_EQ(game->saved[5], -1);
    EXPECT_EQ(game->tipWait, 0);
    EXPECT_EQ(notes("interface"), Calls{});
    pressAt(vec3(0, 30, kDepth));
    EXPECT_EQ(game->phase, Game::kPlaying);
}

TEST_F(ColourMemory, ColoursGivenSurviveLeavingAndTheirCrystalsStayUsed)
{
    Game* game = start();
    washOut();
    drag(game->saved[3], 3);
    const int given = game->saved[3];
    // Code 1300 closes the game. The given crystal is then found in variable 8, which is entry 5 +
    // 3, and the board is back under the scene root.
    b.engine->notify(b.gameObject, 1300);
    frames(2);
    EXPECT_EQ(CVirtualScript::getVarI("3_5_variable_8"), given);
    EXPECT_EQ(b.board->getNode()->getParent(), gApp.mSceneMgr->getRootSceneNode());
    start();
    // The reopened game keeps playing instead of showing a pattern, because the given colour and
    // the used crystal were restored from the saved variables.
    EXPECT_EQ(game->phase, Game::kPlaying);
    EXPECT_FALSE(game->crystals[given].available);
    EXPECT_EQ(game->planes[3].coloured, 1);
    EXPECT_EQ(texture(3).substr(0, 15), tq::indexedName("03_04_color_", given + 1) + ".");
    for (int i = 0; i < 5; ++i)
    {
        if (i != given)
        {
            EXPECT_TRUE(game->crystals[i].available) << i;
        }
    }
}

TEST_F(ColourMemory, TheCaptionShowsWhileTheGameRunsAndTheHintNamesTheGame)
{
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    b.addGame();
    Ogre::Overlay* overlay = tq::Board::overlay("Minigame05Text");
    ASSERT_NE(overlay, nullptr);
    EXPECT_FALSE(overlay->isVisible());
    EXPECT_EQ(tq::Board::caption("Minigame05TextContainer"), "Reset");
    // The caption lookup with an empty name expects the same text as the named container.
    EXPECT_EQ(tq::Board::caption(""), "Reset");
    EXPECT_FLOAT_EQ(tq::Board::element("Minigame05TextContainer")->getLeft(), 0.002f);
    start();
    EXPECT_TRUE(overlay->isVisible());
    EXPECT_EQ(notes("interface"), Calls{note(16005, b.gameObject)});
    b.engine->notify(b.gameObject, 1300);
    frames(2);
    EXPECT_FALSE(overlay->isVisible());
    tq::HeadlessEngine::scriptOf<Game>(b.gameObject)->ON_DESTROY();
    EXPECT_EQ(tq::Board::element(""), nullptr);
}

TEST_F(ColourMemory, ADamagedSavedStateIsReplacedByANewPattern)
{
    // A game_end of 0 makes the game load the saved variables. Entries 0 to 4 form a valid
    // permutation, but entry 6 names crystal 8, outside 0 to 4. The game must log the warning,
    // draw a fresh pattern (entry 10 = 1) and leave a state that passes stateValid.
    CVirtualScript::setVarI("3_5_variable_game_end", 0);
    for (int j = 0; j < 5; ++j)
        CVirtualScript::setVarI(CVirtualScript::makeGameArrayKey(3, 5, j), j);
    CVirtualScript::setVarI("3_5_variable_6", 8); // plane 1 coloured by a crystal that does not exist
    Game* game = start();
    EXPECT_NE(b.engine->log().find("\nWARNING: saved state 3_5 of the mini-game is damaged"), std::string::npos);
    EXPECT_TRUE(game->stateValid());
    EXPECT_EQ(game->saved[10], 1);
}
} // namespace test_03_minigame_05
