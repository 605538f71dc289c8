// The play plans of the locations: each builds the location's play threads
// when the interface sets up play there, as a straight run of builder
// calls.  The order of the threads and of the tasks inside each thread is
// part of the saved game ("thread_NN_cur__TASK" holds a task index): a
// plan must build the same tasks in the same order every time.
#include "00_ginterface.h"
#include "00_lm_switcher.h"
#include "00_sky.h"
#include "02/02_minigame_18.h"
#include "03/03_kamer.h"
#include "03/03_lazer_switcher.h"
#include "03/03_minigame_16.h"
#include "00_exit.h"
#include "00_minigame_starter_codes.h"
#include "00_near_plane_zone_codes.h"
#include "00_overlay_shower.h"
#include "00_simple_animator_codes.h"
#include "03/03_02_scene.h"
#include "03/03_04_scene.h"
#include "00_billbord_depth_glow_codes.h"
#include "00_ginterface_codes.h"
#include "00_interface_codes.h"
#include "00_loader_codes.h"
#include "00_move_side_zone_codes.h"
#include "00_sfx_env_codes.h"
#include "02/02_cam_move_codes.h"
#include "02/02_dialogs_codes.h"
#include "00_msg.h"

#include "ScriptObject.h"
#include "Trace.h"

namespace local_00_ginterface_plans
{
// An object name and its start visibility: setVisible gets true for any non-zero show and false
// for zero.
struct Shown
{
    const char* name;
    int show;
};

// A scene group name and the mask that the init functions pass to setVisibleFlagsByName, with 1 as
// the middle argument in every use here.
struct GroupFlags
{
    const char* group;
    uint32_t mask;
};

// -- location 1 ----------------------------------------------------------------

/// Objects shown or hidden before play, in this order.
const Shown kLoc1Visibility[] = {
    {"01_generator_detal_01", 0}, {"01_generator_detal_02", 0}, {"01_generator_detal_03", 0},
    {"01_generator_detal_04", 0}, {"01_generator_detal_05", 0}, {"01_az_gazeta04_02_msz", 1},
    {"01_az_gazeta04_01_msz", 1}, {"01_az_yshik2", 1},          {"01_az_gazeta_luck", 1},
    {"01_az_korobka_04", 1},      {"01_az_kryshka_npz", 1},     {"01_az_pult", 1},
    {"01_lestnica01", 0},         {"01_az_luck_reshetka", 1},
};

/// Which visibility flags the scene groups carry in location 1.
const GroupFlags kLoc1Flags[] = {
    {"01_lights.scene", 1025},        {"01_hero.scene", 1},           {"01_dyn.scene", 1},
    {"03_professor.scene", 1024},     {"05_agent_boss.scene", 1025},  {"14_agent_man.scene", 1},
    {"11_agent_girl.scene", 1},       {"07_01_room_kirpic.scene", 2}, {"07_01_room_palma.scene", 2},
    {"07_01_room_stone.scene", 2},    {"07_01_room_tree.scene", 2},   {"07_01_scene.scene", 2},
    {"07_05_scene.scene", 2},         {"07_01_room_pyramid.scene", 2}, {"01_07_lights.scene", 2},
    {"08_priest.scene", 2},
};

/// The generator starts: its shaking parts, its smoke and its wheels.
const char* const kLoc1GeneratorShake[] = {
    "01_generator_shvr",          "01_generator_detal_01_shvr", "01_generator_detal_02_shvr",
    "01_generator_detal_03_shvr", "01_generator_detal_04_shvr", "01_generator_detal_05_shvr",
    "01_generator_truba_shvr",    "01_generator_smoke"};
// Each name here gets notify code 100 in initLoc1, while every name of kLoc1GeneratorShake gets
// 101; both go out in array order.
const char* const kLoc1GeneratorTurn[] = {"01_generator_detal_01_r", "01_generator_detal_02_r",
                                          "01_generator_detal_03_r", "01_generator_detal_04_r",
                                          "01_generator_detal_05_r"};

// -- location 2 ----------------------------------------------------------------

const GroupFlags kLoc2Flags[] = {
    {"01_hero.scene", 4}, {"03_professor.scene", 1024}, {"04_villain.scene", 2}, {"09_girl.scene", 1024}};

/// Hot spots clickable from the start, then what the story shows later.
const Shown kLoc2Visibility[] = {
    {"02_01_az_el_box_door", 1}, {"02_01_az_kovrik", 1}, {"02_02_az_vklucatel_03", 1},
    {"02_02_az_door2_anim", 1}, {"02_02_az_kitch_meb_door4", 1}, {"02_02_az_kitch_meb_door1", 1},
    {"02_02_az_kitch_meb_door2", 1}, {"02_02_az_kitch_meb_door6", 1}, {"02_02_az_kitch_tmb1_door1", 1},
    {"02_02_az_kitch_tmb1_door2", 1}, {"02_02_az_box1", 1}, {"02_02_az_kartina6", 1},
    {"02_02_az_garderob", 1}, {"02_02_az_veshalka_door1", 1}, {"02_02_az_veshalka_door2", 1},
    {"02_02_az_kitch_tbl1_box", 1}, {"02_02_az_kitch_tbl1_box_msz", 1}, {"02_02_az_kitch_shk_door1", 1},
    {"02_02_az_kitch_shk_door2", 1}, {"02_02_az_shtory_01", 1}, {"02_02_az_shtory_02", 1},
    {"02_03_az_room_tumba_door", 1}, {"02_03_az_room_shkaf_2_door6", 1}, {"02_03_az_room_shkaf_2_door3", 1},
    {"02_03_az_room_shkaf_2_door2", 1}, {"02_03_az_room_shkaf_2_door5", 1}, {"02_03_az_room_shkaf_2_door4", 1},
    {"02_03_az_room_shkaf_2_door1", 1}, {"02_03_az_room_komod_door", 1}, {"02_03_az_room_shkaf_1_door2", 1},
    {"02_03_az_room_stol_diski_door01", 1}, {"02_03_az_kartina4", 1}, {"02_03_az_room_komod_box03", 1},
    {"02_03_az_room_komod_box2", 1}, {"02_03_az_room_komod_box1", 1}, {"02_03_az_kartina1", 1},
    {"02_03_az_room_stol_diski", 1}, {"02_04_az_shkaf_4_door3", 1}, {"02_04_az_shkaf_4_door2", 1},
    {"02_04_az_shkaf_4_door1", 1}, {"02_04_az_shkaf_3_door", 1}, {"02_04_az_shkaf_3_box", 1},
    {"02_04_az_Box_02", 1}, {"02_04_az_kartina3", 1}, {"02_04_az_shkaf_1_door1", 1},
    {"02_04_az_box2_01", 1}, {"02_04_az_box2_04", 1}, {"02_04_az_box2_05", 1},
    {"02_04_az_komod", 1}, {"02_04_az_stol_01", 1}, {"02_04_az_stol_02", 1},
    {"02_04_az_exit_to_03", 1}, {"02_03_az_artefact5_04_ct", 1}, {"02_03_az_torsher_ct", 1},
    {"02_03_az_Proektor_ct0", 1}, {"02_03_az_exit_to_04_ct0", 1}, {"02_02_taburetka_02", 0},
    {"02_02_taburetka2_05", 0}, {"02_02_taburetka2_08", 0}, {"02_02_taburetka2_07", 0},
    {"02_pokrivalo2", 0}, {"02_shnur2", 0}, {"02_kovrik2", 0},
    {"02_02_Konvert_05", 0},
};

/// The stool is put together from four pieces: a picture for each stage.
struct RttPicture
{
    // The render target name given first to addRttTexture.
    const char* texture;
    const char* object;
    // Passed to addRttTexture as the material of the stage.
    const char* material;
    // Passed last to addRttTexture; only the final stage carries 205, the item that initLoc2's
    // stool task builds and uses.
    int id;
    int submaterial; ///< 0 keeps the one the registration gives
};
// Registered in row order; a row with a non-zero submaterial calls setRttTextureSubmaterial right
// after its addRttTexture, so the first, fifth and sixth rows get 7, 8 and 7.
const RttPicture kLoc2Stool[] = {
    {"00_inv_205_00_rtt", "inv_taburetka05", "inv_taburetka_black", 0, 7},
    {"00_inv_205_01_rtt", "inv_taburetka04", "inv_taburetka", 0, 0},
    {"00_inv_205_02_rtt", "inv_taburetka02", "inv_taburetka", 0, 0},
    {"00_inv_205_03_rtt", "inv_taburetka03", "inv_taburetka", 0, 0},
    {"00_inv_205_04_rtt", "inv_taburetka01", "inv_taburetka", 0, 8},
    {"00_inv_205_05_rtt", "inv_taburetka05", "inv_taburetka", 205, 7},
};

// -- location 3 ----------------------------------------------------------------

const Shown kLoc3Visibility[] = {
    {"03_01_az_stol", 1}, {"03_01_az_exit_to_02_ct", 1}, {"03_01_az_bedroom_shkaf_door2", 1},
    {"03_01_az_bedroom_shkaf_door1", 1}, {"03_01_az_bedroom_shkaf_box03", 1}, {"03_01_az_kartina1", 1},
    {"03_01_az_Vaza3_01", 1}, {"03_01_az_stend_01", 1}, {"03_02_az_exit_to_01", 1},
    {"03_03_az_cabinet_stol", 1}, {"03_03_az_okno_door06", 1}, {"03_03_az_cabinet_sunduk_01", 1},
    {"03_03_az_cabinet_shkaf_door1", 1}, {"03_03_az_cabinet_shkaf_door2", 1}, {"03_03_az_bedroom_telega2", 1},
    {"03_03_az_korob3_02", 1}, {"03_03_az_cabinet_komod", 1}, {"03_03_az_kartina4", 1},
    {"03_03_az_cabinet_stol_door1", 1}, {"03_03_az_parketina", 1}, {"03_03_az_exit_to_04_ct0", 1},
    {"03_04_az_exit_to_05_ct0", 1}, {"03_04_az_hall_shk1_door1", 1}, {"03_04_az_hall_shk1_door2", 1},
    {"03_04_az_kartina5", 1}, {"03_04_az_kartina6", 1}, {"03_04_az_hall_sunduk", 1},
    {"03_04_az_hall_shk2", 1}, {"03_04_az_kuvshin2", 1}, {"03_04_az_kuvshin1", 1},
    {"03_04_az_roga_01", 1}, {"03_04_az_bedroom_telega03", 1}, {"03_04_az_sekret_kirpic_04", 1},
    {"03_04_az_sekret_kirpic_03", 1}, {"03_05_az_books_04_19", 1}, {"03_05_az_libraryshkaf_01", 1},
    {"03_05_az_libraryshkaf_01_1", 1}, {"03_05_az_libraryshkaf_04", 1}, {"03_05_az_libraryshkaf_04_1", 1},
    {"03_05_az_kartina04", 1}, {"03_06_az_exit_to_05", 1}, {"03_06_az_superyshik2", 1},
    {"03_06_az_tumba04", 1}, {"03_06_az_tumba05", 1}, {"03_06_az_Papka_1_03", 1},
    {"03_06_az_lazer", 1}, {"03_06_az_komp_knopka", 1}, {"03_05_az_libraryshkaf_05_ct0", 1},
    {"03_06_az_tumba2_door1", 1}, {"03_02_bedroom_podokonnik2", 0}, {"03_03_gurnal_otkritii", 0},
    {"03_03_cabinet_statuetka2_01", 0}, {"03_03_cabinet_statuetka2_02", 0}, {"03_03_cabinet_statuetka2_03", 0},
    {"03_03_cabinet_statuetka2_04", 0}, {"03_03_cabinet_statuetka2_05", 0}, {"03_03_cabinet_statuetka2_06", 0},
    {"03_03_cabinet_statuetka2_07", 0}, {"03_03_cabinet_statuetka2_08", 0}, {"03_03_cabinet_statuetka2_09", 0},
    {"03_03_cabinet_statuetka2_10", 0}, {"03_03_kartina_kluc_10", 0}, {"03_03_kartina_kluc_09", 0},
    {"03_03_kartina_kluc_08", 0}, {"03_03_kartina_kluc_07", 0}, {"03_03_kartina_kluc_06", 0},
    {"03_04_korob3_08", 0}, {"03_04_Shield_06", 0}, {"03_04_korob2_06", 0},
    {"03_shk2_door1", 0}, {"03_shk2_door2", 0},
};

// Applied in row order by initLoc3 after the visibility list.
const GroupFlags kLoc3Flags[] = {
    {"07_01_room.scene", 64},        {"07_01_room_kust.scene", 64},  {"07_01_room_lesok.scene", 64},
    {"07_01_room_palma.scene", 64},  {"07_01_room_stone.scene", 64}, {"07_01_room_tree.scene", 64},
    {"07_01_room_pyramid.scene", 64}, {"07_02_scene.scene", 64},     {"03_07_lights.scene", 64},
    {"01_hero_dress.scene", 10},     {"02_lord.scene", 8},           {"04_villain.scene", 8},
    {"10_butler.scene", 8},          {"03_minigame_16.scene", 16},   {"06_marvek.scene", 64},
    {"07_officer.scene", 64},        {"15_conq.scene", 64},          {"15_conq2.scene", 64},
    {"15_conq3.scene", 64},
};

/// A piece added to a task by name: room, camera, shown when the task starts.
struct Piece
{
    // Passed unchanged to taskAddPikedObj as name, room, camera and show.
    const char* name;
    int room, cam, show;
};
// These scrolls are the only objects of the empty task 317 in initLoc3's main thread, so they take
// object indices 0 to 4 in row order; all are in room 5.
const Piece kLoc3Scrolls[] = {{"03_05_az_Svitok_03", 5, 7, 0}, {"03_05_az_Svitok_04", 5, 5, 0},
                              {"03_05_az_Svitok_06", 5, 3, 1}, {"03_05_az_Svitok_08", 5, 8, 0},
                              {"03_05_az_Svitok_09", 5, 2, 1}};
// Added after task 320's two numbered room-5 pieces, so these eight cards take object indices 2 to
// 9: that is why initLoc3 puts help conditions on cards 2 to 9 and help objects on 4 to 7.
const Piece kLoc3Cards[] = {{"03_06_az_MagKarta_03", 6, 7, 0}, {"03_06_az_MagKarta_04", 6, 6, 0},
                            {"03_06_az_MagKarta_05", 6, 4, 0}, {"03_06_az_MagKarta_06", 6, 4, 0},
                            {"03_06_az_MagKarta_07", 6, 4, 0}, {"03_06_az_MagKarta_08", 6, 4, 0},
                            {"03_06_az_MagKarta_09", 6, 8, 1}, {"03_06_az_MagKarta_10", 6, 3, 1}};
// The only objects of the empty bonus task 326, so row order gives indices 0 to 9; taskHelpObj(3,
// ...) in initLoc3 therefore refers to the row "03_06_az_Brosh_01_Yellow_02".
const Piece kLoc3Brooches[] = {
    {"03_05_az_Brosh_01_Blue_02", 5, 8, 0},   {"03_05_az_Brosh_01_Red_02", 5, 2, 1},
    {"03_06_az_Brosh_01_Red_03", 6, 7, 0},    {"03_06_az_Brosh_01_Yellow_02", 6, 7, 0},
    {"03_06_az_Brosh_01_Blue_03", 6, 6, 0},   {"03_06_az_Brosh_01_Yellow_01", 6, 9, 0},
    {"03_06_az_Brosh_01_Yellow_03", 6, 5, 0}, {"03_06_az_Brosh_01_Red_01", 6, 5, 0},
    {"03_06_az_Brosh_01_Blue_04", 6, 5, 0},   {"03_06_az_Brosh_01_Blue_01", 6, 8, 0}};

/// A hot spot clicked, its animation run, and what it uncovers shown.
struct Uncover
{
    // The hot spot clicked; it is resolved to a handle when taskAddUncover builds the click task.
    const char* spot;
    // Room, camera and show flag passed to taskAddClick together with the spot.
    int room, cam, show;
    // The object that taskAddUncover notifies with code 100 and third argument 1.
    const char* anim;
    const char* revealed; ///< nullptr: nothing
};
// Each row becomes its own thread in initLoc3 (threads 30 to 33 in row order); the row with no
// revealed object builds one task fewer than the others.
const Uncover kLoc3Hiding[] = {
    {"03_03_az_room_tainik", 3, 4, 1, "03_03_room_tainik", "03_03_az_cabinet_statuetka_10"},
    {"03_03_az_cabinet_shtory_anim1", 3, 1, 1, "03_cabinet_shtory_anim1", "03_03_az_kartina_kluc_04"},
    {"03_03_az_cabinet_shtory_anim2", 3, 1, 1, "03_cabinet_shtory_anim2", nullptr},
    {"03_03_az_cabinet_shtory_anim3", 3, 2, 1, "03_cabinet_shtory_anim3", "03_03_az_kartina_kluc_03"},
};
// Each row becomes one thread, 35 to 40 in row order; reordering the rows renumbers those threads.
const Uncover kLoc3Bricks[] = {
    {"03_04_az_sekret_kirpic_01", 4, 11, 1, "03_sekret_kirpic_01", "03_04_az_pticka1_05"},
    {"03_04_az_sekret_kirpic_02", 4, 10, 1, "03_sekret_kirpic_02", "03_04_az_shpric_08"},
    {"03_04_az_sekret_kirpic_03", 4, 7, 0, "03_sekret_kirpic_03", "03_04_az_shpric_07"},
    {"03_04_az_sekret_kirpic_04", 4, 10, 0, "03_sekret_kirpic_04", "03_04_az_shpric_06"},
    // The library's hiding place and the laboratory's floor board are found
    // in their own rooms (5 and 6), as what they uncover is: the camera mover
    // draws a thing only in the room its name gives, so a hint sent to room 4
    // would show neither.
    {"03_05_az_room_tainik", 5, 8, 0, "03_05_room_tainik", "03_05_az_Svitok_08"},
    {"03_06_az_room_pol", 6, 7, 1, "03_06_room_pol", "03_06_az_MagKarta_03"},
};
} // namespace local_00_ginterface_plans

