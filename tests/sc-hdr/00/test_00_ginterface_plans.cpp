// The play plans of locations 1 to 3 on fixtures that hold the objects the
// plans name: the set-up of visibility and scene groups, the threads and their
// tasks in the order the saved games rely on, the objects, conditions and
// after-use actions of the object tasks, the item pictures, and the story
// opening with its journal entry and first cut scene; and the set-up of
// locations 4 to 6.
#include "GInterfaceFixture.h"
#include "RealLoader.h"

#include <OgreEntity.h>
#include <OgreResourceGroupManager.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>

namespace
{
using tq::Told;
using GI = sc_00_ginterface;

// Fixture for location 1. SetUp makes each object a check reads by name, then calls start() only
// after all of them exist, so every test of this fixture meets a plan that has already been built.
class Location1 : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        // The location number is set before start(). The tests of locations 1, 2 and 3 and the
        // later set-ups differ only in this value and get different plans from it.
        CVirtualScript::setVarI("cur_loc", 1);
        // Each listed script gets a recorder whose messages told() reads back; the opening test
        // reads what "journal" and "07_01_scene" were sent. "00_loader" is spied here because this
        // fixture never adds the real loader.
        spies({"00_loader", "journal", "07_01_scene", "interface", "00_hint", "02_dialogs", "01_cam_move"});
        group = prop("01_az.scene");
        // The lamp is made under the group's node, so hiding the group hides it even though no
        // name list touches it; TheSetUpHidesTheHotSpots checks exactly that.
        inGroup = prop("01_az_lamp", "", {}, group->getNode());
        // Only objects that a check compares by handle or visibility are kept in the map; the rest
        // are made and dropped.
        for (const char* name : {"01_az_pult", "01_generator_detal_01", "01_lestnica01", "01_hero.scene",
                                 "07_01_room_tree.scene", "01_az_keis", "01_az_luck_reshetka", "01_az_gazeta_luck"})
            objects[name] = prop(name);
        // Each screw comes in two forms, the hot spot "01_az_vint_0N" and the animated
        // "01_vint_0N"; task (0, 24) pairs them index by index.
        for (int i = 1; i <= 4; ++i)
        {
            objects["01_az_vint_0" + std::to_string(i)] = prop("01_az_vint_0" + std::to_string(i));
            objects["01_vint_0" + std::to_string(i)] = prop("01_vint_0" + std::to_string(i));
        }
        // The five generator parts are made but not kept; the checks reach them only through task
        // (4, 0).
        for (int i = 1; i <= 5; ++i)
            prop("01_az_detal_0" + std::to_string(i));
        // The coin number is padded to two digits: i = 3 gives "01_az_moneta_03", while i = 10
        // gets no extra zero and gives "01_az_moneta_10".
        for (int i = 1; i <= 10; ++i)
            prop(std::string("01_az_moneta_") + (i < 10 ? "0" : "") + std::to_string(i));
        objects["inv_keis"] = prop("inv_keis");
        start();
    }
    // Reference into the built plan; valid only after start() and only for a thread and task index
    // that exist in it.
    const GI::__TASK& task(int thread, int index) { return gi->threads[thread].tasks[index]; }
    // Handle of the object the application finds under this name, in the form the plan stores in
    // its task pieces.
    OBJECT_HANDLE of(const std::string& name) { return h(gApp.findObject(name)); }

    CObject* group = nullptr;
    CObject* inGroup = nullptr;
    std::map<std::string, CObject*> objects;
};

// Each thread is checked at its index, so adding, removing or moving a thread or a task in the
// plan shifts every index used in these checks.
TEST_F(Location1, ThePlanBuildsTenThreadsInTheirSavedOrder)
{
    ASSERT_EQ(gi->threads.size(), 10u);
    // Columns: name, task count, help_state, room, bonus_time. Only thread 8 has help 0, a room of
    // its own and a bonus time of 180.
    const struct
    {
        const char* name;
        int tasks, help, room, bonus;
    } threads[] = {{"main", 86, 1, -1, 0}, {"", 3, 1, -1, 0},        {"", 2, 1, -1, 0},      {"screw_driver", 1, 1, -1, 0},
                   {"detal", 1, 1, -1, 0}, {"fomka", 1, 1, -1, 0},  {"luck", 4, 1, -1, 0}, {"keis", 13, 1, -1, 0},
                   {"", 2, 0, 1, 180},     {"lestnica", 1, 1, -1, 0}};
    // Sum over all ten threads: 86 + 3 + 2 + 1 + 1 + 1 + 4 + 13 + 2 + 1 = 114.
    int total = 0;
    for (int i = 0; i < 10; ++i)
    {
        // Tags any failure inside the loop with the thread index it came from.
        SCOPED_TRACE(i);
        const GI::_PLAY_THREAD& t = gi->threads[i];
        EXPECT_EQ(t.name, threads[i].name);
        EXPECT_EQ(t.task_count(), threads[i].tasks);
        EXPECT_EQ(t.help_state, threads[i].help);
        EXPECT_EQ(t.room, threads[i].room);
        EXPECT_EQ(t.bonus_time, threads[i].bonus);
        total += t.task_count();
    }
    EXPECT_EQ(total, 114);

    // Landmarks of the main thread: where its story turns.
    const struct
    {
        // Here a param of -1 is compared as it stands: task 58 must really hold -1. The Location 2
        // and 3 tables use -1 to skip the param check instead.
        int index, type, param;
    } main[] = {{0, GI::TT_NOTIFY, 13000},   {1, GI::TT_CUTSCENE, 100},     {5, GI::TT_NOTIFY, 1100},
                {14, GI::TT_NOTIFY, 1101},   {22, GI::TT_HELP, 1},          {24, GI::TT_USE, 101},
                {28, GI::TT_SHOW_TASK, 102}, {34, GI::TT_MINIGAME, 1032},   {36, GI::TT_SET_PARAM, 1},
                {58, GI::TT_CLICK, -1},      {60, GI::TT_MINIGAME, 1001},   {75, GI::TT_MINIGAME, 1033},
                {81, GI::TT_USE, 105},       {85, GI::TT_NOTIFY, 100}};
    for (const auto& m : main)
    {
        SCOPED_TRACE(m.index);
        EXPECT_EQ(task(0, m.index).type, m.type);
        EXPECT_EQ(task(0, m.index).param, m.param);
    }
    EXPECT_EQ(task(0, 3).param, 104); // the slow fade back of the opening
    EXPECT_EQ(task(0, 22).str, "key");
    EXPECT_EQ(task(0, 36).str, "generator@on");
    // Task 2 of thread 7 ("keis") is a bonus wait; only its type is checked.
    EXPECT_EQ(task(7, 2).type, GI::TT_WAIT_BONUS);
    EXPECT_EQ(task(7, 12).param, 5002); // the next location
    // The bonus thread's second task names its condition in str.
    EXPECT_EQ(task(8, 1).str, "all_bonus_picked");
}

