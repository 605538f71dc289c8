/*
 * Ties the butler by asking 03_04_scene to place him again as tied, then plays his loop and a
 * camera flight. Its cues run init on the start code, start on the echo, and stop when the
 * flight's code comes back.
 */
#include "03_05_scene.h"
#include "03/03_04_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_03_05_scene
{
const int kCamFlight = CamCode::kFlight + 304;
} // namespace local_03_05_scene

sc_03_05_scene::sc_03_05_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_03_05_scene> kCast[] = {{&sc_03_05_scene::butler, "10_butler"}};
    static const CutScene::Cue<sc_03_05_scene> kCues[] = {
        {SceneCode::kStart, &sc_03_05_scene::init},
        {sc_03_04_scene::kPlaceButlerEcho, &sc_03_05_scene::start},
        {local_03_05_scene::kCamFlight, &sc_03_05_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_03_05_scene::init()
{
    TQ_TRACE(" init()");
    // The state is set before the request, so 03_04_scene reads 3; this scene's own handle goes as
    // the sender, so the echo returns here.
    setVarI("10_butler@state", 3);
    sendNotifyByName("03_04_scene", sc_03_04_scene::kPlaceButlerEcho, getOwner());
}

void sc_03_05_scene::start()
{
    TQ_TRACE(" start()");
    CutScene::play(butler, "lie_03", -1);
    flight(local_03_05_scene::kCamFlight);
}

void sc_03_05_scene::stop()
{
    TQ_TRACE(" stop()");
    answer(200);
}

void sc_03_05_scene::clear()
{
    TQ_TRACE(" clear()");
    CutScene::play(butler, "lie_02", -1);
    camera(CamCode::kCut + 402);
}
