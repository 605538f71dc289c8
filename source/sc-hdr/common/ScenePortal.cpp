/*
 * Drives a portal-door scene: start() plays the voice and camera flight and arms two one-shot
 * timers. Those timers post kLampOn and kOpen back to the scene's own object, which lights the
 * lamp and then opens the zone. The flight's echo stops the scene, and the loader's answer opens
 * the zone at once and cancels both timers.
 */
#include "common/ScenePortal.h"

#include "00/00_move_side_zone_codes.h"
#include "00/ScriptObject.h"
#include "Trace.h"

void CPortalScene::ON_CREATE()
{
    TQ_TRACE(" ON_CREATE()");
    camMove = CVirtualScript::findObjectHandle("01_cam_move");
}

void CPortalScene::ON_TIME(int param)
{
    TQ_TRACE(" ON_TIME(int param)");
    // Each timer result is compared with the timer's own handle, so a timer raises its code once,
    // however early or late it fires.
    if (param == lampTimer)
        sendNotify(getOwner(), 0, kLampOn);
    if (param == openTimer)
        sendNotify(getOwner(), 0, kOpen);
}

void CPortalScene::ON_NOTIFY(int param, OBJECT_HANDLE /*sndr*/)
{
    TQ_TRACE(" ON_NOTIFY(int param, OBJECT_HANDLE sndr)");
    if (param == SceneCode::kStart)
        start();
    else if (param == kLampOn)
        start2();
    else if (param == kOpen)
        start3();
    else if (param == mDoor.camFlight)
        stop();
    // This check stands apart from the chain above, so the loader's answer clears the scene even
    // if it matches one of the earlier codes.
    if (param == mLoaderAnswer)
        clear();
}

void CPortalScene::start()
{
    TQ_TRACE(" start()");
    sendNotifyByName("00_movies", mDoor.voice, 0);
    flight(mDoor.camFlight);
    // The lamp timer fires lampLead ms before the opening: with openTime 8000 and lampLead 3000,
    // the lamp lights at 5000 ms and the zone opens at 8000 ms.
    openTimer = once(openTime);
    lampTimer = once(openTime - lampLead);
}

void CPortalScene::start2()
{
    TQ_TRACE(" start2()");
    // The lit material is set on sub-entity 1 of the door object.
    setMaterial(CVirtualScript::findObjectHandle(mDoor.doorName), 1, "04_door/04_lamp2");
}

void CPortalScene::start3()
{
    TQ_TRACE(" start3()");
    sendNotifyByName(mDoor.zoneName, SideZoneCode::kOpen, 0);
}

void CPortalScene::clear()
{
    TQ_TRACE(" clear()");
    // The zone opens at once, since the timed opening is cancelled just below.
    sendNotifyByName(mDoor.zoneName, SideZoneCode::kOpenAtOnce, getOwner());
    ScriptObject::stopTimer(getOwner(), lampTimer);
    ScriptObject::stopTimer(getOwner(), openTimer);
}
