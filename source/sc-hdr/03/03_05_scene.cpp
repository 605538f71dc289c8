#include "03_05_scene.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
const int kCamFlight = 10304;
} // namespace

void sc_03_05_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    butler = CVirtualScript::findObjectHandle("10_butler");
    camMove = CVirtualScript::findObjectHandle("01_cam_move");
}

void sc_03_05_scene::ON_NOTIFY(int param, OBJECT_HANDLE /*sndr*/)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    static const CutScene::Cue<sc_03_05_scene> kCues[] = {
        {100, &sc_03_05_scene::init},
        {101, &sc_03_05_scene::start},
        {kCamFlight, &sc_03_05_scene::stop},
    };
    take(kCues, param);
}

void sc_03_05_scene::init()
{
    TQ_TRACE(" init()");
    setVarI("10_butler@state", 3);
    sendNotifyByName("03_04_scene", 101, getOwner());
}

void sc_03_05_scene::start()
{
    TQ_TRACE(" start()");
    CutScene::play(butler, "lie_03", -1);
    flight(kCamFlight);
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
    camera(5402);
}
