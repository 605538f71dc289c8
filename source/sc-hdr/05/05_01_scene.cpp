/*
 * Runs the arrival cut scene of room 05_01. The constructor binds the cast, and ON_NOTIFY routes
 * codes. start1 opens the door and queues the hero. The door's kDoorOpen leads to start2, where
 * the hero walks in. His kArrived starts dialog 5050 through kSteps. clear ends the scene, hands
 * over to room 05_02 and sets done.
 */
#include "05_01_scene.h"
#include "00/00_ginterface_codes.h"
#include "00/00_sfx_env_codes.h"

#include "common/CutScene.h"
#include "Trace.h"

namespace local_05_01_scene
{
// The hero's arrival (300) starts the dialog; its end completes the task.
const CutScene::DialogStep kSteps[] = {{sc_05_01_scene::kArrived, 5050, 100}};
} // namespace local_05_01_scene

sc_05_01_scene::sc_05_01_scene(int mostDerived) : CSceneScript(mostDerived)
{
    // The hero and the worker start hidden; the worker woman is bound without that flag.
    static const CutScene::Partner<sc_05_01_scene> kCast[] = {
        {&sc_05_01_scene::hero, "01_hero", CutScene::kHidden},
        {&sc_05_01_scene::worker, "01_hero_worker", CutScene::kHidden},
        {&sc_05_01_scene::worker_woman, "13_worker_woman"},
    };
    cast(kCast);
}

void sc_05_01_scene::ON_NOTIFY(int code, OBJECT_HANDLE sender)
{
    TQ_TRACE(" ON_NOTIFY(int code, OBJECT_HANDLE sender)");
    (void)sender;
    static const CutScene::Cue<sc_05_01_scene> kCues[] = {{kDoorOpen, &sc_05_01_scene::start2},
                                                          {kKate, &sc_05_01_scene::startKate}};
    // kStart is checked first, so it restarts the scene even after done is set.
    if (code == SceneCode::kStart)
        start1();
    else if (done == 0)
        take(local_05_01_scene::kSteps, kCues, code);
    else if (code == mLoaderAnswer)
        clear();
}

void sc_05_01_scene::start1()
{
    TQ_TRACE(" start1()");
    // These notifies start the caption, voice 5002 and sound list 7 before the camera flight.
    sendNotifyByName("01_01_scene_ds", 10146, 0);
    sendNotifyByName("00_movies", 5002, 0);
    sendNotifyByName("00_sfx_env", SfxEnvCode::kPlayList + 7, 0);
    camera(CamCode::kFlight + 501);

    CutScene::showAt(hero, 0.0f, 0.0f, 0.0f, 0.0f);
    // The door gets its 100 before the hero is stopped and given the "open_door" point. That point
    // sends kDoorOpen back to this script.
    sendNotifyByName("05_01_Door2_1", 100, 0);
    CutScene::stop(hero);
    animAddPoint(hero, "open_door", 1, mOwner, kDoorOpen);
    // The hero starts on the next pass of the queue, after the door has
    // had its 100.
    sendNotify(mOwner, 0, kKate);

    setVisible(worker_woman, true);
    CutScene::play(worker_woman, "static_02", -1);
}

void sc_05_01_scene::start2()
{
    TQ_TRACE(" start2()");
    camera(CamCode::kCut + 121);
    CutScene::showAt(hero, 106.965f, -1.955f, 0.0f, 3.432f);
    animSetLayerParam("walk", hero, 1000);
    CutScene::stop(hero);
    // The hero walks to the given point at the given rotation, and then kArrived comes back to
    // this script. kSteps maps that code to dialog 5050.
    animAddRotatedPoint(hero, vec3(0.0f, 0.0f, 3.432f), "walk", vec3(597.525f, 27.465f, 0.0f), 1, 1, mOwner, kArrived);
    CutScene::start(hero);
}

void sc_05_01_scene::startKate()
{
    TQ_TRACE(" startKate()");
    CutScene::start(hero);
}

void sc_05_01_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(hero, false);
    sendNotifyByName("00_game_interface", GameCode::kStart, 0);
    camera(CamCode::kCut + 101);
    // Passes mOwner as sender, so room 05_02's scene gets its start code from this script.
    sendNotifyByName("05_02_scene", SceneCode::kStart, mOwner);
    // Set last; from here on ON_NOTIFY handles only kStart and mLoaderAnswer.
    done = 1;
}
