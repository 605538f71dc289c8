// The task builders and the task engine of the in-game interface: numbered
// objects and their visible models, the cut-scene builder's task runs, the
// modifiers; use tasks with the right, no or a wrong item; find tasks
// counting their parts down; the loader's wait; the bonus wait; a task that
// picks an object for another thread; mini-games and cut scenes hiding and
// bringing back the interface; and which threads and objects a hint may
// point at.
#include "00/00_fader.h"
#include "00/00_interface.h"
#include "00/00_near_plane_zone.h"
#include "02/02_minigame_03.h"
#include "06/06_minigame_28.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"
#include "RealInterface.h"
#include "RealLoader.h"
#include "ResultDisplay.h"

#include <gtest/gtest.h>

#include <functional>
#include <iterator>
#include <string>

namespace
{
using tq::Told;
using GI = sc_00_ginterface;

class Tasks : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_hint", "00_movies", "02_dialogs", "01_cam_move", "scene", "journal"});
        loader = tq::RealLoader::add(engine);
    }
    void play()
    {
        notify(555);
        notify(550);
        forgetTold();
    }
    const GI::__TASK& task(int thread, int index) { return gi->threads[thread].tasks[index]; }

    /// The frame a mini-game is played in, made after the game in the
    /// game's order: the fader, the menu (with no profile: its save at a
    /// cut scene's start says so), the interface, and then the result
    /// display and the starter, which finds the display as it is created.
    struct GameFrame
    {
        CObject* fader;
        CObject* menu;
    };
    GameFrame startWithTheGameFrame()
    {
        material("interf/faderRtt");
        CObject* fader = prop("00_fader", "00_fader.sc");
        gApp.mAppState.mOptions["CurSave"].value = "-1";
        CObject* menu = tq::RealInterface::add(engine, 100);
        start();
        tq::ResultDisplay::add(engine);
        prop("00_minigame_starter", "00_minigame_starter.sc");
        return {fader, menu};
    }

    CObject* loader = nullptr;
};

TEST_F(Tasks, ObjectTasksAddressNumberedHotSpotsAndTheirModels)
{
    for (const char* name : {"01_az_vint_01", "01_az_vint_02", "01_az_vint_03", "01_az_vint_04", "01_vint_01",
                             "01_vint_02", "01_vint_03", "01_vint_04", "02_az_key", "02_key", "03_gear_05",
                             "03_gear_06", "03_gear_07"})
        prop(name);
    start();
    gi->threadAdd();
    int rooms[] = {1, 1, 2, 2}, cams[] = {3, 4, 5, 6};
    gi->taskAddFindObjEx(105, "01_az_vint", 4, rooms, cams, 1);
    const GI::__TASK& find = task(0, 0);
    EXPECT_EQ(find.type, GI::TT_FIND);
    EXPECT_EQ(find.param, 105);
    EXPECT_EQ(find.num_texture_parts, 2);
    ASSERT_EQ(find.obj_count, 4);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        const std::string nn = "0" + std::to_string(i + 1);
        EXPECT_EQ(find.objs[i].obj, h(gApp.findObject("01_az_vint_" + nn)));
        EXPECT_EQ(find.objs[i].help_obj, find.objs[i].obj);
        EXPECT_EQ(find.objs[i].model_obj, h(gApp.findObject("01_vint_" + nn)));
        EXPECT_EQ(find.objs[i].room, rooms[i]);
        EXPECT_EQ(find.objs[i].cam, cams[i]);
        EXPECT_EQ(find.objs[i].help_value, -1);
        // A found piece tells the item's text when hovered.
        EXPECT_EQ(CVirtualScript::getObjParamI(find.objs[i].obj, "hint"), 2105);
    }

    gi->taskAddUseObj1(201, "02_az_key", 1, 1);
    EXPECT_EQ(task(0, 1).objs[0].obj, h(gApp.findObject("02_az_key")));
    EXPECT_EQ(task(0, 1).objs[0].model_obj, h(gApp.findObject("02_key")));
    EXPECT_EQ(CVirtualScript::getObjParamI(task(0, 1).objs[0].obj, "hint"), 0); // not a find

    gi->taskAddFindObjExSn(301, "03_gear", 3, nullptr, nullptr, 1, 5);
    EXPECT_EQ(task(0, 2).objs[0].obj, h(gApp.findObject("03_gear_05")));
    EXPECT_EQ(task(0, 2).objs[2].obj, h(gApp.findObject("03_gear_07")));
    EXPECT_EQ(task(0, 2).objs[2].model_obj, task(0, 2).objs[2].obj); // no "az_"

    // Modifiers change the last task.
    gi->taskShowOnTask(-1, 0);
    for (int i = 0; i < 3; ++i)
        EXPECT_EQ(task(0, 2).objs[i].show_on_start, 0);
    gi->taskSetShowAfterUse(0, 0, 42);
    EXPECT_EQ(task(0, 2).objs[0].model_obj, 42u);
    EXPECT_EQ(task(0, 2).objs[0].after_use, 0);
    gi->taskSetShowAfterUse(1, 1);
    EXPECT_EQ(task(0, 2).objs[1].after_use, 2);
    gi->taskHelpCond(2, "gear@lock", 1);
    EXPECT_EQ(task(0, 2).objs[2].help_param, "gear@lock");
    gi->taskHelpCond(7, "none", 1);
    EXPECT_NE(engine.log().find("taskHelpCond(): the task has no object 7"), std::string::npos);

    // A missing piece is logged for the object, its hint target and model.
    engine.clearLog();
    gi->taskAddFindObj1(106, "01_az_nothing", 1, 1);
    const std::string log = engine.log();
    size_t count = 0;
    for (size_t at = log.find("[01_az_nothing]"); at != std::string::npos; at = log.find("[01_az_nothing]", at + 1))
        ++count;
    EXPECT_EQ(count, 2u);
    EXPECT_NE(log.find("[01_nothing]"), std::string::npos);
}

