#include "05_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

void sc_05_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    worker_woman = CVirtualScript::findObjectHandle("13_worker_woman");
    findPlayers();
    setVisible(worker_woman, false);
    start1();
}

void sc_05_02_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    static const CutScene::Cue<sc_05_02_scene> kCues[] = {{SceneCode::kStart, &sc_05_02_scene::start1}};
    take(kCues, code);
}

void sc_05_02_scene::start1()
{
    TQ_TRACE(" start1()");
    CutScene::showAt(worker_woman, 930.884f, 143.988f, 0.0f, -78.034f);
    static const CutScene::Point kIdle[] = {{"static_01", 2}, {"static_02", 1}};
    CutScene::playAll(worker_woman, kIdle, true);
}
