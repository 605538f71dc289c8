/*
 * Plays the agents' arrival in three stages, each driven by a code. The start calls start1, which
 * brings the hero in with the case and the jeep. The code CamCode::kFlight + 103, which start1
 * also hands to flight, calls start2: the boss smokes and the cigarette end falls. The fall's own
 * reported code calls start3, where the agents walk up and the boss walks on and shows his card.
 * The boss's walk and card report kBossArrived and kShowCard back to this script, and the card
 * starts dialog 1050 through kSteps. caseInHand records whether the hero still carries the first
 * case, so clear takes it off only then.
 */
#include "01_03_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
// Showing the card (300) starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{sc_01_03_scene::kShowCard, 1050, 100}};
// These are the bones the case and the document hang from while carried.
const char* const kHeroHand = "01_hero_Bip01_R_Hand";
const char* const kBossHand = "05_agent_Bip01_R_Hand";
// This particle object is fixed to the cigarette end and turned on by start2, then turned off by
// ON_TIME.
const char* const kSmoke = "01_okurok_smoke";
} // namespace

sc_01_03_scene::sc_01_03_scene(int mostDerived) : CSceneScript(mostDerived)
{
    // Every partner but the hero starts hidden; each is shown by the step where it enters.
    static const CutScene::Partner<sc_01_03_scene> kCast[] = {
        {&sc_01_03_scene::agentDoc, "01_agent_doc", CutScene::kHidden},
        {&sc_01_03_scene::cigaretteEnd, "01_okurok_anim", CutScene::kHidden},
        {&sc_01_03_scene::boss, "05_agent_boss", CutScene::kHidden},
        {&sc_01_03_scene::girl, "11_agent_girl", CutScene::kHidden},
        {&sc_01_03_scene::man, "14_agent_man", CutScene::kHidden},
        {&sc_01_03_scene::jeep, "01_jeep", CutScene::kHidden},
        {&sc_01_03_scene::hero, "01_hero"},
        {&sc_01_03_scene::caseAnim, "01_keis_anim", CutScene::kHidden},
        {&sc_01_03_scene::caseAnim2, "01_keis_anim2", CutScene::kHidden},
    };
    cast(kCast);
}

void sc_01_03_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    (void)param;
    // Any tick puts the smoke out. The only timer armed here is start2's smokeTimer, so param is
    // not checked.
    particleSetEmitting(kSmoke, false);
}

void sc_01_03_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    (void)sndr;
    // lateFlight gets the first look at every code; when it reports true, the code goes no
    // further.
    if (lateFlight(param))
        return;
    // kBossArrived has two entries, one for the camera cut and one for the document in the boss's
    // hand.
    static const CutScene::Cue<sc_01_03_scene> kCues[] = {
        {SceneCode::kStart, &sc_01_03_scene::start1},       {CamCode::kFlight + 103, &sc_01_03_scene::start2},
        {kBossArrived, &sc_01_03_scene::switchCamera}, {kBossArrived, &sc_01_03_scene::showBossDoc},
        {kDocAway, &sc_01_03_scene::hideBossDoc},
    };
    // A code is compared with fallAnim only when neither the dialog steps nor the cues claim it.
    // The nonzero test keeps a code of 0 from calling start3 before start2 has stored the fall's
    // code.
    if (!take(kSteps, kCues, param) && fallAnim != 0 && param == fallAnim)
        start3();
}

void sc_01_03_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 1020, 0);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayListAlone + 4, 0);

    // caseInHand is set together with carry, so clear knows a case hangs from the hero's hand.
    CutScene::carry(hero, caseAnim, kHeroHand);
    caseInHand = 1;
    setVisible(jeep, true);
    CutScene::showAt(hero, 235.244f, -349.786f, 0.0f, 2.78f);

    // This flight's code is the cue listed for start2.
    flight(CamCode::kFlight + 103);

    CutScene::walk(hero, {"static_case", CutScene::kStanding, "walk_case",
                          vec3(524.458f, -335.741f, 0.0f), 2.78f,
                          "static_case", CutScene::kStanding});

    startLinkedAnimation(jeep, "01_jeep_move.skeleton", "move", 1, mOwner);
}