TEST_F(Tasks, CutScenesAreBuiltWithTheirFadesAndEndings)
{
    start();
    gi->threadAdd();
    gi->taskAddCutScene3("scene", 100, 3, 1);
    struct Expected
    {
        int type, param, skip;
    };
    const Expected expected[] = {{GI::TT_NOTIFY, 101, 0},   {GI::TT_NOTIFY, 102, 1},   {GI::TT_CUTSCENE, 100, 1},
                                 {GI::TT_NOTIFY, 101, 0},   {GI::TT_NOTIFY, 102, 1},   {GI::TT_NOTIFY, 10000, 1},
                                 {GI::TT_NOTIFY, 1100, 1},  {GI::TT_SHOW_INTERFACE, 1, 1}};
    ASSERT_EQ(gi->threads[0].task_count(), 8);
    for (int i = 0; i < 8; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(task(0, i).type, expected[i].type);
        EXPECT_EQ(task(0, i).param, expected[i].param);
        if (expected[i].type == GI::TT_NOTIFY)
        {
            EXPECT_EQ(task(0, i).show_on_start, expected[i].skip);
        }
    }
    EXPECT_EQ(task(0, 2).show_interface_after, 0);
    EXPECT_EQ(task(0, 2).no_skip, 0);
    EXPECT_EQ(task(0, 6).objs[0].obj, h(spy("scene")));

    gi->threadAdd();
    gi->taskAddCutScene3("scene", 200, 9, 0); // as no fade and no ending
    EXPECT_EQ(gi->threads[1].task_count(), 1);
    EXPECT_EQ(task(1, 0).no_skip, 1);
    EXPECT_NE(engine.log().find("taskAddCutScene3(): unknown fade_status: 9"), std::string::npos);

    gi->taskAddTaskToJournal(3001);
    EXPECT_EQ(task(1, 1).param, 13001); // the journal adds a text above 10000
}

