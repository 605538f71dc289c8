// The in-game interface on the headless engine: the start of play and the
// mouse handed to the player, the hold of a modal exchange, the hint count,
// the codes it keeps from the play threads, and the play threads: one code
// completing tasks in several threads, tasks that complete at once, a
// finished thread, a restored thread and the limits of the tables.
#include "00/00_ginterface.h"
#include "00/00_near_plane_zone.h"
#include "GInterfaceFixture.h"
#include "RealCameraMover.h"
#include "RealLoader.h"
#include "ZoneFixture.h"

#include "Log.h"

namespace
{
using tq::Told;
using GI = sc_00_ginterface;

class GInterface : public tq::ZoneFixture
{
protected:
    void SetUp() override
    {
        ZoneFixture::SetUp();
        CVirtualScript::setConfigI("game_state", 100);
        CVirtualScript::setConfigI("load_from_save", 0);
    }

    /// The interface after its create frame.
    GI* start()
    {
        mObject = prop("00_game_interface", "00_ginterface.sc");
        engine.frame();
        return tq::HeadlessEngine::scriptOf<GI>(mObject);
    }
    void notify(int code, CObject* sender = nullptr)
    {
        engine.notify(mObject, code, sender);
        engine.frames(2); // what the interface sends arrives a frame later
    }
    static int var(const char* key) { return CVirtualScript::getVarI(key); }

    CObject* mObject = nullptr;
};

TEST_F(GInterface, TheLoaderStartsPlayOnceAndItsFadeInGivesThePlayerTheMouse)
{
    spies({"00_loader", "00_movies", "00_hint"});
    watchCursor();
    GI* gi = start();
    engine.frames(3);
    EXPECT_EQ(cursor(), "off");
    // The pictures are ready at once: the loading window may end.
    EXPECT_EQ(told("00_loader"), (Told{"1111"}));

    notify(555);
    EXPECT_EQ(gi->started, 1);
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(told("00_movies"), (Told{"100"}));
    EXPECT_EQ(var("thread_00_active_for_help"), 0); // no thread: nothing to mark
    notify(555);
    EXPECT_TRUE(told("00_movies").empty());

    watchCursor();
    notify(550);
    EXPECT_EQ(cursor(), "on");
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(told("00_hint"), (Told{"10000 from 00_game_interface"}));
}

TEST_F(GInterface, BeforePlayTheFadeInLeavesTheMouseOff)
{
    spies({"00_loader", "00_hint"});
    watchCursor();
    start();
    notify(550);
    EXPECT_EQ(cursor(), "off");
}

// A close-up with its real zone, camera mover and loader.
class GInterfaceCloseUp : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_hint", "00_movies", "other"});
        loader = tq::RealLoader::add(engine);
        tq::RealCameraMover::add(engine, 7);
    }
    int zoneState(CObject* zone) { return tq::HeadlessEngine::scriptOf<sc_00_near_plane_zone>(zone)->state; }

    CObject* loader = nullptr;
};

TEST_F(GInterfaceCloseUp, ACloseUpHoldsTheInterfaceUntilItsZoneAnswers)
{
    // A hide condition that never holds: the zone is there again after.
    CObject* zone = prop("zone", "00_near_plane_zone.sc", {{"cam_in", "3"}, {"cam_out", "1"}, {"cond_00_param", "never"}});
    start();
    notify(555);
    notify(550);
    forgetTold();

    // The click: the zone's 300 holds the interface until the zone's 2.
    watchCursor();
    engine.click(zone);
    engine.frames(2);
    EXPECT_EQ(cursor(), "off");
    EXPECT_EQ(gi->nearPlaneObj, h(zone));
    EXPECT_EQ(gi->interfaceActive, 0);

    // Another object's 2 is no answer; the zone's, at the loader's black, is.
    // Stand-in kept: a code from the wrong object, which must not count.
    notify(2, spy("other"));
    EXPECT_EQ(gi->interfaceActive, 0);
    watchCursor();
    for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
        engine.frame(0.05f);
    engine.frames(2);
    EXPECT_EQ(gi->interfaceActive, 1);
    EXPECT_EQ(gi->holdObject, -1);
    EXPECT_EQ(cursor(), "on");
    tq::RealCameraMover::finish(engine);
    EXPECT_EQ(zoneState(zone), 2);

    // Leaving the close-up tells the zone, which leaves without a flight,
    // and forgets it.
    notify(301);
    EXPECT_EQ(zoneState(zone), 0);
    EXPECT_EQ(gi->nearPlaneObj, 0u);
    EXPECT_TRUE(visible(zone));
}

