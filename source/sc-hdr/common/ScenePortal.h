// What the two portal-door scenes of location 4 ("04_03_scene" and
// "04_04_scene") share: 100 plays the door's voice and camera animation and
// starts two clocks; when the first runs out the door's lamp lights, when
// the second runs out the exit zone opens.  The end of the camera
// animation answers the interface, in whatever order these come.  Clearing
// sets the zone open at once and stops the clocks.
#pragma once

#include "common/SceneScript.h"

class CPortalScene : public CSceneScript
{
public:
    /// The codes of the door's own clocks, besides SceneCode's.
    enum Code : int
    {
        kLampOn = 200, ///< the first clock has run out: the lamp lights
        kOpen = 300,   ///< the second has run out: the exit zone opens
    };

    /// What tells the two doors apart.
    struct Door
    {
        int voice;            ///< the voice played at the start
        int camFlight;        ///< the camera animation, whose echo ends the scene
        const char* doorName; ///< the door object whose lamp lights
        const char* zoneName; ///< the exit zone that opens
        int openTime;         ///< ms from the start to the opening
    };

    /// mostDerived: as CSceneScript's (the registry builds a door's scene).
    explicit CPortalScene(const Door& door, int mostDerived = 1)
        : CSceneScript(mostDerived), mDoor(door), openTime(door.openTime)
    {
    }

    void ON_CREATE() override;
    void ON_TIME(int param) override;
    void ON_NOTIFY(int param, OBJECT_HANDLE sndr) override;

    void clear() override;
    void start();
    /// The lamp lights.
    void start2();
    /// The zone opens.
    void start3();

private:
    const Door mDoor;

public:
    int openTime;         ///< ms from the start to the opening of the exit zone
    int lampLead = 3000;  ///< ms by which the lamp lights before the zone opens
    int openTimer = -1;
    int lampTimer = -1;
};
