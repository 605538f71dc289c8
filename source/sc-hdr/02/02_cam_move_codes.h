// The codes the camera and room manager (the object "01_cam_move") takes.
// A place is written RCC: room R, camera CC; a code that carries one is
// its base plus the place.  A flight, a turn, a move to a room or into a
// close-up is answered with the same code once the view has arrived.
#pragma once

namespace CamCode
{
enum Code : int
{
    kPlaneShow = 600,       ///< the camera plane of the current place on
    kPlaneHide = 601,       ///< the camera plane (the flashlight view) off
    kFinishFlight = 666,    ///< the running flight ends at once
    kLights = 1000,         ///< + room * 10 + 0 or 1: a room's lights off or on
    kCut = 5000,            ///< + RCC: cut to that place; kCut alone cuts back
    kNearIn = 6100,         ///< + CC: into the close-up camera CC
    kNearOut = 6200,        ///< + CC: out of a close-up to camera CC
    kNearEnd = 6700,        ///< close-up codes lie between kNearIn and this
    kNothing = 7000,        ///< taken and ignored
    kToRoom = 7100,         ///< + R (any hundreds up to 7600): move to room R
    kTurnLeft = 7770,       ///< to the neighbouring camera on one side
    kTurnRight = 7771,      ///< to the one on the other side
    kFreeMove = 8000,       ///< + RCC: fly freely to that place
    kFlight = 10000,        ///< + RCC: the camera animation of that place
};
} // namespace CamCode
