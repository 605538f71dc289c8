/*
 * Plays the dart shot once per game. start asks 00_movies for its clip, starts the smoke and sets
 * three timers: a repeating one that fades the puddle in, and two set with once that fire the dart
 * and end the smoke. stop is reached through the dart's 100; it puts every object into its end
 * state and answers 100. The done flag is saved as soon as the shot starts, so any later 101 goes
 * straight to stop.
 */
#include "04_05_scene.h"

#include "common/CutScene.h"
#include "00/ScriptObject.h"
#include "Trace.h"

namespace
{
const char* const kPuddle = "04_plastic_luga";
const char* const kDart = "04_05_drotik_01";
const char* const kSpread = "04_05_plastic_luga_spread";
const char* const kSmoke = "04_05_drotik_01_smoke";
} // namespace

sc_04_05_scene::sc_04_05_scene(int mostDerived) : CSceneScript(mostDerived)
{
    // The cues tie each code to its handler: 101 leads to start and 100 leads to stop.
    static const CutScene::Cue<sc_04_05_scene> kCues[] = {{kShoot, &sc_04_05_scene::start}, {kDartHit, &sc_04_05_scene::stop}};
    codes(kCues);
}

void sc_04_05_scene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    doneVar = ScriptObject::varName(getOwner(), "already_done");
    // The done flag is read back from the save, so a shot that has already been played is never
    // repeated.
    done = getVarI(doneVar);
    // After the shot the puddle keeps the look its material has.
    if (done == 0)
        materialSetAlpha(kPuddle, alphaStart);
}

void sc_04_05_scene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    const float dt = ScriptObject::frameSeconds();
    if (param == fadeTimer)
    {
        fadeTime += dt;
        // With alpha running from 0 to 1 over 1 s, a fadeTime of 0.25 gives 0.25.
        float alpha = (alphaEnd - alphaStart) * fadeTime / fadeDuration + alphaStart;
        if (alpha >= alphaEnd)
            alpha = alphaEnd;
        materialSetAlpha(kPuddle, alpha);
        // The clamp above keeps the last step at alphaEnd, while the timer stops only once
        // fadeTime has passed the duration.
        if (fadeTime > fadeDuration)
            CutScene::stopTimer(getOwner(), fadeTimer, -1);
    }
    if (param == dartTimer)
    {
        // The scene is passed as the sender, so the dart can send its 100 back here when it has
        // hit.
        sendNotifyByName(kDart, 100, getOwner());
        sendNotifyByName(kSpread, 100, 0);
    }
    if (param == smokeTimer)
        sendNotifyByName(kSmoke, 100, 0);
}

void sc_04_05_scene::start()
{
    TQ_TRACE(" start()");
    // The end state is applied without playing anything, and the caller still gets its answer.
    if (done != 0)
    {
        stop();
        return;
    }
    sendNotifyByName("00_movies", 4040, 0);
    sendNotifyByName(kSmoke, 101, 0);
    smokeTimer = once(smokeDelay);
    // fadeTime is not reset here, because start runs past this check only once per game.
    fadeTimer = ScriptObject::startTimer(getOwner(), 10, -1);
    dartTimer = once(dartDelay);
    done = 1;
    setVarI(doneVar, 1);
}

void sc_04_05_scene::stop()
{
    TQ_TRACE(" stop()");
    // clear puts the puddle at alphaEnd and stops both timers, so a shot cut short ends the same
    // way as one that finished.
    clear();
    answer(100);
}

void sc_04_05_scene::clear()
{
    TQ_TRACE(" clear()");
    sendNotifyByName(kDart, 2, 0);
    sendNotifyByName(kSpread, 2, 0);
    materialSetAlpha(kPuddle, alphaEnd);
    sendNotifyByName(kSmoke, 100, 0);
    CutScene::stopTimer(getOwner(), fadeTimer, -1);
    CutScene::stopTimer(getOwner(), dartTimer, -1);
}
