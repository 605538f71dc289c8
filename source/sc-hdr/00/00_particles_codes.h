// The codes a particle system ("00_particles") takes.
#pragma once

namespace ParticlesCode
{
enum Code : int
{
    kStop = 100,   ///< stops emitting, and stays so in the saved game
    kPlay = 101,   ///< emits, and stays so in the saved game
    kBurst = 200,  ///< emits for the node's time after its delay
};
} // namespace ParticlesCode
