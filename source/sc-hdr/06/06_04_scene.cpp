#include "06_04_scene.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace local_06_04_scene
{
const CutScene::DialogStep kSteps[] = {{sc_06_04_scene::kDialogCue, 6055, 100}};
} // namespace local_06_04_scene

sc_06_04_scene::sc_06_04_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_04_scene> kCast[] = {{&sc_06_04_scene::hero, "01_hero_worker"}};
    static const CutScene::Cue<sc_06_04_scene> kCues[] = {
        {SceneCode::kStart, &sc_06_04_scene::start1},
        {kFall, &sc_06_04_scene::start2},
        {kStop, &sc_06_04_scene::stop},
    };
    cast(kCast);
    codes(local_06_04_scene::kSteps, kCues);
}

void sc_06_04_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id != fall_timer)
        return;
    sendNotify(mOwner, 0, kStop);
    CutScene::stopTimer(mOwner, fall_timer);
}

void sc_06_04_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 6008, 0);
    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    camera(CamCode::kCut + 203);
    camera(CamCode::kFlight + 601);
    CutScene::stop(hero);
    animAddPoint(hero, "fallout", 1, mOwner, kFallen);
    // The hero starts on the next pass of the queue.
    sendNotify(mOwner, 0, kFall);
    sendNotifyByName("06_02_kub2", 100, 0);
    // A fall shorter than the lead (or a missing animation, length 0) ends
    // the scene on the next frame rather than after a wrapped-round interval.
    fall_timer = once(animGetCurrentLength(hero, "fallout") - fall_lead * 1000);
}

void sc_06_04_scene::start2()
{
    TQ_TRACE(" start2()");
    CutScene::start(hero);
}

void sc_06_04_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    camera(CamCode::kCut + 201);
    CutScene::stop(hero);
}
