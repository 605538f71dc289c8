// The script registered as "01_02_scene.sc": the hero stands at the crane
// "01_kran_02" while the crane does its own work; the scene is over when
// the crane answers.  A timer moves the hero on to his crane pose halfway.
#pragma once

#include "common/SceneScript.h"

class sc_01_02_scene : public CSceneScript
{
public:
    explicit sc_01_02_scene(int mostDerived = 1);

    void ON_TIME(int param) override;
    void ON_NOTIFY(int param, OBJECT_HANDLE sndr) override;

    /// The hero at the crane, and the crane started.
    void start1();
    /// The hero's crane pose.
    void start2();
    /// Hides the hero and resets the crane.
    void clear() override;

    int stepTimer = 0;
};
