// The stained-glass puzzle on the headless engine: a new game's scattered
// pieces, dragging a piece into its place (snapped in only when upright),
// drops beyond the board's edge, quarter turns by a click on the centre,
// the arrow over the hovered piece, fixed pieces, the win, the frame's codes
// and a restored or damaged save.
#include "04/04_minigame_35.h"
#include "MiniGameFixture.h"

#include <OgreTextureUnitState.h>

#include <array>
#include <vector>

namespace
{
using tq::Calls;
using tq::note;
using tq::notes;
using tq::PuzzleFixture;
using tq::ScriptFixture;

using Glass = sc_04_minigame_35;
// Overlay whose visibility `arrowShown` reads; it is the arrow shown over the hovered piece.
const char* const kArrow = "Minigame35Overlay";

/// Grid x, grid y, fixed, quarter turns.
typedef std::array<int, 4> Saved;

// Builds a headless scene: recorders for the three objects the game talks to, a camera, the
// puzzle's scene node, and each piece parented under it at `place(i)`. Later helpers drive the
// game only through notify codes and pointer presses, each followed by frames.
class GlassGame : public ::testing::Test
{
protected:
    // The tests below expect `01_snd_00` on the win, `01_snd_02` with `01_snd_01` on a snap,
    // `01_snd_01` on a turn and `01_snd_03` on a drop that does not snap.
    GlassGame() : fx({"01_snd_00", "01_snd_01", "01_snd_02", "01_snd_03"}) {}

    void SetUp() override
    {
        // Each recorder lets `notes()` return the codes the game sent that object.
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "interface"})
            fx.engine->addRecorder(spy);
        fx.engine->addObject("Camera");
        // The scene object is made first so its node can be the parent of every piece.
        Ogre::SceneNode* group = fx.piece("04_minigame_35.scene")->getNode();
        for (int i = 0; i < Glass::kPieces; ++i)
            fx.piece(name(i), group)->getNode()->setPosition(place(i));
        ScriptFixture::material("minigame_35_arrow");
    }

    static std::string name(int i)
    {
        char text[64];
        // For example, i = 5 gives "04_02_game_vitraj_05".
        std::snprintf(text, sizeof(text), "04_02_game_vitraj_%02d", i);
        return text;
    }
    static vec3 place(int i) { return vec3(-25.0f + 5.0f * i, -10.0f + 2.0f * i, -115.0f); }

    /// Every piece fixed but the ones given.
    static void saveLayout(const std::vector<std::pair<int, Saved>>& loose, int over = 0)
    {
        // Four ints per piece (grid x, grid y, fixed, turns). Every fixed flag is set first; then
        // each loose piece overwrites its own four entries, so piece 1's {80, 20, 0, 1} lands at
        // indices 4 to 7.
        int data[Glass::kSaved] = {};
        for (int i = 0; i < Glass::kPieces; ++i)
            data[4 * i + 2] = 1;
        for (const auto& l : loose)
            for (int k = 0; k < 4; ++k)
                data[4 * l.first + k] = l.second[k];
        CVirtualScript::saveGameArray(Glass::kSaved, 2, 35, data, &over);
    }
    static void saveThreeLoose()
    {
        // Loose pieces: 0 upright at (10, 50), 1 a quarter turned at (80, 20), 2 three quarters
        // turned at (85, 90); all others fixed.
        saveLayout({{0, {10, 50, 0, 0}}, {1, {80, 20, 0, 1}}, {2, {85, 90, 0, 3}}});
    }
    static int saved(int index) { return CVirtualScript::getVarI(CVirtualScript::makeGameArrayKey(2, 35, index)); }

    void create()
    {
        object = fx.engine->addObject("04_minigame_35", "04_minigame_35.sc");
        // After this one frame a new game has already written its scattered layout to the save, as
        // the first test reads.
        fx.engine->frame();
        game = tq::HeadlessEngine::scriptOf<Glass>(object);
        ASSERT_NE(game, nullptr);
    }
    void start()
    {
        create();
        // Code 1200 from the starter opens the game. The two frames let it lay out, and the
        // recorded calls are cleared so later checks see only what the test's own steps cause.
        fx.engine->notify(object, 1200, gApp.findObject("00_minigame_starter"));
        fx.engine->frames(2);
        tq::RecordingScript::calls().clear();
        PuzzleFixture::hush();
    }
    void send(int code)
    {
        fx.engine->notify(object, code);
        fx.engine->frame(0.002f);
        fx.engine->frame(0.002f); // what the game sent in answer arrives
    }
    vec3 at(int i) const { return game->pieces[i].current; }
    void press(const vec3& point, bool down)
    {
        PuzzleFixture::aim(point, down);
        fx.engine->frame(0.02f);
    }
    /// Presses on piece i, drags it to point, lets go and lets it settle.
    void drag(int i, const vec3& point)
    {
        // 10000+i before the press and 20000+i after the release bracket the drag for piece i. The
        // three 0.2 s frames let a snap, or a settle, finish.
        send(10000 + i);
        press(at(i), true);
        press(point, true);
        press(point, false);
        send(20000 + i);
        fx.engine->frames(3, 0.2f);
    }
    /// A click on the centre of piece i, then time to turn.
    void turn(int i)
    {
        send(10000 + i);
        // A press and a release both on the piece's own centre make a turn; a release 4.5 off
        // centre instead leaves the piece held.
        press(at(i), true);
        press(at(i), false);
        fx.engine->frames(3, 0.2f);
    }
    size_t wins() const
    {
        const std::string log = fx.engine->log();
        size_t count = 0;
        // Starting the next search at `at + 1` counts each "YOU WIN !!!" line once.
        for (size_t at = log.find("\nYOU WIN !!!"); at != std::string::npos; at = log.find("\nYOU WIN !!!", at + 1))
            ++count;
        return count;
    }
    static bool arrowShown() { return ScriptFixture::overlay(kArrow)->isVisible(); }

    PuzzleFixture fx;
    tq::OverlayScope overlays;
    CObject* object = nullptr;
    Glass* game = nullptr;
};