TEST_F(Location1, ObjectTasksCarryTheirPiecesConditionsAndAfterUse)
{
    // The four screws, each turning its animated screw when used.
    const GI::__TASK& screws = task(0, 24);
    // ASSERT rather than EXPECT, so the loop below never reads past the pieces the task really
    // holds.
    ASSERT_EQ(screws.obj_count, 4);
    for (int i = 0; i < 4; ++i)
    {
        SCOPED_TRACE(i);
        // nn runs "01" to "04": i = 0 gives "01_az_vint_01", played by "01_vint_01".
        const std::string nn = "0" + std::to_string(i + 1);
        EXPECT_EQ(screws.objs[i].obj, of("01_az_vint_" + nn));
        EXPECT_EQ(screws.objs[i].anim_obj_after_use, of("01_vint_" + nn));
        EXPECT_EQ(screws.objs[i].msg_obj_after_use, 100);
        EXPECT_EQ(screws.objs[i].cam, 9);
        EXPECT_EQ(screws.objs[i].show_on_start, 0);
    }
    // help_param names a script variable in the object@field form that the torch test below sets
    // with setVarI; help_value is the value paired with it.
    EXPECT_EQ(task(0, 29).objs[0].help_param, "01_kryshka@cur_anim");
    EXPECT_EQ(task(0, 29).objs[0].help_value, 2);

    // The generator parts: two are not shown at first, one hinted only
    // once the hatch is open.
    const GI::__TASK& parts = task(4, 0);
    // Indexed by piece: pieces 0 and 1 start hidden, and each piece has its own camera.
    const int shown[] = {0, 0, 1, 1, 1};
    const int cams[] = {3, 5, 1, 2, 4};
    for (int i = 0; i < 5; ++i)
    {
        EXPECT_EQ(parts.objs[i].show_on_start, shown[i]) << i;
        EXPECT_EQ(parts.objs[i].cam, cams[i]) << i;
    }
    // Piece 1 is hinted only through the grate's "used" variable, the hatch of the comment above.
    EXPECT_EQ(parts.objs[1].help_param, "01_az_luck_reshetka@used");
    EXPECT_EQ(parts.start_pick_without_image, 1);
    // Thread 6 ("luck") points its hint at the newspaper object made in SetUp.
    EXPECT_EQ(task(6, 0).objs[0].help_obj, of("01_az_gazeta_luck"));

    // The coins of the bonus.
    const GI::__TASK& coins = task(8, 0);
    // Ten pieces, one per coin made in SetUp; three of them start hidden.
    ASSERT_EQ(coins.obj_count, 10);
    const int coinShown[] = {1, 0, 1, 1, 0, 1, 1, 1, 1, 0};
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(coins.objs[i].show_on_start, coinShown[i]) << i;
    EXPECT_EQ(coins.objs[9].cam, 8);
    EXPECT_EQ(task(7, 0).objs[0].show_on_start, 0);

    // One picture pair per item, the case's of its object.
    ASSERT_EQ(gi->rttCount, 12);
    const char* const pictures[] = {"00_inv_101_00_rtt", "00_inv_101_01_rtt", "00_inv_102_00_rtt",
                                    "00_inv_102_01_rtt", "00_inv_104_00_rtt", "00_inv_104_01_rtt",
                                    "00_inv_105_00_rtt", "00_inv_105_01_rtt", "00_inv_106_00_rtt",
                                    "00_inv_106_01_rtt", "00_inv_107_00_rtt", "00_inv_107_01_rtt"};
    for (int i = 0; i < 12; ++i)
        EXPECT_EQ(gi->pictures[i].name, pictures[i]);
    // Picture 11 is 107's _01 and is bound to the case object. Picture 10, its _00, uses the black
    // material instead.
    EXPECT_EQ(gi->pictures[11].obj, h(objects["inv_keis"]));
    EXPECT_EQ(gi->pictures[10].mat, "inv_keis_black");
}

TEST_F(Location1, TheSetUpHidesTheHotSpotsAndShowsTheFirstOnes)
{
    // Hidden because it sits under the group's node and no list shows it again.
    EXPECT_FALSE(visible(inGroup));
    EXPECT_TRUE(visible(objects["01_az_pult"]));
    EXPECT_TRUE(visible(objects["01_az_luck_reshetka"]));
    EXPECT_FALSE(visible(objects["01_generator_detal_01"]));
    EXPECT_FALSE(visible(objects["01_lestnica01"]));
    // Scene groups get different masks, 1 and 2. Location 2 gives the same hero scene 4, so the
    // masks depend on the location.
    EXPECT_EQ(objects["01_hero.scene"]->getEntity()->getVisibilityFlags(), 1u);
    EXPECT_EQ(objects["07_01_room_tree.scene"]->getEntity()->getVisibilityFlags(), 2u);
}

