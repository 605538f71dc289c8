// The figures of the six play plans, each built by the real interface when
// it starts play in its location: threads, task records (of each thread too,
// where the tables count them), the longest thread and the largest task, the
// builder and modifier calls by kind (read from the script trace: the calls
// the plan makes itself, not those a builder makes inside), the named
// threads, the threads without hints, and the item pictures in their order
// with their picture objects; and what each plan asks of its peers: its
// dialogs, journal entries and mini-games.  The order of threads and tasks
// is the saved game's, so a plan that loses or gains a call shows here.
#include "GInterfaceFixture.h"
#include "PlanTrace.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>
#include <sstream>
#include <string>
#include <vector>

namespace test_00_ginterface_plan_figures
{
using GI = sc_00_ginterface;
using Counts = std::map<std::string, int>;

struct Figures
{
    int loc;
    int threads;
    int records;     ///< task records of all threads
    int mainRecords; ///< of thread 0
    int calls;       ///< builder calls of all threads; -1 not stated
    int mainCalls;
    int largestTask; ///< objects; -1 not stated
    Counts builders;
    Counts modifiers;
    std::vector<std::pair<int, const char*>> named;
    std::vector<int> withoutHints; ///< help state 0
    std::vector<int> items;        ///< item ids of the pictures, in order
    std::vector<int> threadCalls;  ///< builder calls of each thread; empty: not stated
    std::vector<int> threadRecords; ///< task records of each thread; empty: not stated
    int largestThread = -1;         ///< the thread of the largest task; -1 not stated
};

/// The picture object of each item, in the order of the items above, as
/// the item tables of the plans give them (location 2's stool last, drawn
/// in the stool's own material).
const std::map<int, std::string> kPictureObjects = {
    {1, "inv_otvertka inv_detal inv_fomka inv_lestniga inv_moneta inv_keis"},
    {2, "inv_key inv_perchatka inv_Konvert inv_knife inv_cd_disk inv_Key2 inv_pokrivalo inv_izolenta inv_lightbulb inv_Zapisi inv_fonarik inv_batareyka inv_artefact inv_fonarik_light inv_doc inv_taburetka"},
    {3, "inv_kitchen_knife inv_provodok inv_Oil inv_axe inv_reshetka_kluc inv_bedroom_podokonnik inv_kartina_kluc inv_cabinet_statuetka inv_gurnal_otkritii inv_knife_ice inv_Key3 inv_hall_verevka inv_Gun inv_shpric inv_salfetka inv_pticka1 inv_Svitok inv_Linza inv_candlestick inv_MagKarta inv_candlestick_fire inv_scissors inv_izolenta2 inv_izolenta4 inv_izolenta3 inv_brosh"},
    {4, "inv_zmei inv_lopata inv_BronzRicar_Mech inv_BronzRicar_Shield inv_BronzRicar_Shlem inv_kusok_vitraga inv_kluc_lift inv_blokpitania inv_paper inv_Key inv_Kristall inv_superpapka inv_drotik inv_probirka inv_small_paper inv_magickey inv_superpapka2 inv_Videokasseta inv_list_kod01 inv_list_kod02 inv_paper_print inv_step inv_probirka_green"},
    {5, "inv_pilotka inv_ubka inv_propusk inv_pidgak inv_bonus inv_Key02 inv_tubik inv_foto inv_propusk_gg inv_Star inv_pila inv_key01 inv_Fonarik inv_drill inv_molotok inv_kusacki inv_Key03 inv_svitok inv_moneta2 inv_Key04 inv_razriv inv_ventil1 inv_izolenta5"},
    {6, "inv_stars_kluc_01 inv_stars_kluc_02 inv_stars_kluc_03 inv_stars_kluc_04 inv_stars_kluc_05 inv_kluc2 inv_SimvolKey_1 inv_SimvolKey_2 inv_Sekira inv_Piramida inv_almaz1 inv_almaz2 inv_almaz3 inv_almaz4 inv_DragKey1 inv_DragKey2 inv_DragKey3 inv_DragKey4 inv_bonus_kristal"},
};

std::vector<int> range(int first, int last, std::vector<int> skip = {})
{
    std::vector<int> ids;
    for (int id = first; id <= last; ++id)
        if (std::find(skip.begin(), skip.end(), id) == skip.end())
            ids.push_back(id);
    return ids;
}

// Location 2's threads hold 173 records without the survey scene: the sum
// of its threads one by one.  The named threads are all the named ones:
// every other thread has no name, so no hint switch reaches it.  The plans of locations 1 to 3 state no calls
// by kind; their largest tasks are those of their tables (location 1's
// bonus pieces, location 2's notes and bonus pieces, location 3's thread
// 41), within the 15 objects that the three stay inside.
const Figures kPlans[] = {
    {1, 10, 114, 86, -1, -1, 10, {}, {},
     {{0, "main"}, {3, "screw_driver"}, {4, "detal"}, {5, "fomka"}, {6, "luck"}, {7, "keis"}, {9, "lestnica"}},
     {8}, range(101, 107, {103}), {}, {86, 3, 2, 1, 1, 1, 4, 13, 2, 1}},
    {2, 33, 173, 51, -1, -1, 15, {}, {},
     {{0, "main"}, {1, "ekran"}, {2, "window"}, {6, "professor_stol"}, {8, "exit"}, {15, "tabur"}}, {31},
     [] {
         std::vector<int> ids = range(201, 216, {205});
         ids.push_back(205);
         return ids;
     }(),
     {}, {51, 2, 5, 6, 1, 9, 19, 1, 14, 2, 2, 4, 3, 8, 3, 4, 3, 3, 2, 1, 2, 1, 3, 1, 3, 7, 1, 5, 1, 1, 1, 1, 3}},
    {3, 45, 321, 214, -1, -1, 15, {}, {},
     {{0, "main"}, {2, "window"}, {4, "ptici_use"}, {5, "izolenta"}, {6, "scissors"}, {8, "isolenta_use"},
      {11, "magkarta"}, {29, "door_key"}, {34, "verevka"}, {41, "shpric"}, {42, "pticka"}, {43, "brosh"},
      {44, "salfetka"}},
     {43}, range(301, 326), {},
     {214, 3, 2, 2, 5, 1, 1, 4, 2, 1, 1, 1, 3, 1, 1, 1, 1, 1, 6, 2, 3, 2, 3, 2, 1, 1, 13, 1, 1, 1, 3, 3, 2,
      3, 1, 3, 3, 3, 3, 3, 3, 7, 1, 1, 1}},
    {4, 60, 356, 132, 330, 106, 10,
     {{"taskAddNotify", 75}, {"taskAddVisibleObj1", 72}, {"taskAddGetParam", 31}, {"taskAddDialog", 27},
      {"taskAddClick", 21}, {"taskAddFindObjEx", 14}, {"taskAddUseObj1", 13}, {"taskAddSetParam", 13},
      {"taskAddHideTask", 9}, {"taskAddFindObj1", 9}, {"taskAddHelpOn", 7}, {"taskAddDeactivate", 7},
      {"taskAddTaskToJournal", 6}, {"taskAddCutScene3", 4}, {"taskAddStopCutSceneSound", 4}, {"taskAddMiniGame", 4},
      {"taskAddCutScene2", 3}, {"taskAddNearPlaneMini", 3}, {"taskAddUseObjEx", 3}, {"taskAddShowTask", 2},
      {"taskAddWaitBonus", 1}, {"taskAddPickObj", 1}, {"taskAddMakeScreenShot", 1}},
     {{"taskAddPikedObj", 53}, {"taskSetStartWithoutImage", 26}, {"taskSetShowAfterUse", 15}, {"taskHelpCond", 11},
      {"taskShowOnTask", 8}, {"taskHelpObj", 7}, {"taskNoHideInterfaceBefore", 3}, {"taskNoHideUsed", 3},
      {"taskSetShowInterfaceNpzObj", 1}},
     {{0, "main"}, {15, "code2"}, {16, "printer"}, {17, "seif"}, {46, "vitrag"}, {47, "vitrag2"}, {58, "darts"},
      {59, "step"}},
     {9, 59}, range(400, 424, {410, 412}),
     {106, 3, 5, 1, 6, 3, 2, 1, 8, 1, 3, 1, 6, 7, 13, 6, 12, 9, 3, 1, 1, 5, 1, 1, 1, 1, 1, 3, 4, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1,
      3, 3, 3, 3, 3, 3, 14, 6, 1, 6, 6, 6, 5, 5, 5, 3, 3, 13, 4, 1},
     {}, -1},
    {5, 35, 274, 165, 201, 106, 15,
     {{"taskAddNotify", 32}, {"taskAddVisibleObj1", 19}, {"taskAddFindObj1", 17}, {"taskAddHideTask", 15},
      {"taskAddClick", 15}, {"taskAddSetParam", 15}, {"taskAddDialog", 13}, {"taskAddGetParam", 12},
      {"taskAddCutScene3", 11}, {"taskAddTaskToJournal", 9}, {"taskAddShowTask", 8}, {"taskAddUseObj1", 6},
      {"taskAddStopCutSceneSound", 5}, {"taskAddHelpOn", 4}, {"taskAddFindObjEx", 4}, {"taskAddDeactivate", 4},
      {"taskAddPickObj", 2}, {"taskAddNotify2", 2}, {"taskAddMiniGame", 2}, {"taskAddUseObjEx", 1},
      {"taskAddCutScene", 1}, {"taskAddClickEx", 1}, {"taskAddWaitBonus", 1}, {"taskAddMakeScreenShot", 1},
      {"taskAddNearPlaneMini", 1}},
     {{"taskSetStartWithoutImage", 19}, {"taskSetShowAfterUse", 13}, {"taskSetMsgAfterUse", 10},
      {"taskShowOnTask", 8}, {"taskUseItemId", 5}, {"taskHelpCond", 3}, {"taskClickItemId", 2},
      {"taskNoParticles", 2}, {"taskHelpObj", 1}},
     {{0, "main"}, {8, "chest1"}, {17, "photo"}, {22, "fonarik"}}, {9, 18, 32}, range(500, 522),
     {106, 2, 5, 5, 2, 2, 3, 4, 3, 1, 1, 2, 5, 2, 2, 1, 1, 2, 1, 2, 2, 2, 1, 2, 2, 2, 1, 2, 3, 3, 3, 3, 1, 15, 7},
     {}, 1},
    {6, 51, 322, 129, 229, 78, 10,
     {{"taskAddNotify", 58}, {"taskAddVisibleObj1", 37}, {"taskAddClick", 19}, {"taskAddUseObj1", 18},
      {"taskAddGetParam", 16}, {"taskAddCutScene3", 15}, {"taskAddDialog", 13}, {"taskAddFindObjEx", 13},
      {"taskAddTaskToJournal", 9}, {"taskAddMiniGame", 6}, {"taskAddStopCutSceneSound", 5},
      {"taskAddFindObjExSn", 4}, {"taskAddSetParam", 3}, {"taskAddHelpOn", 2}, {"taskAddShowTask", 2},
      {"taskAddFindObj1", 2}, {"taskAddFade", 1}, {"taskAddHideTask", 1}, {"taskAddHelpOff", 1},
      {"taskAddNearPlaneMini", 1}, {"taskAddNotify2", 1}, {"taskAddCutScene2", 1}, {"taskAddPickObj", 1}},
     {{"taskAddPikedObj", 32}, {"taskSetStartWithoutImage", 19}, {"taskShowOnTask", 18}, {"taskHelpCond", 5},
      {"taskHelpObj", 1}},
     {{0, "main"}, {50, "kristal"}}, {50}, range(600, 618),
     {78, 4, 6, 5, 5, 3, 1, 1, 1, 1, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 3, 3, 3, 3, 1, 1, 1, 1, 1, 3, 3, 3, 3, 3, 1, 3, 3, 2, 4,
      4, 4, 5, 3, 8, 8, 6, 6, 14, 1},
     {}, -1},
};

class PlanFigures : public tq::GInterfaceFixture, public ::testing::WithParamInterface<Figures>
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        CVirtualScript::setVarI("cur_loc", GetParam().loc);
        CVirtualScript::setConfigI("survey", 0);
        start();
        // Built again under the trace, on an empty table as at every entry.
        gi->rttCount = 0;
        census = tq::tracePlan([this] { gi->initGamePlay(); }, "initGamePlay");
    }
    tq::PlanCensus census;
};