// Loose pieces are dealt into grid x 0 to 29 or 70 to 99, away from the middle, with any y from 0
// to 99 and 0 to 3 quarter turns.
TEST_F(GlassGame, ANewGameScattersTurnedPiecesInTheMargins)
{
    create();
    ASSERT_TRUE(CVirtualScript::isGameEndSet(2, 35));
    EXPECT_FALSE(CVirtualScript::isGameEndSet(4, 35));
    for (int i = 0; i < Glass::kPieces; ++i)
    {
        const int x = saved(4 * i);
        EXPECT_TRUE((x >= 0 && x < 30) || (x >= 70 && x < 100)) << x;
        EXPECT_GE(saved(4 * i + 1), 0);
        EXPECT_LE(saved(4 * i + 1), 99);
        EXPECT_EQ(saved(4 * i + 2), 0);
        EXPECT_GE(saved(4 * i + 3), 0);
        EXPECT_LE(saved(4 * i + 3), 3);
    }
    ASSERT_NE(ScriptFixture::element("Minigame35OverlayPan"), nullptr);
    EXPECT_FALSE(arrowShown());
    EXPECT_FALSE(PuzzleFixture::shown("04_minigame_35.scene"));
}

TEST_F(GlassGame, StartLaysOutTheSavedBoard)
{
    saveThreeLoose();
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    create();
    fx.engine->notify(object, 1200, gApp.findObject("00_minigame_starter"));
    fx.engine->frames(2);
    EXPECT_TRUE(PuzzleFixture::shown("04_minigame_35.scene"));
    EXPECT_EQ(notes("interface"), Calls{note(16046, nullptr)});
    // Grid to world: x = gx - 50 and y = (gy - 50) * 0.7, so (80, 20) lies at (30, -21). A loose
    // piece sits a little above the board plane at -114.76.
    EXPECT_EQ(PuzzleFixture::position(name(1)), vec3(30.0f, -30.0f * 0.7f, 0.03f - 114.76f));
    // A fixed piece sits on its place at depth -116.5.
    EXPECT_EQ(PuzzleFixture::position(name(5)), vec3(place(5).x, place(5).y, -116.5f));
    // Three saved quarter turns show as a roll of 90 degrees.
    EXPECT_NEAR(gApp.mSceneMgr->getSceneNode(name(2))->getOrientation().getRoll().valueDegrees(), 90.0f, 1e-3f);
}

TEST_F(GlassGame, AnUprightPieceDroppedNearItsPlaceSnapsIn)
{
    saveThreeLoose();
    start();
    drag(0, place(0) + vec3(4.0f, -4.0f, 0.0f));
    EXPECT_TRUE(PuzzleFixture::played("01_snd_01"));
    EXPECT_TRUE(PuzzleFixture::played("01_snd_02"));
    EXPECT_EQ(game->data[2], 1);
    // By the mapping above, place(0) (-25, -10) is grid x 25 and y -10 / 0.7 + 50 ≈ 35.7, stored
    // as 35.
    EXPECT_EQ(game->data[0], 25); // the grid place of the place
    EXPECT_EQ(game->data[1], 35);
    EXPECT_EQ(at(0), vec3(place(0).x, place(0).y, -116.5f));

    // Fixed pieces take no focus: no arrow, no lift, no pick-up.
    send(10000);
    // Only hovering here, button up, after the focus code.
    press(at(0), false);
    EXPECT_FALSE(arrowShown());
    press(at(0), true);
    press(at(0) + vec3(10.0f, 0.0f, 0.0f), true);
    press(at(0) + vec3(10.0f, 0.0f, 0.0f), false);
    EXPECT_EQ(game->selected, -1);
    EXPECT_EQ(PuzzleFixture::position(name(0)), vec3(place(0).x, place(0).y, -116.5f));
}