// Sets the start visibility of location 1, then builds ten threads (0 to 9) and finally registers
// the item pictures; tasks that depend on each other across threads are linked through item
// numbers such as 101 to 107.
void sc_00_ginterface::initLoc1()
{
    TQ_TRACE(" initLoc1()");
    // The group call comes before the per-object list, so for any object that both touch, the
    // list's value is the one applied last.
    setVisibleByName("01_az.scene", false);
    // Each name is resolved to a handle at build time; show 1 makes the object visible and 0 hides
    // it.
    for (const local_00_ginterface_plans::Shown& s : local_00_ginterface_plans::kLoc1Visibility)
        setVisible(CVirtualScript::findObjectHandle(s.name), s.show != 0);
    // Every group gets its own mask in row order.
    for (const local_00_ginterface_plans::GroupFlags& g : local_00_ginterface_plans::kLoc1Flags)
        setVisibleFlagsByName(g.group, 1, g.mask);

    // 0: the story of the location.
    threadAdd();
    // Several of the names later passed to taskAddHelpOn and taskAddHelpOff ("main", "detal",
    // "screw_driver", "fomka", "lestnica", "luck", "keis") are the threadName values given in this
    // plan.
    threadName("main");
    taskAddTaskToJournal(3000);
    taskAddCutScene("07_01_scene", SceneCode::kStart, 0);
    taskAddCutSceneEndingSlow("07_01_scene");
    taskAddNotify("01_fon_01", sc_00_sky::kStart, 1);
    taskAddStopCutSceneSound();
    taskAddCutScene2("01_01_scene", SceneCode::kStart, 0, 0);
    taskAddCutSceneEnding("01_01_scene");
    taskAddStopCutSceneSound();
    taskAddNotify("00_game_interface", GameCode::kShowAllMenus, 1);
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayListAlone + 9, 1);
    // An autosave task between the opening scenes and the first puzzle.
    taskAddAutoSave();
    // Adds one help-on task per name, in list order: seven tasks of the main thread.
    for (const char* name : {"main", "detal", "screw_driver", "fomka", "lestnica", "key", "luck"})
        taskAddHelpOn(name);
    {
        // All four screws are in room 1 under camera 9; the last argument of the builder is 0 for
        // this task.
        int rooms[] = {1, 1, 1, 1};
        int cams[] = {9, 9, 9, 9};
        taskAddUseObjEx(101, "01_az_vint", 4, rooms, cams, 0);
        const char* const screws[] = {"01_vint_01", "01_vint_02", "01_vint_03", "01_vint_04"};
        // Index i is object i of the screw task just added; each "01_vint_0N" object gets
        // animation code 100 after that screw is used, its handle passed as an int.
        for (int i = 0; i < 4; ++i)
            taskSetAnimAfterUse(i, static_cast<int>(CVirtualScript::findObjectHandle(screws[i])), 100);
    }
    taskAddNotify("01_kryshka", PropCode::kOpen);
    taskAddTaskToJournal(3002);
    taskAddDialog(1011);
    taskAddShowTask(102);
    taskAddUseObj1(102, "01_az_kryshka2", 1, 9);
    // A help condition on object 0 of the use task just added: the variable "01_kryshka@cur_anim"
    // must be 2.
    taskHelpCond(0, "01_kryshka@cur_anim", 2);
    taskAddVisibleObj1("01_az_pult", 0);
    taskAddVisibleObj1("01_az_angar", 0);
    taskAddHelpOff("angar");
    taskAddDialog(1014);
    // The offset added to StarterCode::kGame picks the mini-game; this plan uses the offsets 32, 1
    // and 33.
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 32);
    taskAddTaskToJournal(3003);
    taskAddSetParam("generator@on", 1);
    // Shows the five generator parts that kLoc1Visibility hid before play, in number order.
    for (const char* part : {"01_generator_detal_01", "01_generator_detal_02", "01_generator_detal_03",
                             "01_generator_detal_04", "01_generator_detal_05"})
        taskAddVisibleObj1(part, 1);
    // Each shaking part and the smoke gets notify 101 with third argument 1, in array order.
    for (const char* name : local_00_ginterface_plans::kLoc1GeneratorShake)
        taskAddNotify(name, 101, 1);
    for (const char* name : local_00_ginterface_plans::kLoc1GeneratorTurn)
        taskAddNotify(name, 100, 1);
    taskAddVisibleObj1("01_az_kryshka_npz", 0);
    taskAddDialog(1016);
    taskAddAutoSave();
    // The panel is looked up as a handle here and clicked in room 1 under camera 4.
    taskAddClick(CVirtualScript::findObjectHandle("01_az_pult2"), 1, 4);
    taskAddDialog(1015);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 1);
    taskAddTaskToJournal(3004);
    taskAddNotify("01_ruchka", PropCode::kOpen, 1);
    // The fade to black and the fade back bracket the second cut scene; only the fade back passes
    // 1 as the third argument.
    taskAddNotify("00_loader", LoaderCode::kFadeToBlack);
    taskAddNotify("00_loader", LoaderCode::kFadeBack, 1);
    taskAddCutScene("01_02_scene", SceneCode::kStart, 0);
    taskAddCutSceneEnding("01_02_scene");
    taskAddStopCutSceneSound();
    taskAddNotify("00_game_interface", GameCode::kShowAllMenus, 1);
    taskAddVisibleObj1("01_az_moneta_05", 1);
    taskAddVisibleObj1("01_az_angar2", 1);
    taskAddClick(CVirtualScript::findObjectHandle("01_az_zamok"), 1, 8);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 33);
    taskAddTaskToJournal(3005);
    taskAddNotify("01_zamok", PropCode::kOpen, 1);
    taskAddNotify("01_vorota", PropCode::kOpen, 1);
    taskAddVisibleObj1("01_az_korobka_17", 1);
    taskAddDialog(1034);
    taskAddUseObj1(105, "01_az_angar_lestnica", 1, 8);
    taskAddHelpOn("keis");
    // The ladder that kLoc1Visibility hid before play is shown once item 105 has been used on the
    // hangar.
    taskAddVisibleObj1("01_lestnica01", 1);
    taskAddVisibleObj1("01_az_korobka_05", 1);
    taskAddAutoSave();

    // 1: the hangar.
    threadAdd();
    // The hangar hot spot is clicked and then set visible again; the main thread hides it once the
    // panel has been used.
    taskAddClick(CVirtualScript::findObjectHandle("01_az_angar"), 1, 3);
    taskAddVisibleObj1("01_az_angar", 1);
    taskAddTaskToJournal(3001);

    // 2: the newspaper over the box.
    threadAdd();
    taskAddClick(CVirtualScript::findObjectHandle("01_az_gazeta04_01"), 1, 3);
    taskAddNotify("01_az_gazeta04_01_msz", SideZoneCode::kOpen);

    // 3: the screwdriver.
    threadAdd();
    threadName("screw_driver");
    taskAddFindObj1(101, "01_az_otvertka", 1, 4);
    // Applies to the find task just added, as every taskSetStartWithoutImage call in this plan
    // does.
    taskSetStartWithoutImage(1);

    // 4: the five generator parts.
    threadAdd();
    threadName("detal");
    {
        int rooms[] = {1, 1, 1, 1, 1};
        int cams[] = {3, 5, 1, 2, 4};
        // Five parts, all in room 1, with cameras 3, 5, 1, 2 and 4 for objects 0 to 4.
        taskAddFindObjEx(102, "01_az_detal", 5, rooms, cams, 1);
    }
    // Objects 0 and 1 of the part task get show-on-task 0.
    taskShowOnTask(0, 0);
    taskShowOnTask(1, 0);
    // Object 1 needs "01_az_luck_reshetka@used" to be 1, the hatch that thread 6 opens with item
    // 104.
    taskHelpCond(1, "01_az_luck_reshetka@used", 1);
    taskSetStartWithoutImage(1);

    // 5: the crowbar.
    threadAdd();
    threadName("fomka");
    taskAddFindObj1(104, "01_az_fomka", 1, 1);
    taskSetStartWithoutImage(1);

    // 6: the hatch opened with the crowbar.
    threadAdd();
    threadName("luck");
    taskAddUseObj1(104, "01_az_luck_reshetka", 1, 2);
    // Help object for object 0 of the hatch task: the newspaper that lies over the hatch.
    taskHelpObj(0, "01_az_gazeta_luck");
    taskAddNotify("01_luck", PropCode::kOpen);
    taskAddVisibleObj1("01_az_moneta_02", 1);
    taskAddVisibleObj1("01_az_detal_02", 1);

    // 7: the case, the bonus and the end of the location.
    threadAdd();
    threadName("keis");
    // The case is found in room 1 under camera 8, with show 0.
    taskAddFindObj1(107, "01_az_keis", 1, 8, 0);
    taskAddDialog(1040);
    // Waits on item 106, the coin task of bonus thread 8, before the closing scenes.
    taskAddWaitBonus(106);
    taskAddNotify("00_loader", LoaderCode::kFadeToBlack);
    taskAddNotify("00_loader", LoaderCode::kFadeBack, 1);
    taskAddCutScene2("01_03_scene", SceneCode::kStart, 0, 0);
    taskAddCutSceneEnding("01_03_scene");
    taskAddStopCutSceneSound();
    taskAddCutScene2("01_04_scene", SceneCode::kStart, 0, 0);
    // The offset added to LoaderCode::kLocationSlow selects the next load.
    taskAddNotify("00_loader", LoaderCode::kLocationSlow + 2);

    // 8: the bonus coins.
    threadAdd(0);
    threadRoom(1);
    // Each location in this file gives its bonus thread 180.
    threadBonusTime(180);
    {
        int rooms[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        // Ten coins, all in room 1, one camera each for objects 0 to 9.
        int cams[] = {1, 5, 1, 2, 3, 4, 4, 4, 3, 8};
        taskAddFindObjEx(106, "01_az_moneta", 10, rooms, cams, 1);
    }
    taskSetStartWithoutImage(1);
    // Coins 1, 4 and 9 get show-on-task 0.
    taskShowOnTask(1, 0);
    taskShowOnTask(4, 0);
    taskShowOnTask(9, 0);
    // Sets "all_bonus_picked" as the task after the coin task, so it is set only once that task is
    // done.
    taskAddSetParam("all_bonus_picked", 1);

    // 9: the ladder.
    threadAdd();
    threadName("lestnica");
    taskAddFindObj1(105, "01_az_lestnica", 1, 4);
    taskSetStartWithoutImage(1);

    // Item pictures are registered after all threads; each call pairs an item number with the
    // object whose picture it uses.
    addRttTask(101, "inv_otvertka");
    addRttTask(102, "inv_detal");
    addRttTask(104, "inv_fomka");
    addRttTask(105, "inv_lestniga");
    addRttTask(106, "inv_moneta");
    addRttTask(107, "inv_keis");
}

