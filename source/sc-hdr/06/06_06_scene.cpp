/*
 * Plays the escape of room 06_06's two men as a timeline of one-shot timers. start1 sets both men
 * running, notifies the door and starts the camera flight, then arms three timers. ON_TIME matches
 * the fired id against each stored timer, zeroes it and runs its step: the dialog at 1150 ms, the
 * dust on at 5000 ms and off at 6000 ms. The flight's own code is routed to stop; clear hides
 * everything and kills any timer still pending.
 */
#include "06_06_scene.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kDust = "06_04_door_dust";
} // namespace

sc_06_06_scene::sc_06_06_scene(int mostDerived) : CSceneScript(mostDerived)
{
    static const CutScene::Partner<sc_06_06_scene> kCast[] = {
        {&sc_06_06_scene::bad_guy1, "16_badgui"},
        {&sc_06_06_scene::bad_guy2, "16_badgui2"},
    };
    static const CutScene::Cue<sc_06_06_scene> kCues[] = {
        {SceneCode::kStart, &sc_06_06_scene::start1},
        {CamCode::kFlight + 606, &sc_06_06_scene::stop},
    };
    cast(kCast);
    codes(kCues);
}

void sc_06_06_scene::ON_TIME(int id)
{
    TQ_TRACE(" ON_TIME(int id)");
    if (id == dialog_timer)
    {
        // Zeroed before acting, so a later id cannot match it again and clear has nothing left to
        // stop for it.
        dialog_timer = 0;
        // No sender: the dialog's end is nothing this scene waits for.
        sendNotify(dialogs, 0, 6057);
    }
    else if (id == dust_on_timer)
    {
        dust_on_timer = 0;
        start2();
    }
    else if (id == dust_off_timer)
    {
        dust_off_timer = 0;
        start3();
    }
}

void sc_06_06_scene::start1()
{
    TQ_TRACE(" start1()");
    sendNotifyByName("00_movies", 6016, 0);
    for (OBJECT_HANDLE man : {bad_guy1, bad_guy2})
    {
        CutScene::showAt(man, 0.0f, 0.0f, 0.0f, 0.0f);
        CutScene::play(man, "up_and_run", 1);
    }
    sendNotifyByName("06_04_superdver_01", 100, 0);
    flight(CamCode::kFlight + 606);
    dialog_timer = once(dialog_delay);
    dust_on_timer = once(dust_delay);
    // The dust stays on for one second: with the defaults, from 5000 ms to 6000 ms.
    dust_off_timer = once(dust_delay + 1000);
}

void sc_06_06_scene::start2()
{
    TQ_TRACE(" start2()");
    particleSetEmitting(kDust, true);
}

void sc_06_06_scene::start3()
{
    TQ_TRACE(" start3()");
    particleSetEmitting(kDust, false);
}

void sc_06_06_scene::clear()
{
    TQ_TRACE(" clear()");
    setVisible(bad_guy1, false);
    setVisible(bad_guy2, false);
    setVisible(CVirtualScript::findObjectHandle(kDust), false);
    CutScene::stop(bad_guy1);
    CutScene::stop(bad_guy2);
    for (int* timer : {&dialog_timer, &dust_on_timer, &dust_off_timer})
        CutScene::stopTimer(mOwner, *timer);
}
