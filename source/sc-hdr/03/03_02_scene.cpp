/*
 * Plays the kerb scene. The constructor maps codes to steps. Creation shows the idle loop while
 * "01_hero@state" is 0. The crossing answers through a timer just before it ends and sets the
 * state to 1. The kerb fall answers when its animation reports kKerbDone, then restores the idle
 * loop.
 */
#include "03_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
const char* const kHeroState = "01_hero@state";
} // namespace

sc_03_02_scene::sc_03_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_02_scene> kCast[] = {{&sc_03_02_scene::hero, "01_hero_dress"}};
    // Each cue calls its method when its code arrives, so kKerbDone, sent by the fall animation,
    // runs start4.
    static const CutScene::Cue<sc_03_02_scene> kCues[] = {
        {SceneCode::kStart, &sc_03_02_scene::start1}, {kStop, &sc_03_02_scene::stop}, {kIdle, &sc_03_02_scene::start2},
        {kKerb, &sc_03_02_scene::start3}, {kKerbDone, &sc_03_02_scene::start4}
    };
    cast(kCast);
    codes(kCues);
}

void sc_03_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    // The idle loop is started at creation; start2 does nothing once the state is set.
    start2();
}

void sc_03_02_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // The timer sends kStop to this scene itself, and the cue table routes it to stop.
    if (param == answerTimer)
        sendNotify(getOwner(), 0, kStop);
}

void sc_03_02_scene::addStaticAnimHero()
{
    TQ_TRACE(" addStaticAnimHero()");
    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::queue(hero, "bordur_worry01", 1);
    CutScene::queue(hero, "bordur_worry02", 2);
    CutScene::setCyclic(hero, true);
}

void sc_03_02_scene::start2()
{
    TQ_TRACE(" start2()");
    if (getVarI(kHeroState) != 0)
        return;
    CutScene::stop(hero);
    addStaticAnimHero();
    CutScene::start(hero);
}

void sc_03_02_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 3024, 0);
    camera(CamCode::kCut + 201);
    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::setCyclic(hero, false);
    CutScene::queue(hero, "board_crossing", 1);
    CutScene::skipToLast(hero);
    // The interface hears the end a little early, so that its next task
    // follows the crossing without a pause.
    const double interval = (static_cast<double>(crossingTime) - static_cast<double>(answerLead)) * 1000.0;
    answerTimer = once(static_cast<int>(interval));
}

void sc_03_02_scene::stop()
{
    TQ_TRACE(" stop()");
    answer(100);
    // Once the state is 1, start2 never brings back the idle loop.
    setVarI(kHeroState, 1);
}

void sc_03_02_scene::start3()
{
    TQ_TRACE(" start3()");
    sendNotifyByName("03_bordur_damage1", 100, 0);
    sendNotifyByName("00_movies", 3023, 0);
    camera(CamCode::kCut + 201);
    CutScene::setCyclic(hero, false);
    // When the fall animation ends it notifies this scene with kKerbDone.
    CutScene::queue(hero, "bordur_damage", 1, getOwner(), kKerbDone);
    CutScene::skipToLast(hero);
}

void sc_03_02_scene::start4()
{
    TQ_TRACE(" start4()");
    // The answer is given first, and then the idle loop is rebuilt and started.
    answer(100);
    CutScene::stop(hero);
    addStaticAnimHero();
    CutScene::start(hero);
}

void sc_03_02_scene::clear()
{
    TQ_TRACE(" clear()");
    CutScene::leave(hero);
}
