/*
 * Keeps the professor of room 06_02 idling: ON_CREATE and the start code both run start, which
 * places him and loops four idle clips. The constructor maps the three talk codes to dialogs 6054,
 * 6052 and 6053, each answered with its own code. clear hides the hero, cuts the camera back and
 * restarts the idle.
 */
#include "06_02_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_06_02_scene
{
const CutScene::DialogStep kSteps[] = {
    {sc_06_02_scene::kFirstTalk, 6054, sc_06_02_scene::kFirstTalk},
    {sc_06_02_scene::kSecondTalk, 6052, sc_06_02_scene::kSecondTalk},
    {sc_06_02_scene::kThirdTalk, 6053, sc_06_02_scene::kThirdTalk},
};
} // namespace local_06_02_scene

sc_06_02_scene::sc_06_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_02_scene> kCast[] = {
        {&sc_06_02_scene::professor, "03_professor"},
        {&sc_06_02_scene::hero, "01_hero_worker"},
    };
    static const CutScene::Cue<sc_06_02_scene> kCues[] = {{SceneCode::kStart, &sc_06_02_scene::start}};
    cast(kCast);
    codes(local_06_02_scene::kSteps, kCues);
}

void sc_06_02_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    CSceneScript::ON_CREATE();
    start();
}

void sc_06_02_scene::start()
{
    TQ_TRACE(" start()");
    CutScene::showAt(professor, -191.664f, 216.186f, -0.183f, -48.686f);
    // The clips play as static_01 once, static_02 once, static_01 twice and static_03 once, then
    // loop from the top.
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
