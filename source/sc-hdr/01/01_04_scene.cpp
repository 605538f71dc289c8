/*
 * Shows two render-to-texture pictures while the hero stands thinking. The start code calls init,
 * which places the hero and starts dialog 1051. It also calls start1: the boss with his case,
 * filmed through the first rig camera and shown on the first plane. kProfessor calls clear1 and
 * then start2 to swap in the professor on the second plane, and the dialog's end calls stop. The
 * two planes are found and hidden at creation, the view is set up both there and in init, and
 * every timer tick moves its fade on.
 */
#include "01_04_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

sc_01_04_scene::sc_01_04_scene(int mostDerived) : CSceneScript(mostDerived), sc_rttview(0)
{
    static const CutScene::Partner<sc_01_04_scene> kCast[] = {
        {&sc_01_04_scene::hero, "01_hero"},
        {&sc_01_04_scene::professor, "03_professor"},
        {&sc_01_04_scene::boss, "05_agent_boss"},
        {&sc_01_04_scene::bossCase, "01_keis_anim_boss"},
        {&sc_01_04_scene::rigCam1, "01_04_rtt_anim_cam_01"},
        {&sc_01_04_scene::rigCam2, "01_04_rtt_anim_cam_02"},
    };
    // kStart and kProfessor each have two entries, so one code reaches two methods.
    static const CutScene::Cue<sc_01_04_scene> kCues[] = {
        {SceneCode::kStart, &sc_01_04_scene::init},   {SceneCode::kStart, &sc_01_04_scene::start1}, {kProfessor, &sc_01_04_scene::clear1},
        {kProfessor, &sc_01_04_scene::start2}, {kDialog, &sc_01_04_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_01_04_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The base's creation runs first, before the planes are looked up.
    CSceneScript::ON_CREATE();
    plane1 = CVirtualScript::findObjectHandle(plane1Name);
    plane2 = CVirtualScript::findObjectHandle(plane2Name);
    setVisible(plane1, false);
    setVisible(plane2, false);
    // The dialog's step may come without the start before it; the view
    // needs its texture and cameras even then.
    initRTTView(rtt, "01_04_rtt");
}

void sc_01_04_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    (void)param;
    // Each tick moves on the fade-out started by start1 or start2.
    processRTTViewFadeOut(rtt);
}

void sc_01_04_scene::init()
{
    TQ_TRACE(" init()");
    initRTTView(rtt, "01_04_rtt");
    CutScene::showAt(hero, 524.0f, -335.0f, 0.0f, 2.78f);
    CutScene::play(hero, "static_dumaet", CutScene::kStanding);
    dialog(kDialog);
}

void sc_01_04_scene::start1()
{
    TQ_TRACE(" start1()");
    setVisible(boss, true);
    CutScene::carry(boss, bossCase, "05_agent_Bip01_R_Hand");
    // The boss is placed by a world position and turned by a rotation given as x, y, z, w through
    // createQuaternion.
    setPosition(boss, createVec3(-221.341f, 938.519f, -416.985f));
    setOrientation(boss, createQuaternion(-0.767682f, -0.262897f, 0.529489f, 0.247366f));

    // The picture goes on the first plane, filmed from "00_anim_cam_bone" of the first rig's
    // animation.
    setRTTView(rtt, plane1Name.c_str());
    setRTTViewCamAnimation(rtt, "01_04_rtt_anim_cam_01", "00_anim_cam_bone");
    startRTTViewCamAnimation(rtt, 1);
    startRTTViewFadeOut(rtt);
}

void sc_01_04_scene::clear1()
{
    TQ_TRACE(" clear1()");
    setVisible(boss, false);
    setVisible(bossCase, false);
    // The picture is put away before start2 sets up the second plane on the same view.
    clearRTTView(rtt);
}

void sc_01_04_scene::start2()
{
    TQ_TRACE(" start2()");
    setPosition(professor, createVec3(-167.0f, 558.0f, -374.0f));
    setOrientation(professor, createQuaternion(-0.100557f, -0.672837f, 0.108333f, 0.724874f));
    setVisible(professor, true);

    setRTTView(rtt, plane2Name.c_str());
    setRTTViewCamAnimation(rtt, "01_04_rtt_anim_cam_02", "00_anim_cam_bone01");
    startRTTViewCamAnimation(rtt, 1);
    startRTTViewFadeOut(rtt);
}

void sc_01_04_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    setVisible(professor, false);
    clearRTTView(rtt);
}

vec3 sc_01_04_scene::createVec3(float x, float y, float z)
{
    TQ_TRACE(" createVec3(float x, float y, float z)");
    return vec3(x, y, z);
}

Ogre::Quaternion sc_01_04_scene::createQuaternion(float x, float y, float z, float w)
{
    TQ_TRACE(" createQuaternion(float x, float y, float z, float w)");
    // Ogre::Quaternion takes w first, so the x, y, z, w arguments are reordered. For start1's
    // (-0.767682, -0.262897, 0.529489, 0.247366), w is 0.247366.
    return Ogre::Quaternion(w, x, y, z);
}
