// The table of the cut scenes that the look of CutScenesInView.h goes
// through, by the location whose plan plays them: a row gives the scene's
// script object, how the test starts it as the plan does (none: the
// location's plan plays it as the location opens), the actors and props it
// shows, and the shots that frame only some of them (a dialog's close-up, a
// picture hung before the eye).
#pragma once

#include "CutScenesInView.h"

#include "00/00_simple_animator_codes.h"
#include "06/06_09_scene.h"

namespace tq
{
using GI = sc_00_ginterface;

inline const std::vector<CutSceneCase> kCutScenesOfLocationOne = {
    {"07_01_scene", 1, {}, {"08_priest", "07_hrenovina", "07_tolvane1_01", "07_tolvane1_01_bb"}, {}},
    // The telephone call's shots of the hero and of the professor lie behind
    // the picture of the professor's end that the scene hangs before the eye:
    // the professor and his phone stand on a stage under the room, filmed
    // for that picture.
    {"01_01_scene", 1, {}, {"01_hero", "01_telefon"},
     {{"01_01_Camera21", {"01_01_professor_plane"}}, {"01_01_Camera22", {"01_01_professor_plane"}}},
     {{"01_01_professor_plane", {"03_professor", "01_telefon2"}}}},
    {"01_02_scene", 1, [](GI* gi) {
         gi->taskAddCutScene("01_02_scene", 100, 0);
         gi->taskAddCutSceneEnding("01_02_scene");
     },
     {"01_hero", "01_kran_02"},
     {{"01_01_Camera41", {"01_hero"}}}},
    // As the player finds the case at the hangar's gate (camera 8), where
    // the scene's flight sets out after the plan's fade to black and back.
    // The dialog's close-ups frame its speakers: the girl and the boss, the
    // hero and the boss from either side.
    {"01_03_scene", 1, [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5108, 1);
         gi->taskAddNotify("00_loader", LoaderCode::kFadeToBlack);
         gi->taskAddNotify("00_loader", LoaderCode::kFadeBack, 1);
         gi->taskAddCutScene2("01_03_scene", 100, 0, 0);
         gi->taskAddCutSceneEnding("01_03_scene");
     },
     {"01_hero", "05_agent_boss", "14_agent_man", "11_agent_girl", "01_jeep", "01_agent_doc", "01_keis_anim",
      "01_keis_anim2", "01_okurok_anim"},
     {{"01_01_Camera64", {"11_agent_girl", "05_agent_boss", "01_hero", "14_agent_man"}},
      {"01_01_Camera65", {"01_hero", "05_agent_boss", "11_agent_girl", "01_keis_anim2"}},
      {"01_01_Camera66", {"01_hero", "05_agent_boss", "11_agent_girl", "14_agent_man", "01_keis_anim2"}}}},
    // The boss and the professor are filmed for the pictures on the planes.
    {"01_04_scene", 1, [](GI* gi) { gi->taskAddCutScene2("01_04_scene", 100, 0, 0); },
     {"01_hero", "01_04_plane_01", "01_04_plane_02"}, {},
     {{"01_04_plane_01", {"05_agent_boss"}}, {"01_04_plane_02", {"03_professor"}}}},
};

inline const std::vector<CutSceneCase> kCutScenesOfLocationTwo = {
    // The projector lights up before the player where the disc went into it
    // (room 3, camera 1); its screen shows the professor and then the girl,
    // filmed far under the room.
    {"02_01_scene", 2, [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5301, 1);
         gi->taskAddCutScene("02_01_scene", 100, 0);
         gi->taskAddNotify("02_dialogs", 10000, 1);
         gi->taskAddNotify("02_01_scene", 1100, 1);
         gi->taskAddNotify("00_game_interface", 1101, 1);
     },
     {"01_hero", "03_professor", "09_girl", "02_room_ekran", "02_03_Proektor_billboard"}, {},
     {{"02_room_ekran", {"03_professor", "09_girl"}}}},
    // The villain breaks in as the bathroom's door opens by the south wall
    // (camera 11); the dialog and the burning photo on the north wall are
    // framed without that door, and so is the view's drift on from camera 12.
    {"02_02_scene", 2, [](GI* gi) { gi->taskAddCutScene2("02_02_scene", 100, 0, 0); },
     {"04_villain", "00_sigara", "02_foto_prof", "02_02_az_door2_anim", "02_door1_anim"},
     {{"02_02_Camera12", {"04_villain", "00_sigara", "02_foto_prof", "02_door1_anim"}},
      {"flight", {"04_villain", "00_sigara", "02_foto_prof", "02_door1_anim"}},
      {"02_02_Camera13", {"04_villain", "00_sigara", "02_foto_prof", "02_door1_anim"}}}},
};

