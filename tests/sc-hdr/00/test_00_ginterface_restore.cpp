// A continued game: the inventory rebuilt slot by slot from the saved
// variables with counters and usable layers, each thread resumed at its
// saved task with the objects already clicked, found or used, the bonus,
// the close-ups the player was in, and the tutorial's shown steps.
#include "GInterfaceFixture.h"

#include <gtest/gtest.h>

namespace
{
using tq::Told;
using GI = sc_00_ginterface;

class Restore : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        spies({"00_loader", "00_hint", "zone", "mini", "interface", "tutorial"});
    }
    static void save(const char* key, int value) { CVirtualScript::setVarI(key, value); }
    void continueGame()
    {
        CVirtualScript::setConfigI("load_from_save", 1);
        notify(555);
    }
};

TEST_F(Restore, TheInventoryComesBackSlotBySlot)
{
    const struct
    {
        int id, num, ready, max;
    } saved[] = {{102, 2, 0, 5}, {205, 0, 1, 0}, {101, 0, 1, 1}};
    for (int i = 0; i < 3; ++i)
    {
        const std::string nn = "item_0" + std::to_string(i);
        save((nn + "_id").c_str(), saved[i].id);
        save((nn + "_num").c_str(), saved[i].num);
        save((nn + "_ready_to_use").c_str(), saved[i].ready);
        save((nn + "_max").c_str(), saved[i].max);
    }
    start();
    continueGame();
    for (int i = 0; i < 3; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(gi->slots[i].id, saved[i].id);
        EXPECT_EQ(gi->slots[i].ready, saved[i].ready);
    }
    EXPECT_EQ(gi->slots[3].used, 0);
    EXPECT_EQ(gi->counterGetCount(0), 2);
    EXPECT_EQ(gi->counterGetMax(0), 5);
    EXPECT_EQ(gi->counters[0].wanted, 1);
    // A usable item shows its usable layer; its first layer fades out.
    ASSERT_EQ(gi->slots[1].layerCount, 6);
    EXPECT_EQ(gi->slots[1].layers[5].pass, 5);
    EXPECT_NE(gi->slots[1].layers[5].state, 0);
    EXPECT_EQ(gi->slots[1].layers[0].alpha, 0.0f);
    EXPECT_EQ(gi->slots[2].layers[1].pass, 1);
    EXPECT_EQ(gi->slots[0].layerCount, 1);
    // Nothing of a bonus was saved: none is read.
    EXPECT_EQ(gi->bonusActive, 0);
    EXPECT_EQ(CVirtualScript::getConfigI("load_from_save"), 0);
}

TEST_F(Restore, ThreadsResumeWithWhatWasAlreadyDone)
{
    CObject* parts[3] = {prop("03_az_part_01"), prop("03_az_part_02"), prop("03_az_part_03")};
    CObject* knight = prop("03_az_knight");
    save("item_00_id", 305);
    save("thread_00_cur__TASK", 1);
    save("thread_00_active_for_help", 1);
    save("03_az_part_01@picked", 1);
    save("03_az_part_03@picked", 1);
    save("thread_01_cur__TASK", 0);
    save("03_az_knight@used", 1); // not the state this task reads
    save("03_az_knight@task312used", 0);
    start();
    gi->threadAdd();
    gi->taskAddSetParam("intro", 1);
    gi->taskAddFindObjEx(305, "03_az_part", 3, nullptr, nullptr, 1, 3);
    gi->threadAdd();
    gi->taskAddUseObj1(312, "03_az_knight", 1, 1);
    gi->taskNoHideUsed();
    continueGame();

    const GI::__TASK& find = gi->threads[0].tasks[1];
    EXPECT_EQ(gi->threads[0].cur_task, 1);
    EXPECT_EQ(var("intro"), 0); // the saved task resumes; none before it runs
    EXPECT_EQ(find.objs[0].done, 1);
    EXPECT_EQ(find.objs[1].done, 0);
    EXPECT_EQ(find.objs[2].done, 1);
    // The picture assembled from parts shows the two found.
    ASSERT_EQ(gi->slots[0].id, 305);
    ASSERT_GE(gi->slots[0].layerCount, 3);
    EXPECT_EQ(gi->slots[0].layers[1].pass, 1);
    EXPECT_EQ(gi->slots[0].layers[2].pass, 3);
    EXPECT_EQ(gi->threads[0].active_for_help, 1);
    EXPECT_EQ(gi->threads[1].tasks[0].objs[0].done, 0);

    notify(777, parts[1]);
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);
    (void)knight;
}

