#include "05_03_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_05_03_scene
{
const CutScene::DialogStep kSteps[] = {
    {200, 5051, 200},
    {102, 5052, 102},
    {103, 5053, 103},
};
} // namespace local_05_03_scene

void sc_05_03_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    findPlayers();
    hero = CVirtualScript::findObjectHandle("01_hero");
    worker = CVirtualScript::findObjectHandle("01_hero_worker");
    worker_woman = CVirtualScript::findObjectHandle("13_worker_woman");
}

void sc_05_03_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    take(local_05_03_scene::kSteps, code);
}

void sc_05_03_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    setVisible(worker, false);
    camera(CamCode::kCut + 101);
    sendNotifyByName("05_02_scene", SceneCode::kStart, mOwner);
}