TEST_P(PlanFigures, ThreadsTasksCallsAndPicturesAreTheStatedOnes)
{
    const Figures& f = GetParam();
    ASSERT_EQ(static_cast<int>(gi->threads.size()), f.threads);
    int records = 0, largest = 0, largestIn = -1;
    std::vector<int> threadRecords;
    for (const GI::_PLAY_THREAD& t : gi->threads)
    {
        records += t.task_count();
        threadRecords.push_back(t.task_count());
        for (const GI::__TASK& task : t.tasks)
            if (task.obj_count > largest)
            {
                largest = task.obj_count;
                largestIn = t.id;
            }
    }
    EXPECT_EQ(records, f.records);
    EXPECT_EQ(gi->threads[0].task_count(), f.mainRecords);
    for (const GI::_PLAY_THREAD& t : gi->threads)
        EXPECT_LE(t.task_count(), f.mainRecords) << "thread " << t.id << " longer than main";
    if (f.largestTask >= 0)
    {
        EXPECT_EQ(largest, f.largestTask);
    }
    if (f.largestThread >= 0)
    {
        EXPECT_EQ(largestIn, f.largestThread);
    }
    if (!f.threadRecords.empty())
    {
        EXPECT_EQ(threadRecords, f.threadRecords);
    }

    // The calls the plan makes, by kind; thread declarations aside.
    ASSERT_EQ(census.threadCalls.size(), gi->threads.size());
    if (f.calls >= 0)
    {
        int calls = 0;
        for (const auto& b : census.builders)
            calls += b.second;
        EXPECT_EQ(calls, f.calls);
        EXPECT_EQ(census.threadCalls[0], f.mainCalls);
        EXPECT_EQ(census.builders, f.builders);
        EXPECT_EQ(census.modifiers, f.modifiers);
        EXPECT_EQ(census.threadCalls, f.threadCalls);
    }

    std::vector<std::string> threadNames(gi->threads.size()), namedWanted(gi->threads.size());
    for (size_t i = 0; i < gi->threads.size(); ++i)
        threadNames[i] = gi->threads[i].name;
    for (const auto& n : f.named)
        namedWanted.at(n.first) = n.second;
    EXPECT_EQ(threadNames, namedWanted);
    for (const GI::_PLAY_THREAD& t : gi->threads)
    {
        const bool off = std::find(f.withoutHints.begin(), f.withoutHints.end(), t.id) != f.withoutHints.end();
        EXPECT_EQ(t.help_state, off ? 0 : GI::HELP_ON) << "thread " << t.id;
    }

    std::vector<int> items;
    for (int i = 0; i < gi->rttCount; ++i)
        if (gi->pictures[i].id != 0)
            items.push_back(gi->pictures[i].id);
    EXPECT_EQ(items, f.items);

    std::vector<std::string> objects, want;
    for (int i = 0; i < gi->rttCount; ++i)
        if (gi->pictures[i].id != 0)
            objects.push_back(gi->pictures[i].mat);
    std::istringstream names(kPictureObjects.at(f.loc));
    for (std::string name; names >> name;)
        want.push_back(name);
    EXPECT_EQ(objects, want);
}

