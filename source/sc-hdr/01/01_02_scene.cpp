/*
 * Plays the crane cut-scene as a chain of answers. The interface's start code calls start1, which
 * places the hero, queues his two poses, arms a one-shot timer and swings the crane. The timer's
 * tick calls start2 for the second pose. The crane's answer calls stop, and the loader's answer
 * calls clear, which resets the camera, the hero, the timer and the crane.
 */
#include "01_02_scene.h"
#include "00/00_simple_animator_codes.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

sc_01_02_scene::sc_01_02_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_01_02_scene> kCast[] = {{&sc_01_02_scene::hero, "01_hero"}};
    cast(kCast);
}

void sc_01_02_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    if (param == stepTimer)
        start2();
}

void sc_01_02_scene::ON_NOTIFY(int param, OBJECT_HANDLE sndr)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    // The start and the crane's answer share a code; only the sender tells
    // them apart.
    if (param == SceneCode::kStart && CutScene::isFrom(sndr, "00_game_interface"))
        start1();
    else if (param == SceneCode::kStart && CutScene::isFrom(sndr, "01_kran_02"))
        stop();
    if (param == mLoaderAnswer)
        clear();
}

void sc_01_02_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 1005, 0);
    // once returns the tick's id, and ON_TIME starts the crane pose only on that id.
    stepTimer = once(5146);
    CutScene::showAt(hero, -628.273f, 324.141f, 0.0f, -131.104f);
    camera(CamCode::kCut + 141);
    // Two poses are queued: start plays "static_01", and start2's nextPoint moves on to
    // "static_kran".
    animAddPoint(hero, "static_01", 0, 0);
    animAddPoint(hero, "static_kran", 0, 0);
    CutScene::start(hero);
    sendNotifyByName("01_kran_02", PropCode::Crane::kSwing, mOwner);
}

void sc_01_02_scene::start2()
{
    TQ_TRACE(" start2()");
    camera(CamCode::kCut + 142);
    CutScene::nextPoint(hero);
}

void sc_01_02_scene::clear()
{
    TQ_TRACE(" clear()");
    camera(CamCode::kCut + 103);
    CutScene::leave(hero);
    // The timer is left to fire; its tick no longer matches.
    stepTimer = 0;
    sendNotifyByName("01_kran_02", PropCode::Crane::kRest, mOwner);
}