TEST_F(GlassGame, TurnedOrOutsideTheBoardAPieceStaysLooseInside)
{
    saveThreeLoose();
    start();
    const vec3 near1 = place(1) + vec3(1.0f, 1.0f, 0.0f);
    // The offset of (1, 1) is close enough to snap, but the piece still has one quarter turn.
    drag(1, near1); // not upright
    EXPECT_TRUE(PuzzleFixture::played("01_snd_03"));
    EXPECT_EQ(game->data[6], 0);
    EXPECT_NEAR(at(1).x, near1.x, 0.05f);
    EXPECT_NEAR(at(1).y, near1.y, 0.05f);
    EXPECT_FLOAT_EQ(at(1).z, 0.01f - 114.76f);

    // (60, 40) lies past the edge: the piece is held at (50, 35), the board's corner, and saved as
    // grid 99, 99.
    drag(0, vec3(60.0f, 40.0f, -114.76f));
    EXPECT_EQ(at(0), vec3(50.0f, 35.0f, -114.76f));
    EXPECT_EQ(game->data[0], 99); // and saved on the board
    EXPECT_EQ(game->data[1], 99);
}

TEST_F(GlassGame, ClicksOnTheCentreTurnAPieceOneWayRound)
{
    saveThreeLoose();
    start();
    turn(1);
    EXPECT_TRUE(PuzzleFixture::played("01_snd_01"));
    EXPECT_EQ(game->data[7], 2);
    EXPECT_FLOAT_EQ(game->pieces[1].angle, 180.0f);
    turn(1);
    // The fourth quarter turns on from 270 to upright.
    send(10001);
    press(at(1), true);
    press(at(1), false);
    // A 0.1 s frame catches the turn midway; the angle wraps past -90 and rises to 0.
    fx.engine->frame(0.1f);
    EXPECT_GT(game->pieces[1].angle, -90.0f);
    EXPECT_LT(game->pieces[1].angle, 0.5f);
    fx.engine->frames(3, 0.2f);
    EXPECT_EQ(game->data[7], 0);
    EXPECT_FLOAT_EQ(game->pieces[1].angle, 0.0f);
    EXPECT_NEAR(gApp.mSceneMgr->getSceneNode(name(1))->getOrientation().getRoll().valueDegrees(), 0.0f, 1e-3f);

    // Upright now, it snaps into its place.
    drag(1, place(1));
    EXPECT_EQ(game->data[6], 1);
}

TEST_F(GlassGame, AReleaseAwayFromTheCentreLeavesThePieceOnTheCursor)
{
    saveThreeLoose();
    start();
    send(10002);
    // 4.5 right of the centre, so the release does not turn the piece.
    const vec3 side = at(2) + vec3(4.5f, 0.0f, 0.0f);
    press(side, true);
    press(side, false);
    EXPECT_EQ(game->selected, 2);
    EXPECT_EQ(game->data[11], 3); // not turned
    // The grab offset is kept, so with the pointer at 0 the piece's centre follows to -4.5.
    press(vec3(0.0f, 0.0f, -114.76f), false);
    EXPECT_NEAR(at(2).x, -4.5f, 0.05f);
    EXPECT_NEAR(at(2).z, 1.0f - 114.76f, 0.01f); // held above the board
    // The next press, drag and release drops it.
    press(vec3(0.0f, 0.0f, -114.76f), true);
    press(vec3(5.0f, 5.0f, -114.76f), true);
    press(vec3(5.0f, 5.0f, -114.76f), false);
    EXPECT_EQ(game->selected, -1);
    EXPECT_EQ(game->pointer.dragState, 0);
}