/// What a plan asks of its peers, as its tables list it: the dialogs (all of
/// them, or the range they lie in), the journal's entries and the mini-games.
struct Peers
{
    int loc;
    std::set<int> dialogs; ///< empty: only the range below is stated
    int firstDialog, lastDialog;
    int firstEntry, lastEntry; ///< the journal's entries, every one of them
    std::set<int> games;       ///< codes to the mini-game starter
};

const Peers kPeers[] = {
    {1, {1011, 1014, 1015, 1016, 1034, 1040}, 1011, 1040, 3000, 3005, {1032, 1001, 1033}},
    {2, {2000, 2003, 2004, 2006, 2007, 2009, 2010, 2014, 2018, 2019, 2020, 2025, 2028}, 2000, 2028, 3100, 3106,
     {1034, 1002, 1003}},
    {3,
     {3000, 3001, 3002, 3003, 3004, 3006, 3007, 3008, 3009, 3010, 3011, 3012,
      3013, 3014, 3015, 3016, 3017, 3018, 3021, 3022, 3023, 3024, 3036, 3071},
     3000, 3071, 3200, 3208, {1004, 1031, 1005, 1016, 1036, 1006}},
    {4, {}, 4000, 4051, 3300, 3305, {1022, 1009, 1008, 1035}},
    {5, {}, 5000, 5032, 3400, 3408, {1025, 1010}},
    {6, {}, 6000, 6021, 3500, 3508, {1013, 1028, 1011, 1030, 1014, 1015}},
};

