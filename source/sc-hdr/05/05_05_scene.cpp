#include "05_05_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_05_05_scene
{
// The third step plays dialog 5057 and the fourth 5056: the dialogs were
// numbered before the story put them in this order.
const CutScene::DialogStep kSteps[] = {
    {sc_05_05_scene::kFirstTalk, 5054, sc_05_05_scene::kFirstTalk},
    {sc_05_05_scene::kInstrumentsGiven, 5055, sc_05_05_scene::kInstrumentsGiven},
    {sc_05_05_scene::kConsoleSeen, 5057, sc_05_05_scene::kConsoleSeen},
    {sc_05_05_scene::kAnyTalk, 5056, sc_05_05_scene::kAnyTalk},
};
} // namespace local_05_05_scene

sc_05_05_scene::sc_05_05_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_05_scene> kCast[] = {
        {&sc_05_05_scene::worker_man, "12_worker_man"},
        {&sc_05_05_scene::worker, "01_hero_worker"},
    };
    cast(kCast);
    codes(local_05_05_scene::kSteps);
}

void sc_05_05_scene::clear()
{
    TQ_TRACE(" clear()");
    sendNotifyByName("05_04_scene", SceneCode::kStart, mOwner);
    camera(CamCode::kCut + 301);
    setVisible(worker, false);
}