TEST_F(Location1, TheStoryOpensWithTheJournalAndTheFirstCutScene)
{
    // After this notification, task 0 sends 13000 to the journal and task 1 sends 100 to the
    // scene, as in the landmark table. Thread 0 then stays at task 1, and the saved variable holds
    // 1.
    notify(555);
    EXPECT_EQ(told("journal"), (Told{"13000"}));
    EXPECT_EQ(told("07_01_scene"), (Told{"100 from 00_game_interface"}));
    EXPECT_EQ(gi->playMode, 3);
    EXPECT_EQ(var("thread_00_cur__TASK"), 1);
    // The case is wanted from the start: its picture waits in the bar.
    EXPECT_EQ(gi->existItem(107), 1);
    EXPECT_EQ(gi->readyItem2(107), 0);
    EXPECT_EQ(var("thread_00_active_for_help"), 1);
    // The prologue's answer and the loader's black that follows it are
    // played with the real scene, title and loader in test_01_opening.
}
} // namespace

namespace
{
// Location 2 on a fixture of the objects its checks name; the survey branch
// needs the configuration key and the resource "url.url" both.
class Location2 : public tq::GInterfaceFixture
{
protected:
    // No start() here: each test calls it itself, so a test can change the survey setting or the
    // saved position first.
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        CVirtualScript::setVarI("cur_loc", 2);
        // Survey is off by default; the survey tests turn it on before building the plan.
        CVirtualScript::setConfigI("survey", 0);
        spies({"journal", "interface", "00_hint", "02_dialogs", "01_cam_move", "00_sfx_env"});
        // Read here, so Location2Loader must set it before calling this SetUp. With the real
        // loader, "00_loader" is not spied.
        if (realLoader)
            loader = tq::RealLoader::add(engine);
        else
            spies({"00_loader"});
        group = prop("02_az.scene");
        // As in location 1, the lamp lives under the group's node and must stay hidden with it.
        inGroup = prop("02_02_az_lamp", "", {}, group->getNode());
        for (const char* name : {"02_01_az_kovrik", "02_03_az_exit_to_04_ct0", "02_pokrivalo2", "02_02_Konvert_05",
                                 "01_hero.scene", "09_girl.scene", "02_03_az_exit_to_04_ct3", "02_01_az_Key1",
                                 "02_01_az_Key2", "02_02_az_door2", "02_04_az_komod", "02_04_az_artefact5_07",
                                 "inv_taburetka01", "inv_taburetka05", "02_03_az_Fonarik"})
            objects[name] = prop(name);
    }
    const GI::__TASK& task(int thread, int index) { return gi->threads[thread].tasks[index]; }
    OBJECT_HANDLE of(const std::string& name) { return h(gApp.findObject(name)); }

    // Set to true only by Location2Loader, before the base SetUp runs.
    bool realLoader = false;
    // Stays null unless the real loader was added.
    CObject* loader = nullptr;
    CObject* group = nullptr;
    CObject* inGroup = nullptr;
    std::map<std::string, CObject*> objects;
};

// The thread table covers all 33 threads in saved order.
TEST_F(Location2, ThePlanBuildsThirtyThreeThreadsInTheirSavedOrder)
{
    start();
    ASSERT_EQ(gi->threads.size(), 33u);
    // Only threads 1, 2, 6, 8 and 15 have names besides "main". Thread 31 is the bonus thread:
    // help 0, room 4, bonus time 180.
    const struct
    {
        const char* name;
        int tasks, help, room, bonus;
    } threads[] = {
        {"main", 51, 1, -1, 0}, {"ekran", 2, 1, -1, 0},  {"window", 5, 1, -1, 0},
        {"", 6, 1, 3, 0},       {"", 1, 1, 3, 0},        {"", 9, 1, -1, 0},
        {"professor_stol", 19, 1, -1, 0}, {"", 1, 1, 1, 0}, {"exit", 14, 1, -1, 0},
        {"", 2, 1, 3, 0},       {"", 2, 1, 3, 0},        {"", 4, 1, -1, 0},
        {"", 3, 1, -1, 0},      {"", 8, 1, 2, 0},        {"", 3, 1, -1, 0},
        {"tabur", 4, 1, -1, 0}, {"", 3, 1, -1, 0},       {"", 3, 1, -1, 0},
        {"", 2, 1, -1, 0},      {"", 1, 1, 1, 0},        {"", 2, 1, 1, 0},
        {"", 1, 1, 2, 0},       {"", 3, 1, 2, 0},        {"", 1, 1, 2, 0},
        {"", 3, 1, -1, 0},      {"", 7, 1, 2, 0},        {"", 1, 1, 3, 0},
        {"", 5, 1, 3, 0},       {"", 1, 1, -1, 0},       {"", 1, 1, 3, 0},
        {"", 1, 1, 3, 0},       {"", 1, 0, 4, 180},      {"", 3, 1, -1, 0},
    };
    for (int i = 0; i < 33; ++i)
    {
        SCOPED_TRACE(i);
        const GI::_PLAY_THREAD& t = gi->threads[i];
        EXPECT_EQ(t.name, threads[i].name);
        EXPECT_EQ(t.task_count(), threads[i].tasks);
        EXPECT_EQ(t.help_state, threads[i].help);
        EXPECT_EQ(t.room, threads[i].room);
        EXPECT_EQ(t.bonus_time, threads[i].bonus);
    }

    // Landmarks of the three threads told task by task.
    const struct
    {
        // Each row names its thread, because landmarks come from threads 0, 6, 8, 11 and 20.
        int thread, index, type, param;
    } marks[] = {{0, 2, GI::TT_CUTSCENE, 20101}, {0, 6, GI::TT_USE, 201},       {0, 14, GI::TT_FIND, 203},
                 {0, 16, GI::TT_MINIGAME, 1034}, {0, 18, GI::TT_DEACTIVATE, 100}, {0, 26, GI::TT_FIND, 206},
                 {0, 32, GI::TT_GET_PARAM, 1},   {0, 37, GI::TT_USE, 206},      {0, 39, GI::TT_MINIGAME, 1002},
                 {0, 44, GI::TT_NOTIFY, 102},    {0, 50, GI::TT_DIALOG, 2014},  {6, 0, GI::TT_NEAR_PLANE_MINI, 111},
                 {6, 12, GI::TT_FIND, 211},      {6, 16, GI::TT_WAIT_BONUS, 214}, {6, 18, GI::TT_NOTIFY, 5003},
                 {8, 2, GI::TT_MINIGAME, 1003},  {8, 8, GI::TT_USE, 215},       {8, 13, GI::TT_NOTIFY, 13106},
                 {11, 3, GI::TT_CHANGE_ITEM, 212}, {20, 1, GI::TT_PICK, -1}};
    for (const auto& m : marks)
    {
        SCOPED_TRACE(std::to_string(m.thread) + "/" + std::to_string(m.index));
        EXPECT_EQ(task(m.thread, m.index).type, m.type);
        // A param of -1 skips the param check; for (20, 1), a pick task, only its type is checked.
        if (m.param != -1)
        {
            EXPECT_EQ(task(m.thread, m.index).param, m.param);
        }
    }
    EXPECT_EQ(task(0, 6).objs[0].after_use, 1); // the lock vanishes once opened
    // Task 5/4 cannot be skipped and leaves the interface as it is before it runs.
    EXPECT_EQ(task(5, 4).no_skip, 1);
    EXPECT_EQ(task(5, 4).hide_interface_before, 0);
    EXPECT_EQ(task(8, 10).start_pick_without_image, 1);
    // In this change-item task, show_on_start holds an item number, 215. That is the item the
    // torch test finds once 212 is gone.
    EXPECT_EQ(task(11, 3).show_on_start, 215);
}

