/*
 * The priest walks from x 28 to x 658 with the gem on his left hand while the camera flies along.
 * An 8.45 s one-shot then stops his walk and hangs the billboard on the same hand. The constructor
 * registers the cast, the start cue and the step that plays dialog 6060 on code 10701, so ON_TIME
 * serves only the billboard timer.
 */
#include "07_04_scene.h"
#include "07_papirus_codes.h"
#include "AnimatableObject.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_07_04_scene
{
// The flight's end starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{10701, 6060, 100}};
const char* const kHand = "08_priest_Bip01_L_Hand";
} // namespace local_07_04_scene

sc_07_04_scene::sc_07_04_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_07_04_scene> kCast[] = {
        {&sc_07_04_scene::priest, "08_priest"},
        {&sc_07_04_scene::tolvane, "07_tolvane_anim", CutScene::kHidden},
        {&sc_07_04_scene::tolvane_bb, "07_tolvane_anim_bb", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_07_04_scene> kCues[] = {
        {SceneCode::kStart, &sc_07_04_scene::start1},
    };
    cast(kCast);
    codes(local_07_04_scene::kSteps, kCues);
}

void sc_07_04_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (billboardTimer && id == billboardTimer)
        billboardStep();
}

void sc_07_04_scene::start1()
{
    TQ_TRACE(" start1()");
    // The gem is attached before the priest is placed, so it appears already in his hand.
    CutScene::carry(priest, tolvane, local_07_04_scene::kHand);
    flight(CamCode::kCut + 701);
    flight(CamCode::kFlight + 701);

    CutScene::showAt(priest, {28.0f, 3.0f, 4445.0f, 0.0f});
    // billboardStep sends him on.
    CutScene::walk(priest, {"static", CutScene::kStanding, "walk",
                            vec3(658.0f, 3.0f, 4445.0f), 0.0f,
                            "static", CutScene::kStanding}, 0, 0, false);

    // 8450 ms is the 8.45 s delay before billboardStep.
    billboardTimer = once(8450);
    CutScene::showParchment(true);
    sendNotify(CVirtualScript::findObjectHandle("07_papirus"), 0, PapirusCode::kShow);
}

void sc_07_04_scene::billboardStep()
{
    TQ_TRACE(" billboardStep()");
    CAnimatableObject::setPoint(priest, 0);
    setVisible(tolvane_bb, true);
    // The billboard is looked up by name here, not through tolvane_bb, and hung on the same
    // left-hand bone as the gem.
    attachObjToBone(priest, CVirtualScript::findObjectHandle("07_tolvane_anim_bb"), local_07_04_scene::kHand, false);
}
