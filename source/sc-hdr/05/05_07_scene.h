// The script registered as "05_07_scene.sc": the camera ride of room 05_07.
// On 100 the camera flies; a second before the ride ends the hatch lamp
// lights up, and at its end the side zone opens.  The camera mover's echo
// of the flight answers the interface with 101.  The clear code puts the
// room into its end state (lamp lit, zone open) whether or not the ride
// has run.
#pragma once

#include "common/SceneScript.h"

class sc_05_07_scene : public CSceneScript
{
public:
    explicit sc_05_07_scene(int mostDerived = 1);

    void ON_TIME(int id) override;

    void start1();
    void stop();
    void clear() override;
    /// The hatch lamp lit.
    void lightLamp();
    void killTimers();

    int ride_length = 4250; ///< ms of the camera ride
    int lamp_lead = 1000;   ///< ms before the ride's end at which the lamp lights
    int ride_timer = 0;     ///< 0: none
    int lamp_timer = 0;     ///< 0: none
};