TEST_F(Location2, TheSurveyAddsItsCutSceneOnlyWithItsResource)
{
    // The file is created empty: only its presence in a resource location counts, not its content.
    const std::string dir = ::testing::TempDir() + "survey_res";
    std::system(("mkdir -p " + dir + " && touch " + dir + "/url.url").c_str());
    CVirtualScript::setConfigI("survey", 1);
    start(); // the key alone is not enough
    // 14 tasks, the count without the survey, as in the plan test.
    EXPECT_EQ(gi->threads[8].task_count(), 14);

    // The location is added after the first build, and initGamePlay() rebuilds the plan. The
    // branch is therefore decided when the plan is built, not when the game starts.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir, "FileSystem", "General");
    gi->initGamePlay();
    // The two survey tasks go in at 11 and 12 and push the closing notify from 13 to 15: 14 + 2 =
    // 16.
    ASSERT_EQ(gi->threads[8].task_count(), 16);
    EXPECT_EQ(task(8, 11).type, GI::TT_CUTSCENE);
    EXPECT_EQ(task(8, 11).no_skip, 1);
    EXPECT_EQ(task(8, 12).type, GI::TT_SHOW_INTERFACE);
    EXPECT_EQ(task(8, 15).param, 13106);

    CVirtualScript::setConfigI("survey", 0); // and the resource alone neither
    // Same rebuild as above, now with the setting off while the file is still present.
    gi->initGamePlay();
    EXPECT_EQ(gi->threads[8].task_count(), 14);
}

