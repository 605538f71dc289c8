#include "06_05_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace
{
// The end of either flight starts the dialog, asked or not.
const CutScene::DialogStep kSteps[] = {
    {10605, 6056, 100},
    {10615, 6056, 100},
};
} // namespace

void sc_06_05_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    findPlayers();
    hero = CVirtualScript::findObjectHandle("01_hero_worker");
    bad_guy1 = CVirtualScript::findObjectHandle("16_badgui");
    bad_guy2 = CVirtualScript::findObjectHandle("16_badgui2");
}

void sc_06_05_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    static const CutScene::Cue<sc_06_05_scene> kCues[] = {
        {100, &sc_06_05_scene::start1_a},
        {200, &sc_06_05_scene::start1_b},
    };
    take(kSteps, kCues, code);
}

void sc_06_05_scene::start1_a()
{
    TQ_TRACE(" start1_a()");
    init();
    flight(10605);
}

void sc_06_05_scene::start1_b()
{
    TQ_TRACE(" start1_b()");
    init();
    flight(10615);
}

void sc_06_05_scene::init()
{
    TQ_TRACE(" init()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 2, 0);
    for (OBJECT_HANDLE h : {hero, bad_guy1, bad_guy2})
        CutScene::showAt(h, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::play(hero, "06_05_stand", 1);
    CutScene::play(bad_guy1, "static_sit_01", -1);
    CutScene::play(bad_guy2, "static_sit_01", -1);
}

void sc_06_05_scene::clear()
{
    TQ_TRACE(" clear()");
    for (OBJECT_HANDLE h : {hero, bad_guy1, bad_guy2})
        CutScene::leave(h);
    camera(5402);
}
