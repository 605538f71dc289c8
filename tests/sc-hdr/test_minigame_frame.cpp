// The frame's side of every framed mini-game on the headless engine: the
// codes a game takes from the frame, the board shown under the camera and
// put away, the win notice, the hint and the mouse's press and release; and
// the frame that a game derives from, on a game of three saved numbers;
// the frame of a game in its room, the highlight of the piece under the
// cursor, the slide of a piece let go and the repair of saved records.
#include "MiniGameFixture.h"
#include "HeadlessEngine.h"
#include "Input.h"
#include "00/ScriptObject.h"
#include "SpyNotes.h"
#include "common/GameFrame.h"
#include "common/Highlight.h"
#include "common/MiniGame.h"
#include "common/RoomGame.h"
#include "common/SavedState.h"
#include "common/Slide.h"

#include <OgreBillboardSet.h>
#include <OgreMaterialManager.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>

#include <gtest/gtest.h>

namespace
{
using tq::note;
using tq::notes;

/// A game that only counts what the frame asked of it.
class CountingGame : public MiniGame::CFramedGame
{
public:
    // Keeps the handle the frame passes on, so a test can see that a start from the starter
    // carries the starter's handle.
    void startGame(OBJECT_HANDLE from) override { started = from; }
    void quitGame() override { ++quits; }
    void saveGame() override { ++saves; }
    void showHint() override { ++hints; }
    // The counters start at zero and the test checks exact counts, so each accepted code must
    // reach its hook once and a refused code none.
    OBJECT_HANDLE started = 0;
    int quits = 0, saves = 0, hints = 0;
};

// Drives the frame's free functions directly against a CountingGame attached to no object, with
// recorders standing in for the objects the frame notifies.
class MiniGameFrame : public ::testing::Test
{
protected:
    void SetUp() override
    {
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "interface"})
            engine.addRecorder(spy);
        self = engine.addRecorder("07_minigame_99");
        // One frame lets the added objects settle; clearing the recorded calls after it leaves
        // notes() showing only what the test itself causes.
        engine.frame();
        tq::RecordingScript::calls().clear();
    }
    tq::HeadlessEngine engine;
    CObject* self = nullptr;
    CountingGame game;
};

TEST_F(MiniGameFrame, FrameCodesReachTheGameAndItsAnswersGoOut)
{
    CObject* starter = gApp.findObject("00_minigame_starter");
    const OBJECT_HANDLE me = self->getHandle();
    // A start returns true and hands the sender's handle to startGame; the pause pair below moves
    // paused from 0 to 1 and back.
    EXPECT_TRUE(MiniGame::frameCode(game, 1200, me, starter->getHandle()));
    EXPECT_EQ(game.started, starter->getHandle());
    EXPECT_TRUE(MiniGame::frameCode(game, 1400, me, 0));
    EXPECT_EQ(game.paused, 1);
    EXPECT_TRUE(MiniGame::frameCode(game, 1500, me, 0));
    EXPECT_EQ(game.paused, 0);
    // Of 2010, 2000, 1100 and 1300, the counters checked after the loop show one hint, one save
    // and one quit between them.
    EXPECT_TRUE(MiniGame::frameCode(game, 2010, me, 0));
    EXPECT_TRUE(MiniGame::frameCode(game, 2000, me, 0));
    EXPECT_TRUE(MiniGame::frameCode(game, 1100, me, 0));
    EXPECT_TRUE(MiniGame::frameCode(game, 1300, me, 0));
    // A piece's codes are the game's own.
    for (int own : {10001, 20001, 30001, 40001, 100, 0})
        EXPECT_FALSE(MiniGame::frameCode(game, own, me, 0)) << own;
    EXPECT_EQ(game.hints, 1);
    EXPECT_EQ(game.saves, 1);
    EXPECT_EQ(game.quits, 1);

    // The notes these codes sent are read only after a frame has run.
    engine.frame();
    // Saved: the profile is saved too; the result shown: back to the starter.
    EXPECT_EQ(notes("interface"), std::vector<std::string>{note(100, nullptr)});
    // The starter hears 1200 from the handle passed as the frame's own, the recorder for
    // 07_minigame_99.
    EXPECT_EQ(notes("00_minigame_starter"), std::vector<std::string>{note(1200, self)});
}