TEST_F(Location2, PiecesConditionsAndPicturesOfTheObjectTasks)
{
    start();
    // The two keys join an empty find task; neither shows at first, the
    // second is hinted only once the glove took it from its hook.
    const GI::__TASK& keys = task(7, 0);
    // ASSERT so that both pieces exist before their fields are read.
    ASSERT_EQ(keys.obj_count, 2);
    EXPECT_EQ(keys.objs[0].obj, of("02_01_az_Key1"));
    EXPECT_EQ(keys.objs[1].obj, of("02_01_az_Key2"));
    EXPECT_EQ(keys.objs[0].show_on_start, 0);
    EXPECT_EQ(keys.objs[1].show_on_start, 0);
    EXPECT_EQ(keys.objs[1].help_param, "02_01_az_Key2_ct@used");
    EXPECT_EQ(keys.objs[1].help_value, 1);
    // Thread 23's first task has four pieces, matched by four texture parts.
    EXPECT_EQ(task(23, 0).obj_count, 4);
    EXPECT_EQ(task(23, 0).num_texture_parts, 4);

    // Envelope 4 is hinted at the bathroom door while the switch is off.
    const GI::__TASK& envelopes = task(0, 14);
    // Piece 4 is the fifth envelope; its hint points at the bathroom door, not at the envelope
    // itself.
    EXPECT_EQ(envelopes.objs[4].help_obj, of("02_02_az_door2"));
    EXPECT_EQ(envelopes.objs[4].help_param, "02_02_az_vklucatel2_02@lock");
    EXPECT_EQ(envelopes.objs[4].help_value, 0);

    // The artefact: five numbered pieces in room 3 and ten more in room 4.
    const GI::__TASK& bonus = task(31, 0);
    // Fifteen pieces: the rooms array gives five in room 3, then ten in room 4.
    ASSERT_EQ(bonus.obj_count, 15);
    const int shown[] = {1, 0, 1, 0, 1, 0, 0, 1, 1, 0, 0, 0, 1, 1, 0};
    const int rooms[] = {3, 3, 3, 3, 3, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
    const int cams[] = {1, 1, 4, 2, 2, 1, 3, 3, 2, 8, 1, 2, 1, 3, 4};
    for (int i = 0; i < 15; ++i)
    {
        SCOPED_TRACE(i);
        EXPECT_EQ(bonus.objs[i].show_on_start, shown[i]);
        EXPECT_EQ(bonus.objs[i].room, rooms[i]);
        EXPECT_EQ(bonus.objs[i].cam, cams[i]);
    }
    // Piece 6 is matched by name to the seventh artefact object made in SetUp.
    EXPECT_EQ(bonus.objs[6].obj, of("02_04_az_artefact5_07"));
    EXPECT_EQ(bonus.objs[5].help_obj, of("02_04_az_komod"));
    EXPECT_EQ(bonus.objs[3].help_param, "02_03_az_room_stul_03@clicked");

    // Pictures: fifteen pairs, then the stool's six stages by hand.
    ASSERT_EQ(gi->rttCount, 36);
    EXPECT_EQ(gi->pictures[20].name, "00_inv_212_00_rtt");
    // Item 212's two pictures use submaterial 3, while picture 22 uses 1.
    EXPECT_EQ(gi->pictures[20].sub, 3);
    EXPECT_EQ(gi->pictures[21].sub, 3);
    EXPECT_EQ(gi->pictures[22].sub, 1);
    // Only the last stage carries the item id 205. Stages 1 to 3 bind no object, and the stool's
    // object changes across the stages.
    const struct
    {
        const char* name;
        const char* object;
        const char* material;
        int id, submaterial;
    } stool[] = {{"00_inv_205_00_rtt", "inv_taburetka05", "inv_taburetka_black", 0, 7},
                 {"00_inv_205_01_rtt", "", "inv_taburetka", 0, 1},
                 {"00_inv_205_02_rtt", "", "inv_taburetka", 0, 1},
                 {"00_inv_205_03_rtt", "", "inv_taburetka", 0, 1},
                 {"00_inv_205_04_rtt", "inv_taburetka01", "inv_taburetka", 0, 8},
                 {"00_inv_205_05_rtt", "inv_taburetka05", "inv_taburetka", 205, 7}};
    for (int i = 0; i < 6; ++i)
    {
        SCOPED_TRACE(i);
        const GI::rttRecord& r = gi->pictures[30 + i];
        EXPECT_EQ(r.name, stool[i].name);
        EXPECT_EQ(r.mat, stool[i].material);
        EXPECT_EQ(r.id, stool[i].id);
        EXPECT_EQ(r.sub, stool[i].submaterial);
        // An empty object name skips the handle check, as it does for stages 1 to 3.
        if (*stool[i].object)
        {
            EXPECT_EQ(r.obj, of(stool[i].object));
        }
    }
}

TEST_F(Location2, TheSetUpShowsTheFirstHotSpotsAndTellsTheExitItsDialog)
{
    start();
    EXPECT_FALSE(visible(inGroup));
    EXPECT_TRUE(visible(objects["02_01_az_kovrik"]));
    EXPECT_TRUE(visible(objects["02_03_az_exit_to_04_ct0"]));
    EXPECT_FALSE(visible(objects["02_pokrivalo2"]));
    EXPECT_FALSE(visible(objects["02_02_Konvert_05"]));
    // The hero's mask here is 4, not the 1 of location 1.
    EXPECT_EQ(objects["01_hero.scene"]->getEntity()->getVisibilityFlags(), 4u);
    EXPECT_EQ(objects["09_girl.scene"]->getEntity()->getVisibilityFlags(), 1024u);
    // The set-up writes the exit's dialog id into the object's parameters, where getObjParamI
    // reads it.
    EXPECT_EQ(CVirtualScript::getObjParamI(h(objects["02_03_az_exit_to_04_ct3"]), "dlg_id_use"), 2039);
}

// Location 2 with the real loader in place of its recorder.
class Location2Loader : public Location2
{
protected:
    // Runs the Location2 set-up with the real loader instead of the "00_loader" spy.
    void SetUp() override
    {
        // Must come before the base SetUp, which reads this flag to choose between the loader and
        // the spy.
        realLoader = true;
        Location2::SetUp();
    }
};

TEST_F(Location2Loader, TheLoadersBlackScreenCarriesTheProjectorSceneToItsEnd)
{
    // Continued at the fade after the projector's cut scene: the loader's
    // answer at the black ends the fade (its first answer, without a
    // sender, does not), and the same answer is taken for the fade back
    // in, so the thread runs on to the blanket's animation.  Task 44 asks
    // the loader to clear the screen (102) without waiting for an answer:
    // the real loader never answers 102, and a wait would hold thread 0 at
    // task 44 for good.
    CVirtualScript::setVarI("thread_00_cur__TASK", 41);
    // Together with the saved task of 41, this makes start() resume thread 0 at task 41 instead of
    // the opening.
    CVirtualScript::setConfigI("load_from_save", 1);
    start();
    notify(555);
    EXPECT_EQ(gi->playMode, 4);
    EXPECT_EQ(gi->threads[0].cur_task, 41);
    // Up to 100 frames of 0.05 s each, stopping as soon as the loader reports black.
    for (int i = 0; i < 100 && !tq::RealLoader::black(loader); ++i)
        engine.frame(0.05f);
    // ASSERT, so a loader that never goes black fails here and not in the checks below.
    ASSERT_TRUE(tq::RealLoader::black(loader));
    // A few more frames let the loader's answer reach the interface and carry thread 0 through the
    // fade.
    engine.frames(3);
    // The thread moves from 41 to 49, and the saved variable follows it.
    EXPECT_EQ(gi->threads[0].cur_task, 49);
    EXPECT_EQ(gi->playMode, 1);
    EXPECT_EQ(var("thread_00_cur__TASK"), 49);
}

TEST_F(Location2, TorchAndBatteriesMakeALitTorch)
{
    start();
    notify(555);
    // Items 212 and 213 go straight into the inventory, so the test does not need to play the
    // finds.
    gi->invAddTask(212, 0, 1, 1, 0);
    gi->invAddTask(213, 5, 1, 5, 0);
    // Picked variables are set by hand, and gameOnNotify(0, 0) then lets the threads check their
    // conditions again.
    CVirtualScript::setVarI("02_03_az_Fonarik@picked", 1);
    gi->gameOnNotify(0, 0);
    EXPECT_EQ(gi->threads[11].cur_task, 1); // the batteries are not all found yet
    EXPECT_EQ(gi->existItem(215), 0);
    CVirtualScript::setVarI("02_03_az_Batareyka_all@picked", 1);
    gi->gameOnNotify(0, 0);
    // Thread 11 has 4 tasks, so cur_task 4 is one past the last: the thread has finished.
    EXPECT_EQ(gi->threads[11].cur_task, 4);
    EXPECT_EQ(gi->existItem(215), 1);
    // The finished thread has swapped item 212 for 215.
    EXPECT_EQ(gi->existItem(212), 0);
}
} // namespace

