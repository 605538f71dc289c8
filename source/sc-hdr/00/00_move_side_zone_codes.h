// The codes a moving and rotating zone ("00_move_side_zone") takes; each
// but kOpenAtOnce and kLock is answered with the same code once the zone
// has moved.
#pragma once

namespace SideZoneCode
{
enum Code : int
{
    kOpen = 100,         ///< opens
    kOpenAtOnce = 105,   ///< stands open at once
    kClose = 200,        ///< closes
    kCloseAll = 201,     ///< closes, and its alternatives with it
    kLock = 202,         ///< stands closed at once, locked
    kOpenOther = 300,    ///< opens the other way
};
} // namespace SideZoneCode