inline const std::vector<CutSceneCase> kCutScenesOfLocationThree = {
    {"07_02_scene", 3, {},
     {"06_marvek", "07_officer", "15_conq", "15_conq2", "00_alebarda", "00_arkebuza", "00_pushka", "00_mech_rolik_01",
      "00_mech_rolik_02"},
     {}},
    {"03_01_scene", 3, {}, {"01_hero_dress", "02_lord", "10_butler"}, {}},
    // The crossing, as the plan plays it after the hero has been sent back
    // to his idle loop on the kerb (which the crossing cuts in from).
    {"03_02_scene", 3,
     [](GI* gi) {
         gi->taskAddNotify("03_02_scene", 300, 1);
         gi->taskAddCutScene3("03_02_scene", 100, 2, 1);
     },
     {"01_hero_dress", "03_bordur_damage1"}, {}},
    // As the player uses the picture in the cabinet, at its camera 2.
    {"03_03_scene", 3,
     [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5302, 1);
         gi->taskAddCutScene3("03_03_scene", 100, 3, 1);
     },
     {"01_hero_dress", "02_lord", "04_villain", "03_panno_drakon"}, {}},
    // As the player uses the gun on the hall's exit, at its camera 2.
    {"03_04_scene", 3,
     [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5402, 1);
         gi->taskAddCutScene3("03_04_scene", 200, 3, 1);
     },
     {"01_hero_dress", "10_butler", "03_04_gun01", "03_verevka_butler_01", "03_verevka_butler_02", "10_butler_shpric"},
     {}, {}, {}, 0, {}, {}, {{"10_butler_shpric", "10_butler"}}},
    {"03_05_scene", 3, [](GI* gi) { gi->taskAddCutScene3("03_05_scene", 100, 3, 1); }, {"10_butler"}, {}},
    // The butler shut into the turning cabinet east of the steps, the hero
    // before its doors: the two apart at every look.
    {"03_07_scene", 3, [](GI* gi) { gi->taskAddCutScene3("03_07_scene", 100, 3, 1); },
     {"01_hero_dress", "10_butler", "03_07_butler_klap", "03_shk2_door1", "03_shk2_door2"}, {}, {},
     {"01_hero_dress", "10_butler"}},
};

inline const std::vector<CutSceneCase> kCutScenesOfLocationFour = {
    // The camp of the officer's report opens the location; the dialog's
    // cameras frame the officer and the leader with the soldier beside
    // them, whom none of them may lose behind the parchment.
    {"07_03_scene", 4, {},
     {"06_marvek", "07_officer", "15_conq", "15_conq3"},
     {{"04_07_Camera21", {"07_officer", "06_marvek", "15_conq"}},
      {"04_07_Camera22", {"07_officer", "06_marvek", "15_conq"}},
      {"04_07_Camera23", {"07_officer", "06_marvek", "15_conq"}},
      {"04_07_Camera24", {"07_officer", "06_marvek", "15_conq"}},
      {"04_07_Camera25", {"07_officer", "06_marvek", "15_conq"}}}},
    // The lift ride down from the stained-glass hall, as the plan plays it
    // once the lift has come up: the hero rides it down while the camera
    // flies in on it, and the flight rests on him before he is gone.
    {"04_01_scene", 4, [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", CamCode::kCut + 201, 1);
         gi->taskAddNotify("04_02_plita_msz", PropCode::kOpen, 1);
         gi->taskAddNotify("04_lift", PropCode::kOpen);
         gi->taskAddCutScene3("04_01_scene", SceneCode::kStart, 3);
     },
     {"01_hero", "04_lift"}, {}, {}, {}, 0, {"01_hero"}, {}, {}, {"01_hero"}},
    // The two doors of the machine room, each opened where the player has
    // worked the panel (camera 1): the flight goes in on the door whose
    // lamp lights.
    {"04_03_scene", 4, [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", CamCode::kCut + 301, 1);
         gi->taskAddCutScene3("04_03_scene", SceneCode::kStart, 3);
     },
     {"04_03_portal02_door1"}, {}, {}, {}, 0, {"04_03_portal02_door1"}},
    {"04_04_scene", 4, [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", CamCode::kCut + 301, 1);
         gi->taskAddCutScene3("04_04_scene", SceneCode::kStart, 3);
     },
     {"04_03_portal01_door1"}, {}, {}, {}, 0, {"04_03_portal01_door1"}},
};

