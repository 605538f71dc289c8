/*
 * Runs the location's finale cut scene as a chain of steps. The constructor registers the cast and
 * a cue table that ties each incoming code to the step it starts. Each step ends by starting
 * something (a walk, a dialog or a camera flight) whose code, once it comes back, starts the next
 * step. The five props ride on bones of the actors through Item records, whose attached flag makes
 * each carry and each put-away happen at most once. The blood on the villain's clothes is stepped
 * by a frame timer started in the shot step, and it fades a white blend colour to nothing over
 * about three seconds.
 */
#include "06_10_scene.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

#include <initializer_list>

namespace
{
// Material name of the blood pass. start5 puts it on the villain, and bloodStep blends its colour
// by this same name.
const char* const kBlood = "04_villain/odegda_blood";
// Used both as a cast object name and as the particle name whose emission start5 turns on and
// start6 turns off.
const char* const kSmoke = "06_07_lord_gun_smoke";
} // namespace

sc_06_10_scene::sc_06_10_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_10_scene> kCast[] = {
        {&sc_06_10_scene::hero, "01_hero_worker"},
        {&sc_06_10_scene::villain, "04_villain"},
        {&sc_06_10_scene::lord, "02_lord", CutScene::kHidden},
        {&sc_06_10_scene::villain_gun, "06_07_villain_gun", CutScene::kHidden},
        {&sc_06_10_scene::lord_gun, "06_07_lord_gun", CutScene::kHidden},
        {&sc_06_10_scene::gun_smoke, kSmoke},
        {&sc_06_10_scene::kristall, "06_07_hero_kristall", CutScene::kHidden},
        {&sc_06_10_scene::tolvane_bb, "06_07_tolvane_bb"},
        {&sc_06_10_scene::gilza, "06_07_gilza", CutScene::kHidden},
        {&sc_06_10_scene::plitka, "06_07_plitka", CutScene::kHidden},
    };
    // Chain order: kStart starts start1, and the villain's way-point code kShot starts start2. The
    // end of the first dialog starts start3. Then the codes of camera flights 610, 611 and 612,
    // each started by the step before, start start4, start5 and start6 in turn. The end of the
    // last dialog stops the scene. kKristal comes from outside this chain.
    static const CutScene::Cue<sc_06_10_scene> kCues[] = {
        {SceneCode::kStart, &sc_06_10_scene::start1}, {kShot, &sc_06_10_scene::start2}, {kFirstDialog, &sc_06_10_scene::start3},
        {CamCode::kFlight + 610, &sc_06_10_scene::start4}, {CamCode::kFlight + 611, &sc_06_10_scene::start5}, {CamCode::kFlight + 612, &sc_06_10_scene::start6},
        {kKristal, &sc_06_10_scene::attachKristal}, {kLastDialog, &sc_06_10_scene::stop}
    };
    cast(kCast);
    codes(kCues);
}

void sc_06_10_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // Each prop is tied to its parent's bone here and hidden, and nothing is carried until
    // attachAndShow. The crystal and the gem share the same left-hand bone, and the smoke rides on
    // the lord's gun rather than on an actor.
    init(villainGunItem, villain_gun, villain, "04_villain_Bip01_R_Hand");
    init(lordGunItem, lord_gun, lord, "02_lord_Bip01_R_Hand");
    init(kristallItem, kristall, hero, "01_hero_Bip01_L_Hand");
    init(tolvaneItem, tolvane_bb, hero, "01_hero_Bip01_L_Hand");
    init(smokeItem, gun_smoke, lord_gun, "06_vzor_bone_02");
}

void sc_06_10_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    (void)id;
    // Any timer event, whatever its id, advances the blood by one step.
    bloodStep();
}

void sc_06_10_scene::init(Item& item, OBJECT_HANDLE obj, OBJECT_HANDLE parent, const String& bone)
{
    TQ_TRACE(" init(Item& item, OBJECT_HANDLE obj, OBJECT_HANDLE parent, const String& bone)");
    item.obj = obj;
    item.parent = parent;
    item.bone = bone;
    // The flag starts cleared, so the first attachAndShow carries the prop and a detachAndHide
    // before it does nothing.
    item.attached = 0;
    setVisible(obj, false);
}

void sc_06_10_scene::attachAndShow(Item& item)
{
    TQ_TRACE(" attachAndShow(Item& item)");
    // A repeated call is a no-op, so the prop is carried onto its bone only once until it is
    // detached.
    if (item.attached)
        return;
    CutScene::carry(item.parent, item.obj, item.bone.c_str());
    item.attached = 1;
}