TEST_F(MiniGameFrame, TheBoardHangsUnderTheCameraWhileTheGameRuns)
{
    // The board is the scene object named after the game plus ".scene"; the billboard set attached
    // to it gives the test a visibility to read.
    Ogre::SceneManager* scene = gApp.mSceneMgr;
    // Every node of a room is a scene object, the camera's node too.
    Ogre::SceneNode* camera = engine.addObject("Camera")->getNode();
    engine.addObject("07_minigame_99.scene");
    Ogre::SceneNode* board = scene->getSceneNode("07_minigame_99.scene");
    board->attachObject(scene->createBillboardSet("board_piece"));
    const auto shown = [&] { return board->getAttachedObject(0)->getVisible(); };

    // Showing makes the board visible and reparents it under the Camera object's node; putting it
    // away hides it and returns it to the root node.
    MiniGame::hideBoard("07_minigame_99");
    EXPECT_FALSE(shown());
    MiniGame::showBoard("07_minigame_99");
    EXPECT_TRUE(shown());
    EXPECT_EQ(board->getParent(), camera);
    MiniGame::putBoardAway("07_minigame_99");
    EXPECT_FALSE(shown());
    EXPECT_EQ(board->getParent(), scene->getRootSceneNode());
}

TEST_F(MiniGameFrame, WinHintAndHintSetting)
{
    // Clearing the log first means the search below finds only what these two calls printed.
    engine.clearLog();
    // A win prints its banner and tells 00_minigame_interf 1100 from the winner; a hint goes to
    // interface with no sender.
    MiniGame::announceWin(self->getHandle());
    MiniGame::sendHint(16004);
    engine.frame();
    EXPECT_NE(engine.log().find("\nYOU WIN !!!"), std::string::npos);
    EXPECT_EQ(notes("00_minigame_interf"), std::vector<std::string>{note(1100, self)});
    EXPECT_EQ(notes("interface"), std::vector<std::string>{note(16004, nullptr)});

    // A fresh engine has the setting off; writing 1 to show_hint_in_minigames turns hintsInGames
    // on.
    EXPECT_FALSE(MiniGame::hintsInGames());
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    EXPECT_TRUE(MiniGame::hintsInGames());
}

TEST_F(MiniGameFrame, ANumberedPieceWearsAMaterialOfItsOwnName)
{
    tq::makeSectionsMesh("frame_piece.mesh", 1);
    CObject* piece = engine.addObject("07_98_piece_04");
    tq::giveEntity(piece, "frame_piece.mesh");
    Ogre::MaterialManager::getSingleton().create("07_98_piece_04", "General");

    String material;
    // The number is padded to two digits: "07_98_piece_" and 4 give "07_98_piece_04", returned
    // through material and put on the piece's section 0.
    EXPECT_EQ(MiniGame::dressNumbered("07_98_piece_", 4, material), piece->getHandle());
    EXPECT_EQ(material, "07_98_piece_04");
    EXPECT_EQ(tq::subMaterial(piece, 0), "07_98_piece_04");

    // A missing piece: the engine's warning, and no material given to none.
    engine.clearLog();
    // The name is still written out, but the handle is 0, the engine logs its failed lookup and no
    // setMaterial appears.
    EXPECT_EQ(MiniGame::dressNumbered("07_98_piece_", 5, material), 0u);
    EXPECT_EQ(material, "07_98_piece_05");
    EXPECT_NE(engine.log().find("Can't find object [07_98_piece_05]"), std::string::npos);
    EXPECT_EQ(engine.log().find("setMaterial"), std::string::npos);
}

