// The codes a close-up takes: the near-plane zones ("00_near_plane_zone")
// and the close-ups that hold a mini-game ("00_near_plane_mini") share
// them where they have them, so that the in-game interface, which keeps
// the close-up the player is in, talks to both alike.
#pragma once

namespace NearPlaneCode
{
enum Code : int
{
    kFlyOut = 1,       ///< the back button: fly out of the close-up
    kLeave = 2,        ///< the close-up is left without a flight
    kReopen = 444,     ///< after a saved game: the player is in it again
    kFlyIn = 555,      ///< fly in (from a close-up's game: it was solved)
    kOpenDone = 556,   ///< shown as entered, its objects done (after a game)
    kCheck = 1000,     ///< a zone hides itself once its condition holds
    kStartGame = 2000, ///< a close-up with a game: fly in and start it
    kPause = 1400,     ///< passed on to the close-up's game
    kResume = 1500,    ///< passed on to the close-up's game
    kHint = 2010,      ///< passed on to the close-up's game
};
} // namespace NearPlaneCode
