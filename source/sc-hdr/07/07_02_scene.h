// The script registered as "07_02_scene.sc": a flashback of location 3.
// On 100 two soldiers with halberd and arquebus stand beside their leader
// and a cannon while the camera flies over the camp; at the flight's end
// the officer runs in, and when he arrives dialog 2052 plays, whose end is
// reported to the game interface.  1100 clears the scene for good.
#pragma once

#include "common/Flashback.h"

class sc_07_02_scene : public CFlashback
{
public:
    explicit sc_07_02_scene(int mostDerived = 1);

    void ON_NOTIFY(int code, OBJECT_HANDLE sender) override;

    void start1();
    void start2();
    void clear() override;

    OBJECT_HANDLE arkebuza = 0;
    OBJECT_HANDLE conq2 = 0;
    OBJECT_HANDLE rolik1 = 0;
    OBJECT_HANDLE rolik2 = 0;
    OBJECT_HANDLE pushka = 0;
};