TEST_F(MiniGameFrame, TheMouseGivesPressAndReleaseEdgesOncePerTick)
{
    MiniGame::Mouse mouse;
    mouse.read(); // no input layer: nothing changes
    EXPECT_FALSE(mouse.pressed());

    // The input object lives on this test's stack, so gApp.mInput is set back to null before it
    // goes out of scope.
    CInput input(nullptr, -1, std::string());
    gApp.mInput = &input;
    input.mCursorX = 0.25f;
    input.mCursorY = 0.75f;
    input.mLeftDown = true;
    // pressed holds only on the read where the left button first goes down; a read with it still
    // down gives neither edge, and released holds on the read where it comes up.
    mouse.read();
    EXPECT_TRUE(mouse.pressed());
    EXPECT_FLOAT_EQ(mouse.x, 0.25f);
    EXPECT_FLOAT_EQ(mouse.y, 0.75f);
    mouse.read(); // held
    EXPECT_FALSE(mouse.pressed());
    EXPECT_FALSE(mouse.released());
    input.mLeftDown = false;
    mouse.read();
    EXPECT_TRUE(mouse.released());
    gApp.mInput = nullptr;
}
} // namespace

namespace
{
/// The smallest framed game: three saved ints, a board piece, a tick.
class TinyGame : public MiniGame::CGameFrame
{
public:
    // The frame gets the three values as the saved array plus the addresses of won and tick; the
    // tests show it reading won for the hint and setting tick to 0 on quit.
    explicit TinyGame(const MiniGame::Setup& setup) : CGameFrame(setup, values, 3, &won, &tick) {}
    // Draws 7, 0, 0 with won cleared, counts the draw and saves at once, so saved(0) reads 7
    // straight after creation.
    void genData() override
    {
        ++drawn;
        values[0] = 7;
        values[1] = values[2] = 0;
        won = 0;
        saveGame();
    }
    // Only values[0] is checked; writing 3 there makes the stored state fail and be drawn anew at
    // the start.
    bool stateValid() const override { return values[0] == 7; }
    void initGame() override
    {
        // The timer id goes into tick, so a started game has one live timer the frame can stop by
        // that id.
        loadState();
        tick = ScriptObject::startFrameTimer(getOwner());
    }
    void focusPiece(int i) override { focused = i; }

    int values[3] = {};
    int won = 0;
    int tick = 0;
    int drawn = 0;
};

// 7 and 98 key the saved values through makeGameArrayKey, and 16098 is the hint code that reaches
// interface; the variants differ only in their flag.
const MiniGame::Setup kTiny = {"07_minigame_98", 7, 98, 16098, {}};
const MiniGame::Setup kTinyAnswered = {"07_minigame_98", 7, 98, 16098, {}, MiniGame::kHintAnswered};
const MiniGame::Setup kTinyWhileOpen = {"07_minigame_98", 7, 98, 16098, {}, MiniGame::kHintWhileOpen};
const MiniGame::Setup kTinyInRoom = {"07_minigame_98", 7, 98, 16098, {}, MiniGame::kBoardInRoom};

/// The tiny game as the panel of a close-up zone, with three pieces.
class TinyPanel : public TinyGame
{
public:
    TinyPanel() : TinyGame(kTiny) {}

protected:
    // zoneCode is tried first, so the zone's codes 1 and 2 open and close the panel and only codes
    // it does not take reach the piece handling.
    void pieceCode(int code, OBJECT_HANDLE from) override
    {
        if (!zoneCode(code, from))
            TinyGame::pieceCode(code, from);
    }
    void focusPiece(int i) override
    {
        // With three pieces, 10001 passes while 10003 is refused with the logged warning naming
        // piece 3, so focused keeps 1.
        if (knownPiece(i, 3, "focus", "piece"))
            focused = i;
    }
};

class GameFrame : public ::testing::Test
{
protected:
    // A Camera object is added because showing the board reparents it under the camera's node.
    GameFrame()
    {
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "interface"})
            engine.addRecorder(spy);
        engine.addObject("Camera");
        board = engine.addObject("07_minigame_98.scene");
        board->getNode()->attachObject(gApp.mSceneMgr->createBillboardSet("tiny_piece"));
    }

    /// A new object with the game (the one before stays, silent).
    TinyGame* create(const MiniGame::Setup& setup) { return create(new TinyGame(setup)); }
    // Each call makes a new object named with a running count, so the earlier game stays but no
    // longer receives the test's codes; the frame runs the script's creation, and the calls it
    // caused are cleared.
    TinyGame* create(TinyGame* script)
    {
        game = engine.addObjectWithScript("tiny_game_" + std::to_string(++made), script);
        engine.frame();
        tq::RecordingScript::calls().clear();
        return tq::HeadlessEngine::scriptOf<TinyGame>(game);
    }
    bool boardShown() const { return board->getNode()->getAttachedObject(0)->getVisible(); }
    // Reads saved value i under the same key the frame writes.
    static int saved(int i) { return CVirtualScript::getVarI(CVirtualScript::makeGameArrayKey(7, 98, i)); }

    tq::HeadlessEngine engine;
    CObject* board = nullptr;
    CObject* game = nullptr;
    int made = 0;
};