TEST_F(GInterface, AnswersToModalExchangesResumeWhatWaitedBehindThem)
{
    spies({"00_loader", "00_hint", "interface", "journal", "00_minigame_starter", "00_pauser"});
    GI* gi = start();
    notify(555);
    struct Case
    {
        const char* label;
        const char* asked; ///< who is held for
        int param, answers, reply, playMode;
        Told starter, pauser;
        int playModeAfter;
    };
    const Case cases[] = {
        {"skip box, yes", "interface", 90, 2, 91, 1,
         {"1201 from 00_game_interface", "1500 from 00_game_interface"}, {}, 5},
        {"skip box, no", "interface", 90, 2, 90, 1, {"1500 from 00_game_interface"}, {}, 1},
        // The paused game is told to go on first, then that it is left.
        {"skip box, yes in a mini-game", "interface", 90, 2, 91, 2,
         {"1500", "1201 from 00_game_interface", "1500 from 00_game_interface"}, {}, 5},
        {"in a mini-game", "interface", 15000, 1, 15000, 2, {"1500"}, {}, 2},
        {"in-game menu closed", "interface", 99, 1, 99, 1, {}, {"2"}, 1},
        {"journal closed", "journal", 101, 1, 101, 1, {}, {"2"}, 1},
    };
    for (const Case& c : cases)
    {
        SCOPED_TRACE(c.label);
        gi->playMode = c.playMode;
        if (c.param == 101)
            gi->openJournal(101);
        else
            gi->deactivateWhile(h(spy(c.asked)), c.param, c.answers);
        engine.frames(2);
        EXPECT_EQ(told(c.asked), (Told{std::to_string(c.param) + " from 00_game_interface"}));
        watchCursor();
        notify(c.reply, spy(c.asked));
        EXPECT_EQ(told("00_minigame_starter"), c.starter);
        EXPECT_EQ(told("00_pauser"), c.pauser);
        EXPECT_EQ(gi->playMode, c.playModeAfter);
        EXPECT_EQ(gi->holdObject, -1);
        EXPECT_EQ(cursor(), "on");
    }
}

TEST_F(GInterface, AJournalOrMenuThatIsMissingLeavesThePlayerPlaying)
{
    // No "journal" nor "interface" in the scene: nobody can answer their
    // buttons, which must then neither take the mouse nor pause for good.
    spies({"00_loader", "00_hint", "00_pauser", "00_minigame_starter"});
    GI* gi = start();
    notify(555);
    notify(550);
    const struct
    {
        int button;
        const char* missing;
        int playMode; ///< 2: a mini-game would wait behind it
    } cases[] = {{GI::ID_JOURNAL, "journal", 1}, {GI::ID_JOURNAL, "journal", 2}, {GI::ID_MENU, "interface", 1},
                 {GI::ID_MENU, "interface", 2}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(std::string(c.missing) + " in play mode " + std::to_string(c.playMode));
        gi->playMode = c.playMode;
        ASSERT_EQ(gi->interfaceActive, 1);
        watchCursor();
        forgetTold();
        gi->menuItemOnPress(0, c.button);
        engine.frames(2);
        EXPECT_NE(engine.log().find(std::string("\nWARNING: Can't find object [") + c.missing + "] by name!"),
                  std::string::npos);
        EXPECT_NE(cursor(), "off");
        EXPECT_EQ(gi->holdObject, static_cast<OBJECT_HANDLE>(-1));
        EXPECT_EQ(gi->interfaceActive, 1);
        EXPECT_EQ(gi->inventoryDisabled, 0);
        EXPECT_EQ(told("00_pauser"), (Told{}));
        EXPECT_EQ(told("00_minigame_starter"), (Told{}));
    }
}

TEST_F(GInterface, HintCodesAddToTheHintCount)
{
    start();
    const struct
    {
        int code, added;
    } cases[] = {{900, 0}, {901, 1}, {905, 5}, {906, 0}, {899, 0}};
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        CVirtualScript::setVarI("help_num", 2);
        notify(c.code);
        EXPECT_EQ(var("help_num"), 2 + c.added);
    }
}

