/*
 * Plays the three dialogs of room 05_03. kSteps maps each code to its dialog and answers with the
 * same code. clear hides the hero and the worker and restarts room 05_02's scene. clear sets no
 * flag, so every dialog can run again.
 */
#include "05_03_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_05_03_scene
{
const CutScene::DialogStep kSteps[] = {
    {sc_05_03_scene::kFirstTalk, 5051, sc_05_03_scene::kFirstTalk},
    {sc_05_03_scene::kSecondTalk, 5052, sc_05_03_scene::kSecondTalk},
    {sc_05_03_scene::kAnyTalk, 5053, sc_05_03_scene::kAnyTalk},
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
    // Restarts the worker woman's idle in room 05_02, with this script as sender.
    sendNotifyByName("05_02_scene", SceneCode::kStart, mOwner);
}