TEST_F(GameFrame, ANewGameIsDrawnAndSavedAtOnceAndASavedOneIsKeptInMemory)
{
    TinyGame* fresh = create(kTiny);
    // With nothing saved yet genData runs once and its 7 is stored at once; the board stays hidden
    // until a start.
    EXPECT_EQ(fresh->drawn, 1);
    EXPECT_EQ(saved(0), 7);
    EXPECT_FALSE(boardShown());

    // Created again over the saved state, which a save before the start
    // writes back unchanged.
    CVirtualScript::setVarI(CVirtualScript::makeGameArrayKey(7, 98, 1), 5);
    // The saved values pass stateValid, so nothing is drawn and the 5 written above is loaded.
    TinyGame* again = create(kTiny);
    EXPECT_EQ(again->drawn, 0);
    EXPECT_EQ(again->values[1], 5);
    // 2000 saves the values as they stand, so the stored 5 survives, and interface is told 100
    // with no sender.
    engine.notify(game, 2000);
    engine.frames(2);
    EXPECT_EQ(saved(1), 5);
    EXPECT_EQ(notes("interface"), std::vector<std::string>{note(100, nullptr)});
}

TEST_F(GameFrame, StartShowsTheBoardAndQuitSavesStopsTheTickAndPutsItAway)
{
    TinyGame* tiny = create(kTiny);
    engine.notify(game, 1200, gApp.findObject("00_minigame_starter"));
    engine.frames(2);
    EXPECT_TRUE(boardShown());
    EXPECT_EQ(tiny->starter, gApp.findObject("00_minigame_starter")->getHandle());
    EXPECT_EQ(game->mTimers.live, 1);
    EXPECT_TRUE(notes("interface").empty()) << "no hint unless the player wants hints in games";

    // The pieces' focus and its loss reach the game; other codes do not.
    engine.notify(game, 10002);
    engine.frames(2);
    EXPECT_EQ(tiny->focused, 2);
    engine.notify(game, 20002);
    engine.notify(game, 40002);
    engine.frames(2);
    EXPECT_EQ(tiny->focused, -1);

    // Changed only in memory, the value reaches the saved variable through the save that quitting
    // makes.
    tiny->values[2] = 9;
    engine.notify(game, 1300);
    engine.frames(2);
    EXPECT_FALSE(boardShown());
    EXPECT_EQ(board->getNode()->getParent(), gApp.mSceneMgr->getRootSceneNode());
    EXPECT_EQ(game->mTimers.live, 0);
    EXPECT_EQ(tiny->tick, 0);
    EXPECT_EQ(saved(2), 9);
}

TEST_F(GameFrame, AGameInTheRoomLeavesItsBoardWhereTheRoomHasIt)
{
    // With kBoardInRoom the board keeps its parent on start, while the tick timer still starts.
    create(kTinyInRoom);
    Ogre::Node* before = board->getNode()->getParent();
    engine.notify(game, 1200);
    engine.frames(2);
    EXPECT_EQ(board->getNode()->getParent(), before);
    EXPECT_EQ(game->mTimers.live, 1);
}

