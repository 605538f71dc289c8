#include "06_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_06_02_scene
{
const CutScene::DialogStep kSteps[] = {
    {200, 6054, 200},
    {201, 6052, 201},
    {202, 6053, 202},
};
} // namespace local_06_02_scene

void sc_06_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    findPlayers();
    professor = CVirtualScript::findObjectHandle("03_professor");
    hero = CVirtualScript::findObjectHandle("01_hero_worker");
    start();
}

void sc_06_02_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    static const CutScene::Cue<sc_06_02_scene> kCues[] = {{SceneCode::kStart, &sc_06_02_scene::start}};
    take(local_06_02_scene::kSteps, kCues, code);
}

void sc_06_02_scene::start()
{
    TQ_TRACE(" start()");
    CutScene::showAt(professor, -191.664f, 216.186f, -0.183f, -48.686f);
    static const CutScene::Point kIdle[] = {{"static_01", 1}, {"static_02", 1}, {"static_01", 2}, {"static_03", 1}};
    CutScene::playAll(professor, kIdle, true);
}

void sc_06_02_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    camera(CamCode::kCut + 101);
    start();
}