TEST_F(Tasks, AnItemIsUsedOnlyWhereItBelongs)
{
    CObject* lock = prop("01_az_zamok", "00_click_task.sc");
    CObject* lid = prop("01_az_kryshka", "00_click_task.sc");
    spies({"01_vint"});
    CObject* screw = spy("01_vint");
    start();
    gi->threadAdd();
    gi->taskAddUseObj1(104, "01_az_zamok", 1, 1);
    gi->taskAddSetParam("opened", 1);
    gi->threadAdd();
    gi->taskAddUseObj1(105, "01_az_kryshka", 1, 1);
    gi->taskNoHideUsed();
    gi->taskNoHideItem();
    gi->taskSetAnimAfterUse(0, static_cast<int>(h(screw)), 100);
    gi->threadAdd();
    gi->taskAddFindObj1(104, "01_az_nothing", 1, 1);
    play();
    gi->invAddTask(104, 0, 1, 0, 0);
    gi->invAddTask(105, 0, 1, 0, 0);
    gi->threads[0].active_for_help = 0;

    // With nothing held the wanted item is shown: its threads take hints.
    clickSpot(lock);
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);
    EXPECT_EQ(gi->threads[0].active_for_help, 1);
    EXPECT_EQ(gi->threads[2].active_for_help, 1);

    // A wrong item gets the hero's line.
    gi->lastItemId = 105;
    clickSpot(lock);
    const Told lines = told("02_dialogs");
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_GE(std::stoi(lines[0]), 120);
    EXPECT_LE(std::stoi(lines[0]), 124);
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);

    gi->lastItemId = 104;
    clickSpot(lock);
    EXPECT_EQ(var("01_az_zamok@used"), 1);
    EXPECT_FALSE(visible(lock));
    EXPECT_EQ(var("opened"), 1);
    EXPECT_EQ(gi->slots[0].removing, 1); // it leaves the inventory
    EXPECT_EQ(gi->slots[0].flyKind, 2);
    EXPECT_EQ(gi->lastItemId, 0);

    // A use that leaves the object and keeps the item gives no wrong-item line.
    gi->lastItemId = 104;
    clickSpot(lid);
    EXPECT_TRUE(told("02_dialogs").empty());
    gi->lastItemId = 105;
    clickSpot(lid);
    EXPECT_TRUE(visible(lid));
    EXPECT_EQ(var("01_az_kryshka@used"), 1);
    EXPECT_EQ(var("01_az_kryshka@task105used"), 1);
    EXPECT_EQ(told("01_vint"), (Told{"100 from 00_game_interface"}));
    EXPECT_EQ(gi->slots[1].removing, 0);
    EXPECT_EQ(var("thread_01_cur__TASK"), 1);
}

TEST_F(Tasks, AnItemKeptAfterItsUseIsNotCarriedByTheNextClick)
{
    // The candle dropped on the fire is kept: it flies back to its slot, and
    // the card clicked next is picked at once, as a click with nothing in
    // hand.  An item still on the cursor (a screwdriver for several screws)
    // stays carried over a task that ends in another thread.
    CObject* fire = prop("03_05_az_bigfire_03", "00_click_task.sc");
    CObject* card = prop("03_05_az_MagKarta_01", "00_click_task.sc");
    CObject* screws[2] = {prop("01_az_vint_01", "00_click_task.sc"), prop("01_az_vint_02", "00_click_task.sc")};
    start();
    gi->threadAdd();
    gi->taskAddUseObj1(319, "03_05_az_bigfire_03", 5, 1);
    gi->taskNoHideItem();
    gi->taskAddFindObj1(320, "03_05_az_MagKarta_01", 5, 1);
    gi->taskSetStartWithoutImage(1);
    gi->threadAdd();
    gi->taskAddUseObjEx(105, "01_az_vint", 2, nullptr, nullptr, 1);
    gi->taskNoHideItem();
    gi->threadAdd();
    gi->taskAddGetParam("screw_ready", 1);
    gi->taskAddSetParam("lit", 1);
    play();
    gi->invAddTask(319, 0, 1, 0, 0);
    gi->invAddTask(105, 0, 1, 0, 0);
    gi->menuShowAll(0);
    ticks(12);
    // Taken from its slot by a click, the candle hangs on the cursor.
    auto take = [&](int slot, int id) {
        ticks(11); // the row rests
        const vec3 at = middle(slot);
        mouse(at.x, at.y, true);
        mouse(at.x, at.y, false);
        ASSERT_EQ(gi->attachedItemId, id);
        mouse(0.5f, 0.4f, false);
        ticks(7);
    };
    ASSERT_NO_FATAL_FAILURE(take(0, 319));
    clickSpot(fire);
    EXPECT_EQ(var("03_05_az_bigfire_03@used"), 1);
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    EXPECT_EQ(gi->attachedItemId, 0);
    EXPECT_EQ(gi->slots[0].id, 319); // kept
    EXPECT_EQ(gi->slots[0].removing, 0);
    ticks(22); // back in its slot

    clickSpot(card);
    EXPECT_EQ(var("03_05_az_MagKarta_01@picked"), 1);
    EXPECT_FALSE(visible(card));
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);

    // The screwdriver turns the first screw and stays in hand; a wait of
    // another thread ends meanwhile; the second screw still sees it.
    ASSERT_NO_FATAL_FAILURE(take(1, 105));
    clickSpot(screws[0]);
    EXPECT_EQ(var("01_az_vint_01@used"), 1);
    EXPECT_EQ(gi->attachedItemId, 105);
    CVirtualScript::setVarI("screw_ready", 1);
    notify(1);
    EXPECT_EQ(var("lit"), 1);
    clickSpot(screws[1]);
    EXPECT_EQ(var("01_az_vint_02@used"), 1);
    EXPECT_EQ(var("thread_01_cur__TASK"), 1);
}