TEST_F(GameFrame, AZonesPanelOpensOnOneClosesOnTwoAndLogsCodesOfPiecesItLacks)
{
    CObject* zone = engine.addRecorder("07_98_zone_npm");
    TinyGame* panel = create(new TinyPanel);
    // Code 1 from the zone opens the panel as a start would, with the zone recorded as starter.
    engine.notify(game, 1, zone);
    engine.frames(2);
    EXPECT_TRUE(boardShown());
    EXPECT_EQ(panel->starter, zone->getHandle());
    EXPECT_EQ(game->mTimers.live, 1);

    engine.clearLog();
    engine.notify(game, 10001);
    engine.notify(game, 10003);
    engine.frames(2);
    EXPECT_EQ(panel->focused, 1) << "piece 3 is none of the panel's";
    EXPECT_NE(engine.log().find("\nWARNING: 07_minigame_98: focus on piece 3, which the game does not have"),
              std::string::npos);

    // Code 2 closes the panel, stopping the timer and saving the in-memory 6.
    panel->values[2] = 6;
    engine.notify(game, 2);
    engine.frames(2);
    EXPECT_FALSE(boardShown());
    EXPECT_EQ(game->mTimers.live, 0);
    EXPECT_EQ(saved(2), 6);
    // Other small codes are the game's own, not the zone's.
    engine.notify(game, 3);
    engine.frames(2);
    EXPECT_FALSE(boardShown());
}

TEST_F(GameFrame, ADamagedStateIsLoggedAndDrawnAnewAtTheStart)
{
    // The first create stores a valid state; the 3 then written into index 0 fails stateValid at
    // the start, which logs the warning and puts 7 back in memory and in the saved value.
    create(kTiny);
    CVirtualScript::setVarI(CVirtualScript::makeGameArrayKey(7, 98, 0), 3);
    TinyGame* tiny = create(kTiny);
    engine.clearLog();
    engine.notify(game, 1200);
    engine.frames(2);
    EXPECT_NE(engine.log().find("\nWARNING: saved state 7_98 of the mini-game is damaged, a new game is drawn"),
              std::string::npos);
    EXPECT_EQ(tiny->values[0], 7);
    EXPECT_EQ(saved(0), 7);
}

TEST_F(GameFrame, TheHintGoesAsTheGameAsks)
{
    struct Case
    {
        const MiniGame::Setup* setup;
        int won;
        bool sent;
        bool fromTheGame;
    };
    // The plain setup sends even when won is 1, without a sender; kHintAnswered sends from the
    // game; kHintWhileOpen sends at won 0 and stays silent at won 1.
    for (const Case& c : {Case{&kTiny, 1, true, false}, Case{&kTinyAnswered, 0, true, true},
                          Case{&kTinyWhileOpen, 0, true, false}, Case{&kTinyWhileOpen, 1, false, false}})
    {
        TinyGame* tiny = create(*c.setup);
        tiny->won = c.won;
        engine.notify(game, 2010);
        engine.frames(2);
        std::vector<std::string> expected;
        if (c.sent)
            expected.push_back(note(16098, c.fromTheGame ? game : nullptr));
        EXPECT_EQ(notes("interface"), expected) << c.setup->flags << " won " << c.won;
        // Cleared after each row so the next row's expected list starts empty.
        tq::RecordingScript::calls().clear();
    }

    // With hints in games the start shows it too.
    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    create(kTiny);
    engine.notify(game, 1200);
    engine.frames(2);
    EXPECT_EQ(notes("interface"), std::vector<std::string>{note(16098, nullptr)});
}
} // namespace

namespace
{
/// A game of three saved numbers whose pieces stand in its room.
class RoomTiny : public MiniGame::CRoomGame
{
public:
    // Only kStart and kHint are named, so every other code reaches pieceCode; layout chooses
    // whether initGame runs at creation or at each start.
    RoomTiny(const MiniGame::Setup& setup, Layout layout)
        : CRoomGame(setup, values, 3, &won, &tick, {MiniGame::kStart, MiniGame::kHint}, layout)
    {
    }
    void genData() override
    {
        clearState();
        values[0] = 4;
        saveGame();
    }
    void initGame() override
    {
        ++laidOut;
        loadState();
        // Stopping the earlier timer before starting a new one keeps a single live timer when
        // initGame runs at every start.
        ScriptObject::stopFrameTimer(getOwner(), tick);
        tick = ScriptObject::startFrameTimer(getOwner());
    }
    void started() override { ++starts; }
    void pieceCode(int code, OBJECT_HANDLE /*from*/) override { own.push_back(code); }

