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

sc_05_03_scene::sc_05_03_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_03_scene> kCast[] = {
        {&sc_05_03_scene::hero, "01_hero"},
        {&sc_05_03_scene::worker, "01_hero_worker"},
        {&sc_05_03_scene::worker_woman, "13_worker_woman"},
    };
    cast(kCast);
    codes(local_05_03_scene::kSteps);
}

void sc_05_03_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    setVisible(worker, false);
    camera(CamCode::kCut + 101);
    sendNotifyByName("05_02_scene", SceneCode::kStart, mOwner);
}