// Sets the start visibility of location 2, then builds threads 0 to 32 and the item pictures,
// including the stool's staged textures.
void sc_00_ginterface::initLoc2()
{
    TQ_TRACE(" initLoc2()");
    // Location 2 sets the group flags before the visibility list, the reverse of initLoc1 and
    // initLoc3.
    for (const local_00_ginterface_plans::GroupFlags& g : local_00_ginterface_plans::kLoc2Flags)
        setVisibleFlagsByName(g.group, 1, g.mask);
    setVisibleByName("02_az.scene", false);
    for (const local_00_ginterface_plans::Shown& s : local_00_ginterface_plans::kLoc2Visibility)
        setVisible(CVirtualScript::findObjectHandle(s.name), s.show != 0);
    // Dialog 2039 is stored as "dlg_id_use" on the third exit hot spot, which thread 8 shows only
    // between its mini-game and the projector being used.
    setObjParamI(CVirtualScript::findObjectHandle("02_03_az_exit_to_04_ct3"), "dlg_id_use", 2039);

    // 0: the story of the location.
    threadAdd();
    threadName("main");
    taskAddAutoSave();
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 3, 1);
    taskAddCutScene2("01_01_scene_ds", 20101, 1, 1);
    taskAddTaskToJournal(3100);
    taskAddDialog(2000);
    taskAddHelpOn("main");
    taskAddUseObj1(201, "02_01_az_zamok", 1, 1);
    // Sets hide-after-use for object 0 of the lock task just added.
    taskSetHideAfterUse(0, 1);
    taskAddNotify("02_01_zamok1", PropCode::kOpen, 1);
    taskAddDialog(2003);
    taskAddVisibleObj1("02_01_az_exit_to_02", 1);
    // The exit is made visible first and then sent sc_00_exit::kGo.
    taskAddNotify("02_01_az_exit_to_02", sc_00_exit::kGo);
    taskAddTaskToJournal(3101);
    taskAddDialog(2004);
    taskAddAutoSave();
    {
        int rooms[] = {2, 2, 2, 2, 2, 2, 2, 2, 2, 2};
        int cams[] = {4, 6, 1, 2, 3, 5, 4, 2, 1, 1};
        // Ten envelopes, all in room 2, one camera each for objects 0 to 9.
        taskAddFindObjEx(203, "02_02_az_Konvert", 10, rooms, cams, 1);
    }
    // Envelopes 0, 1, 2, 4 and 6 get show-on-task 0; the help conditions and help objects that
    // follow name objects of the same envelope task.
    for (int piece : {0, 1, 2, 4, 6})
        taskShowOnTask(piece, 0);
    taskHelpCond(0, "02_02_az_taburetka@used", 1);
    // Object 1 waits for "02_02_az_box1_door3@used", the box that thread 22 opens with the knife.
    taskHelpCond(1, "02_02_az_box1_door3@used", 1);
    taskHelpCond(4, "02_02_az_vklucatel2_02@lock", 0);
    taskHelpObj(4, "02_02_az_door2");
    taskHelpObj(3, "02_02_az_kitch_tbl1_box");
    taskHelpObj(6, "02_02_az_kitch_shk_box1");
    taskAddTaskToJournal(3102);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 34);
    taskAddTaskToJournal(3103);
    // The envelope overlay is deactivated once the envelope mini-game is done.
    taskAddDeactivate("02_02_az_Konvert_os", sc_00_overlay_shower::kShow);
    taskAddDialog(2028);
    // The envelope task 203 is hidden after the overlay and the dialog.
    taskAddHideTask(203);
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_exit_to_03_ct"), 2, 1);
    taskAddTaskToJournal(3104);
    taskAddNotify("02_02_az_exit_to_03", sc_00_exit::kGo);
    taskAddDialog(2007);
    taskAddNotify("interface", InterfaceCode::kSave, 1);
    {
        int rooms[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        int cams[] = {4, 4, 4, 3, 1, 1, 1, 3, 2, 2};
        // Ten discs, all in room 3, one camera each.
        taskAddFindObjEx(206, "02_03_az_cd_disk", 10, rooms, cams, 1);
    }
    // Seven of the ten discs get show-on-task 0.
    for (int disc : {0, 2, 4, 5, 7, 8, 9})
        taskShowOnTask(disc, 0);
    taskHelpCond(7, "02_03_az_sunducok_01_anim@lock", 0);
    taskHelpObj(7, "02_03_az_sunducok_01");
    taskHelpObj(8, "02_03_az_room_komod_box03");
    taskAddDialog(2010);
    taskAddHelpOn("ekran");
    taskAddHelpOn("window");
    // The projector hot spot changes in three stages: ct while the screen is not yet clicked, ct2
    // until the window is darkened, then the projector use task itself.
    taskAddVisibleObj1("02_03_az_Proektor_ct0", 0);
    taskAddVisibleObj1("02_03_az_Proektor_ct", 1);
    // Waits until thread 1 ("ekran") has clicked the screen.
    taskAddGetParam("02_03_az_room_ekran@clicked", 1);
    taskAddVisibleObj1("02_03_az_Proektor_ct", 0);
    taskAddVisibleObj1("02_03_az_Proektor_ct2", 1);
    // Waits until thread 2 ("window") has used the blanket on the window.
    taskAddGetParam("02_03_az_window3@used", 1);
    taskAddVisibleObj1("02_03_az_Proektor_ct2", 0);
    taskAddUseObj1(206, "02_03_az_Proektor", 3, 1);
    taskAddDialog(2009);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 2);
    taskAddCutScene("02_01_scene", SceneCode::kStart, 0);
    taskAddNotify("00_loader", LoaderCode::kFadeToBlack);
    // The dialogs are stopped and the scene cleared while the screen is black, between the fade to
    // black and the fade back.
    taskAddNotify("02_dialogs", DialogCode::kStop, 1);
    taskAddNotify("02_01_scene", SceneCode::kClear, 1);
    // The loader never answers the fade back (102): waiting for it would
    // hold the thread for good.
    taskAddNotify("00_loader", LoaderCode::kFadeBack, 1);
    taskAddNotify("00_game_interface", GameCode::kShowAllMenus, 1);
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 3, 1);
    // Closes the switcher zone and turns the switcher on, undoing what thread 2 did with kOpen and
    // kOff.
    taskAddNotify("02_03_az_room_switcher_msz", SideZoneCode::kClose, 1);
    taskAddNotify("02_03_az_room_switcher", sc_00_lm_switcher::kOn, 1);
    taskAddNotify("02_pokrivalo2", PropCode::kOpen);
    taskAddDialog(2014);

    // 1: the screen.
    threadAdd();
    threadName("ekran");
    taskAddClick(CVirtualScript::findObjectHandle("02_03_az_room_ekran"), 3, 3);
    // Runs code 100 on the screen once it is clicked; the main thread waits on
    // "02_03_az_room_ekran@clicked".
    taskAddNotify("02_room_ekran", 100, 1);

    // 2: the window darkened with the blanket.
    threadAdd();
    threadName("window");
    taskAddUseObj1(208, "02_03_az_window3", 3, 1);
    // The blanket hidden by kLoc2Visibility is shown over the window.
    taskAddVisibleObj1("02_pokrivalo2", 1);
    taskAddNotify("00_movies", 2022, 1);
    taskAddNotify("02_03_az_room_switcher_msz", SideZoneCode::kOpen, 1);
    taskAddNotify("02_03_az_room_switcher", sc_00_lm_switcher::kOff);

    // 3: the torn cord mended with tape.
    threadAdd();
    threadRoom(3);
    taskAddUseObj1(209, "02_03_az_shnur2", 3, 4);
    // The mended cord, hidden before play, replaces the torn one; the lamp hot spot and the sparks
    // are hidden with it.
    taskAddVisibleObj1("02_shnur2", 1);
    taskAddVisibleObj1("02_shnur1", 0);
    taskAddVisibleObj1("02_03_az_torsher_ct", 0);
    taskAddVisibleObj1("02_03_wire_iskri", 0);
    taskAddVisibleObj1("02_03_wire_iskri_02", 0);

    // 4: the bulb in the floor lamp.
    threadAdd();
    threadRoom(3);
    taskAddUseObj1(210, "02_03_az_torsher", 3, 4);

    // 5: with cord and bulb in place the lamp lights the disc desk.
    threadAdd();
    // Thread 5 goes on only when both lamp jobs are done; since the two waits are in one thread,
    // it does not matter which of threads 3 and 4 finishes first.
    taskAddGetParam("02_03_az_shnur2@used", 1);
    taskAddGetParam("02_03_az_torsher@used", 1);
    taskAddNotify("00_movies", 2007, 1);
    taskAddNotify("02_torsher_bb", GlowCode::kShow, 1);
    taskAddCutScene2("02_03_az_room_stol_diski_door_mg", sc_02_minigame_18::kLight, 1, 1);
    // Applies to the cut-scene task just added.
    taskNoHideInterfaceBefore();
    taskAddMakeScreenShot();
    taskAddNotify("00_game_interface", GameCode::kPicker, 1);
    taskAddDialog(2018);
    taskAddHelpOn("professor_stol");

    // 6: the disc desk, the document, the notes, the bonus and the end.
    threadAdd();
    threadName("professor_stol");
    // A near-plane mini-game task in room 3 under camera 1.
    taskAddNearPlaneMini("02_03_az_room_stol_diski_door_npm", 3, 1);
    taskAddCutScene2("02_03_az_room_stol_diski_door_msz", SideZoneCode::kOpen, 1, 1);
    taskNoHideInterfaceBefore();
    taskAddNotify("02_03_az_room_stol_diski_door_npz", NearPlaneCode::kFlyIn, 1);
    // The document is found with show 0 and marked to start without image.
    taskAddFindObj1(216, "02_03_az_doc", 3, 1, 0);
    taskSetStartWithoutImage(1);
    // Shows battery 04, which the battery task of thread 10 searches for.
    taskAddVisibleObj1("02_03_az_Batareyka_04", 1);
    taskAddDeactivate("02_03_az_doc_os", sc_00_overlay_shower::kShow);
    taskAddDialog(2019);
    taskAddHideTask(216);
    taskAddVisibleObj1("02_03_az_exit_to_04_ct0", 0);
    taskAddVisibleObj1("02_03_az_exit_to_04_ct", 1);
    // Help moves from the desk thread to the exit thread; thread 8 turns the desk help back on
    // after the lit torch is used.
    taskAddHelpOn("exit");
    taskAddHelpOff("professor_stol");
    {
        int rooms[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        int cams[] = {4, 4, 1, 2, 3, 3, 2, 2, 1, 1, 2, 2, 2, 3, 1};
        // Fifteen notes, all in room 4, one camera each for objects 0 to 14.
        taskAddFindObjEx(211, "02_04_az_Zapisi", 15, rooms, cams, 1);
    }
    // Ten of the fifteen notes get show-on-task 0, in list order.
    for (int note : {0, 1, 2, 3, 5, 8, 12, 13, 11, 14})
        taskShowOnTask(note, 0);
    // Help objects for notes 3 and 10 to 14; note indices follow the order of the cams list above.
    taskHelpObj(3, "02_04_az_stol_box1");
    taskHelpObj(10, "02_04_az_Box_02");
    taskHelpObj(11, "02_04_az_shkaf_3_box");
    taskHelpObj(12, "02_04_az_stol_box3");
    taskHelpObj(13, "02_04_az_stol_box5");
    taskHelpObj(14, "02_04_az_komod_box1");
    taskAddDeactivate("02_04_az_Zapisi_os", sc_00_overlay_shower::kShow);
    taskAddDialog(2025);
    taskAddHelpOn("tabur");
    // Waits on item 214, the artefact task of bonus thread 31.
    taskAddWaitBonus(214);
    taskAddCutScene2("02_02_scene", SceneCode::kStart, 0, 0);
    taskAddNotify("00_loader", LoaderCode::kLocationSlow + 3);

    // 7: the two keys of the entrance.
    threadAdd();
    threadRoom(1);
    // A numbered builder with no base name, zero objects and nullptr arrays: the task's objects
    // come only from the piked calls after it, so Key1 is object 0 and Key2 object 1.
    taskAddFindObjEx(201, "", 0, nullptr, nullptr, 1);
    taskAddPikedObj("02_01_az_Key1", 1, 1, 1);
    taskAddPikedObj("02_01_az_Key2", 1, 1, 1);
    taskShowOnTask(1, 0);
    taskShowOnTask(0, 0);
    // Object 1 (Key2) waits for "02_01_az_Key2_ct@used", which thread 20 sets by using the glove.
    taskHelpCond(1, "02_01_az_Key2_ct@used", 1);
    taskSetStartWithoutImage(1);

    // 8: the way into room 4.
    threadAdd();
    threadName("exit");
    // The exit hot spot is clicked with show 0.
    taskAddClick(CVirtualScript::findObjectHandle("02_03_az_exit_to_04_ct"), 3, 2, 0);
    taskAddDialog(2020);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 3);
    taskAddNotify("02_03_az_exit_to_04_msz", SideZoneCode::kOpen);
    taskAddVisibleObj1("02_03_az_exit_to_04_ct3", 1);
    // The third hot spot with its dialog id is shown only until the projector has been used.
    taskAddGetParam("02_03_az_Proektor@used", 1);
    taskAddVisibleObj1("02_03_az_exit_to_04_ct3", 0);
    taskAddTaskToJournal(3105);
    // Item 215 is the lit torch, which thread 11 makes from item 212.
    taskAddUseObj1(215, "02_03_az_exit_to_04_ct2", 3, 2);
    taskAddHelpOn("professor_stol");
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 1, 1);
    taskSetStartWithoutImage(1);
    // The survey branch is decided whenever the plan is built.
    if (getConfigI("survey") && resourceExists("url.url"))
        taskAddCutScene3("02_03_scene", SceneCode::kStart, CUTSCENE_FADE_NO, 1);
    taskAddVisibleObj1("02_03_az_exit_to_04", 1);
    taskAddNotify("02_03_az_exit_to_04", sc_00_exit::kGo);
    taskAddTaskToJournal(3106);

    // 9: the torch.
    threadAdd();
    threadRoom(3);
    // The torch, item 212, found in room 3 under camera 4.
    taskAddFindObj1(212, "02_03_az_Fonarik", 3, 4);
    taskSetStartWithoutImage(1);
    // The battery task 213 appears only once the torch is found.
    taskAddShowTask(213);

    // 10: the batteries.
    threadAdd();
    threadRoom(3);
    {
        int rooms[] = {3, 3, 3, 3, 3};
        int cams[] = {3, 1, 2, 1, 2};
        // Five batteries in room 3; battery 04 stays hidden until the desk thread shows it.
        taskAddFindObjEx(213, "02_03_az_Batareyka", 5, rooms, cams, 1);
    }
    // Batteries 0, 2, 3 and 4 get show-on-task 0.
    for (int battery : {0, 2, 3, 4})
        taskShowOnTask(battery, 0);
    taskHelpObj(0, "02_03_az_sunducok_01");
    taskHelpObj(2, "02_03_az_room_komod_box03");
    taskHelpObj(3, "02_03_az_room_stol_diski_door");
    taskHelpObj(4, "02_03_az_room_komod_box03");
    taskHelpCond(0, "02_03_az_sunducok_01_anim@lock", 0);
    // Battery 3 waits for the desk's side zone to be unlocked.
    taskHelpCond(3, "02_03_az_room_stol_diski_door_msz@lock", 0);
    taskSetStartWithoutImage(1);
    // Set after the battery task so thread 11 can wait on it.
    taskAddSetParam("02_03_az_Batareyka_all@picked", 1);

    // 11: torch and batteries make a lit torch.
    threadAdd();
    // Thread 11 waits for the torch and all batteries in either order, hides task 213 and changes
    // item 212 into 215.
    taskAddGetParam("02_03_az_Fonarik@picked", 1);
    taskAddGetParam("02_03_az_Batareyka_all@picked", 1);
    taskAddHideTask(213);
    taskAddChangeItem(212, 215);

    // 12: the light switch of room 2.
    threadAdd();
    // The room 2 switch is clicked, its side zone opened and the plane shown.
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_vklucatel_03"), 2, 5);
    taskAddNotify("02_02_az_vklucatel_03_msz", SideZoneCode::kOpen);
    taskAddNotify("01_cam_move", CamCode::kPlaneShow);

    // 13: the bathroom switch opens the bathroom.
    threadAdd();
    threadRoom(2);
    // The bathroom switch is clicked and the door objects swapped: the door becomes visible and
    // its animated version is hidden.
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_vklucatel2_02_ct"), 2, 3);
    taskAddVisibleObj1("02_02_az_door2", 1);
    taskAddVisibleObj1("02_02_az_door2_anim", 0);
    // Shows envelope 05, which kLoc2Visibility hid; the main thread's help object for envelope 4
    // is the bathroom door.
    taskAddVisibleObj1("02_02_Konvert_05", 1);
    taskAddVisibleObj1("02_kovrik2", 1);
    taskAddVisibleObj1("02_02_az_kovrik2", 1);
    taskAddNotify("02_02_az_bathroom_switcher", sc_00_lm_switcher::kOn);
    taskAddNotify("02_02_az_vklucatel2_02", 100);

    // 14: the mat of room 1 hides a key.
    threadAdd();
    // Clicking the mat shows Key1, object 0 of the key task in thread 7.
    taskAddClick(CVirtualScript::findObjectHandle("02_01_az_kovrik"), 1, 1);
    taskAddVisibleObj1("02_01_az_Key1", 1);
    taskAddNotify("02_kovrik", PropCode::kOpen);

    // 15: the chair in room 3.
    threadAdd();
    threadName("tabur");
    taskAddClick(CVirtualScript::findObjectHandle("02_03_az_room_stul_03"), 3, 2);
    taskAddVisibleObj1("02_03_az_artefact5_04_ct", 0);
    taskAddVisibleObj1("02_03_az_korob4_02", 1);
    taskAddNotify("02_03_az_room_stul_03_msz", SideZoneCode::kOpen);

    // 16: the bathroom mat.
    threadAdd();
    // The bathroom mat is clicked with show 0; thread 13 shows this mat hot spot.
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_kovrik2"), 2, 9, 0);
    taskAddVisibleObj1("02_02_az_Konvert_05", 1);
    taskAddNotify("02_kovrik2", PropCode::kOpen);

    // 17, 18: the curtains.
    threadAdd();
    // Threads 17 and 18 each click one curtain; only the first shows an envelope.
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_shtory_02"), 2, 1);
    taskAddVisibleObj1("02_02_az_Konvert_03", 1);
    taskAddNotify("02_shtory_02", 100);
    threadAdd();
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_shtory_01"), 2, 1);
    taskAddNotify("02_shtory_01", 100);

    // 19, 20: the glove, and with it the second key.
    threadAdd();
    threadRoom(1);
    // The glove, item 202, is found in room 1; thread 20 uses it on the second key's hot spot and
    // then picks Key2.
    taskAddFindObj1(202, "02_01_az_perchatka", 1, 1);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(1);
    taskAddUseObj1(202, "02_01_az_Key2_ct", 1, 1);
    taskAddPickObj("02_01_az_Key2");

    // 21, 22: the knife, and the box it opens.
    threadAdd();
    threadRoom(2);
    // The knife, item 204, found with show 0; thread 22 uses it on the box whose "@used" the main
    // thread's envelope help condition checks.
    taskAddFindObj1(204, "02_02_az_knife", 2, 2, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(2);
    taskAddUseObj1(204, "02_02_az_box1_door3", 2, 6);
    taskAddVisibleObj1("02_02_az_Konvert_02", 1);
    taskAddNotify("02_02_az_box1_anim", PropCode::kOpen);

    // 23 to 25: the stool's pieces, the envelope above the cupboard and
    // the stool put up to reach it.
    threadAdd();
    threadRoom(2);
    // Another task whose objects come only from piked calls: the four stool pieces below become
    // objects 0 to 3 in call order.
    taskAddFindObjEx(205, "", 0, nullptr, nullptr, 1, 4);
    taskSetStartWithoutImage(1);
    taskAddPikedObj("02_02_az_taburetka2_04", 2, 4, 0);
    taskAddPikedObj("02_02_az_taburetka2_03", 2, 1, 1);
    taskAddPikedObj("02_02_az_taburetka2_01", 2, 2, 1);
    taskAddPikedObj("02_02_az_taburetka_01", 2, 1, 1);
    // Pieces 0 to 2 get show-on-task 0; piece 3 does not.
    taskShowOnTask(0, 0);
    taskShowOnTask(1, 0);
    taskShowOnTask(2, 0);
    threadAdd();
    // Clicking the envelope's hot spot gives dialog 2006 and only then shows the stool task 205.
    taskAddClick(CVirtualScript::findObjectHandle("02_02_az_Konvert_01_ct"), 2, 4);
    taskAddDialog(2006);
    taskAddShowTask(205);
    threadAdd();
    threadRoom(2);
    // Using the stool hides the envelope hot spot, shows the four stool pieces hidden before play,
    // and then the envelope itself.
    taskAddUseObj1(205, "02_02_az_taburetka", 2, 4);
    taskAddVisibleObj1("02_02_az_Konvert_01_ct", 0);
    for (const char* piece : {"02_02_taburetka_02", "02_02_taburetka2_05", "02_02_taburetka2_08", "02_02_taburetka2_07"})
        taskAddVisibleObj1(piece, 1);
    taskAddVisibleObj1("02_02_az_Konvert_01", 1);

    // 26, 27: the small key and the chest it opens.
    threadAdd();
    threadRoom(3);
    // The small key, item 207, found in room 3; thread 27 uses it on the chest lock.
    taskAddFindObj1(207, "02_03_az_Key", 3, 4);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    taskAddUseObj1(207, "02_03_az_zamok2", 3, 3);
    taskAddNotify("02_zamok2", PropCode::kOpen);
    taskAddNotify("02_03_az_sunducok_01_anim", PropCode::kOpen, 1);
    taskAddVisibleObj1("02_03_az_sunducok_01", 1);
    // The chest is shown before code 555 is sent to it.
    taskAddNotify("02_03_az_sunducok_01", 555);

    // 28 to 30: the blanket, the tape and the bulb.
    threadAdd();
    // Unlike threads 29 and 30, thread 28 has no threadRoom call.
    taskAddFindObj1(208, "02_03_az_pokrivalo1", 3, 4);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    taskAddFindObj1(209, "02_03_az_izolenta", 3, 9, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    taskAddFindObj1(210, "02_03_az_Lightbulb", 3, 1);
    // The bulb, object 0 of its task, gets show-on-task 0.
    taskShowOnTask(0, 0);
    taskSetStartWithoutImage(1);

    // 31: the bonus, an artefact in fifteen pieces over rooms 3 and 4.
    threadAdd(0);
    threadRoom(4);
    threadBonusTime(180);
    {
        int rooms[] = {3, 3, 3, 3, 3};
        int cams[] = {1, 1, 4, 2, 2};
        // The five numbered pieces are objects 0 to 4; the piked pieces 06 to 15 become objects 5
        // to 14, so each help object refers to the piece added just before it (5 is 06, 6 is 07,
        // 11 is 12).
        taskAddFindObjEx(214, "02_03_az_artefact5", 5, rooms, cams, 1);
    }
    taskAddPikedObj("02_04_az_artefact5_06", 4, 1, 1);
    taskHelpObj(5, "02_04_az_komod");
    taskAddPikedObj("02_04_az_artefact5_07", 4, 3, 0);
    taskHelpObj(6, "02_04_az_stol_02");
    taskAddPikedObj("02_04_az_artefact5_08", 4, 3, 1);
    taskAddPikedObj("02_04_az_artefact5_09", 4, 2, 1);
    taskAddPikedObj("02_04_az_artefact5_10", 4, 8, 1);
    taskAddPikedObj("02_04_az_artefact5_11", 4, 1, 1);
    taskAddPikedObj("02_04_az_artefact5_12", 4, 2, 1);
    taskHelpObj(11, "02_04_az_stol_01");
    taskAddPikedObj("02_04_az_artefact5_13", 4, 1, 1);
    taskAddPikedObj("02_04_az_artefact5_14", 4, 3, 1);
    taskAddPikedObj("02_04_az_artefact5_15", 4, 4, 1);
    // Piece 3, one of the room 3 pieces, waits for the chair that thread 15 clicks.
    taskHelpCond(3, "02_03_az_room_stul_03@clicked", 1);
    // Seven of the fifteen pieces get show-on-task 0.
    for (int piece : {1, 3, 5, 9, 10, 11, 14})
        taskShowOnTask(piece, 0);
    taskSetStartWithoutImage(1);

    // 32: the open box of room 3.
    threadAdd();
    taskAddClick(CVirtualScript::findObjectHandle("02_03_az_korob_otkrita_01"), 3, 4);
    taskAddNotify("02_03_az_korob_otkrita_03", 555, 1);
    taskAddNotify("02_03_az_korob_otkrita_01_anim", PropCode::kOpen, 1);

    // Item 205 has no addRttTask call; its pictures come from the kLoc2Stool textures registered
    // below.
    addRttTask(201, "inv_key");
    addRttTask(202, "inv_perchatka");
    addRttTask(203, "inv_Konvert");
    addRttTask(204, "inv_knife");
    addRttTask(206, "inv_cd_disk");
    addRttTask(207, "inv_Key2");
    addRttTask(208, "inv_pokrivalo");
    addRttTask(209, "inv_izolenta");
    addRttTask(210, "inv_lightbulb");
    addRttTask(211, "inv_Zapisi");
    // The torch and the lit torch go through addRttTask2 with the extra argument 3.
    addRttTask2(212, "inv_fonarik", 3);
    addRttTask(213, "inv_batareyka");
    addRttTask(214, "inv_artefact");
    addRttTask2(215, "inv_fonarik_light", 3);
    addRttTask(216, "inv_doc");
    // Registers the stool stages in table order; a stage's submaterial call must follow its own
    // addRttTexture.
    for (const local_00_ginterface_plans::RttPicture& p : local_00_ginterface_plans::kLoc2Stool)
    {
        addRttTexture(p.texture, p.object, p.material, p.id);
        if (p.submaterial)
            setRttTextureSubmaterial(p.submaterial);
    }
}

// Adds three tasks to the current thread: a click on spot, notify 100 with third argument 1 to
// anim, and showing revealed. With revealed nullptr it adds only the first two, which changes the
// task indices that follow.
void sc_00_ginterface::taskAddUncover(const char* spot, int room, int cam, int show, const char* anim,
                                      const char* revealed)
{
    TQ_TRACE(" taskAddUncover(const char* spot, int room, int cam, int show, const char* anim, const char* revealed)");
    // The spot is resolved to a handle at build time.
    taskAddClick(CVirtualScript::findObjectHandle(spot), room, cam, show);
    taskAddNotify(anim, 100, 1);
    if (revealed)
        taskAddVisibleObj1(revealed, 1);
}

// Sets the start visibility of location 3, then builds threads 0 to 44 and registers the pictures
// of items 301 to 326; the side threads make and combine the items the main thread uses.
void sc_00_ginterface::initLoc3()
{
    TQ_TRACE(" initLoc3()");
    setVisibleByName("03_az.scene", false);
    for (const local_00_ginterface_plans::Shown& s : local_00_ginterface_plans::kLoc3Visibility)
        setVisible(CVirtualScript::findObjectHandle(s.name), s.show != 0);
    for (const local_00_ginterface_plans::GroupFlags& g : local_00_ginterface_plans::kLoc3Flags)
        setVisibleFlagsByName(g.group, 1, g.mask);

    // 0: the story of the location, from the bedroom to the laser room.
    threadAdd();
    threadName("main");
    taskAddCutScene3("07_02_scene", SceneCode::kStart, 2, 1);
    taskAddStopCutSceneSound();
    taskAddCutScene3("03_01_scene", SceneCode::kStart, 2, 1);
    taskAddStopCutSceneSound();
    // An offset from CamCode::kCut selects the camera cut; this plan uses 101, 303 and 402.
    taskAddNotify("01_cam_move", CamCode::kCut + 101, 1);
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 3, 1);
    taskAddTaskToJournal(3200);
    taskAddDialog(3000);
    taskAddHelpOn("main");
    // The grating is clicked twice, before and after the desk opens; only the second click leads
    // to the grating's near-plane zone.
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_bedroom_reshetka"), 1, 2);
    taskAddDialog(3024);
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_bedroom_stol"), 1, 2);
    taskAddNotify("03_01_az_bedroom_stol_msz", SideZoneCode::kOpen);
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_bedroom_reshetka"), 1, 2);
    taskAddVisibleObj1("03_01_az_bedroom_reshetka_npz", 1);
    taskAddNotify("03_01_az_bedroom_reshetka_npz", 50);
    taskAddShowTask(301);
    taskAddTaskToJournal(3201);
    taskAddDialog(3001);
    {
        int rooms[] = {1, 1, 1, 1};
        int cams[] = {5, 5, 5, 5};
        // Four bolts, all in room 1 under camera 5.
        taskAddUseObjEx(301, "03_01_az_reshetka_bolt", 4, rooms, cams, 1);
    }
    // Bolt i of the task just added gets animation 100 on "03_reshetka_bolt_" numbered i + 1, so
    // index 0 maps to the key numbered 1; c_str passes the key's text to findObjectHandle.
    for (int i = 0; i < 4; ++i)
        taskSetAnimAfterUse(i, static_cast<int>(CVirtualScript::findObjectHandle(ScriptObject::indexedKey("03_reshetka_bolt_", i + 1).c_str())),
                            100);
    taskAddShowTask(302);
    taskAddNotify("03_bedroom_reshetka", PropCode::kOpen);
    taskAddDialog(3002);
    // Item 302 is the wire task of thread 14, shown here before it is used.
    taskAddUseObj1(302, "03_01_az_camera", 1, 5);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 4);
    taskAddVisibleObj1("03_01_az_exit_to_02_ct", 0);
    taskAddVisibleObj1("03_01_az_exit_to_02_ct1", 1);
    taskAddTaskToJournal(3202);
    taskAddNotify("03_01_Kamer", sc_03_kamer::kStop, 1);
    taskAddSetParam("minigame_04_end", 1);
    taskAddDialog(3003);
    taskAddHelpOn("window");
    // Item 305 is the grating keys of thread 17; object 0 also waits for the window hot spot that
    // thread 2 ("window") clicks.
    taskAddUseObj1(305, "03_01_az_exit_to_02_ct1", 1, 1, 0);
    taskHelpCond(0, "03_01_az_exit_to_02_ct0@clicked", 1);
    taskAddDialog(3022);
    taskAddShowTask(303);
    taskAddUseObj1(303, "03_01_az_exit_to_02_ct2", 1, 1);
    taskAddDeactivate("03_01_az_exit_to_02_msz2", SideZoneCode::kOpen);
    taskAddVisibleObj1("03_01_az_exit_to_02", 1);
    // The next scene is sent kIdle before the exit is taken.
    taskAddNotify("03_02_scene", sc_03_02_scene::kIdle, 1);
    taskAddNotify("03_01_az_exit_to_02", sc_00_exit::kGo);
    taskAddClick(CVirtualScript::findObjectHandle("03_02_az_exit_to_03_ct"), 2, 1);
    taskAddCutScene3("03_02_scene", sc_03_02_scene::kKerb, CUTSCENE_FADE_NO, 1);
    taskAddDialog(3004);
    taskAddShowTask(306);
    taskAddUseObj1(306, "03_02_az_bedroom_podokonnik2", 2, 1);
    taskAddVisibleObj1("03_02_bedroom_podokonnik2", 1);
    taskAddCutScene3("03_02_scene", SceneCode::kStart, 2, 1);
    taskAddStopCutSceneSound();
    taskAddNotify("01_cam_move", CamCode::kCut + 303, 1);
    taskAddVisibleObj1("03_02_az_exit_to_03", 1);
    taskAddTaskToJournal(3203);
    taskAddDialog(3006);
    // Item 307 is the picture keys of thread 24; keys 06 to 10, hidden before play, are shown
    // after it is used.
    taskAddUseObj1(307, "03_03_az_kartina2", 3, 2);
    for (const char* key : {"03_03_kartina_kluc_06", "03_03_kartina_kluc_07", "03_03_kartina_kluc_08",
                            "03_03_kartina_kluc_09", "03_03_kartina_kluc_10"})
        taskAddVisibleObj1(key, 1);
    taskAddCutScene3("03_03_scene", SceneCode::kStart, 3, 1);
    taskAddStopCutSceneSound();
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 1, 1);
    taskAddTaskToJournal(3204);
    taskAddVisibleObj1("03_03_az_exit_to_04_ct0", 0);
    taskAddDialog(3007);
    taskAddClick(CVirtualScript::findObjectHandle("03_03_az_exit_to_04_ct"), 3, 4);
    taskAddDialog(3008);
    taskAddShowTask(309);
    taskAddShowTask(310);
    taskAddUseObj1(309, "03_03_az_exit_to_04_ct1", 3, 4);
    taskAddVisibleObj1("03_03_gurnal_otkritii", 1);
    taskAddDialog(3036);
    taskAddUseObj1(310, "03_03_az_exit_to_04_ct2", 3, 4);
    // The apostrophe is part of the object name.
    taskAddNotify("03_03_az_gurnal_pod_dver'_msz", SideZoneCode::kOpen);
    taskAddVisibleObj1("03_03_az_Key2_02", 1);
    taskAddHelpOn("door_key");
    // Item 311 is the door key of thread 29, whose help was turned on just before.
    taskAddUseObj1(311, "03_03_az_exit_to_04_ct3", 3, 4);
    taskAddNotify("00_movies", 2005, 1);
    taskAddNotify("03_03_az_exit_to_04_msz", SideZoneCode::kOpenOther, 1);
    taskAddNotify("03_03_az_exit_to_04", sc_00_exit::kGo);
    taskAddVisibleObj1("03_03_az_exit_to_04", 1);
    taskAddTaskToJournal(3205);
    taskAddDialog(3009);
    // Turns on help for threads that are named further down: 4, 44, 42, 41 and 34.
    for (const char* name : {"ptici_use", "salfetka", "pticka", "shpric", "verevka"})
        taskAddHelpOn(name);
    // The gun, item 313, found with show 0; thread 41 waits for "03_04_az_Gun@picked".
    taskAddFindObj1(313, "03_04_az_Gun", 4, 4, 0);
    taskAddVisibleObj1("03_04_az_exit_to_05_ct0", 0);
    taskAddVisibleObj1("03_04_az_exit_to_05_ct1", 1);
    taskAddShowTask(314);
    taskAddHelpOn("main");
    taskAddUseObj1(313, "03_04_az_exit_to_05_ct", 4, 2, 0);
    // Object 0 of the gun task waits for "shpric_picked", which thread 41 sets once the syringe is
    // complete.
    taskHelpCond(0, "shpric_picked", 1);
    taskAddCutScene3("03_04_scene", sc_03_04_scene::kShot, 3, 1);
    taskAddStopCutSceneSound();
    taskAddNotify("01_cam_move", CamCode::kCut + 402, 1);
    taskAddDialog(3011);
    taskAddShowTask(312);
    // Item 312 is the rope of thread 34, and item 315 (below) the napkin of thread 44.
    taskAddUseObj1(312, "03_04_az_exit_to_05_ct2", 4, 2);
    taskAddCutScene3("03_05_scene", SceneCode::kStart, 3, 1);
    taskAddDialog(3012);
    taskAddShowTask(315);
    taskAddUseObj1(315, "03_04_az_exit_to_05_ct3", 4, 2);
    taskAddCutScene3("03_07_scene", SceneCode::kStart, 3, 1);
    taskAddStopCutSceneSound();
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 3, 1);
    for (const char* name : {"03_04_korob3_08", "03_04_Shield_06", "03_04_korob2_06", "03_04_az_exit_to_05_ct4"})
        taskAddVisibleObj1(name, 1);
    taskAddClick(CVirtualScript::findObjectHandle("03_04_az_exit_to_05_ct4"), 4, 2);
    taskAddNotify("03_04_az_exit_to_05", sc_00_exit::kGo);
    taskAddNotify("03_04_az_exit_to_05_msz", SideZoneCode::kOpen, 1);
    taskAddTaskToJournal(3206);
    taskAddDialog(3013);
    // An empty task whose only objects are the five scrolls of kLoc3Scrolls.
    taskAddFindObjEx(317, "", 0, nullptr, nullptr, 1);
    for (const local_00_ginterface_plans::Piece& p : local_00_ginterface_plans::kLoc3Scrolls)
        taskAddPikedObj(p.name, p.room, p.cam, p.show);
    taskAddDeactivate("03_05_az_Svitok_os", sc_00_overlay_shower::kShow);
    taskAddTaskToJournal(3207);
    taskAddDialog(3014);
    taskAddHideTask(317);
    taskAddVisibleObj1("03_05_az_libraryshkaf_05_ct0", 0);
    taskAddClick(CVirtualScript::findObjectHandle("03_05_az_libraryshkaf_05_ct"), 5, 4);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 16);
    taskAddDialog(3015);
    taskAddCutScene3("03_minigame_16", sc_03_minigame_16::kOpen, CUTSCENE_FADE_NO, 1);
    taskAddVisibleObj1("03_05_az_exit_to_06_npz", 1);
    // Near-plane mini-game in room 5 under camera 11; its object 0 waits for the telescope that
    // thread 12 uses.
    taskAddNearPlaneMini("03_05_az_Door01_npm", 5, 11);
    taskHelpCond(0, "03_05_az_teleskop@used", 1);
    taskAddNotify("03_05_az_Door01_msz", SideZoneCode::kOpen);
    taskAddDialog(3016);
    taskAddShowTask(319);
    // Item 321 is the lit candlestick that thread 3 makes from item 319.
    taskAddUseObj1(321, "03_05_az_exit_to_06_ct", 5, 11);
    taskSetStartWithoutImage(1);
    taskAddVisibleObj1("03_05_az_exit_to_06", 1);
    taskAddNotify("03_05_az_exit_to_06", sc_00_exit::kGo);
    taskAddTaskToJournal(3208);
    taskAddDialog(3017);
    taskAddVisibleObj1("03_05_az_exit_to_06", 1);
    taskAddVisibleObj1("03_05_az_exit_to_06_npz", 0);
    taskAddClick(CVirtualScript::findObjectHandle("03_06_az_knopka2"), 6, 4);
    taskAddNotify("03_06_az_knopka2_msz", SideZoneCode::kOpen);
    taskAddNotify("01_cam_move", CamCode::kPlaneShow, 1);
    taskAddHelpOn("magkarta");
    taskAddHelpOn("izolenta");
    taskAddDialog(3018);
    // Item 320 is the magnetic card task of thread 11.
    taskAddUseObj1(320, "03_06_az_knopka1", 6, 2);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 36);
    taskAddNotify("00_sfx_env", SfxEnvCode::kPlayList + 8, 1);
    taskAddVisibleObj1("03_06_az_lazer", 0);
    taskAddNotify("00_movies", 3032, 1);
    taskAddNotify("03_lazer_switcher", sc_03_lazer_switcher::kOff, 1);
    for (const char* name : {"03_06_az_pluwka", "03_06_az_kompstol", "03_06_az_tumba03", "03_06_az_stol_door1",
                             "03_06_az_shkaf_door2", "03_06_az_shkaf_door1", "03_06_az_bokal02_ct"})
        taskAddVisibleObj1(name, 1);
    taskAddHelpOn("scissors");
    taskAddHelpOn("isolenta_use");
    // Item 324 is made by thread 8 from item 325, which thread 7 made from the tape 323.
    taskAddUseObj1(324, "03_06_az_detector", 6, 9);
    taskAddVisibleObj1("03_06_az_komp_knopka", 0);
    taskAddDialog(3021);
    taskAddClick(CVirtualScript::findObjectHandle("03_06_az_komp_knopka_ct"), 6, 9);
    taskAddNotify("03_06_az_komp_knopka_msz", SideZoneCode::kOpen);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 6);
    taskAddNotify("00_movies", 3031, 1);
    taskAddDeactivate("03_06_az_komp_knopka_os", sc_00_overlay_shower::kShow);
    taskAddDialog(3071);
    // Waits on item 326, the brooch task of bonus thread 43.
    taskAddWaitBonus(326);
    taskAddNotify("00_loader", LoaderCode::kLocation + 4);

    // 1: the picture with the hidden puzzle.
    threadAdd();
    // Clicked in the cabinet (room 3), where the picture hangs and is drawn.
    taskAddClick(CVirtualScript::findObjectHandle("03_03_az_kartina4"), 3, 1);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 31);
    taskAddNotify("03_03_az_kartina4_msz", SideZoneCode::kOpen);

    // 2: the window of the first room.
    threadAdd();
    threadName("window");
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_exit_to_02_ct0"), 1, 1);
    taskAddNotify("03_01_az_exit_to_02_msz", SideZoneCode::kOpen);

    // 3: the candlestick lit at the fire.
    threadAdd();
    threadRoom(5);
    taskAddUseObj1(319, "03_05_az_bigfire_03", 5, 2);
    // Applies to the use task just added; then item 319 is changed into 321.
    taskNoHideItem();
    taskAddChangeItem(319, 321);

    // 4: the birds open the chest of the hall.
    threadAdd();
    threadName("ptici_use");
    // Item 316 is the bird task of thread 42.
    taskAddUseObj1(316, "03_04_az_hall_sunduk_door", 4, 5);
    taskAddDialog(3023);
    taskAddMiniGame("00_minigame_starter", StarterCode::kGame + 5);
    taskAddVisibleObj1("03_04_az_hall_sunduk", 1);
    taskAddNotify("03_04_az_hall_sunduk_msz", SideZoneCode::kOpen);

    // 5 to 8: tape and scissors, the tape cut and wound round the glass.
    threadAdd();
    threadName("izolenta");
    taskAddFindObj1(323, "03_06_az_izolenta", 6, 3, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadName("scissors");
    taskAddFindObj1(322, "03_06_az_tumba_scissors", 6, 1, 0);
    taskHelpObj(0, "03_06_az_tumba_box2");
    taskSetStartWithoutImage(1);
    threadAdd();
    // Thread 7 waits for tape and scissors in either order, hides the scissors task 322 and turns
    // the tape 323 into 325; thread 8 uses 325 on the glass and turns it into 324.
    taskAddGetParam("03_06_az_izolenta@picked", 1);
    taskAddGetParam("03_06_az_tumba_scissors@picked", 1);
    taskAddHideTask(322);
    taskAddChangeItem(323, 325);
    threadAdd();
    threadName("isolenta_use");
    taskAddUseObj1(325, "03_06_az_bokal02_ct", 6, 9, 0);
    taskNoHideItem();
    taskSetStartWithoutImage(1);
    taskAddChangeItem(325, 324);

    // 9, 10: the candlestick and the lenses.
    threadAdd();
    threadRoom(5);
    taskAddFindObj1(319, "03_05_az_candlestick", 5, 2);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(5);
    {
        int rooms[] = {5, 5, 5, 5, 5};
        int cams[] = {8, 8, 7, 7, 5};
        // Five lenses in room 5; all five then get show-on-task 0.
        taskAddFindObjEx(318, "03_05_az_Linza", 5, rooms, cams, 1);
    }
    for (int lens : {0, 1, 4, 3, 2})
        taskShowOnTask(lens, 0);
    taskSetStartWithoutImage(1);

    // 11: the magnetic card in ten pieces over rooms 5 and 6.
    threadAdd();
    threadName("magkarta");
    {
        int rooms[] = {5, 5};
        int cams[] = {6, 9};
        // Two numbered pieces in room 5 become objects 0 and 1 ahead of the eight cards from
        // kLoc3Cards.
        taskAddFindObjEx(320, "03_05_az_MagKarta", 2, rooms, cams, 1);
    }
    for (const local_00_ginterface_plans::Piece& p : local_00_ginterface_plans::kLoc3Cards)
        taskAddPikedObj(p.name, p.room, p.cam, p.show);
    taskHelpObj(4, "03_06_az_tumba_box11");
    taskHelpObj(5, "03_06_az_tumba_box12");
    taskHelpObj(6, "03_06_az_tumba_box08");
    taskHelpObj(7, "03_06_az_tumba_box09");
    // Cards 2 to 9, the pieces added from kLoc3Cards, each wait for "03_05_az_exit_to_06_ct@used".
    for (int card = 2; card <= 9; ++card)
        taskHelpCond(card, "03_05_az_exit_to_06_ct@used", 1);
    taskShowOnTask(1, 0);
    taskSetStartWithoutImage(1);

    // 12: the lenses in the telescope.
    threadAdd();
    threadRoom(5);
    // The lenses, item 318, are used on the telescope; its near-plane object is shown and started.
    taskAddUseObj1(318, "03_05_az_teleskop", 5, 1);
    taskAddVisibleObj1("03_05_az_teleskop_npm", 1);
    taskAddNotify("03_05_az_teleskop_npm", NearPlaneCode::kStartGame, 1);

    // 13 to 17: the finds of the bedroom.
    threadAdd();
    threadRoom(1);
    taskAddFindObj1(301, "03_01_az_kitchen_knife", 1, 7);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(1);
    {
        int rooms[] = {1, 1, 1, 1, 1, 1, 1, 1, 1, 1};
        int cams[] = {1, 10, 1, 1, 7, 7, 9, 11, 4, 4};
        // Ten wires, all in room 1, one camera each.
        taskAddFindObjEx(302, "03_01_az_provodok", 10, rooms, cams, 1);
    }
    // Wires 0 and 2 point at the canopy that thread 18 opens.
    taskHelpObj(0, "03_01_az_baldahin_02");
    taskHelpObj(2, "03_01_az_baldahin_02");
    taskHelpObj(8, "03_01_az_bedroom_shkaf_box1");
    for (int wire : {0, 6, 8, 9})
        taskShowOnTask(wire, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(1);
    taskAddFindObj1(303, "03_01_az_Oil", 1, 7, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(1);
    taskAddFindObj1(304, "03_01_az_axe", 1, 4);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(1);
    {
        int rooms[] = {1, 1, 1, 1, 1};
        int cams[] = {1, 1, 1, 4, 3};
        // Five grating keys in room 1; thread 20's uncover shows "03_01_az_reshetka_kluc_01".
        taskAddFindObjEx(305, "03_01_az_reshetka_kluc", 5, rooms, cams, 1);
    }
    taskShowOnTask(0, 0);
    taskShowOnTask(2, 0);
    taskSetStartWithoutImage(1);

    // 18 to 21: the canopy, the dish and the curtains of the bedroom.
    threadAdd();
    // Thread 18 needs both canopy parts clicked in order: the second click comes only after the
    // first has opened.
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_baldahin_01"), 1, 1);
    taskAddNotify("03_baldahin_01", PropCode::kOpen, 1);
    taskAddVisibleObj1("03_01_az_pillow", 1);
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_baldahin_02"), 1, 1);
    taskAddNotify("03_baldahin_02", PropCode::kOpen, 1);
    taskAddVisibleObj1("03_01_az_baldahin_02_npz", 1);
    threadAdd();
    taskAddClick(CVirtualScript::findObjectHandle("03_01_az_bludo_krihka"), 1, 7, 0);
    taskAddNotify("03_bludo_krihka", PropCode::kOpen);
    threadAdd();
    // This uncover shows a key and builds three tasks; thread 21 passes nullptr and builds two.
    taskAddUncover("03_01_az_bedroom_shtory_01", 1, 1, 1, "03_shtory_anim1", "03_01_az_reshetka_kluc_01");
    threadAdd();
    taskAddUncover("03_01_az_bedroom_shtory_02", 1, 1, 1, "03_shtory_anim2", nullptr);

    // 22, 23: the axe frees the windowsill board.
    threadAdd();
    threadRoom(1);
    // The axe, item 304, frees the board that thread 23 finds as item 306.
    taskAddUseObj1(304, "03_01_az_bedroom_podokonnik1", 1, 1);
    taskAddNotify("03_bedroom_podokonnik1", PropCode::kOpen, 1);
    taskAddVisibleObj1("03_01_az_bedroom_podokonnik02", 1);
    threadAdd();
    threadRoom(1);
    taskAddFindObj1(306, "03_01_az_bedroom_podokonnik02", 1, 1, 0);
    // The board waits for "03_01_az_bedroom_podokonnik1@used", set by thread 22.
    taskHelpCond(0, "03_01_az_bedroom_podokonnik1@used", 1);
    taskSetStartWithoutImage(1);
    taskAddVisibleObj1("03_bedroom_podokonnik1", 0);

    // 24 to 26: the picture's key and the statuettes of the fountain.
    threadAdd();
    threadRoom(3);
    {
        int rooms[] = {3, 3, 3, 3, 3};
        int cams[] = {7, 4, 2, 1, 3};
        // Five picture keys in room 3; key 4 waits for the fountain that thread 26 uses.
        taskAddFindObjEx(307, "03_03_az_kartina_kluc", 5, rooms, cams, 1);
    }
    taskHelpCond(4, "03_03_az_cabinet_fontan@used", 1);
    for (int piece : {1, 2, 3, 4})
        taskShowOnTask(piece, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    {
        int rooms[] = {3, 3, 3, 3, 3, 3, 3, 3, 3, 3};
        int cams[] = {4, 1, 2, 1, 1, 5, 3, 1, 1, 4};
        // Ten statuettes, all in room 3, one camera each.
        taskAddFindObjEx(308, "03_03_az_cabinet_statuetka", 10, rooms, cams, 1);
    }
    taskHelpObj(4, "03_03_az_parketina");
    taskHelpObj(7, "03_03_az_cabinet_shkaf_door2");
    for (int statuette : {8, 9, 1, 0, 2, 5})
        taskShowOnTask(statuette, 0);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    taskAddUseObj1(308, "03_03_az_cabinet_fontan", 3, 3);
    taskAddNotify("00_movies", 3040, 1);
    // Shows "03_03_cabinet_statuetka2_" numbered 1 to 10, the ten objects that kLoc3Visibility hid
    // before play.
    for (int i = 1; i <= 10; ++i)
        taskAddVisibleObj1(ScriptObject::indexedKey("03_03_cabinet_statuetka2_", i), 1);
    taskAddNotify("03_03_az_cabinet_fontan_msz", SideZoneCode::kOpen);

    // 27 to 29: the journal of discoveries, the ice knife, the door key.
    threadAdd();
    threadRoom(3);
    taskAddFindObj1(309, "03_03_az_gurnal_otkritii02", 3, 7);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadRoom(3);
    taskAddFindObj1(310, "03_03_az_knife_ice", 3, 6);
    taskSetStartWithoutImage(1);
    threadAdd();
    threadName("door_key");
    taskAddFindObj1(311, "03_03_az_Key2_01", 3, 9, 0);
    taskSetStartWithoutImage(1);

    // 30 to 33: the cabinet's hiding places.
    for (const local_00_ginterface_plans::Uncover& u : local_00_ginterface_plans::kLoc3Hiding)
    {
        threadAdd();
        taskAddUncover(u.spot, u.room, u.cam, u.show, u.anim, u.revealed);
    }

    // 34: the rope.
    threadAdd();
    threadName("verevka");
    taskAddFindObj1(312, "03_04_az_hall_verevka", 4, 5);
    taskSetStartWithoutImage(1);

    // 35 to 40: secret bricks and floor boards.
    for (const local_00_ginterface_plans::Uncover& u : local_00_ginterface_plans::kLoc3Bricks)
    {
        threadAdd();
        taskAddUncover(u.spot, u.room, u.cam, u.show, u.anim, u.revealed);
    }

    // 41: the syringe in fifteen pieces; with it found and the gun in hand
    // the way to room 5 opens.
    threadAdd();
    threadName("shpric");
    {
        int rooms[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        int cams[] = {5, 6, 8, 4, 2, 6, 7, 10, 3, 5, 11, 8, 5, 2, 10};
        // Fifteen syringe pieces, all in room 4, one camera each.
        taskAddFindObjEx(314, "03_04_az_shpric", 15, rooms, cams, 1);
    }
    // Twelve of the fifteen pieces get show-on-task 0.
    for (int piece : {3, 7, 2, 0, 9, 6, 11, 12, 4, 13, 5, 1})
        taskShowOnTask(piece, 0);
    // Pieces 0, 9 and 12 wait for the hall chest zone that thread 4 opens.
    for (int piece : {0, 9, 12})
        taskHelpCond(piece, "03_04_az_hall_sunduk_msz@lock", 0);
    taskSetStartWithoutImage(1);
    // Once the syringe is complete and the gun picked, the exit hot spot ct1 gives way to ct,
    // which the main thread's gun task uses.
    taskAddSetParam("shpric_picked", 1);
    taskAddGetParam("03_04_az_Gun@picked", 1);
    taskAddDialog(3010);
    taskAddHideTask(314);
    taskAddVisibleObj1("03_04_az_exit_to_05_ct1", 0);
    taskAddVisibleObj1("03_04_az_exit_to_05_ct", 1);

    // 42: the birds.
    threadAdd();
    threadName("pticka");
    {
        int rooms[] = {4, 4, 4, 4, 4, 4, 4, 4, 4, 4};
        int cams[] = {4, 4, 1, 2, 11, 3, 3, 4, 7, 3};
        // Ten birds, all in room 4; bird 0 gets show-on-task 0.
        taskAddFindObjEx(316, "03_04_az_pticka1", 10, rooms, cams, 1);
    }
    taskShowOnTask(0, 0);
    taskSetStartWithoutImage(1);

    // 43: the bonus, ten brooches.
    threadAdd(0);
    threadName("brosh");
    threadRoom(5);
    threadBonusTime(180);
    // An empty task whose only objects are the ten brooches of kLoc3Brooches.
    taskAddFindObjEx(326, "", 0, nullptr, nullptr, 1);
    for (const local_00_ginterface_plans::Piece& p : local_00_ginterface_plans::kLoc3Brooches)
        taskAddPikedObj(p.name, p.room, p.cam, p.show);
    taskHelpObj(3, "03_06_az_tumba_box07");
    taskHelpObj(4, "03_06_az_tumba_box10");
    taskHelpObj(6, "03_06_az_tumba_box3");
    taskHelpObj(8, "03_06_az_tumba_box4");
    taskSetStartWithoutImage(1);

    // 44: the napkin.
    threadAdd();
    threadName("salfetka");
    taskAddFindObj1(315, "03_04_az_salfetka", 4, 8, 0);
    taskSetStartWithoutImage(1);

    // Entry i is the picture of item 301 + i; for example index 20 gives item 321,
    // "inv_candlestick_fire", the lit candlestick of thread 3.
    static const char* const kPictures[] = {
        "inv_kitchen_knife", "inv_provodok",     "inv_Oil",          "inv_axe",
        "inv_reshetka_kluc", "inv_bedroom_podokonnik", "inv_kartina_kluc", "inv_cabinet_statuetka",
        "inv_gurnal_otkritii", "inv_knife_ice",  "inv_Key3",         "inv_hall_verevka",
        "inv_Gun",           "inv_shpric",       "inv_salfetka",     "inv_pticka1",
        "inv_Svitok",        "inv_Linza",        "inv_candlestick",  "inv_MagKarta",
        "inv_candlestick_fire", "inv_scissors",  "inv_izolenta2",    "inv_izolenta4",
        "inv_izolenta3",     "inv_brosh"};
    // The count 26 matches the table's entries and covers items 301 to 326.
    for (int i = 0; i < 26; ++i)
        addRttTask(301 + i, kPictures[i]);
}