    int values[3] = {};
    int won = 0;
    int tick = 0;
    int laidOut = 0;
    int starts = 0;
    std::vector<int> own;
};

const MiniGame::Setup kRoomTiny = {"07_minigame_97", 7, 97, 16097, {}};

class RoomGame : public ::testing::Test
{
protected:
    RoomGame()
    {
        for (const char* spy : {"00_minigame_starter", "00_minigame_interf", "interface"})
            engine.addRecorder(spy);
        room = engine.addObject("07_minigame_97.scene");
        room->getNode()->attachObject(gApp.mSceneMgr->createBillboardSet("room_piece"));
    }
    RoomTiny* create(MiniGame::CRoomGame::Layout layout)
    {
        game = engine.addObjectWithScript("room_game_" + std::to_string(++made), new RoomTiny(kRoomTiny, layout));
        engine.frame();
        tq::RecordingScript::calls().clear();
        return tq::HeadlessEngine::scriptOf<RoomTiny>(game);
    }

    tq::HeadlessEngine engine;
    CObject* room = nullptr;
    CObject* game = nullptr;
    int made = 0;
};

TEST_F(RoomGame, ItTakesOnlyTheFrameCodesItNamesAndLeavesTheRoomAsItIs)
{
    Ogre::Node* parent = room->getNode()->getParent();
    // kAtCreation lays the game out during create: genData's 4 is saved, initGame has run once and
    // its timer is live.
    RoomTiny* tiny = create(MiniGame::CRoomGame::kAtCreation);
    EXPECT_EQ(CVirtualScript::getVarI(CVirtualScript::makeGameArrayKey(7, 97, 0)), 4);
    EXPECT_EQ(tiny->laidOut, 1);
    EXPECT_EQ(game->mTimers.live, 1);

    // Codes the game does not name are its own, however the frame reads them.
    for (int code : {1300, 1400, 2000, 1100, 40001})
        engine.notify(game, code);
    engine.frames(2);
    // The plain frame acts on 1300, 1400, 2000 and 1100, but unnamed here they reach pieceCode in
    // the order sent, with no pause, quit, save note or result to the starter.
    EXPECT_EQ(tiny->own, (std::vector<int>{1300, 1400, 2000, 1100, 40001}));
    EXPECT_EQ(tiny->paused, 0);
    EXPECT_EQ(game->mTimers.live, 1);
    EXPECT_TRUE(notes("interface").empty());
    EXPECT_TRUE(notes("00_minigame_starter").empty());

    CVirtualScript::setConfigI("show_hint_in_minigames", 1);
    engine.notify(game, 1200);
    engine.notify(game, 2010);
    engine.frames(2);
    // With the setting on, the start and 2010 each send the hint with no sender; the start runs
    // started() but no second layout, and the board shows on its old parent.
    EXPECT_EQ(tiny->starts, 1);
    EXPECT_EQ(tiny->laidOut, 1) << "laid out once, at creation";
    EXPECT_EQ(notes("interface"), (std::vector<std::string>{note(16097, nullptr), note(16097, nullptr)}));
    EXPECT_TRUE(room->getNode()->getAttachedObject(0)->getVisible());
    EXPECT_EQ(room->getNode()->getParent(), parent);
}

TEST_F(RoomGame, LaidOutAtEachStartItWaitsForTheFirst)
{
    // kAtStart does nothing at creation: no layout, no timer.
    RoomTiny* tiny = create(MiniGame::CRoomGame::kAtStart);
    EXPECT_EQ(tiny->laidOut, 0);
    EXPECT_EQ(game->mTimers.live, 0);
    for (int start = 1; start <= 2; ++start)
    {
        engine.notify(game, 1200);
        engine.frames(2);
        EXPECT_EQ(tiny->laidOut, start);
        EXPECT_EQ(tiny->starts, start);
        EXPECT_EQ(game->mTimers.live, 1);
    }
    EXPECT_EQ(tiny->values[0], 4);
}

class Highlight : public ::testing::Test
{
protected:
    // The two pieces stand at x 10 and 20, y 5, z -50, against which the frame's position is
    // compared.
    Highlight()
    {
        frame = engine.addObject("07_game_select");
        frame->getNode()->attachObject(gApp.mSceneMgr->createBillboardSet("select_piece"));
        for (int i = 0; i < 2; ++i)
        {
            pieces[i] = engine.addObject("07_game_piece_0" + std::to_string(i));
            CVirtualScript::setPosition(pieces[i]->getHandle(), vec3(10.0f * (i + 1), 5.0f, -50.0f));
        }
        engine.frame();
        // reset binds the highlight to the frame object, takes its name as the material, marks no
        // piece and hides it.
        light.reset("07_game_select");
    }
    bool shown() const { return frame->getNode()->getAttachedObject(0)->getVisible(); }
    void glow(bool lit, float dt)
    {
        // Piece indexes map to the fixture's handles; the frame is lifted by (0, 0, 1) above the
        // marked piece.
        light.glow(lit, dt, [this](int k) { return pieces[k]->getHandle(); }, vec3(0.0f, 0.0f, 1.0f));
    }

