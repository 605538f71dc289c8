/*
 * Sets up room 06_05's cut scene, which can reach the same moment by either of two camera flights.
 * The constructor binds the three actors to their object names, and maps the start code and
 * kSecondFlight to the two starters. Its step table turns the end code of either flight into
 * dialog 6056. Both starters run init first, which starts a sound list and places and animates all
 * three actors, before their flight begins; clear sends the three away.
 */
#include "06_05_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_06_05_scene
{
// The end of either flight starts the dialog, asked or not.
const CutScene::DialogStep kSteps[] = {
    {10605, 6056, 100},
    {10615, 6056, 100},
};
} // namespace local_06_05_scene

sc_06_05_scene::sc_06_05_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_05_scene> kCast[] = {
        {&sc_06_05_scene::hero, "01_hero_worker"},
        {&sc_06_05_scene::bad_guy1, "16_badgui"},
        {&sc_06_05_scene::bad_guy2, "16_badgui2"},
    };
    // Start (100) takes flight 605 and kSecondFlight (200) takes flight 615; the shared step table
    // covers the end of either.
    static const CutScene::Cue<sc_06_05_scene> kCues[] = {
        {SceneCode::kStart, &sc_06_05_scene::start1_a},
        {kSecondFlight, &sc_06_05_scene::start1_b},
    };
    cast(kCast);
    codes(local_06_05_scene::kSteps, kCues);
}

void sc_06_05_scene::start1_a()
{
    TQ_TRACE(" start1_a()");
    init();
    flight(CamCode::kFlight + 605);
}

void sc_06_05_scene::start1_b()
{
    TQ_TRACE(" start1_b()");
    init();
    flight(CamCode::kFlight + 615);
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
    // The cut is set after the actors leave, and it is the same whichever flight ran.
    camera(CamCode::kCut + 402);
}