TEST_F(Tasks, AFindCountsItsPartsDown)
{
    CObject* parts[3] = {prop("01_az_detal_01"), prop("01_az_detal_02"), prop("01_az_detal_03")};
    start();
    gi->threadAdd();
    gi->taskAddFindObjEx(102, "01_az_detal", 3, nullptr, nullptr, 1);
    gi->taskNoParticles();
    gi->taskAddSetParam("found", 1);
    play();
    EXPECT_EQ(gi->slots[0].id, 102); // in the inventory from the start
    EXPECT_EQ(gi->counterGetCount(0), 3);

    gi->lastItemId = 101; // an item held: no pick
    notify(777, parts[0]);
    EXPECT_EQ(var("01_az_detal_01@picked"), 0);

    const struct
    {
        int part;
        Told sound;
        int left;
    } picks[] = {{0, {"1"}, 2}, {1, {"1"}, 1}, {2, {"2"}, 0}};
    for (const auto& p : picks)
    {
        SCOPED_TRACE(p.part);
        notify(777, parts[p.part]);
        EXPECT_EQ(told("00_movies"), p.sound);
        EXPECT_FALSE(visible(parts[p.part]));
        EXPECT_EQ(gi->counterGetCount(0), p.left);
    }
    EXPECT_EQ(var("item_00_ready_to_use"), 1);
    EXPECT_EQ(gi->slots[0].ready, 1);
    EXPECT_EQ(gi->counters[0].wanted, 0);
    EXPECT_EQ(var("found"), 1);
}

TEST_F(Tasks, WaitingTasksWaitForTheirAnswers)
{
    CObject* spot = prop("01_az_angar");
    CObject* menu = tq::RealInterface::add(engine, 100);
    start();
    gi->threadAdd();
    gi->taskAddNotify("00_loader", 101);
    gi->taskAddPickObj("01_az_angar");
    gi->taskAddWaitBonus(106);
    gi->threadAdd();
    gi->taskAddClick(h(spot), 1, 1);
    gi->taskAddSetParam("clicked_by_pick", 1);
    play();
    EXPECT_EQ(gi->playMode, 4);
    EXPECT_EQ(CVirtualScript::getConfigI("loader_notify"), 1);
    // Stand-in kept: a code from the wrong object, which must not count.
    notify(101, spy("scene")); // not the loader
    EXPECT_EQ(gi->playMode, 4);

    // The bonus is running: its wait holds on to the box's answer.
    gi->bonusItemId = 106;
    // The loader's answer when the screen is black.
    EXPECT_FALSE(tq::RealLoader::black(loader));
    for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
        engine.frame(0.05f);
    engine.frames(2);
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(CVirtualScript::getConfigI("loader_notify"), 0);
    // The pick clicked the hangar for the other thread too.
    EXPECT_EQ(var("clicked_by_pick"), 1);
    // The menu's box tells of the bonus; the thread waits until the player
    // has answered it.
    tq::RealInterface::settle(engine);
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(menu)->mDialogKind, 3);
    EXPECT_EQ(var("bonus_help_on"), 1);
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);
    EXPECT_EQ(gi->interfaceActive, 0);
    tq::RealInterface::answer(engine, false);
    EXPECT_EQ(var("thread_00_cur__TASK"), 3);
    EXPECT_EQ(gi->interfaceActive, 1);
}

// The fade around a cut scene with the real loader: the thread waits for
// the black, and goes on while the screen clears again.
TEST_F(Tasks, AFadeWaitsForTheBlackAndTheScreenClearsAgain)
{
    start();
    gi->threadAdd();
    gi->taskAddFade();
    gi->taskAddSetParam("after_fade", 1);
    play();
    engine.frames(4, 0.05f);
    EXPECT_EQ(var("after_fade"), 0);
    for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
        engine.frame(0.05f);
    engine.frames(4);
    EXPECT_EQ(var("after_fade"), 1);
    engine.frames(40, 0.05f);
    auto* fader = tq::HeadlessEngine::scriptOf<sc_00_loader>(loader);
    EXPECT_EQ(fader->alpha, 0.0f);
    EXPECT_EQ(fader->state, 0);
}