void sc_01_03_scene::start2()
{
    TQ_TRACE(" start2()");
    // This one-shot timer's tick reaches ON_TIME and puts the smoke out.
    smokeTimer = once(2100);
    // The emitter is fixed to a bone of the cigarette end, so the smoke moves with the fall.
    attachObjToBone(cigaretteEnd, CVirtualScript::findObjectHandle(kSmoke), "01_okurok_anim_bone_02", false);
    particleSetEmitting(kSmoke, true);

    camera(CamCode::kCut + 150);
    setVisible(boss, true);
    setVisible(cigaretteEnd, true);

    CutScene::play(boss, "okurok", CutScene::kStanding);

    // ON_NOTIFY watches for the returned code; when the fall reports it, start3 runs.
    fallAnim = startLinkedAnimation(cigaretteEnd, "01_okurok_anim_fall.skeleton", "fall", 1, mOwner);
}

void sc_01_03_scene::start3()
{
    TQ_TRACE(" start3()");
    camera(CamCode::kCut + 160);

    // Each agent is placed and turned before being made visible, so none shows at an old spot.
    setPositionRotZ(girl, 1051.0f, 92.0f, 0.0f, -152.0f);
    setPositionRotZ(man, 1167.0f, -243.0f, 0.0f, -160.0f);
    setPositionRotZ(boss, 986.0f, -225.0f, 0.0f, -163.0f);
    setVisible(girl, true);
    setVisible(man, true);
    setVisible(boss, true);

    CutScene::walk(girl, {"static_01", CutScene::kStanding, "walk",
                          vec3(700.0f, -272.0f, 0.0f), -152.0f,
                          "static_01", CutScene::kStanding});
    CutScene::walk(man, {"static", CutScene::kStanding, "walk",
                         vec3(796.0f, -375.0f, 0.0f), 172.0f,
                         "static", CutScene::kStanding});

    // Showing the card plays once: its end is the cue for the dialog.
    CutScene::stop(boss);
    animAddPoint(boss, "static_01", 0, 0);
    // The walk reports kBossArrived to this script when it ends, which cues the camera cut and the
    // document. The next point, the card's first part, reports kShowCard.
    animAddRotatedPoint(boss, vec3(0.0f, 0.0f, -173.0f), "walk", vec3(651.0f, -325.0f, 0.0f), 1, 1, mOwner, kBossArrived);
    animAddPoint(boss, "show_card_01", 1, mOwner, kShowCard);
    animAddPoint(boss, "show_card_02", 0, 0);
    CutScene::start(boss);
    CutScene::nextPoint(boss);

    CutScene::play(hero, "static_01", CutScene::kStanding);

    // The case in his hand goes away; the one put down appears.
    CutScene::putAway(hero, caseAnim);
    setVisible(caseAnim2, true);
    // Back to 0, so clear does not try to take away a case already put down.
    caseInHand = 0;
}

void sc_01_03_scene::switchCamera()
{
    TQ_TRACE(" switchCamera()");
    camera(CamCode::kCut + 163);
}

void sc_01_03_scene::showBossDoc()
{
    TQ_TRACE(" showBossDoc()");
    CutScene::carry(boss, agentDoc, kBossHand);
}

void sc_01_03_scene::hideBossDoc()
{
    TQ_TRACE(" hideBossDoc()");
    CutScene::putAway(boss, agentDoc);
}

void sc_01_03_scene::clear()
{
    TQ_TRACE(" clear()");
    // hideCast hides the partners. Then the four walkers' animations and the cigarette end's own
    // fall are stopped.
    hideCast();
    for (OBJECT_HANDLE h : {hero, boss, girl, man})
        CutScene::stop(h);
    CutScene::stopOwnAnimation(cigaretteEnd);
    // The case is taken off only while it still hangs from the hero's hand.
    if (caseInHand)
        CutScene::putAway(hero, caseAnim);
    // As the last step, 02_dialogs is sent mStopCode.
    sendNotifyByName("02_dialogs", mStopCode, 0);
}
