/*
 * Plays a flashback in two stages. start1 shows the scene group, poses the pacing guard, the
 * waiting leader and the soldier with his halberd, and arms an 8 s one-shot timer. ON_TIME then
 * runs start2, which flies the camera and walks the officer in, unless clear has already run.
 * Codes go through takeUntilCleared with the start cue and the single dialog step.
 */
#include "07_03_scene.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <initializer_list>

namespace local_07_03_scene
{
// The officer's arrival (101) starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{sc_07_03_scene::kArrived, 3063, 100}};
const char* const kSceneGroup = "07_03_scene.scene";
} // namespace local_07_03_scene

sc_07_03_scene::sc_07_03_scene(int mostDerived) : CFlashback(mostDerived)
{
    static const CutScene::Partner<sc_07_03_scene> kCast[] = {
        {&sc_07_03_scene::conq3, "15_conq3", CutScene::kHidden},
        {&sc_07_03_scene::officer, "07_officer", CutScene::kHidden},
        {&sc_07_03_scene::rolik, "00_mech_rolik_01", CutScene::kHidden},
        {&sc_07_03_scene::marvek, "06_marvek", CutScene::kHidden},
        {&sc_07_03_scene::alebarda, "00_alebarda", CutScene::kHidden},
        {&sc_07_03_scene::conq, "15_conq", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_07_03_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // Hidden right after the base setup, so the group stays unseen until start1.
    setVisibleByName(local_07_03_scene::kSceneGroup, false);
}

void sc_07_03_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    // The id is ignored: any timer of this script starts the officer's walk, but only while
    // cleared is 0.
    if (!cleared)
        start2();
}

void sc_07_03_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    static const CutScene::Cue<sc_07_03_scene> kCues[] = {{SceneCode::kStart, &sc_07_03_scene::start1}};
    takeUntilCleared(local_07_03_scene::kSteps, kCues, code);
}

void sc_07_03_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_sfx_env"), 0, 5012);
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 4034);
    setVisibleByName(local_07_03_scene::kSceneGroup, true);
    flight(CamCode::kCut + 726);

    // The guard paces; the leader and the soldier wait.
    static const CutScene::Point kPacing[] = {{"static_01", 1}, {"static_02", 1}, {"static_01", 1}, {"static_02", 1}};
    CutScene::showAt(conq3, {8264.0f, -3290.0f, -12.0f, 90.0f});
    CutScene::playAll(conq3, kPacing, false);
    CutScene::showAt(marvek, {7109.0f, -3488.0f, -15.0f, 18.0f});
    CutScene::play(marvek, "static_02", 1);
    CutScene::showAt(conq, {6892.0f, -3748.0f, -15.0f, 27.0f});
    CutScene::play(conq, "static_01", 1);
    CutScene::carry(conq, alebarda, "15_conq_Bip01_R_Hand");
    showParchment(true);
    // once(8000) gives the id of the 8 s timer whose firing reaches ON_TIME.
    walkTimer = once(8000);
}

void sc_07_03_scene::start2()
{
    TQ_TRACE(" start2()");
    flight(CamCode::kFlight + 704);

    // The officer reports 101 when his walk has brought him to the others.
    officerComes({8590.0f, -3020.0f, -15.0f, -162.0f},
                 {"static_01", 1, "walk", vec3(7303.0f, -3427.0f, -15.0f), -162.0f, "dialog_02", 1}, rolik);
}

void sc_07_03_scene::clear()
{
    TQ_TRACE(" clear()");
    showParchment(false);
    for (OBJECT_HANDLE obj : {conq, marvek, officer, conq3})
        setVisible(obj, false);
    // The halberd comes off conq and the roller off the officer, the two props that start1 and
    // start2 attached.
    CutScene::putAway(conq, alebarda);
    CutScene::putAway(officer, rolik);
    setVisibleByName(local_07_03_scene::kSceneGroup, false);
    // cleared is set last; from then on ON_TIME no longer starts the walk.
    cleared = 1;
}
