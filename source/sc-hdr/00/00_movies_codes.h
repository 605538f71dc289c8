// The codes the voices and room loops (the object "00_movies") take: any
// code below kStopAll is the id of a sound to play; after every code the
// voices and loops that belong to the place are checked again.
#pragma once

namespace MoviesCode
{
enum Code : int
{
    kCheckPlace = 100, ///< no sound: only the check of the place (after a change of camera)
    kStopAll = 10000,  ///< stops the sounds of the cut scenes
};
} // namespace MoviesCode