// The stool is found in four parts, and its whole picture lies over them.
// The hint shows an item by the picture that its slot's layers number: the
// whole stool once it is found, and again after "Continue".
class RestoreStool : public Restore, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RestoreStool, TheHintShowsTheWholeStoolAsItDidWhenItWasFound)
{
    const bool continued = GetParam();
    material("00_ginterface/item/help");
    material("00_ginterface/item/205", 12);
    CObject* parts[4] = {prop("02_02_az_leg_01"), prop("02_02_az_leg_02"), prop("02_02_az_leg_03"),
                         prop("02_02_az_leg_04")};
    if (continued)
    {
        save("item_00_id", 205);
        save("item_00_ready_to_use", 1);
        save("thread_00_cur__TASK", 1);
        for (CObject* part : parts)
            save((std::string(part->getNodeName()) + "@picked").c_str(), 1);
    }
    start();
    gi->threadAdd();
    gi->taskAddFindObjEx(205, "02_02_az_leg", 4, nullptr, nullptr, 1, 4);
    gi->taskSetStartWithoutImage(1);
    gi->taskAddShowTask(205);
    if (continued)
        continueGame();
    else
    {
        notify(555);
        for (CObject* part : {parts[3], parts[0], parts[1], parts[2]})
            notify(777, part);
    }
    ticks(20);
    ASSERT_EQ(gi->slots[0].id, 205);
    EXPECT_EQ(gi->slots[0].ready, 1);
    EXPECT_EQ(gi->slots[0].layerCount, 6);
    gi->initHelpItem(205);
    EXPECT_EQ(unit("00_ginterface/item/help")->getTextureName().find("00_inv_205_05_rtt"), 0u)
        << unit("00_ginterface/item/help")->getTextureName();
    // Of the picture only the whole stool is seen.
    for (int i = 0; i < gi->slots[0].layerCount; ++i)
    {
        const GI::__MAT_PASS& layer = gi->slots[0].layers[i];
        EXPECT_EQ(layer.alpha > 0.0f, layer.pass == 5) << "layer " << i << " of pass " << layer.pass;
    }
}

INSTANTIATE_TEST_SUITE_P(FoundOrContinued, RestoreStool, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Continued" : "Found";
                         });

// A wait whose variable was set while nothing spoke to the interface (a
// pillar's turn ended on its own) moves on at the next message, and its next
// task then shows its hot spot: in the game played on, and in the game left
// and continued from its save, where neither the continue's own check of the
// threads nor the fade-in that shows the room counts as that message.  The
// saved visibility of what was hidden after its task began stands.
class RestoreWait : public Restore, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RestoreWait, AWaitMetBeforeTheSaveMovesOnAtTheNextMessageAsInTheGamePlayedOn)
{
    const bool continued = GetParam();
    CObject* lever = prop("04_02_az_lever");
    CObject* drawer = prop("04_02_az_drawer");
    CObject* drum = prop("04_02_az_drum");
    for (CObject* spot : {lever, drawer})
    {
        spot->mSceneFile = "04_az.scene";
        spot->getEntity()->setVisible(false); // as the location's start left them
    }
    if (continued)
    {
        save("gate_ready", 1);
        save("thread_00_cur__TASK", 0);
        save("04_02_az_lever@visible", 0);
        save("thread_01_cur__TASK", 0);
        save("04_02_az_drawer@visible", 0); // hidden by the story after its task began
    }
    start();
    gi->threadAdd();
    gi->taskAddGetParam("gate_ready", 1);
    gi->taskAddClick(h(lever), 2, 1);
    gi->threadAdd();
    gi->taskAddClick(h(drawer), 2, 1);
    if (continued)
        continueGame();
    else
    {
        notify(555);
        drawer->getEntity()->setVisible(false);
    }
    notify(GameCode::kFadedIn);
    if (!continued)
        save("gate_ready", 1); // the turn ends; no message
    ticks(2);
    EXPECT_EQ(var("thread_00_cur__TASK"), 0);
    EXPECT_FALSE(lever->getEntity()->getVisible());

    notify(777, drum); // the next message, whatever it is
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    EXPECT_TRUE(lever->getEntity()->getVisible());
    EXPECT_FALSE(drawer->getEntity()->getVisible());
    notify(777, lever);
    EXPECT_EQ(var("thread_00_cur__TASK"), 2);
}

INSTANTIATE_TEST_SUITE_P(PlayedOnOrContinued, RestoreWait, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Continued" : "PlayedOn";
                         });

// The story switches the hints of its first thread off for a stretch (in
// location 6 while the diamonds are to be placed): a save in that stretch
// keeps them off, as the game played on does, until the story switches
// them on again.
class RestoreHelpOff : public Restore, public ::testing::WithParamInterface<bool>
{
};

TEST_P(RestoreHelpOff, HintsTheStorySwitchedOffStayOffUntilItSwitchesThemOn)
{
    const bool continued = GetParam();
    CObject* gate = prop("06_05_az_gate");
    CObject* panel = prop("06_05_az_panel");
    if (continued)
    {
        // What the game played on below saved.
        save("thread_00_cur__TASK", 2);
        save("thread_00_active_for_help", 0);
        save("thread_01_cur__TASK", 0);
        save("06_05_az_gate@clicked", 1);
    }
    start();
    gi->threadAdd();
    gi->threadName("main");
    gi->taskAddClick(h(gate), 5, 1);
    gi->taskAddHelpOff("main");
    gi->taskAddClick(h(panel), 5, 1);
    gi->threadAdd();
    gi->taskAddGetParam("diamonds_set", 1);
    gi->taskAddHelpOn("main");
    if (continued)
        continueGame();
    else
    {
        notify(555);
        notify(777, gate);
        EXPECT_EQ(var("thread_00_cur__TASK"), 2);
        EXPECT_EQ(var("thread_00_active_for_help"), 0);
    }
    EXPECT_EQ(gi->threads[0].active_for_help, 0);
    EXPECT_EQ(gi->needHelp(), 0);

    save("diamonds_set", 1);
    notify(777, gate);
    EXPECT_EQ(gi->threads[0].active_for_help, 1);
    EXPECT_EQ(gi->needHelp(), 1);
}

