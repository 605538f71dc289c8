/*
 * Sets up a flashback. The constructor casts the officer, soldiers, leader, props and cannon, all
 * marked kHidden. ON_NOTIFY hands each code to takeUntilCleared with the start and flight-end cues
 * and the one dialog step. start1 poses three figures holding their props and shows the cannon and
 * parchment; start2 sends the officer running in with rolik1; clear sets cleared, hides the
 * figures and puts the props away.
 */
#include "07_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

#include <initializer_list>

namespace local_07_02_scene
{
// The officer's arrival (101) starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{sc_07_02_scene::kArrived, 2052, 100}};
} // namespace local_07_02_scene

sc_07_02_scene::sc_07_02_scene(int mostDerived) : CFlashback(mostDerived)
{
    // Each entry pairs a member handle with the scene object cast looks up. The table is static,
    // so it is built once and shared by every instance.
    static const CutScene::Partner<sc_07_02_scene> kCast[] = {
        {&sc_07_02_scene::officer, "07_officer", CutScene::kHidden},
        {&sc_07_02_scene::marvek, "06_marvek", CutScene::kHidden},
        {&sc_07_02_scene::conq, "15_conq", CutScene::kHidden},
        {&sc_07_02_scene::conq2, "15_conq2", CutScene::kHidden},
        {&sc_07_02_scene::alebarda, "00_alebarda", CutScene::kHidden},
        {&sc_07_02_scene::arkebuza, "00_arkebuza", CutScene::kHidden},
        {&sc_07_02_scene::rolik1, "00_mech_rolik_01", CutScene::kHidden},
        {&sc_07_02_scene::rolik2, "00_mech_rolik_02", CutScene::kHidden},
        {&sc_07_02_scene::pushka, "00_pushka", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_07_02_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    // The start code runs start1, and the end of flight 703, which start1 begins, runs start2.
    static const CutScene::Cue<sc_07_02_scene> kCues[] = {{SceneCode::kStart, &sc_07_02_scene::start1},
                                                          {CamCode::kFlight + 703, &sc_07_02_scene::start2}};
    takeUntilCleared(local_07_02_scene::kSteps, kCues, code);
}

void sc_07_02_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_sfx_env"), 0, 5001);
    sendNotify(CVirtualScript::findObjectHandle("01_01_scene_ds"), 0, 10142);
    camera(CamCode::kCut + 711);
    flight(CamCode::kFlight + 703);

    struct Pose
    {
        OBJECT_HANDLE who;
        CutScene::Placement where;
        OBJECT_HANDLE prop;
        const char* bone;
    };
    // Each pose gives a figure, its placement, its prop and the right-hand bone the prop hangs on.
    const Pose poses[] = {
        {marvek, {6631.0f, -2590.0f, -15.0f, 145.0f}, rolik2, "06_marvek_Bip01_R_Hand"},
        {conq, {6872.0f, -2600.0f, -15.0f, 146.0f}, alebarda, "15_conq_Bip01_R_Hand"},
        {conq2, {6736.0f, -2668.0f, -15.0f, 146.0f}, arkebuza, "15_conq2_Bip01_R_Hand"},
    };
    // Each figure is shown at its place, set to "static_01" with -1 and handed its prop, in that
    // order.
    for (const Pose& pose : poses)
    {
        CutScene::showAt(pose.who, pose.where);
        CutScene::play(pose.who, "static_01", -1);
        CutScene::carry(pose.who, pose.prop, pose.bone);
    }
    setVisible(pushka, true);
    showParchment(true);
}

void sc_07_02_scene::start2()
{
    TQ_TRACE(" start2()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 3035);
    camera(CamCode::kCut + 711);

    // The officer reports 101 when his run has brought him in.
    officerComes({5752.0f, -1982.0f, -15.0f, -34.0f},
                 {"static_01", 1, "run", vec3(6464.0f, -2476.0f, -15.0f), -34.0f, "dialog_02", 1}, rolik1);
}

void sc_07_02_scene::clear()
{
    TQ_TRACE(" clear()");
    cleared = 1;
    for (OBJECT_HANDLE obj : {marvek, officer, conq, conq2, pushka})
        setVisible(obj, false);
    // Each prop is put away from the figure that carried it, matching the carry calls in start1
    // and start2.
    CutScene::putAway(conq, alebarda);
    CutScene::putAway(conq2, arkebuza);
    CutScene::putAway(officer, rolik1);
    CutScene::putAway(marvek, rolik2);
    showParchment(false);
}
