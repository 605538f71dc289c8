/*
 * Stages an armed arrival. The constructor binds eight objects: the hero, and four actors and
 * three guns that start hidden. It registers one dialog step and routes the start code to start1.
 * start1 starts the camera flight and sounds and arms a 600 ms timer, whose firing runs start2.
 * start2 opens the side zone and places the hero. It then shows each entry of kWalkers at its
 * start point and walks it to its end pose. Last, it shows the three guns and attaches them to
 * hand bones. Only the villain's arrival notifies the scene, with code 200.
 */
#include "05_08_scene.h"
#include "00/00_move_side_zone_codes.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_05_08_scene
{
// The flight's end starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{10508, 5058, 100}};
// Shared height: every actor is placed and walks on this z.
const float kFloor = -834.0f;

// One actor who walks up to the hero: where he stands first, the animation
// he waits in, the walk (with its own animation and end pose) and the
// animation he plays on arrival.
struct Walker
{
    // Pointer to the scene's own handle field, so one static table can name the actor that start2
    // reads at run time.
    OBJECT_HANDLE sc_05_08_scene::*actor;
    float x, y, angle;
    const char* wait;
    const char* walk;
    float toX, toY, toAngle;
    const char* arrive;
    int arrivedCode; ///< to the scene when the walk ends; 0: none
};

// Only the villain's entry has a nonzero arrivedCode, so only his arrival is reported to the
// owner.
const Walker kWalkers[] = {
    {&sc_05_08_scene::lord, -1287.0f, -3438.0f, 94.0f, "static", "walk", -1357.0f, -2817.0f, 85.0f, "static", 0},
    {&sc_05_08_scene::villain, -1213.0f, -3418.0f, 96.0f, "static_gun", "walk_gun", -1282.0f, -2810.0f, 111.0f,
     "dialog_gun", 200},
    {&sc_05_08_scene::bad_guy1, -1232.0f, -3615.0f, 97.0f, "static_01", "walk", -1318.0f, -2963.0f, 95.0f,
     "static_01", 0},
    {&sc_05_08_scene::bad_guy2, -1219.0f, -3506.0f, 91.0f, "static_01", "walk", -1236.0f, -2886.0f, 113.0f,
     "static_01", 0},
};

const char* const kVillainHand = "04_villain_Bip01_R_Hand";
const char* const kManHand = "16_badgui_Bip01_R_Hand";
} // namespace local_05_08_scene

sc_05_08_scene::sc_05_08_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_08_scene> kCast[] = {
        {&sc_05_08_scene::hero, "01_hero_worker"},
        {&sc_05_08_scene::lord, "02_lord", CutScene::kHidden},
        {&sc_05_08_scene::villain, "04_villain", CutScene::kHidden},
        {&sc_05_08_scene::bad_guy1, "16_badgui", CutScene::kHidden},
        {&sc_05_08_scene::bad_guy2, "16_badgui2", CutScene::kHidden},
        {&sc_05_08_scene::pistol, "05_06_villain_gun", CutScene::kHidden},
        {&sc_05_08_scene::rifle1, "05_06_badguy1_ak47", CutScene::kHidden},
        {&sc_05_08_scene::rifle2, "05_06_badguy2_ak47", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_05_08_scene> kCues[] = {
        {SceneCode::kStart, &sc_05_08_scene::start1},
    };
    cast(kCast);
    // The dialog steps and the cues are registered together.
    codes(local_05_08_scene::kSteps, kCues);
}

// The id is not checked: start_timer is the only timer this script arms, so any tick is taken as
// it.
void sc_05_08_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    start2();
}

void sc_05_08_scene::start1()
{
    TQ_TRACE(" start1()");
    // The actors appear 600 ms after the flight starts, through ON_TIME.
    start_timer = once(600);
    flight(CamCode::kFlight + 508);
    sendNotifyByName("00_movies", 5018, 0);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 4, 0);
}

void sc_05_08_scene::start2()
{
    TQ_TRACE(" start2()");
    sendNotifyByName("05_08_scene_msz", SideZoneCode::kOpen, 0);

    CutScene::showAt(hero, -1343.0f, -2666.0f, local_05_08_scene::kFloor, -83.0f);
    CutScene::play(hero, "static_01", 1);

    for (const local_05_08_scene::Walker& w : local_05_08_scene::kWalkers)
    {
        // Reads the handle through the table's member pointer. The cast must have filled it before
        // start2 runs.
        const OBJECT_HANDLE a = this->*w.actor;
        CutScene::showAt(a, w.x, w.y, local_05_08_scene::kFloor, w.angle);
        // Off the endless waiting point at once: the walk begins now.
        CutScene::walk(a, {w.wait, -1, w.walk, vec3(w.toX, w.toY, local_05_08_scene::kFloor), w.toAngle, w.arrive, 1},
                       w.arrivedCode ? mOwner : 0, w.arrivedCode);
    }

    // The guns start hidden in the cast. They are shown first, then attached with the attach
    // call's last argument false.
    for (OBJECT_HANDLE gun : {pistol, rifle1, rifle2})
        setVisible(gun, true);
    attachObjToBone(villain, pistol, local_05_08_scene::kVillainHand, false);
    attachObjToBone(bad_guy1, rifle1, local_05_08_scene::kManHand, false);
    attachObjToBone(bad_guy2, rifle2, local_05_08_scene::kManHand, false);
}