class PlanPeers : public tq::GInterfaceFixture, public ::testing::WithParamInterface<Peers>
{
protected:
    void SetUp() override
    {
        GInterfaceFixture::SetUp();
        engine.addObject("journal");
        CVirtualScript::setVarI("cur_loc", GetParam().loc);
        CVirtualScript::setConfigI("survey", 0);
        start();
    }
};

TEST_P(PlanPeers, DialogsJournalEntriesAndMiniGamesAreTheStatedOnes)
{
    const Peers& p = GetParam();
    const OBJECT_HANDLE journal = gApp.findObjectHandle("journal");
    ASSERT_NE(journal, 0u);
    std::set<int> dialogs, entries, games;
    for (const GI::_PLAY_THREAD& t : gi->threads)
        for (const GI::__TASK& task : t.tasks)
        {
            if (task.type == GI::TT_DIALOG)
                dialogs.insert(task.param);
            else if (task.type == GI::TT_MINIGAME)
                games.insert(task.param);
            else if (task.type == GI::TT_NOTIFY && task.obj_count > 0 && task.objs[0].obj == journal &&
                     task.param > 10000) // 2000 is the journal's picture of the screen
                entries.insert(task.param - 10000);
        }
    if (!p.dialogs.empty())
    {
        EXPECT_EQ(dialogs, p.dialogs);
    }
    ASSERT_FALSE(dialogs.empty());
    EXPECT_GE(*dialogs.begin(), p.firstDialog);
    EXPECT_LE(*dialogs.rbegin(), p.lastDialog);
    std::set<int> wantEntries;
    for (int id = p.firstEntry; id <= p.lastEntry; ++id)
        wantEntries.insert(id);
    EXPECT_EQ(entries, wantEntries);
    EXPECT_EQ(games, p.games);
}

INSTANTIATE_TEST_SUITE_P(SixLocations, PlanPeers, ::testing::ValuesIn(kPeers),
                         [](const ::testing::TestParamInfo<Peers>& info) {
                             return "Location" + std::to_string(info.param.loc);
                         });

INSTANTIATE_TEST_SUITE_P(SixLocations, PlanFigures, ::testing::ValuesIn(kPlans),
                         [](const ::testing::TestParamInfo<Figures>& info) {
                             return "Location" + std::to_string(info.param.loc);
                         });
} // namespace test_00_ginterface_plan_figures
