/*
 * The opening cut scene runs as a chain of cues: the constructor registers the three hidden
 * partners and a table that maps each code to a method. start puts the hero on a walk whose points
 * notify the own object with kPhones and kCall, which run start2 and start3. start3 starts a frame
 * timer whose ON_TIME raises fade by half the frame's seconds, so the professor's picture fades in
 * over about two seconds, and it starts the dialog whose end code runs stop. clear undoes the
 * stage, takes the phones from the hands and hands control back to the game interface.
 */
#include "01_01_scene.h"
#include "00/00_date_shower_codes.h"
#include "00/00_ginterface_codes.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kPlaneMaterial = "01_01_professor_plane";
const char* const kTexture = "01_04_rtt";
const char* const kGroup = "01_01_scene.scene";
} // namespace

sc_01_01_scene::sc_01_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    // The tables are static, so the addresses given to cast and codes stay valid for the script's
    // life.
    static const CutScene::Partner<sc_01_01_scene> kCast[] = {
        {&sc_01_01_scene::hero, "01_hero", CutScene::kHidden},
        {&sc_01_01_scene::professor, "03_professor", CutScene::kHidden},
        {&sc_01_01_scene::plane, "01_01_professor_plane", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_01_01_scene> kCues[] = {
        {SceneCode::kStart, &sc_01_01_scene::start}, {kPhones, &sc_01_01_scene::start2}, {kCall, &sc_01_01_scene::start3},
        {kFirstView, &sc_01_01_scene::start4}, {kSecondView, &sc_01_01_scene::start5}, {kPictureAway, &sc_01_01_scene::start6},
        {kCallDialog, &sc_01_01_scene::stop}
    };
    cast(kCast);
    codes(kCues);
}

void sc_01_01_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // Weight 0 keeps the picture out of the plane's material until the fade raises it.
    setPlaneAlpha(0.0f);
}

void sc_01_01_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    (void)param;
    // A 20 ms frame adds 0.01, so fade passes 1 after about 100 ticks.
    fade += ScriptObject::frameSeconds() / 2.0f;
    if (fade > 1.0f)
        ScriptObject::stopTimer(mOwner, fadeTimer);
    setPlaneAlpha(fade);
}

void sc_01_01_scene::clear()
{
    TQ_TRACE(" clear()");
    sendNotifyByName("02_dialogs", mStopCode, 0);
    setVisibleByName(kGroup, false);
    // This parents the group to the empty name, replacing the "Camera" parent that start3 gave it.
    setParentByName("", kGroup);
    // Off the hands as well, or a later call would start with them held.
    CutScene::putAway(hero, CVirtualScript::findObjectHandle("01_telefon"));
    CutScene::putAway(professor, CVirtualScript::findObjectHandle("01_telefon2"));
    setVisible(professor, false);
    setVisible(hero, false);
    sendNotifyByName("00_game_interface", GameCode::kStart, 0);
    camera(CamCode::kCut + 102);
    CutScene::stop(hero);
    CutScene::stop(professor);
    sendNotifyByName("01_01_scene_ds", DateCode::kHide, 0);
}

void sc_01_01_scene::start()
{
    TQ_TRACE(" start()");
    sendNotifyByName("00_movies", 1004, 0);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 1, 0);

    setVisible(hero, true);
    setVisible(professor, false);
    setVisible(plane, false);
    CutScene::showNamed("01_telefon", false);
    CutScene::showNamed("01_telefon2", false);

    setPosition(hero, vec3(1069.238f, -260.202f, 0.0f));
    setOrientationDeg(hero, vec3(0.0f, 0.0f, 161.0f));
    setPosition(professor, vec3(-409.261f, 1120.463f, -474.483f));
    setOrientationDeg(professor, vec3(0.0f, 0.0f, 0.0f));

    // Taking the phone plays once: its end is the cue for the call.
    CutScene::stop(hero);
    animAddPoint(hero, "static", 0, 0);
    // This walk point notifies the own object with kPhones, which runs start2.
    animAddRotatedPoint(hero, vec3(0.0f, 0.0f, 161.0f), "walk", vec3(206.542f, 31.441f, 0.0f), 1, 1, mOwner, kPhones);
    animAddPoint(hero, "take_phone", 1, mOwner, kCall);
    animAddTransitionPoint(hero, "phone_static", -1, "rot_static", -1, 0, 0);
    CutScene::start(hero);
    CutScene::nextPoint(hero);

    camera(CamCode::kCut + 101);
    camera(CamCode::kFlight + 101);
    sendNotifyByName("01_01_scene_ds", 10143, 0);
}

void sc_01_01_scene::start2()
{
    TQ_TRACE(" start2()");
    const OBJECT_HANDLE phone = CVirtualScript::findObjectHandle("01_telefon");
    const OBJECT_HANDLE phone2 = CVirtualScript::findObjectHandle("01_telefon2");
    setVisible(phone, true);
    setVisible(phone2, true);
    // Each phone hangs from its holder's right-hand bone until clear puts it away.
    attachObjToBone(hero, phone, "01_hero_Bip01_R_Hand", false);
    attachObjToBone(professor, phone2, "03_prof_Bip01_R_Hand", false);
    camera(CamCode::kCut + 120);
}

void sc_01_01_scene::start3()
{
    TQ_TRACE(" start3()");
    // The timer id lets ON_TIME stop the timer once fade passes 1.
    fadeTimer = ScriptObject::startTimer(mOwner, 1, -1);
    camera(CamCode::kFlight + 102);
    setVisible(plane, true);
    setVisible(professor, true);
    dialog(kCallDialog);

    const OBJECT_HANDLE camera = CVirtualScript::findObjectHandle("Camera");
    setObjAnimSpeed(camera, 1000);
    setObjAnimParams(camera, 0, 1000, 0, 0);

    // The RTT texture renders into pass 1 of the plane's material, and the group is parented to
    // "Camera" so the picture stays in front of the view.
    rttSetAutoUpdated(kTexture, true);
    materialSetTexturePassUnit(kPlaneMaterial, 1, 0, kTexture);
    setVisibleByName(kGroup, true);
    setParentByName("Camera", kGroup);
}

void sc_01_01_scene::start4()
{
    TQ_TRACE(" start4()");
    cameraRttTo("01_01_Camera_prof_01");
}

void sc_01_01_scene::start5()
{
    TQ_TRACE(" start5()");
    cameraRttTo("01_01_Camera_prof_02");
}

void sc_01_01_scene::start6()
{
    TQ_TRACE(" start6()");
    // Texture rendering stops here; the group stays visible and parented until clear.
    setVisible(plane, false);
    CutScene::showNamed("01_prof_fon", false);
    CutScene::showNamed("01_prof_stena", false);
    rttSetAutoUpdated(kTexture, false);
    setVisible(professor, false);
}

void sc_01_01_scene::setPlaneAlpha(float a)
{
    TQ_TRACE(" setPlaneAlpha(float a)");
    // Pass 0 gets 1 - a and pass 1 gets a: for a = 0.3 the blend is 0.7 and 0.3.
    materialBlendColour(kPlaneMaterial, 0, 0, 1.0f - a, 1.0f - a, 1.0f - a, 0);
    materialBlendColour(kPlaneMaterial, 1, 0, a, a, a, 1);
}

void sc_01_01_scene::cameraRttTo(const char* locator)
{
    TQ_TRACE(" cameraRttTo(const char* locator)");
    CutScene::placeLike(CVirtualScript::findObjectHandle("CameraRtt"), CVirtualScript::findObjectHandle(locator));
}
