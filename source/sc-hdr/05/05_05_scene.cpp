#include "05_05_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_05_05_scene
{
// The third step plays dialog 5057 and the fourth 5056: the dialogs were
// numbered before the story put them in this order.
const CutScene::DialogStep kSteps[] = {
    {100, 5054, 100},
    {101, 5055, 101},
    {102, 5057, 102},
    {103, 5056, 103},
};
} // namespace local_05_05_scene

void sc_05_05_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    worker_man = CVirtualScript::findObjectHandle("12_worker_man");
    findPlayers();
    worker = CVirtualScript::findObjectHandle("01_hero_worker");
}

void sc_05_05_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    take(local_05_05_scene::kSteps, code);
}

void sc_05_05_scene::clear()
{
    TQ_TRACE(" clear()");
    sendNotifyByName("05_04_scene", SceneCode::kStart, mOwner);
    camera(CamCode::kCut + 301);
    setVisible(worker, false);
}