void sc_06_10_scene::detachAndHide(Item& item)
{
    TQ_TRACE(" detachAndHide(Item& item)");
    // Only a carried prop is put away, so this is harmless on a prop never attached.
    if (!item.attached)
        return;
    CutScene::putAway(item.parent, item.obj);
    item.attached = 0;
}

void sc_06_10_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6025);
    camera(CamCode::kCut + 721);

    CutScene::showAt(hero, {4206.0f, 11311.0f, -255.0f, 104.0f});
    CutScene::play(hero, "static_01", CutScene::kStanding);

    // The villain reports 200 when his walk has brought him in.
    CutScene::showAt(villain, {4076.0f, 11855.0f, -255.0f, -76.0f});
    // Only the villain's walk reports back. On reaching the way-point it sends kShot to this
    // script's owner, and the cue table turns that into start2. The lord's walk below sends
    // nothing.
    CutScene::walk(villain, {"static", CutScene::kStanding, "walk_gun",
                             vec3(4157.0f, 11530.0f, -255.0f), -76.0f,
                             "dialog_gun_lev", CutScene::kStanding},
                   getOwner(), kShot);

    CutScene::showAt(lord, {4088.0f, 12004.0f, -255.0f, -76.0f});
    CutScene::walk(lord, {"static", CutScene::kStanding, "walk",
                          vec3(4170.0f, 11675.0f, -255.0f), -87.0f,
                          "static", CutScene::kStanding});

    // The villain's gun is in his right hand for the whole walk in.
    attachAndShow(villainGunItem);
}

void sc_06_10_scene::start2()
{
    TQ_TRACE(" start2()");
    dialog(kFirstDialog);
}

void sc_06_10_scene::start3()
{
    TQ_TRACE(" start3()");
    sendNotify(CVirtualScript::findObjectHandle("00_movies"), 0, 6026);
    // The end of this flight brings start4 through the cue table.
    flight(CamCode::kFlight + 610);
    CutScene::play(villain, "gun", CutScene::kStanding);
}

void sc_06_10_scene::start4()
{
    TQ_TRACE(" start4()");
    // The cut camera is set again before the next flight begins.
    camera(CamCode::kCut + 721);
    flight(CamCode::kFlight + 611);
    setVisible(gilza, true);
    startLinkedAnimation(gilza, "06_07_gilza_01_falling.skeleton", "falling", 1, 0);
    setVisible(plitka, true);
}

void sc_06_10_scene::start5()
{
    TQ_TRACE(" start5()");
    // The shell case and tile shown during the previous flight are hidden again.
    setVisible(gilza, false);
    setVisible(plitka, false);
    flight(CamCode::kFlight + 612);
    CutScene::play(villain, "dead_gun", CutScene::kStanding);
    CutScene::play(lord, "static_gun", CutScene::kStanding);
    attachAndShow(smokeItem);
    particleSetEmitting(kSmoke, true);
    attachAndShow(lordGunItem);
    // A repeated shot must not leave the first blood timer running unseen.
    ScriptObject::stopTimer(getOwner(), bloodTimer);
    // The blood restarts from clean with the new timer. The blood material goes onto the villain's
    // slot 1 before the first step blends it.
    bloodTimer = ScriptObject::startFrameTimer(getOwner());
    blood = 0.0f;
    setMaterial(villain, 1, kBlood);
}

void sc_06_10_scene::start6()
{
    TQ_TRACE(" start6()");
    // The props are put away and the smoke stopped before the villain leaves and the last dialog
    // begins. The end of that dialog reaches stop through the cue table.
    detachAndHide(lordGunItem);
    particleSetEmitting(kSmoke, false);
    CutScene::leave(villain);
    detachAndHide(villainGunItem);
    dialog(kLastDialog);
}

void sc_06_10_scene::attachKristal()
{
    TQ_TRACE(" attachKristal()");
    attachAndShow(kristallItem);
    attachAndShow(tolvaneItem);
}

void sc_06_10_scene::bloodStep()
{
    TQ_TRACE(" bloodStep()");
    // Each step adds a third of the frame's seconds, so blood reaches 1 after about three seconds
    // whatever the frame rate.
    blood += ScriptObject::frameSeconds() / 3.0f;
    if (blood > 1.0f)
    {
        // Past 1 the timer is stopped and the value clamped, so the last blend is exactly full
        // blood.
        CutScene::stopTimer(getOwner(), bloodTimer);
        blood = 1.0f;
    }
    // White added to the blood pass keeps the clothes clean; the blood
    // shows as the white goes.
    const float c = 1.0f - blood;
    // Example: blood 0.25 gives c 0.75, so three quarters white is still laid over the blood.
    materialBlendColour(kBlood, 1, 0, c, c, c, 0);
}