TEST_F(Tasks, MiniGamesAndCutScenesPutTheInterfaceAwayAndBack)
{
    // The real starter, fader and result display, and the real tube game
    // of location 2 with its tubes, one step from solved: its tubes' pieces
    // report the focus, the game reads the button.
    spies({"01_az_angar2"});
    CObject* angar = spy("01_az_angar2");
    engine.addObject("Camera");
    CObject* board = engine.addObject("02_minigame_03.scene");
    CObject* tubes[6] = {};
    for (int i = 0; i < 6; ++i)
        tubes[i] = prop("02_03_game_03_tube_0" + std::to_string(i), "02_03_game_03_tube.sc", {}, board->getNode());
    const int steps[6] = {11, 0, 0, 0, 0, 0};
    int notWon = 0;
    CVirtualScript::saveGameArray(6, 2, 3, steps, &notWon);
    CObject* game = prop("02_minigame_03", "02_minigame_03.sc");
    const GameFrame frame = startWithTheGameFrame();
    auto fade = [&](int phase) {
        auto* f = tq::HeadlessEngine::scriptOf<sc_00_fader>(frame.fader);
        for (int i = 0; i < 100 && f->phase < phase; ++i)
            engine.frame(0.05f);
        engine.frames(2);
    };
    gi->threadAdd();
    gi->taskAddMiniGame("00_minigame_starter", 1003);
    gi->taskAddCutScene("scene", 100);
    CVirtualScript::setVarI("cur_loc", 1);
    CVirtualScript::setVarI("cur_room", 1);
    CVirtualScript::setVarI("cur_cam", 8);
    CVirtualScript::setVarI("help_num", 1);
    notify(555);
    notify(550);
    EXPECT_EQ(gi->playMode, 2);
    EXPECT_EQ(gi->menus[1].state, 3);
    EXPECT_EQ(gi->menus[3].items[GI::ID_SKIP].showState, 1);
    EXPECT_EQ(gi->menus[0].items[GI::ID_INSTRUCTION].showState, 1);
    EXPECT_EQ(gi->inventoryDisabled, 1);

    // The starter covers the view and starts the game.
    auto* tubeGame = tq::HeadlessEngine::scriptOf<sc_02_minigame_03>(game);
    fade(1);
    EXPECT_EQ(told("01_cam_move"), (Told{"5302"}));
    fade(2);
    EXPECT_TRUE(visible(tubes[0]));
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);

    // The player turns the last tube home: the result shows until his
    // click, the game tells the starter, which covers the view again,
    // closes the game and answers the interface.
    hover(tubes[0]);
    mouse(0.5f, 0.5f, true);
    mouse(0.5f, 0.5f, false);
    hover(nullptr);
    ticks(20);
    EXPECT_EQ(tubeGame->won, 1);
    ASSERT_TRUE(tq::ResultDisplay::showing());
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);
    clickAt(0.5f, 0.5f);
    engine.frames(2);
    fade(1);
    engine.frames(3);
    EXPECT_FALSE(visible(tubes[0])); // the game was closed
    // Behind the black the result goes with the game: the cut scene that
    // follows shows no text of it.
    EXPECT_FALSE(tq::ResultDisplay::showing());
    EXPECT_EQ(CVirtualScript::getConfigI("minigame_ending"), 0);
    // The game ended in the hangar's close-up: the close-up is closed too.
    EXPECT_EQ(told("01_az_angar2"), (Told{"556 from 00_game_interface"}));
    EXPECT_EQ(gi->nearPlaneObj, h(angar));
    EXPECT_EQ(gi->tutorialTasks[6], 1);
    // The cut scene started at once: it saves, hides the menus, shows skip.
    EXPECT_EQ(gi->playMode, 3);
    EXPECT_NE(engine.log().find("no current profile, nothing saved"), std::string::npos);
    EXPECT_EQ(told("scene"), (Told{"100 from 00_game_interface"}));
    EXPECT_EQ(gi->cutSceneObject, h(spy("scene")));
    EXPECT_EQ(CVirtualScript::getConfigI("menu_00"), 0);

    // The player skips it and says yes in the menu's box: the scene is told
    // to stop and the task ends.
    const GI::__MENU_ITEM& skip = gi->menus[3].items[GI::ID_SKIP];
    clickAt(skip.main.scrPos.x + skip.main.scrSize.x / 2, skip.main.scrPos.y + skip.main.scrSize.y / 2);
    tq::RealInterface::settle(engine);
    EXPECT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(frame.menu)->mDialogKind, 2);
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    tq::RealInterface::answer(engine, true);
    EXPECT_EQ(told("scene"), (Told{"6789 from 00_game_interface"}));
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(gi->menus[0].state, 1);
    EXPECT_EQ(gi->inventoryDisabled, 0);
}

