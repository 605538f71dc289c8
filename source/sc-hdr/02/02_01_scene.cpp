/*
 * Runs the projector cut scene as a chain of steps. The constructor binds the cast handles by
 * object name, and ON_CREATE places the actors and limits the render texture to objects carrying
 * kFilmed. Each kStep notice makes nextStep run the next of start1..start4; start1 arms a 2 s
 * timer that sends the first kStep to itself. start2 to start4 each release the previous rig, hang
 * CameraEkran on the next one and record it in rigInUse. On the loader's answer, clear uses that
 * record to release the right rig before it restores the screen, the room wall and the cast.
 */
#include "02_01_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
// The render texture the screen shows; only objects carrying kFilmed are drawn into it.
const char* const kTexture = "prof_rtt2";
const char* const kScreenIdle = "02_room_ekran/video";
const char* const kScreenLive = "02_room_ekran/video2";
const char* const kRoom = "02_03_room";
const char* const kWall = "02_room2_lm/02_room_wall";
// Put on the room in start2 and replaced by kWall again in clear.
const char* const kWallDark = "02_room2_lm/02_room_wall_dark";
// Only what carries this flag is filmed for the screen.
const uint32_t kFilmed = 1024;
} // namespace

sc_02_01_scene::sc_02_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_02_01_scene> kCast[] = {
        {&sc_02_01_scene::light, "02_03_Proektor_svet", CutScene::kHidden},
        {&sc_02_01_scene::billboard, "02_03_Proektor_billboard", CutScene::kHidden},
        {&sc_02_01_scene::hero, "01_hero", CutScene::kHidden},
        {&sc_02_01_scene::girl, "09_girl", CutScene::kHidden},
        {&sc_02_01_scene::professor, "03_professor", CutScene::kHidden},
        {&sc_02_01_scene::screenCam, "CameraEkran"},
        {&sc_02_01_scene::rig1, "02_01_rtt_anim_cam01"},
        {&sc_02_01_scene::rig2, "02_01_rtt_anim_cam02"},
        {&sc_02_01_scene::rig3, "02_01_rtt_anim_cam03"},
        {&sc_02_01_scene::screen, "02_room_ekran"},
    };
    cast(kCast);
}

void sc_02_01_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    setPositionRotZ(hero, -709.0f, 29.0f, 0.0f, 17.0f);
    setPositionRotZ(professor, -268.0f, 446.0f, -1289.0f, -81.0f);
    setPositionRotZ(girl, -126.0f, 741.0f, -1290.0f, -37.0f);
    // The three setVisibleFlagsByName calls below add kFilmed to this scene and to the girl's and
    // professor's scenes, so the texture picks them up.
    rttSetVisibilityMask(kTexture, kFilmed);
    setVisibleFlagsByName("02_01_scene.scene", 1, kFilmed);
    setVisibleFlagsByName("09_girl.scene", 1, kFilmed);
    setVisibleFlagsByName("03_professor.scene", 1, kFilmed);
}

void sc_02_01_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // startTimer is start1's one-shot: its end advances the chain to start2, 2000 ms after the
    // projector lights up.
    if (param == startTimer)
        sendNotify(mOwner, 0, kStep);
}

void sc_02_01_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    (void)sndr;
    static void (sc_02_01_scene::*const kChain[])() = {&sc_02_01_scene::start1, &sc_02_01_scene::start2,
                                                       &sc_02_01_scene::start3, &sc_02_01_scene::start4};
    if (param == kStep)
        nextStep(kChain);
    if (param == kDialog)
        stop();
    if (param == mLoaderAnswer)
        clear();
}

void sc_02_01_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 10, 0);
    setVisible(light, true);
    setVisible(billboard, true);
    startTimer = once(2000);
}

void sc_02_01_scene::clear1()
{
    TQ_TRACE(" clear1()");
    setVisible(light, false);
}

void sc_02_01_scene::start2()
{
    TQ_TRACE(" start2()");
    // Only the light goes off; the billboard stays visible.
    clear1();
    rttSetAutoUpdated(kTexture, true);
    materialSetTexturePassUnit(kScreenLive, 1, 0, kTexture);
    setMaterial(screen, 1, kScreenLive);
    rideRig(rig1, "00_anim_cam_bone");
    setVisible(professor, true);
    setVisible(hero, true);
    dialog(kDialog);
    setMaterial(CVirtualScript::findObjectHandle(kRoom), 1, kWallDark);
    // rigInUse names the clear that undoes this rig: 2 means clear2, which releases rig1.
    rigInUse = 2;
}

void sc_02_01_scene::clear2()
{
    TQ_TRACE(" clear2()");
    releaseRig(rig1);
}

void sc_02_01_scene::start3()
{
    TQ_TRACE(" start3()");
    // The previous rig is released first, so CameraEkran leaves rig1's bone before it takes
    // rig2's.
    clear2();
    rideRig(rig2, "00_anim_cam_bone01");
    rigInUse = 3;
}

void sc_02_01_scene::clear3()
{
    TQ_TRACE(" clear3()");
    releaseRig(rig2);
}

void sc_02_01_scene::start4()
{
    TQ_TRACE(" start4()");
    clear3();
    setVisible(girl, true);
    rideRig(rig3, "00_anim_cam_bone02");
    rigInUse = 4;
}

void sc_02_01_scene::clear4()
{
    TQ_TRACE(" clear4()");
    releaseRig(rig3);
    rigInUse = 0;
}

void sc_02_01_scene::clear()
{
    TQ_TRACE(" clear()");
    // Example: if the scene is cleared during start3, rigInUse is 3 and clear3 releases rig2. Only
    // clear4 resets rigInUse to 0.
    if (rigInUse == 2)
        clear2();
    else if (rigInUse == 3)
        clear3();
    else if (rigInUse == 4)
        clear4();
    // Cuts the view to camera 3 of room 3, as 02_cam_move decodes kCut + RCC.
    camera(CamCode::kCut + 303);
    rttSetAutoUpdated(kTexture, false);
    setMaterial(screen, 1, kScreenIdle);
    hideCast();
    setMaterial(CVirtualScript::findObjectHandle(kRoom), 1, kWall);
}

void sc_02_01_scene::releaseRig(OBJECT_HANDLE rig)
{
    TQ_TRACE(" releaseRig(OBJECT_HANDLE rig)");
    CutScene::stopOwnAnimation(rig);
    // Off the bone, back on its own node: from there the next rig can take
    // the camera.
    attachObjToBone(rig, screenCam, nullptr, false);
}

void sc_02_01_scene::rideRig(OBJECT_HANDLE rig, const char* bone)
{
    TQ_TRACE(" rideRig(OBJECT_HANDLE rig, const char* bone)");
    attachObjToBone(rig, screenCam, bone, false);
    animPlay(rig, "a", -1, mOwner);
}
