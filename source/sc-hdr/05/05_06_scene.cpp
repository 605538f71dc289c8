/*
 * Binds the worker actor and routes code kBegin to start1 and kEnd to stop. start1 poses the
 * worker, plays his looping worried animation and opens both wagon side zones. stop answers and
 * ends the worker's cut scene.
 */
#include "05_06_scene.h"
#include "00/00_move_side_zone_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

sc_05_06_scene::sc_05_06_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_05_06_scene> kCast[] = {{&sc_05_06_scene::worker, "01_hero_worker"}};
    static const CutScene::Cue<sc_05_06_scene> kCues[] = {
        {kBegin, &sc_05_06_scene::start1},
        {kEnd, &sc_05_06_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_05_06_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 5013, 0);
    camera(CamCode::kCut + 317);
    CutScene::showAt(worker, 7616.0f, 194.0f, 0.0f, -17.0f);
    CutScene::play(worker, "dress_worry_static_02", 1);
    // Only the first zone is told the owner's handle; the second gets 0.
    sendNotifyByName("05_03_Vagon_msz", SideZoneCode::kOpen, mOwner);
    sendNotifyByName("05_03_Vagon2_msz", SideZoneCode::kOpenOther, 0);
}

void sc_05_06_scene::stop()
{
    TQ_TRACE(" stop()");
    answer(101);
    CutScene::stop(worker);
}
