// The script registered as "04_03_scene.sc": the portal door whose exit
// zone leads on to room 4; its lamp lights and its zone opens on clocks
// while the camera animates (CPortalScene).
#pragma once

#include "common/ScenePortal.h"

class sc_04_03_scene : public CPortalScene
{
public:
    explicit sc_04_03_scene(int mostDerived = 1) : CPortalScene(kDoor, mostDerived) {}

    static constexpr Door kDoor = {4019, CamCode::kFlight + 403, "04_03_portal02_door1", "04_03_az_exit_to_04_msz", 6029};
};
