// The script registered as "04_05_scene.sc": a dart shot into the plastic
// puddle of location 4, played once per game.  101 starts it: smoke rises,
// the puddle fades in over a second, the dart flies after a second and the
// smoke is told to end after five; the dart's 100 when it has hit ends the
// scene.  Once played (the game variable "<own name>@already_done"), a 101
// only puts everything into its end state and answers at once.
#pragma once

#include "common/SceneScript.h"

class sc_04_05_scene : public CSceneScript
{
public:
    /// The codes the scene takes besides SceneCode's.
    enum Code : int
    {
        kShoot = 101,   ///< the shot is played (or only its end state, once played)
        kDartHit = 100, ///< the dart's answer: it has hit
    };

    explicit sc_04_05_scene(int mostDerived = 1);

    void ON_CREATE() override;
    void ON_TIME(int param) override;

    void clear() override;
    void start();
    void stop();

    float alphaEnd = 1.0f;    ///< the puddle's alpha after the shot
    float alphaStart = 0.0f;  ///< the puddle's alpha before it
    int done = 0;             ///< 1 once the shot has been played
    String doneVar;           ///< "<own name>@already_done"
    int smokeDelay = 5000;    ///< ms from the start to the smoke's end signal
    int smokeTimer = -1;
    float fadeTime = 0.0f;    ///< seconds of the puddle's fade played
    int fadeTimer = -1;
    float fadeDuration = 1.0f;
    int dartDelay = 1000;     ///< ms from the start to the dart's hit
    int dartTimer = -1;
};