TEST_F(Tasks, AGameRightAsItIsShownIsWonAtOnceAndThePlayerGoesOn)
{
    // The ten knobs of location 6 drawn all home: the puzzle is right
    // before the player touches it.  With the real starter, fader and
    // result display the game wins at its first tick, while the view still
    // clears from the cut into the game; the result shows, and at its end
    // the starter takes the view back and the thread moves on.
    engine.addObject("Camera");
    for (int k = 1; k <= 10; ++k)
        prop(std::string("06_02_vertelka_") + (k < 10 ? "0" : "") + std::to_string(k), "06_02_vertelka.sc");
    const int home[10] = {};
    int notWon = 0;
    CVirtualScript::saveGameArray(10, 6, 28, home, &notWon);
    CObject* game = prop("06_minigame_28", "06_minigame_28.sc");
    auto* knobGame = tq::HeadlessEngine::scriptOf<sc_06_minigame_28>(game);
    auto* f = tq::HeadlessEngine::scriptOf<sc_00_fader>(startWithTheGameFrame().fader);
    gi->threadAdd();
    gi->taskAddMiniGame("00_minigame_starter", 1028);
    gi->taskAddCutScene("scene", 100);
    notify(555);
    notify(550);
    ASSERT_EQ(gi->playMode, 2);

    // Covered: the starter starts the game, which is won on its next tick.
    for (int i = 0; i < 100 && f->phase < 1; ++i)
        engine.frame(0.05f);
    EXPECT_EQ(told("01_cam_move"), (Told{"5207"}));
    engine.frames(3, 0.05f);
    EXPECT_EQ(f->phase, 1) << "the view should still be clearing";
    EXPECT_EQ(knobGame->gameOver, 1);
    ASSERT_TRUE(tq::ResultDisplay::showing());
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);

    // The player clicks the result away before the view has cleared: the
    // cut back to the room follows, and the thread's next task starts.
    clickAt(0.5f, 0.5f);
    engine.frames(2, 0.05f);
    EXPECT_EQ(f->phase, 0) << "the view should be covered again";
    for (int i = 0; i < 400 && gi->playMode == 2; ++i)
        engine.frame(0.05f);
    engine.frames(3);
    EXPECT_FALSE(tq::ResultDisplay::showing());
    EXPECT_EQ(told("01_cam_move"), (Told{"5202"}));
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    EXPECT_EQ(gi->playMode, 3);
    EXPECT_EQ(told("scene"), (Told{"100 from 00_game_interface"}));
    int saved[10] = {};
    int end = 0;
    CVirtualScript::loadGameArray(10, 6, 28, saved, &end);
    EXPECT_EQ(end, 1);
}

// A mini-game played from a close-up, with the scripts of the place real:
// the close-up zone, the hot spots, the camera mover, the loader, the
// fader, the starter and the menu's box that confirms a skip.
class TasksInACloseUp : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_hint", "00_movies", "02_dialogs", "journal"});
        loader = tq::RealLoader::add(engine);
        tq::RealCameraMover::add(engine, 1);
        engine.addObject("01_01_Camera08")->getNode()->setPosition(100.0f, 80.0f, 0.0f);
        material("interf/faderRtt");
        fader = prop("00_fader", "00_fader.sc");
        prop("00_minigame_starter", "00_minigame_starter.sc");
        gApp.mAppState.mOptions["CurSave"].value = "-1";
        menu = tq::RealInterface::add(engine, 100);
    }
    int zoneState(CObject* zone) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(zone)->state; }
    /// A click on a button of the interface's menu 3 at its screen place.
    void press(int id)
    {
        const GI::__MENU_ITEM& button = gi->menus[3].items[id];
        ASSERT_NE(button.showState, 0) << "button " << id << " not shown";
        clickAt(button.main.scrPos.x + button.main.scrSize.x / 2, button.main.scrPos.y + button.main.scrSize.y / 2);
    }
    /// Frames of 50 ms until the condition holds.
    bool until(const std::function<bool()>& condition, int frames = 200)
    {
        for (int i = 0; i < frames && !condition(); ++i)
            engine.frame(0.05f);
        return condition();
    }

    CObject* loader = nullptr;
    CObject* fader = nullptr;
    CObject* menu = nullptr;
};

