/*
 * Keeps the worker woman of room 05_02 idling at her place. She idles from ON_CREATE, and again
 * whenever kStart arrives through the cue table.
 */
#include "05_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

sc_05_02_scene::sc_05_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_02_scene> kCast[] = {
        {&sc_05_02_scene::worker_woman, "13_worker_woman", CutScene::kHidden},
    };
    static const CutScene::Cue<sc_05_02_scene> kCues[] = {{SceneCode::kStart, &sc_05_02_scene::start1}};
    cast(kCast);
    codes(kCues);
}

void sc_05_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    // The base runs first, so the cast handles are set before start1 uses them.
    CSceneScript::ON_CREATE();
    start1();
}

void sc_05_02_scene::start1()
{
    TQ_TRACE(" start1()");
    CutScene::showAt(worker_woman, 930.884f, 143.988f, 0.0f, -78.034f);
    static const CutScene::Point kIdle[] = {{"static_01", 2}, {"static_02", 1}};
    // Loops static_01 and static_02 with the counts given in kIdle.
    CutScene::playAll(worker_woman, kIdle, true);
}