namespace
{
class Location3 : public tq::GInterfaceFixture
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        CVirtualScript::setVarI("cur_loc", 3);
        // Unlike locations 1 and 2, this location's cut scenes go to "07_02_scene", which is spied
        // instead.
        spies({"00_loader", "journal", "interface", "00_hint", "02_dialogs", "01_cam_move", "07_02_scene"});
        group = prop("03_az.scene");
        inGroup = prop("03_03_az_lamp", "", {}, group->getNode());
        for (const char* name : {"03_01_az_stol", "03_shk2_door2", "10_butler.scene", "01_hero_dress.scene",
                                 "03_reshetka_bolt_03", "03_06_az_MagKarta_03", "03_06_az_tumba_box11",
                                 "03_05_az_Brosh_01_Red_02", "03_06_az_tumba_box4", "03_05_az_Svitok_09",
                                 "03_06_az_izolenta", "03_06_az_tumba_scissors", "inv_brosh"})
            objects[name] = prop(name);
        // Built in SetUp, because no test here changes a setting before the plan exists.
        start();
    }
    const GI::__TASK& task(int thread, int index) { return gi->threads[thread].tasks[index]; }
    OBJECT_HANDLE of(const std::string& name) { return h(gApp.findObject(name)); }

    CObject* group = nullptr;
    CObject* inGroup = nullptr;
    std::map<std::string, CObject*> objects;
};

TEST_F(Location3, ThePlanBuildsFortyFiveThreadsInTheirSavedOrder)
{
    ASSERT_EQ(gi->threads.size(), 45u);
    // Only 33 of the 45 threads are listed, so each row names its thread index.
    const struct
    {
        int thread;
        const char* name;
        int tasks, help, room, bonus;
    } threads[] = {
        {0, "main", 214, 1, -1, 0},    {1, "", 3, 1, -1, 0},        {2, "window", 2, 1, -1, 0},
        {3, "", 2, 1, 5, 0},           {4, "ptici_use", 5, 1, -1, 0}, {5, "izolenta", 1, 1, -1, 0},
        {6, "scissors", 1, 1, -1, 0},  {7, "", 4, 1, -1, 0},        {8, "isolenta_use", 2, 1, -1, 0},
        {9, "", 1, 1, 5, 0},           {10, "", 1, 1, 5, 0},        {11, "magkarta", 1, 1, -1, 0},
        {12, "", 3, 1, 5, 0},          {13, "", 1, 1, 1, 0},        {14, "", 1, 1, 1, 0},
        {17, "", 1, 1, 1, 0},          {18, "", 6, 1, -1, 0},       {19, "", 2, 1, -1, 0},
        {20, "", 3, 1, -1, 0},         {21, "", 2, 1, -1, 0},       {22, "", 3, 1, 1, 0},
        {23, "", 2, 1, 1, 0},          {26, "", 13, 1, 3, 0},       {29, "door_key", 1, 1, -1, 0},
        {30, "", 3, 1, -1, 0},         {32, "", 2, 1, -1, 0},       {34, "verevka", 1, 1, -1, 0},
        {35, "", 3, 1, -1, 0},         {40, "", 3, 1, -1, 0},       {41, "shpric", 7, 1, -1, 0},
        {42, "pticka", 1, 1, -1, 0},   {43, "brosh", 1, 0, 5, 180}, {44, "salfetka", 1, 1, -1, 0},
    };
    for (const auto& t : threads)
    {
        SCOPED_TRACE(t.thread);
        const GI::_PLAY_THREAD& th = gi->threads[t.thread];
        EXPECT_EQ(th.name, t.name);
        EXPECT_EQ(th.task_count(), t.tasks);
        EXPECT_EQ(th.help_state, t.help);
        EXPECT_EQ(th.room, t.room);
        EXPECT_EQ(th.bonus_time, t.bonus);
    }
    int total = 0;
    // The total covers every thread, the unlisted ones too: 321 tasks.
    for (const GI::_PLAY_THREAD& th : gi->threads)
        total += th.task_count();
    EXPECT_EQ(total, 321);

    // Landmarks of the main thread, where its cut scenes and rooms turn.
    const struct
    {
        // As in location 2, a param of -1 skips the param check; task 52 is checked by type only.
        int index, type, param;
    } main[] = {{0, GI::TT_CUTSCENE, 100},     {1, GI::TT_NOTIFY, 101},     {6, GI::TT_NOTIFY, 10000},
                {7, GI::TT_CUTSCENE, 100},     {14, GI::TT_NOTIFY, 5101},   {29, GI::TT_USE, 301},
                {34, GI::TT_MINIGAME, 1004},   {48, GI::TT_NOTIFY, 300},    {51, GI::TT_CUTSCENE, 400},
                {52, GI::TT_SHOW_INTERFACE, -1}, {57, GI::TT_CUTSCENE, 100}, {74, GI::TT_NOTIFY, 101},
                {76, GI::TT_CUTSCENE, 100},    {115, GI::TT_USE, 313},      {118, GI::TT_CUTSCENE, 200},
                {159, GI::TT_FIND, 317},       {166, GI::TT_MINIGAME, 1016}, {168, GI::TT_CUTSCENE, 200},
                {171, GI::TT_NEAR_PLANE_MINI, 111}, {189, GI::TT_MINIGAME, 1036}, {208, GI::TT_MINIGAME, 1006},
                {212, GI::TT_WAIT_BONUS, 326}, {213, GI::TT_NOTIFY, 1004}};
    for (const auto& m : main)
    {
        SCOPED_TRACE(m.index);
        EXPECT_EQ(task(0, m.index).type, m.type);
        if (m.param != -1)
        {
            EXPECT_EQ(task(0, m.index).param, m.param);
        }
    }
    EXPECT_EQ(task(0, 51).no_skip, 1); // the room-2 scene told apart three ways
    EXPECT_EQ(task(0, 57).no_skip, 0);
    // Task 62 brings the interface back after the room-2 scene.
    EXPECT_EQ(task(0, 62).type, GI::TT_SHOW_INTERFACE);
    EXPECT_EQ(task(0, 115).objs[0].help_param, "shpric_picked");
    EXPECT_EQ(task(0, 171).objs[0].help_param, "03_05_az_teleskop@used");
    // Thread 41 ("shpric") waits on the same variable that the main thread's task 115 uses as its
    // hint.
    EXPECT_EQ(task(41, 1).str, "shpric_picked");
    // Thread 3's first task keeps the item on show.
    EXPECT_EQ(task(3, 0).no_hide_item, 1);
    EXPECT_EQ(task(8, 1).show_on_start, 324);
}