TEST_F(TasksInACloseUp, AGameLeftInTheHangarsCloseUpComesBackIntoIt)
{
    // The hangar's close-up "01_az_angar2" (the object the interface's table
    // names for the place): camera 8, left to camera 3, with the lock whose
    // game is played there.  The game is a bare object: the skip never
    // hears from it.
    CObject* zone = prop("01_az_angar2", "00_near_plane_zone.sc",
                         {{"cam_in", "8"}, {"cam_out", "3"}, {"cond_00_param", "never"}});
    CObject* lock = prop("01_az_zamok", "00_click_task.sc");
    prop("01_minigame_33");
    CVirtualScript::setVarI("skip_minigame_time", 0);
    start();
    gi->threadAdd();
    gi->taskAddClick(h(lock), 1, 8);
    gi->taskAddMiniGame("00_minigame_starter", 1033);
    gi->taskAddClick(h(lock), 1, 8);
    notify(555);
    notify(550);

    // Into the close-up.
    engine.click(zone);
    ASSERT_TRUE(until([&] { return zoneState(zone) == 2 && gi->interfaceActive == 1; })) << "never in the close-up";
    tq::RealCameraMover::finish(engine);
    EXPECT_EQ(var("cur_cam"), 8);
    EXPECT_EQ(gi->nearPlaneObj, h(zone));

    // The lock starts its game; the player skips it and says yes.
    clickSpot(lock);
    ASSERT_TRUE(until([&] { return gi->playMode == 2 && tq::HeadlessEngine::scriptOf<sc_00_fader>(fader)->phase == 2; })) << "the game never started";
    press(GI::ID_SKIP);
    tq::RealInterface::settle(engine);
    ASSERT_EQ(tq::HeadlessEngine::scriptOf<sc_00_interface>(menu)->mDialogKind, 1) << "no skip box";
    tq::RealInterface::answer(engine, true);
    ASSERT_TRUE(until([&] { return gi->playMode == 1; })) << "the game never ended";
    tq::RealCameraMover::finish(engine);

    // Back at camera 8 the player is in the close-up he left for the game,
    // and its back button takes him out of it.
    EXPECT_EQ(var("cur_cam"), 8);
    EXPECT_EQ(gi->nearPlaneObj, h(zone));
    EXPECT_EQ(zoneState(zone), 2);
    press(GI::ID_BACK);
    ASSERT_TRUE(until([&] { return zoneState(zone) == 0 && gi->interfaceActive == 1; })) << "held in the close-up";
    tq::RealCameraMover::finish(engine);
    EXPECT_EQ(var("cur_cam"), 3);
    EXPECT_EQ(gi->nearPlaneObj, 0u);
    EXPECT_EQ(gi->holdObject, static_cast<OBJECT_HANDLE>(-1));
}

TEST_F(Tasks, HintsPointOnlyWhereSomethingCanBeDone)
{
    start();
    gi->threadAdd();
    gi->taskAddFindObjEx(102, "", 0, nullptr, nullptr, 1);
    GI::__TASK& t = gi->threads[0].tasks[0];
    t.obj_count = 2;
    t.objs[1].help_param = "generator@on";
    t.objs[1].help_value = 1;
    gi->threads[0].cur_task = 0;
    GI::_PLAY_THREAD& th = gi->threads[0];

    struct Case
    {
        const char* label;
        int active, helpState, bonusOn, done0, generator;
        int thread, obj1;
    };
    const Case cases[] = {
        {"not active for hints", 0, 1, 0, 0, 0, 0, 0},
        {"active", 1, 1, 0, 0, 0, 1, 0},
        {"condition met", 1, 1, 0, 0, 1, 1, 1},
        {"first done, condition unmet", 1, 1, 0, 1, 0, 0, 0},
        {"bonus thread without bonus hints", 1, 0, 0, 0, 0, 0, 0},
        {"bonus thread with bonus hints", 1, 0, 1, 0, 0, 1, 0},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        th.active_for_help = c.active;
        th.help_state = c.helpState;
        CVirtualScript::setVarI("bonus_help_on", c.bonusOn);
        t.objs[0].done = c.done0;
        CVirtualScript::setVarI("generator@on", c.generator);
        EXPECT_EQ(gi->threadNeedHelp(th), c.thread);
        EXPECT_EQ(gi->taskNeedHelp(t, 1), c.obj1);
    }

    // A use task waits for its item to be ready.
    gi->threadAdd();
    gi->taskAddUseObjEx(205, "", 0, nullptr, nullptr, 1);
    GI::_PLAY_THREAD& use = gi->threads[1];
    use.tasks[0].obj_count = 1;
    use.cur_task = 0;
    use.active_for_help = 1;
    EXPECT_EQ(gi->threadNeedHelp(use), 0);
    gi->invAddTask(205, 3, 0, 3, 0);
    EXPECT_EQ(gi->threadNeedHelp(use), 0);
    gi->invMakeItemUsable(205);
    EXPECT_EQ(gi->threadNeedHelp(use), 1);
    use.cur_task = 1; // finished
    EXPECT_EQ(gi->threadNeedHelp(use), 0);
}
} // namespace