TEST_F(GInterface, CodesTheInterfaceTakesForItselfDoNotReachThePlayThreads)
{
    // A thread whose every task waits for the next value of "step": each
    // message offered to the threads moves it on by one task, one that the
    // interface keeps moves nothing.
    spies({"00_loader", "00_hint", "00_pauser"});
    GI* gi = start();
    gi->threadAdd();
    const int kTasks = 20;
    for (int k = 1; k <= kTasks; ++k)
        gi->taskAddGetParam("step", k);
    notify(555);
    notify(550);
    const struct
    {
        int code;
        bool offered;
    } cases[] = {
        {800, true},  {555, true},  {550, true},  {1101, false}, {301, false}, {302, false},
        {304, false}, {305, false}, {300, true},  {303, true},   {899, true},  {900, false},
        {905, false}, {906, true},  {777, true},  {999, true},
    };
    for (const auto& c : cases)
    {
        SCOPED_TRACE(c.code);
        const int before = var("thread_00_cur__TASK");
        ASSERT_LT(before, kTasks);
        CVirtualScript::setVarI("step", before + 1);
        notify(c.code); // without a sender: 300 and 303 enter no close-up
        EXPECT_EQ(var("thread_00_cur__TASK"), before + (c.offered ? 1 : 0));
        EXPECT_EQ(gi->nearPlaneObj, 0u);
        EXPECT_EQ(gi->holdObject, static_cast<OBJECT_HANDLE>(-1));
    }
}

TEST_F(GInterface, OneClickCompletesTheTasksOfEveryThreadWaitingForIt)
{
    spies({"00_loader", "02_dialogs"});
    // The hot spots are real click tasks: a click sends the interface its 777.
    CObject* spot = prop("01_az_lamp", "00_click_task.sc");
    CObject* other = prop("01_az_door", "00_click_task.sc");
    auto click = [&](CObject* hotSpot) {
        engine.click(hotSpot);
        engine.frames(3);
    };
    GI* gi = start();
    gi->threadAdd();
    gi->taskAddClick(h(spot), 1, 1);
    gi->taskAddSetParam("lamp_seen", 1);
    gi->taskAddClick(h(other), 1, 1);
    gi->threadAdd();
    gi->taskAddClick(h(spot), 1, 1);
    gi->taskNoHideUsed();
    gi->taskAddDialog(42);
    notify(555);
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);
    EXPECT_EQ(var("thread_01_cur__TASK"), 0);

    // A click with an item held counts for neither.
    gi->lastItemId = 101;
    click(spot);
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);

    click(spot);
    EXPECT_EQ(var("01_az_lamp@clicked"), 1);
    // Thread 0 went on through the variable to the door; thread 1 to its dialog.
    EXPECT_EQ(var("lamp_seen"), 1);
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);
    EXPECT_EQ(var("thread_01_cur__TASK"), 1);
    EXPECT_EQ(told("02_dialogs"), (Told{"42 from 00_game_interface"}));
    EXPECT_EQ(gi->interfaceActive, 0);
    // The clicked object is hidden once its task ends, unless it stays.
    EXPECT_FALSE(visible(spot)); // by thread 0's task

    // Only the dialog player's answer with the dialog's id ends the dialog.
    notify(41, spy("02_dialogs"));
    EXPECT_EQ(var("thread_01_cur__TASK"), 1);
    notify(42, spy("02_dialogs"));
    EXPECT_EQ(var("thread_01_cur__TASK"), 2);
    EXPECT_EQ(gi->interfaceActive, 1);

    // A finished thread takes nothing more.
    click(spot);
    EXPECT_EQ(var("thread_01_cur__TASK"), 2);
    click(other);
    EXPECT_EQ(var("thread_00_cur__TASK"), 3);
    EXPECT_NE(engine.log().find("Task (type: 1) @2 (thread 0) complete!"), std::string::npos);
}

TEST_F(GInterface, TasksThatNeedNoAnswerRunToTheFirstThatDoes)
{
    spies({"00_loader", "scene", "other"});
    CObject* lamp = prop("01_lamp", "");
    GI* gi = start();
    gi->threadAdd();
    gi->taskAddVisibleObj1("01_lamp", 0);
    gi->taskAddNotify("scene", 5, 1); // skip: sent without sender, no answer awaited
    gi->taskAddGetParam("door_open", 1);
    gi->taskAddNotify("scene", 7);
    notify(555);
    EXPECT_FALSE(visible(lamp));
    EXPECT_EQ(told("scene"), (Told{"5"}));
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);

    CVirtualScript::setVarI("door_open", 1);
    notify(1);
    EXPECT_EQ(told("scene"), (Told{"7 from 00_game_interface"}));
    notify(7, spy("other"));
    EXPECT_EQ(var("thread_00_cur__TASK"), 3);
    notify(7, spy("scene"));
    EXPECT_EQ(var("thread_00_cur__TASK"), 4);
}