INSTANTIATE_TEST_SUITE_P(PlayedOnOrContinued, RestoreHelpOff, ::testing::Bool(),
                         [](const ::testing::TestParamInfo<bool>& info) {
                             return info.param ? "Continued" : "PlayedOn";
                         });

// A task that completes at once still does so as the game is continued.
TEST_F(Restore, ATaskThatCompletesAtOnceStillDoesWhenContinued)
{
    CObject* lever = prop("04_02_az_lever");
    lever->mSceneFile = "04_az.scene";
    lever->getEntity()->setVisible(false);
    save("thread_00_cur__TASK", 0);
    save("04_02_az_lever@visible", 0);
    start();
    gi->threadAdd();
    gi->taskAddSetParam("gate_open", 1);
    gi->taskAddClick(h(lever), 2, 1);
    continueGame();
    EXPECT_EQ(var("gate_open"), 1);
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    EXPECT_TRUE(lever->getEntity()->getVisible());
}

TEST_F(Restore, TheBonusAndTheCloseUpsComeBack)
{
    CVirtualScript::setVarS("near_plane_obj", "zone");
    CVirtualScript::setVarS("near_plane_mini", "mini");
    save("bonus_item_id", 106);
    save("bonus_thread", 8);
    save("bonus_id", 3);
    save("bonus_time", 120);
    start();
    gi->menuShow(1, 1);
    continueGame();
    EXPECT_EQ(told("zone"), (Told{"444"}));
    EXPECT_EQ(gi->nearPlaneObj, h(spy("zone")));
    EXPECT_EQ(gi->nearPlaneMini, h(spy("mini")));
    EXPECT_EQ(gi->menus[3].items[GI::ID_BACK].showState, 2);
    EXPECT_EQ(gi->menus[1].state, 0); // no turning in a close-up
    EXPECT_EQ(gi->menus[3].state, 0); // nor an inventory in a close-up game
    EXPECT_EQ(gi->bonusItemId, 106);
    EXPECT_EQ(gi->bonusThread, 8);
    EXPECT_EQ(gi->bonusId, 3);
    EXPECT_FLOAT_EQ(gi->bonusTime, 120.0f);
    EXPECT_EQ(gi->bonusActive, 1);
}

TEST_F(Restore, TheTutorialRemembersItsShownSteps)
{
    save("tutorial_on", 1);
    save("tutorial_task_03", 1);
    save("tutorial_state", 1); // saved while a step was on screen
    start();
    continueGame();
    EXPECT_EQ(gi->tutorialTasks[3], 1);
    EXPECT_EQ(gi->tutorialStateOn, 0);
    notify(550);
    forgetTold();
    gi->tutorialButton(3, 1, 1);
    gi->tutorialButton(5, 0, 1);
    engine.frames(1);
    EXPECT_EQ(told("tutorial"), (Told{"6 from 00_game_interface"}));
}
} // namespace

namespace
{
// An item that waited for a slot when the game was saved comes back with
// it: into the slot that is free at once, or waiting again until one is.
class RestoreWaiting : public Restore
{
protected:
    void continueWithTaken(int taken)
    {
        for (int i = 0; i < 10; ++i)
            save(("item_0" + std::to_string(i) + "_id").c_str(), i < taken ? 101 + i : 0);
        save("items_waiting", 1);
        save("item_wait_00_id", 305);
        save("item_wait_00_num", 3);
        save("item_wait_00_max", 3);
        save("item_wait_00_ready_to_use", 1);
        start();
        continueGame();
    }
    void expectInTheLastSlot()
    {
        EXPECT_EQ(gi->slots[9].id, 305);
        EXPECT_EQ(gi->readyItem2(305), 1);
        EXPECT_EQ(var("item_09_id"), 305);
        EXPECT_EQ(var("items_waiting"), 0);
        EXPECT_TRUE(gi->waitingItems.empty());
    }
};

TEST_F(RestoreWaiting, WithAFreeSlotTheItemTakesItAtOnce)
{
    continueWithTaken(9);
    expectInTheLastSlot();
}

TEST_F(RestoreWaiting, WithAFullRowTheItemWaitsAgainForTheFirstFreeSlot)
{
    continueWithTaken(10);
    EXPECT_EQ(gi->existItem(305), 0);
    ASSERT_EQ(gi->waitingItems.size(), 1u);
    EXPECT_EQ(var("item_wait_00_id"), 305); // still saved while it waits
    gi->invRemoveTask(101);
    ticks(11); // the row closes up
    expectInTheLastSlot();
}
} // namespace