inline const std::vector<CutSceneCase> kCutScenesOfLocationFive = {
    // The arrival opens the location: the flight over the office's table
    // in behind the hero at the door of its west wall, his walk in through
    // the doorway (camera 21), then dialog 5050 with the worker woman, over
    // his shoulder onto her (22) and the two (23).
    {"05_01_scene", 5, {}, {"01_hero", "13_worker_woman"},
     {{"flight", {"01_hero"}}, {"05_01_Camera21", {"01_hero"}}, {"05_01_Camera22", {"13_worker_woman"}}}},
    // The worker woman's three dialogs, as the plan plays them (the third
    // on a click of its own thread): over her shoulder onto the hero, in
    // his worker's clothes or not (14, 16, 18), over his onto her (15, 17,
    // 19) and the two from the east (20).
    {"05_03_scene", 5,
     [](GI* gi) {
         gi->taskAddCutScene3("05_03_scene", 200, 3, 1);
         gi->taskAddCutScene3("05_03_scene", 102, 3, 1);
         gi->taskAddCutScene3("05_03_scene", 103, 3, 1);
     },
     {"01_hero_worker", "01_hero", "13_worker_woman"},
     {{"05_01_Camera14", {"01_hero_worker", "01_hero"}},
      {"05_01_Camera16", {"01_hero_worker", "01_hero"}},
      {"05_01_Camera18", {"01_hero_worker", "01_hero"}},
      {"05_01_Camera15", {"13_worker_woman"}},
      {"05_01_Camera17", {"13_worker_woman"}},
      {"05_01_Camera19", {"13_worker_woman"}}}},
    // The worker man's four dialogs in the tunnel, his gadget on his thigh
    // and his screwdriver in his hand: over the worker's shoulder onto him
    // (11 to 13), over his onto the worker (14, 16), the
    // two from the side (15).
    {"05_05_scene", 5,
     [](GI* gi) {
         gi->taskAddCutScene3("05_05_scene", 100, 3, 1);
         gi->taskAddCutScene3("05_05_scene", 101, 3, 1);
         gi->taskAddCutScene3("05_05_scene", 102, 3, 1);
         gi->taskAddCutScene3("05_05_scene", 103, 3, 1);
     },
     {"01_hero_worker", "12_worker_man", "05_03_worker_man_hrenovina", "05_03_otvertka01"},
     {{"05_03_Camera11", {"12_worker_man", "05_03_worker_man_hrenovina", "05_03_otvertka01"}},
      {"05_03_Camera12", {"12_worker_man", "05_03_worker_man_hrenovina", "05_03_otvertka01"}},
      {"05_03_Camera13", {"12_worker_man", "05_03_worker_man_hrenovina", "05_03_otvertka01"}},
      {"05_03_Camera14", {"01_hero_worker"}},
      {"05_03_Camera16", {"01_hero_worker"}}}},
    // The worker worried by the wagons, the second one's end door, which the
    // scene swings open and shut, before him.
    {"05_06_scene", 5, [](GI* gi) { gi->taskAddCutScene("05_06_scene", 101, 1); }, {"01_hero_worker", "05_03_Vagon2_part"}, {}},
    // The ride down to the quay after the wagon's run, in on the kiosk's
    // hatch as its lamp lights up and it opens.
    {"05_07_scene", 5, [](GI* gi) { gi->taskAddCutScene3("05_07_scene", 100, 3, 1); }, {"05_02_Ljuk_Door"}, {}},
    // As the player finds the last scroll in room 6, standing at its camera 1.
    // The villain, the lord and the two men walk up while the flight runs
    // and stand at their places where it rests.  The dialog's close-ups
    // frame the one who speaks, from behind the hero: the villain with his
    // pistol, the lord, or the two of them; one from the north-east has the
    // men behind them too.
    {"05_08_scene", 5,
     [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5601, 1);
         gi->taskAddCutScene3("05_08_scene", 100, 3, 1);
     },
     {"01_hero_worker", "02_lord", "04_villain", "16_badgui", "16_badgui2", "05_06_villain_gun", "05_06_badguy1_ak47",
      "05_06_badguy2_ak47"},
     {{"05_06_Camera11", {"04_villain", "05_06_villain_gun", "02_lord"}},
      {"05_06_Camera12", {"02_lord", "04_villain"}},
      {"05_06_Camera13", {"02_lord", "04_villain"}},
      {"05_06_Camera14", {"04_villain", "05_06_villain_gun", "02_lord", "16_badgui", "16_badgui2"}},
      {"05_06_Camera15", {"04_villain", "05_06_villain_gun", "02_lord"}},
      {"05_06_Camera16", {"02_lord"}}},
     {}, {}, 0, {}, {"02_lord", "04_villain", "16_badgui", "16_badgui2"}},
    {"07_04_scene", 5, [](GI* gi) { gi->taskAddCutScene3("07_04_scene", 100, 2, 1); }, {"08_priest", "07_tolvane_anim_bb"}, {}},
};

