/*
 * Plays the arrival cutscene of room 06_01. The constructor binds the five actors, all hidden,
 * maps the start code to start1 and maps dialog step 10602 to dialog 6050. start1 sends a movie
 * code, the sound play list, a notify to 01_01_scene_ds and camera flight 602; it then places the
 * two armed men looping their idle with rifles in hand and sets the villain walking. clear puts
 * everything away and relights the two fires that start1 put out.
 */
#include "06_01_scene.h"
#include "00/00_particles_codes.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_06_01_scene
{
// The camera flight's end starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{10602, 6050, 100}};
const char* const kHand = "16_badgui_Bip01_R_Hand";
} // namespace local_06_01_scene

sc_06_01_scene::sc_06_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_01_scene> kCast[] = {
        {&sc_06_01_scene::villain, "04_villain", CutScene::kHidden},
        {&sc_06_01_scene::bad_guy1, "16_badgui", CutScene::kHidden},
        {&sc_06_01_scene::bad_guy2, "16_badgui2", CutScene::kHidden},
        {&sc_06_01_scene::gun1, "06_01_badguy1_ak47", CutScene::kHidden},
        {&sc_06_01_scene::gun2, "06_01_badguy2_ak47", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_06_01_scene> kCues[] = {{SceneCode::kStart, &sc_06_01_scene::start1}};
    cast(kCast);
    codes(local_06_01_scene::kSteps, kCues);
}

void sc_06_01_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 6027, 0);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 1, 0);
    sendNotifyByName("01_01_scene_ds", 10147, 0);
    flight(CamCode::kFlight + 602);

    CutScene::showAt(bad_guy1, -153.0f, -12.0f, 413.0f, -3.0f);
    CutScene::play(bad_guy1, "static_01", -1);
    CutScene::showAt(bad_guy2, -89.0f, -65.0f, 413.0f, 16.0f);
    CutScene::play(bad_guy2, "static_01", -1);
    setVisible(gun1, true);
    setVisible(gun2, true);
    // The rifles are shown first, then hung on bone kHand of each man.
    attachGuns();

    CutScene::showAt(villain, 189.0f, -13.0f, 413.0f, -176.0f);
    // The villain idles, walks to (60, -21, 413) facing -176, then idles again.
    CutScene::walk(villain, {"static", -1, "walk", vec3(60.0f, -21.0f, 413.0f), -176.0f, "static", -1});

    sendNotifyByName("06_01_fakel_03", ParticlesCode::kStop, 0);
    sendNotifyByName("06_01_fire_02", ParticlesCode::kStop, 0);
}

void sc_06_01_scene::clear()
{
    TQ_TRACE(" clear()");
    attachGuns();
    hideCast();
    camera(CamCode::kCut + 101);
    // 06_02_scene takes kStart to put its professor back into his idle.
    sendNotifyByName("06_02_scene", SceneCode::kStart, mOwner);
    sendNotifyByName("06_01_fakel_03", ParticlesCode::kPlay, 0);
    sendNotifyByName("06_01_fire_02", ParticlesCode::kPlay, 0);
}

void sc_06_01_scene::attachGuns()
{
    TQ_TRACE(" attachGuns()");
    attachObjToBone(bad_guy1, gun1, local_06_01_scene::kHand, false);
    attachObjToBone(bad_guy2, gun2, local_06_01_scene::kHand, false);
}