TEST_F(GInterface, EnteringAThreadsRoomLetsHintsPointIntoItWhateverTheMessage)
{
    spies({"00_loader", "scene", "other"});
    GI* gi = start();
    gi->threadAdd();
    gi->taskAddNotify("scene", 1);
    gi->threadAdd();
    gi->threadRoom(3);
    gi->taskAddNotify("scene", 2);
    gi->threadAdd();
    gi->threadRoom(4);
    gi->taskAddSetParam("door_open", 1); // finished at once
    CVirtualScript::setVarI("cur_room", 2);
    notify(555);
    EXPECT_EQ(var("thread_01_active_for_help"), 0);
    EXPECT_EQ(var("thread_02_active_for_help"), 0);
    EXPECT_EQ(var("thread_02_cur__TASK"), 1);

    // A code that completes nothing still marks the thread of the room the
    // player stands in, and only that one; its task stays where it was.
    CVirtualScript::setVarI("cur_room", 3);
    notify(9, spy("other"));
    EXPECT_EQ(var("thread_01_active_for_help"), 1);
    EXPECT_EQ(gi->threads[1].active_for_help, 1);
    EXPECT_EQ(var("thread_01_cur__TASK"), 0);
    EXPECT_EQ(var("thread_02_active_for_help"), 0);
    // A finished thread's room counts as well.
    CVirtualScript::setVarI("cur_room", 4);
    notify(9, spy("other"));
    EXPECT_EQ(var("thread_02_active_for_help"), 1);
}

TEST_F(GInterface, ASavedGameResumesEachThreadAtItsSavedTask)
{
    spies({"00_loader", "scene", "room"});
    GI* gi = start();
    gi->threadAdd();
    gi->taskAddNotify("scene", 1);
    gi->taskAddNotify("scene", 2);
    gi->threadAdd();
    gi->taskAddNotify("room", 3);
    CVirtualScript::setVarI("thread_00_cur__TASK", 1);
    // A position past the plan's end is damaged: that thread starts again.
    CVirtualScript::setVarI("thread_01_cur__TASK", 9);
    CVirtualScript::setConfigI("load_from_save", 1);
    notify(555);
    EXPECT_EQ(told("scene"), (Told{"2 from 00_game_interface"}));
    EXPECT_EQ(told("room"), (Told{"3 from 00_game_interface"}));
    EXPECT_NE(engine.log().find("thread 1 saved at task 9 of 1"), std::string::npos);
    EXPECT_EQ(CVirtualScript::getConfigI("load_from_save"), 0);
}

TEST_F(GInterface, TheTablesRefuseWhatDoesNotFit)
{
    GI* gi = start();
    gi->taskAddDialog(1); // no thread yet
    for (int i = 0; i < GI::kMaxThreads + 1; ++i)
        gi->threadAdd();
    EXPECT_EQ(gi->threads.size(), static_cast<size_t>(GI::kMaxThreads));
    for (int i = 0; i < GI::kMaxTasks + 1; ++i)
        gi->taskAddDialog(i);
    EXPECT_EQ(gi->threads.back().tasks.size(), static_cast<size_t>(GI::kMaxTasks));
    gi->threads.back().tasks.pop_back();
    gi->taskAddSetParam("x", 1);
    for (int i = 0; i < GI::kMaxUseItems + 1; ++i)
        gi->taskUseItemId(100 + i);
    EXPECT_EQ(gi->threads.back().tasks.back().use_item_count, GI::kMaxUseItems);
    const std::string log = engine.log();
    EXPECT_NE(log.find("taskAddDialog() before the first thread"), std::string::npos);
    EXPECT_NE(log.find("no room for thread 64"), std::string::npos);
    EXPECT_NE(log.find("has no room for another task"), std::string::npos);
    EXPECT_NE(log.find("taskUseItemId(110)"), std::string::npos);
}
} // namespace