namespace
{
// A misspelt or missing object must show: its task waits, with one warning
// when it starts, and nothing modal starts for it, so the other threads go
// on.
TEST_F(Tasks, ATaskWhoseObjectIsMissingWaitsAndSaysSoOnce)
{
    start();
    gi->threadAdd();
    gi->taskAddCutScene2("01_09_scene_misspelt", 100, 1, 0);
    gi->taskAddSetParam("after_scene", 1);
    gi->threadAdd();
    gi->taskAddClick(gApp.findObjectHandle("01_az_misspelt"), 1, 1);
    gi->taskAddSetParam("after_click", 1);
    gi->threadAdd();
    gi->taskAddSetParam("other_thread", 1);
    play();
    // Stand-in kept: codes from an object that is not the missing one,
    // which must not end its tasks.
    notify(100, spy("scene"));
    notify(777, spy("scene"));
    EXPECT_EQ(gi->threads[0].cur_task, 0);
    EXPECT_EQ(gi->threads[1].cur_task, 0);
    EXPECT_EQ(var("after_scene"), 0);
    EXPECT_EQ(var("after_click"), 0);
    EXPECT_EQ(var("other_thread"), 1);
    EXPECT_EQ(gi->playMode, 1); // no cut scene for nobody
    const std::string log = engine.log();
    int warnings = 0;
    for (size_t at = log.find("waits for an object that is missing"); at != std::string::npos;
         at = log.find("waits for an object that is missing", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, 2);
}
} // namespace

namespace
{
// Every kind of task that waits for an answer from its object waits for
// good when the plan misspells that object, each with one warning, however
// much else happens; a notification that waits for nothing and a visibility
// change complete without effect, as they would with the object there.
TEST_F(Tasks, EveryKindOfTaskWaitsForItsMissingObjectWithOneWarningEach)
{
    start();
    struct Case
    {
        const char* kind;
        std::function<void(GI*)> add;
        bool waits;
    };
    const Case cases[] = {
        {"find", [](GI* g) { g->taskAddFindObj1(101, "01_az_misspelt_find", 1, 1); }, true},
        {"numbered find",
         [](GI* g) {
             int rooms[] = {1, 1}, cams[] = {1, 1};
             g->taskAddFindObjEx(102, "01_az_misspelt_parts", 2, rooms, cams, 1);
         },
         true},
        {"use", [](GI* g) { g->taskAddUseObj1(103, "01_az_misspelt_use", 1, 1); }, true},
        {"waited notification", [](GI* g) { g->taskAddNotify("01_misspelt_anim", 100); }, true},
        {"mini-game", [](GI* g) { g->taskAddMiniGame("00_misspelt_starter", 1009); }, true},
        {"close-up", [](GI* g) { g->taskAddDeactivate("01_az_misspelt_os", 100); }, true},
        {"close-up game", [](GI* g) { g->taskAddNearPlaneMini("01_az_misspelt_npm", 1, 1); }, true},
        {"notification without wait", [](GI* g) { g->taskAddNotify("01_misspelt_anim", 100, 1); }, false},
        {"visibility", [](GI* g) { g->taskAddVisibleObj1("01_misspelt_lid", 1); }, false},
    };
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        gi->threadAdd();
        cases[i].add(gi);
        gi->taskAddSetParam("after_" + std::to_string(i), 1);
    }
    play();
    // Whatever comes from anywhere: clicks, answers, drops, time.
    for (int code : {777, 100, 1, 101, 1009, 111})
    {
        notify(code, spy("scene"));
        notify(code);
    }
    ticks(20);
    int waiting = 0;
    for (size_t i = 0; i < std::size(cases); ++i)
    {
        SCOPED_TRACE(cases[i].kind);
        EXPECT_EQ(gi->threads[i].cur_task, cases[i].waits ? 0 : 2);
        EXPECT_EQ(var("after_" + std::to_string(i)), cases[i].waits ? 0 : 1);
        waiting += cases[i].waits ? 1 : 0;
    }
    EXPECT_EQ(gi->playMode, 1); // no mini-game or close-up for nobody
    EXPECT_EQ(gi->interfaceActive, 1);
    const std::string log = engine.log();
    int warnings = 0;
    for (size_t at = log.find("waits for an object that is missing"); at != std::string::npos;
         at = log.find("waits for an object that is missing", at + 1))
        ++warnings;
    EXPECT_EQ(warnings, waiting);
}
} // namespace