TEST_F(GlassGame, TheArrowShowsOverTheCentreOfTheHoveredPiece)
{
    saveThreeLoose();
    start();
    send(10000);
    EXPECT_FALSE(arrowShown());
    // Within 1 of the centre the arrow shows; after 0.4 s its alpha is full. Its panel sits
    // 0.03125 left and 1/24 above the projected centre.
    press(at(0) + vec3(1.0f, 1.0f, 0.0f), false);
    EXPECT_TRUE(arrowShown());
    fx.engine->frames(2, 0.2f);
    EXPECT_NEAR(ScriptFixture::unit("minigame_35_arrow")->getAlphaBlendMode().alphaArg2, 1.0f, 1e-5f);
    const Ogre::Vector2 centre = CVirtualScript::projectPoint(at(0));
    EXPECT_NEAR(ScriptFixture::element("Minigame35OverlayPan")->getLeft(), centre.x - 0.03125f, 1e-4f);
    EXPECT_NEAR(ScriptFixture::element("Minigame35OverlayPan")->getTop(), centre.y - 1.0f / 24.0f, 1e-4f);
    EXPECT_EQ(PuzzleFixture::position(name(0)).z, at(0).z + 1.0f); // the hovered piece lifts

    // Six off the centre the arrow fades: about 0.48 after 0.5 s, hidden after a further 0.6 s.
    press(at(0) + vec3(6.0f, 0.0f, 0.0f), false); // off the centre: it fades
    fx.engine->frame(0.5f);
    EXPECT_TRUE(arrowShown());
    EXPECT_NEAR(ScriptFixture::unit("minigame_35_arrow")->getAlphaBlendMode().alphaArg2, 0.48f, 3e-3f);
    fx.engine->frame(0.6f);
    EXPECT_FALSE(arrowShown());
}

TEST_F(GlassGame, TheLastPieceInWinsAndThenNothingMoves)
{
    // Only piece 3 is loose, so laying it in is the win.
    saveLayout({{3, {10, 10, 0, 0}}});
    start();
    drag(3, place(3));
    EXPECT_EQ(wins(), 1u);
    EXPECT_TRUE(PuzzleFixture::played("01_snd_00"));
    EXPECT_EQ(notes("00_minigame_interf"), Calls{note(1100, object)});
    EXPECT_FALSE(arrowShown());

    // After the win, 2010 brings no answer to the interface; 1100 is answered with 1200 to the
    // starter, and 1300 hides the scene. The save's index -1 then holds 1.
    send(2010);
    EXPECT_TRUE(notes("interface").empty());
    send(1100);
    EXPECT_EQ(notes("00_minigame_starter"), Calls{note(1200, object)});
    send(1300);
    EXPECT_FALSE(PuzzleFixture::shown("04_minigame_35.scene"));
    EXPECT_EQ(CVirtualScript::getVarI(CVirtualScript::makeGameArrayKey(2, 35, -1)), 1);
    EXPECT_EQ(game->timer, 0);
}

TEST_F(GlassGame, QuitSavesHidesTheArrowAndTheNextStartKnowsThePlaces)
{
    saveThreeLoose();
    start();
    // Dropped at the board's middle, so it is saved near grid (50, 50).
    drag(1, vec3(0.0f, 0.0f, -114.76f));
    send(10000);
    press(at(0), false);
    ASSERT_TRUE(arrowShown());
    send(1300);
    EXPECT_FALSE(arrowShown());
    EXPECT_NEAR(saved(4), 50, 1); // dropped about the board's middle
    EXPECT_NEAR(saved(5), 50, 1);

    // A second 1200 rebuilds the board from the save just written.
    fx.engine->notify(object, 1200, gApp.findObject("00_minigame_starter"));
    fx.engine->frames(2);
    EXPECT_EQ(game->pieces[1].place, place(1));
    EXPECT_NEAR(at(1).x, saved(4) - 50.0f, 1e-4f);
    drag(1, place(1) + vec3(1.0f, 0.0f, 0.0f));
    // The piece still has one quarter turn, so it stays loose even beside its frame.
    EXPECT_EQ(game->data[6], 0); // still turned a quarter
}

TEST_F(GlassGame, ADamagedSaveIsMendedWithAWarning)
{
    // Out of range: x 150, turns 7, y -4 and a fixed flag of 3. Each is logged by its key, and
    // piece 0 comes back at the board's middle, upright.
    saveLayout({{0, {150, 50, 0, 7}}, {1, {20, -4, 3, 0}}});
    start();
    const std::string log = fx.engine->log();
    EXPECT_NE(log.find("[2_35_variable_0] = 150 is out of range"), std::string::npos);
    EXPECT_NE(log.find("[2_35_variable_3] = 7 is out of range"), std::string::npos);
    EXPECT_NE(log.find("[2_35_variable_5] = -4 is out of range"), std::string::npos);
    EXPECT_NE(log.find("[2_35_variable_6] = 3 is out of range"), std::string::npos);
    EXPECT_EQ(at(0), vec3(0.0f, 0.0f, -114.76f));
    EXPECT_FLOAT_EQ(game->pieces[0].angle, 0.0f);
}
} // namespace