TEST_F(Location3, PiecesJoinedByNameKeepTheirRoomsShowsAndHints)
{
    // The third piece of the bolt task plays the animated bolt when used.
    EXPECT_EQ(task(0, 29).objs[2].anim_obj_after_use, of("03_reshetka_bolt_03"));

    // Each row picks one piece of a task by index and checks the task's piece count, and that
    // piece's object, room, camera and initial showing.
    const struct
    {
        int thread, task, count;
        int piece;
        const char* name;
        int room, cam, shown;
    } pieces[] = {{11, 0, 10, 2, "03_06_az_MagKarta_03", 6, 7, 0},
                  {43, 0, 10, 1, "03_05_az_Brosh_01_Red_02", 5, 2, 1},
                  {0, 159, 5, 4, "03_05_az_Svitok_09", 5, 2, 1}};
    for (const auto& p : pieces)
    {
        SCOPED_TRACE(p.name);
        const GI::__TASK& t = task(p.thread, p.task);
        ASSERT_EQ(t.obj_count, p.count);
        EXPECT_EQ(t.objs[p.piece].obj, of(p.name));
        EXPECT_EQ(t.objs[p.piece].room, p.room);
        EXPECT_EQ(t.objs[p.piece].cam, p.cam);
        EXPECT_EQ(t.objs[p.piece].show_on_start, p.shown);
    }
    const GI::__TASK& cards = task(11, 0);
    EXPECT_EQ(cards.objs[4].help_obj, of("03_06_az_tumba_box11"));
    // Card 1's hint value is -1.
    EXPECT_EQ(cards.objs[1].help_value, -1);
    // Cards 2 to 9 all share one hint variable, the exit to room 6 being used.
    for (int card = 2; card <= 9; ++card)
        EXPECT_EQ(cards.objs[card].help_param, "03_05_az_exit_to_06_ct@used") << card;
    EXPECT_EQ(task(43, 0).objs[8].help_obj, of("03_06_az_tumba_box4"));
    const GI::__TASK& syringe = task(41, 0);
    // Pieces 0, 9 and 12 share one lock condition, so thread 41's first task holds at least 13
    // pieces.
    for (int piece : {0, 9, 12})
        EXPECT_EQ(syringe.objs[piece].help_param, "03_04_az_hall_sunduk_msz@lock") << piece;
    EXPECT_EQ(syringe.objs[8].show_on_start, 1);
    EXPECT_EQ(syringe.objs[7].show_on_start, 0);

    // The last of the 52 pictures is item 326's _01, bound to the brooch object.
    ASSERT_EQ(gi->rttCount, 52);
    EXPECT_EQ(gi->pictures[51].name, "00_inv_326_01_rtt");
    EXPECT_EQ(gi->pictures[51].obj, h(objects["inv_brosh"]));
}

TEST_F(Location3, TheSetUpHidesTheHotSpotsAndMarksTheSceneGroups)
{
    EXPECT_FALSE(visible(inGroup));
    EXPECT_TRUE(visible(objects["03_01_az_stol"]));
    EXPECT_FALSE(visible(objects["03_shk2_door2"]));
    // Butler and dressed hero get masks 8 and 10.
    EXPECT_EQ(objects["10_butler.scene"]->getEntity()->getVisibilityFlags(), 8u);
    EXPECT_EQ(objects["01_hero_dress.scene"]->getEntity()->getVisibilityFlags(), 10u);
}

TEST_F(Location3, TapeAndScissorsMakeCutTape)
{
    notify(555);
    // Items 323 and 322 go straight into the inventory.
    gi->invAddTask(323, 0, 1, 1, 0);
    gi->invAddTask(322, 0, 1, 1, 0);
    CVirtualScript::setVarI("03_06_az_izolenta@picked", 1);
    gi->gameOnNotify(0, 0);
    // Thread 7 moves on by one task and waits for the scissors.
    EXPECT_EQ(gi->threads[7].cur_task, 1);
    CVirtualScript::setVarI("03_06_az_tumba_scissors@picked", 1);
    gi->gameOnNotify(0, 0);
    // Thread 7 has 4 tasks, so 4 means it has finished.
    EXPECT_EQ(gi->threads[7].cur_task, 4);
    EXPECT_EQ(gi->existItem(325), 1);
    // The finished thread has traded item 323 for 325.
    EXPECT_EQ(gi->existItem(323), 0);
}
} // namespace