inline const std::vector<CutSceneCase> kCutScenesOfLocationSix = {
    // The armed men on the gallery open the location.
    {"06_01_scene", 6, {}, {"16_badgui", "16_badgui2", "04_villain", "06_01_badguy1_ak47", "06_01_badguy2_ak47"}, {}},
    // The hero in the hall while the dialog hangs the pictures of the other
    // places before the eye, on the left at its camera 26, on the right at 27
    // (their subjects stand on a stage of their own; each picture is looked
    // at again once it has faded in from white); its other cameras frame the
    // hero alone.
    {"06_03_scene", 6, {}, {"01_hero_worker", "rtt_plane_left", "rtt_plane_right"},
     {{"06_01_Camera26", {"01_hero_worker", "rtt_plane_left"}},
      {"06_01_Camera27", {"01_hero_worker", "rtt_plane_right"}},
      {"06_01_Camera21", {"01_hero_worker"}},
      {"06_01_Camera22", {"01_hero_worker"}},
      {"06_01_Camera23", {"01_hero_worker"}},
      {"06_01_Camera24", {"01_hero_worker"}},
      {"06_01_Camera25", {"01_hero_worker"}},
      {"06_01_Camera28", {"01_hero_worker"}},
      {"06_01_Camera30", {"01_hero_worker"}}}},
    // The hero's fall into the gallery, after his line.
    {"06_04_scene", 6, [](GI* gi) {
         gi->taskAddCutScene3("06_04_scene", 50, 2, 1);
         gi->taskAddCutScene3("06_04_scene", 100, 2, 1);
     },
     {"01_hero_worker", "06_02_kub2"}, {}},
    // The two men on their seats by the fountain, as the player clicks them
    // from camera 2 of its room; then up and out through the door; all
    // inside the room's walls.
    {"06_05_scene", 6,
     [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5402, 1);
         gi->taskAddCutScene3("06_05_scene", 100, 3, 1);
     },
     {"01_hero_worker", "16_badgui", "16_badgui2"}, {}, {}, {}, 4},
    {"06_06_scene", 6,
     [](GI* gi) {
         gi->taskAddNotify2("01_cam_move", 5402, 1);
         gi->taskAddCutScene3("06_06_scene", 100, 3, 1);
     },
     {"16_badgui", "16_badgui2", "06_04_superdver_01"}, {}, {}, {}, 4},
    // The hero's jump back on the lava's bank; then the spurts and the two
    // pillars that rise, most of their height under the lava, and the debris
    // that sinks into it, which the pictures show.
    {"06_07_scene", 6, [](GI* gi) { gi->taskAddCutScene3("06_07_scene", 100, 3, 1); }, {"01_hero_worker"}, {}},
    // The casket on its crane over the vault's table, as the plan plays its
    // three scenes: the swing, the hatch that opens by it, and its drop
    // with the lava's flare, the flight in on it and on to the stones.
    {"06_09_scene", 6, [](GI* gi) {
         gi->taskAddCutScene3("06_09_scene", SceneCode::kStart, 3);
         gi->taskAddCutScene3("06_09_scene", sc_06_09_scene::kHatch, 3);
         gi->taskAddCutScene3("06_09_scene", sc_06_09_scene::kMoveOn, 2);
     },
     {"06_07_Larec_anim", "06_07_stones"}, {}},
    // The shoot-out from the south-east; the dialog after it cuts between
    // the hero and the lord, each seen over the other's shoulder, all inside
    // the vault's walls.
    {"06_10_scene", 6, [](GI* gi) { gi->taskAddCutScene3("06_10_scene", 100, 2, 1); },
     {"01_hero_worker", "04_villain", "02_lord", "06_07_plitka"},
     {{"06_07_Camera22", {"01_hero_worker"}},
      {"06_07_Camera23", {"02_lord"}},
      {"06_07_Camera24", {"01_hero_worker"}},
      {"06_07_Camera25", {"02_lord"}},
      {"06_07_Camera26", {"01_hero_worker", "02_lord"}},
      {"06_07_Camera27", {"02_lord"}},
      {"06_07_Camera28", {"01_hero_worker"}}},
     {},
     {},
     7},
    // The four on the island, each apart from the others at every look.
    {"07_05_scene", 6, [](GI* gi) { gi->taskAddCutScene2("07_05_scene", 100, 0, 0); },
     {"01_hero_worker", "05_agent_boss", "11_agent_girl", "03_professor"}, {}, {},
     {"01_hero_worker", "05_agent_boss", "11_agent_girl", "03_professor"}},
};

/// The rows of a table whose scenes are named.
inline std::vector<CutSceneCase> rowsOf(const std::vector<CutSceneCase>& table, std::initializer_list<const char*> names)
{
    std::vector<CutSceneCase> rows;
    for (const CutSceneCase& c : table)
        for (const char* name : names)
            if (c.scene == name)
                rows.push_back(c);
    return rows;
}
} // namespace tq
