/*
 * Plays the lift ride. Cue kStart runs start1, which starts the lift, the camera flight and the
 * hero's "lift" animation, and sets a one-shot timer. When that timer fires, ON_TIME sends kLiftUp
 * to this script, which cues start2. kStop cues stop. clear sends the lift 2, takes the hero away
 * and stops the timer.
 */
#include "04_01_scene.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

sc_04_01_scene::sc_04_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_04_01_scene> kCast[] = {
        {&sc_04_01_scene::hero, "01_hero", CutScene::kHidden},
        {&sc_04_01_scene::lift, "04_lift"},
    };
    static const CutScene::Cue<sc_04_01_scene> kCues[] = {
        {SceneCode::kStart, &sc_04_01_scene::start1},
        {kLiftUp, &sc_04_01_scene::start2},
        {kStop, &sc_04_01_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_04_01_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    if (param != answerTimer)
        return;
    // The scene notifies itself, so the step runs through its cues as start2.
    sendNotify(getOwner(), 0, kLiftUp);
    CutScene::stopTimer(getOwner(), answerTimer, -1);
}

void sc_04_01_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 5, 0);
    sendNotifyByName("00_movies", 4016, 0);
    billboardSetVisible("04_fakel_04_bb", false);
    flight(CamCode::kFlight + 401);
    sendNotify(lift, 0, 200);
    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    CutScene::play(hero, "lift", 1);
    // The timer fires answerLead seconds before the animation's end. For example, a length of
    // 12000 with answerLead 3 gives 9000.
    answerTimer = once(animGetCurrentLength(hero, "lift") - answerLead * 1000);
}

void sc_04_01_scene::start2()
{
    TQ_TRACE(" start2()");
    CutScene::leave(hero);
    sendNotifyByName("04_02_plita_msz", 200, getOwner());
}

void sc_04_01_scene::clear()
{
    TQ_TRACE(" clear()");
    sendNotify(lift, 0, 2);
    CutScene::leave(hero);
    CutScene::stopTimer(getOwner(), answerTimer, -1);
}
