/*
 * Plays the hall cut-scene as a chain of steps. The constructor casts the hero, the lord and the
 * butler, all hidden. `ON_NOTIFY` advances the chain one step for each accepted code until the
 * player skips. Each step sets up what sends the next code: a dialog's end, a walk's arrival or
 * the loader's fade echo. The loader's answer clears the hall and hands over to "03_04_scene".
 */
#include "03_01_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
// Where the hero waits through the whole scene.
const CutScene::Placement kHeroAt = {-44.0999f, -798.268f, 0.0f, 85.5f};
// The butler's spot is shared by start1, which shows him there, and start2, which walks him out
// from it.
const float kButlerAt[3] = {-41.0714f, -693.296f, 0.0f};
} // namespace

sc_03_01_scene::sc_03_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_01_scene> kCast[] = {
        {&sc_03_01_scene::hero, "01_hero_dress", CutScene::kHidden},
        {&sc_03_01_scene::lord, "02_lord", CutScene::kHidden},
        {&sc_03_01_scene::butler, "10_butler", CutScene::kHidden},
    };
    // cast ties each member to its named object, hidden at first.
    cast(kCast);
}

void sc_03_01_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    // The loader's 101 is only the echo of the fade this scene asked for;
    // a 101 without sender is somebody else's.
    const bool stepCode =
        param == SceneCode::kStart || param == 3060 || param == 3061 || (param == mLoaderFade1 && sndr != 0);
    // The chain is advanced in order. start1's dialog ends with 3060, start2's walk reports
    // kStart, start3's fade echoes mLoaderFade1, start4's walk reports kStart and start5's dialog
    // ends with 3061, which leads to stop.
    static void (sc_03_01_scene::*const kChain[])() = {&sc_03_01_scene::start1, &sc_03_01_scene::start2,
                                                       &sc_03_01_scene::start3, &sc_03_01_scene::start4,
                                                       &sc_03_01_scene::start5, &sc_03_01_scene::stop};
    // Once the scene is skipped no further step runs, but the loader's answer still clears the
    // hall.
    if (skipped == 0 && stepCode)
        nextStep(kChain);
    if (param == mLoaderAnswer)
        clear();
    if (param == SceneCode::kSkip)
        skipped = 1;
}

void sc_03_01_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("01_01_scene_ds", 10144, 0);
    CutScene::showAt(hero, kHeroAt);
    CutScene::showAt(butler, kButlerAt[0], kButlerAt[1], kButlerAt[2], -92.0f);
    dialog(kFirstDialog);
}

void sc_03_01_scene::start2()
{
    TQ_TRACE(" start2()");
    sendNotifyByName("00_movies", 3025, 0);
    CutScene::enter(butler, kButlerAt[0], kButlerAt[1], kButlerAt[2], 87.09f);
    // On arrival the butler notifies this scene with kStart, which takes the next step.
    CutScene::walkTo(butler, "walk", vec3(-26.431f, -405.278f, 0.0f), 87.09f, getOwner(), SceneCode::kStart);
    CutScene::queue(butler, "static", 1);
    CutScene::start(butler);
    CutScene::showAt(hero, kHeroAt);
    CutScene::play(hero, "dress_worry_static_02", -1);
    camera(CamCode::kCut + 421);
}

void sc_03_01_scene::start3()
{
    TQ_TRACE(" start3()");
    // The request names this scene as sender, so the echo passes the sender test in ON_NOTIFY.
    sendNotifyByName("00_loader", mLoaderFade1, getOwner());
}

void sc_03_01_scene::start4()
{
    TQ_TRACE(" start4()");
    // The screen is black: the butler goes and the lord comes down the
    // steps while the picture fades back.
    sendNotifyByName("00_loader", mLoaderFade2, 0);
    CutScene::leave(butler);
    CutScene::leave(hero);
    // The hero is shown on his spot again right after leaving.
    CutScene::showAt(hero, kHeroAt);
    CutScene::enter(lord, 0.009f, 112.253f, 136.36f, -90.0f);
    CutScene::walkTo(lord, "stupenki_vniz", vec3(0.009f, -141.33f, 8.199f), -90.0f, getOwner(), SceneCode::kStart);
    CutScene::queue(lord, "static", 1);
    CutScene::start(lord);
    camera(CamCode::kCut + 424);
}

void sc_03_01_scene::start5()
{
    TQ_TRACE(" start5()");
    CutScene::showAt(hero, kHeroAt);
    CutScene::showAt(lord, -37.0f, -710.8f, 0.0f, -95.4f);
    dialog(kSecondDialog);
}

void sc_03_01_scene::clear()
{
    TQ_TRACE(" clear()");
    CutScene::leave(hero);
    CutScene::leave(lord);
    CutScene::leave(butler);
    // "03_04_scene" is started once the hall is cleared.
    sendNotifyByName("03_04_scene", SceneCode::kStart, 0);
}