    tq::HeadlessEngine engine;
    CObject* frame = nullptr;
    CObject* pieces[2] = {};
    MiniGame::CHighlight light;
};

TEST_F(Highlight, ItLightsOverTheMarkedPieceAndFadesOutAfterIt)
{
    EXPECT_FALSE(shown());
    EXPECT_EQ(light.object, frame->getHandle());
    EXPECT_EQ(light.material, "07_game_select");
    EXPECT_EQ(light.piece, -1);

    light.mark(1, "07_game_select_02");
    EXPECT_TRUE(shown());
    EXPECT_EQ(light.material, "07_game_select_02");
    // Lit, it brightens three times as fast as it dims; it stands over the
    // piece, lifted.
    glow(true, 0.1f);
    // Brightening at three per second, 0.1 s gives 0.3 and the frame sits at piece 1's (20, 5,
    // -50) plus the lift; the next 0.5 s would give 1.8, held at 1.
    EXPECT_NEAR(light.brightness, 0.3f, 1e-6f);
    EXPECT_TRUE(CVirtualScript::getPosition(frame->getHandle()).positionEquals(vec3(20.0f, 5.0f, -49.0f)));
    glow(true, 0.5f);
    EXPECT_FLOAT_EQ(light.brightness, 1.0f);

    // The piece moves and the frame with it, while it fades.
    CVirtualScript::setPosition(pieces[1]->getHandle(), vec3(0.0f, 0.0f, -50.0f));
    // Dimming at one per second, 0.5 s takes 1 to 0.5 as the frame follows the moved piece;
    // another 0.6 s would reach -0.1, held at 0, and the frame hides.
    glow(false, 0.5f);
    EXPECT_NEAR(light.brightness, 0.5f, 1e-6f);
    EXPECT_TRUE(shown());
    EXPECT_TRUE(CVirtualScript::getPosition(frame->getHandle()).positionEquals(vec3(0.0f, 0.0f, -49.0f)));
    glow(false, 0.6f);
    EXPECT_FLOAT_EQ(light.brightness, 0.0f);
    EXPECT_FALSE(shown());

    light.mark(0, "07_game_select_01");
    EXPECT_TRUE(shown());
    light.hide();
    EXPECT_FALSE(shown());
}

TEST_F(Highlight, ShownWithoutAMaterialItGoesDarkOnZeroOnlyWhenAsked)
{
    struct Case
    {
        MiniGame::CHighlight::DarkAt dark;
        bool shownOnZero;
    };
    for (const Case c : {Case{MiniGame::CHighlight::kBelowZero, true}, Case{MiniGame::CHighlight::kAtZero, false}})
    {
        light.reset("07_game_select");
        // show keeps the material reset gave, unlike mark.
        light.show(0);
        EXPECT_EQ(light.material, "07_game_select");
        EXPECT_TRUE(shown());
        const auto step = [&](bool lit, float dt) {
            light.glow(lit, dt, [this](int k) { return pieces[k]->getHandle(); }, vec3::ZERO, c.dark);
        };
        // 0.375 and back by the same amount: exactly zero.
        step(true, 0.125f);
        step(false, 0.375f);
        EXPECT_EQ(light.brightness, 0.0f);
        EXPECT_EQ(shown(), c.shownOnZero) << c.dark;
        // Past zero every light goes dark.
        step(false, 0.1f);
        EXPECT_EQ(light.brightness, 0.0f);
        EXPECT_FALSE(shown()) << c.dark;
    }
}

TEST(Slide, EachOrderEasesFromWhereThePieceWasLetGoToItsTarget)
{
    struct Case
    {
        MiniGame::CSlide::Order order;
        float first;  ///< x after the first tick
        float second; ///< x after the second
    };
    // easeOut: 0 at 0, 0.75 at 0.5, 1 at 1; the slide goes 0 to 8 in x.
    for (const Case c : {Case{MiniGame::CSlide::kEaseThenStep, 0.0f, 6.0f},
                         Case{MiniGame::CSlide::kStepThenEase, 6.0f, 8.0f}})
    {
        MiniGame::CSlide slide;
        EXPECT_FALSE(slide.moving());
        // rest puts target at the resting place and leaves the slide still; leave records where
        // the piece was let go, and a target apart from it starts the movement.
        slide.rest(vec3(4.0f, 1.0f, 2.0f));
        EXPECT_EQ(slide.target, vec3(4.0f, 1.0f, 2.0f));
        EXPECT_FALSE(slide.moving());

        slide.leave(vec3(0.0f, 1.0f, 2.0f));
        slide.target = vec3(8.0f, 1.0f, 2.0f);
        EXPECT_TRUE(slide.moving());
        // From x 0 to 8: kEaseThenStep returns the eased point before stepping, easeOut(0) = 0
        // then 0.75 × 8 = 6; kStepThenEase steps first, giving 6 then 8. Either way the slide
        // stops after the second tick.
        EXPECT_EQ(slide.advance(0.5f, Easing::easeOut, c.order), vec3(c.first, 1.0f, 2.0f)) << c.order;
        EXPECT_TRUE(slide.moving());
        EXPECT_EQ(slide.advance(0.5f, Easing::easeOut, c.order), vec3(c.second, 1.0f, 2.0f)) << c.order;
        EXPECT_FALSE(slide.moving()) << c.order;
    }
}

TEST(SavedRecords, EachRecordIsMendedFieldByFieldWithTheKeyOfTheBadValueLogged)
{
    tq::HeadlessEngine engine;
    // Two records of (position 0..9 or 5, flag 0..1 or 0) from index 1.
    int values[6] = {42, 3, 1, 12, 7, 42};
    engine.clearLog();
    // From index 1, two records of two fields cover values 1 to 4, each field checked against a
    // (low, high, fallback) triple: (3, 1) is in range, (12, 7) becomes (5, 0), and the 42s lie
    // outside the records.
    MiniGame::repairRecords(7, 96, values, 1, 2, {{0, 9, 5}, {0, 1, 0}});
    EXPECT_EQ(std::vector<int>(values, values + 6), (std::vector<int>{42, 3, 1, 5, 0, 42}));
    const std::string& log = engine.log();
    // Each warning names the saved variable's key built from 7, 96 and the array index.
    const size_t first = log.find("\nWARNING: saved value [" + CVirtualScript::makeGameArrayKey(7, 96, 3) +
                                  "] = 12 is out of range, 5 taken instead");
    const size_t second = log.find("\nWARNING: saved value [" + CVirtualScript::makeGameArrayKey(7, 96, 4) +
                                   "] = 7 is out of range, 0 taken instead");
    ASSERT_NE(first, std::string::npos);
    ASSERT_NE(second, std::string::npos);
    EXPECT_LT(first, second);
    // Nothing else: the values in range are left alone.
    EXPECT_EQ(log.find("WARNING", second + 2), std::string::npos);
}
} // namespace