namespace
{
// The survey branch is decided whenever the plan is built: with the
// setting "survey" and the link file, thread 8 holds the two tasks of the
// survey scene, without either it does not, in a new game and a continued
// one alike.
TEST_F(Location2, TheSurveyBranchIsDecidedWhenThePlanIsBuilt)
{
    const std::string dir = ::testing::TempDir() + "survey_saved";
    std::system(("mkdir -p " + dir + " && touch " + dir + "/url.url").c_str());
    // Added before start(), so the first build already holds the survey tasks.
    Ogre::ResourceGroupManager::getSingleton().addResourceLocation(dir, "FileSystem", "General");
    CVirtualScript::setConfigI("survey", 1);
    start();
    ASSERT_EQ(gi->threads[8].task_count(), 16);
    // A rebuild follows the current setting whether or not the game was loaded from a save; a
    // continued game does not keep the branch of an earlier build.
    for (int loaded : {1, 0})
    {
        CVirtualScript::setConfigI("load_from_save", loaded);
        CVirtualScript::setConfigI("survey", 0);
        gi->initGamePlay();
        EXPECT_EQ(gi->threads[8].task_count(), 14) << loaded;
        CVirtualScript::setConfigI("survey", 1);
        gi->initGamePlay();
        EXPECT_EQ(gi->threads[8].task_count(), 16) << loaded;
    }
}
} // namespace

namespace
{
// The set-up of locations 4 to 6 as the player meets it: the location's hot
// spots hidden as a group, then the first ones shown again (a hot spot inside
// the group shows, so the group is hidden first), the pieces that come later
// hidden, and the scene groups given their visibility masks.
struct SetUpFigures
{
    // Location number that is written to "cur_loc" before start().
    int loc;
    // Name of the scene group whose hot spots the set-up hides together.
    const char* group;
    std::vector<const char*> shown;  ///< the first and last of the shown list
    std::vector<const char*> hidden; ///< the first and last of the hidden list
    // Scene objects paired with the visibility mask each must get.
    std::vector<std::pair<const char*, unsigned>> masks;
};

// One row per location. The first shown name is made under the group, so the test shows that it is
// shown again after the group is hidden.
const SetUpFigures kSetUps[] = {
    {4, "04_az.scene", {"04_01_az_kamni1", "04_06_az_darts_ct"},
     {"04_02_BronzRicar_Mech_01", "04_05_mixer_probirka_green"},
     {{"07_01_room.scene", 64}, {"09_girl.scene", 1024}, {"15_conq3.scene", 64}}},
    {5, "05_az.scene", {"05_01_az_plakat_01_npz", "05_02_az_exit_to_03_ct0"},
     {"05_03_razriv_01", "05_06_notebook_ekran"},
     {{"13_worker_woman.scene", 1}, {"12_worker_man.scene", 4}, {"08_priest.scene", 64}}},
    {6, "06_az.scene", {"06_01_az_stone01", "06_07_az_Larec_npz"},
     {"01_hero_worker", "06_03_SimvolKey_1", "06_07_Larec_anim"},
     {{"06_07_lights.scene", 128}, {"03_professor.scene", 129}, {"06_minigame_30.scene", 32}}},
};

// Parametrised over kSetUps; it adds nothing to the base fixture.
class LaterSetUp : public tq::GInterfaceFixture, public ::testing::WithParamInterface<SetUpFigures>
{
};

TEST_P(LaterSetUp, HotSpotsHiddenFirstShownAgainAndGroupsMasked)
{
    const SetUpFigures& s = GetParam();
    CObject* group = prop(s.group);
    // The name is built from the group's first three characters: "04_az.scene" gives
    // "04_01_az_unnamed". It is made under the group and named by no list, so it must stay hidden.
    CObject* other = prop(std::string(s.group).substr(0, 3) + "01_az_unnamed", "", {}, group->getNode());
    std::vector<CObject*> shownObjects, hiddenObjects, masked;
    // Only the first shown name goes under the group node, which is how the test proves that
    // showing comes after the group is hidden.
    shownObjects.push_back(prop(s.shown[0], "", {}, group->getNode()));
    for (size_t i = 1; i < s.shown.size(); ++i)
        shownObjects.push_back(prop(s.shown[i]));
    for (const char* name : s.hidden)
        hiddenObjects.push_back(prop(name));
    for (const auto& m : s.masks)
        masked.push_back(prop(m.first));
    // Set after every prop exists and before start(), so the plan of this location is the one that
    // gets built.
    CVirtualScript::setVarI("cur_loc", s.loc);
    start();
    // ASSERT that a plan was built at all before its visibility effects are checked.
    ASSERT_FALSE(gi->threads.empty());

    EXPECT_FALSE(visible(other)) << "a hot spot of the group that the set-up does not name";
    for (CObject* o : shownObjects)
        EXPECT_TRUE(visible(o)) << o->getNodeName();
    for (CObject* o : hiddenObjects)
        EXPECT_FALSE(visible(o)) << o->getNodeName();
    // masked was filled in the same order as s.masks, so index i pairs each object with its own
    // expected mask.
    for (size_t i = 0; i < masked.size(); ++i)
        EXPECT_EQ(masked[i]->getEntity()->getVisibilityFlags(), s.masks[i].second) << s.masks[i].first;
}

INSTANTIATE_TEST_SUITE_P(Locations, LaterSetUp, ::testing::ValuesIn(kSetUps),
                         [](const ::testing::TestParamInfo<SetUpFigures>& info) {
                             // Names each instance after its location, such as "Location4".
                             return "Location" + std::to_string(info.param.loc);
                         });
} // namespace
