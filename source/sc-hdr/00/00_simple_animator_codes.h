// The codes the animated props take: objects run by "00_simple_animator",
// whose room gives each of a prop's animations the code that starts it and
// answers its end ("anim_NN_notify").  A prop that opens ("opens=" in the
// room tables) opens on PropCode::kOpen; the props that other scripts drive
// further have their codes under their own names below, as their rooms give
// them.
#pragma once

namespace PropCode
{
enum Code : int
{
    kOpen = 100, ///< a prop that opens moves once, answers and stays open
};

/// The crane "01_kran_02" of room 01_02.
namespace Crane
{
enum Code : int
{
    kSwing = 100, ///< it swings out and holds
    kRest = 101,  ///< back at rest
};
} // namespace Crane

/// The casket "06_07_Larec_anim" of room 06_07.
namespace Casket
{
enum Code : int
{
    kSwing = 100, ///< it swings on its chain
    kRest = 200,  ///< it hangs still
    kDrop = 300,  ///< it falls and stays down
};
} // namespace Casket

/// The debris "06_06_oblomki" over the lava of room 06_06.
namespace Debris
{
enum Code : int
{
    kDrop = kOpen, ///< it falls onto the lava
    kSink = 200,   ///< it sinks into the lava and stays under
    kRest = 300,   ///< back in its place above the lava
};
} // namespace Debris

/// The fish "05_03_Fish" and the octopus "05_03_Osminog" of room 05_03.
namespace Aquarium
{
enum Code : int
{
    kFishUp = 1,    ///< the fish rises and stays up
    kOctopusUp = 2, ///< the octopus rises and stays up
};
} // namespace Aquarium

/// The statues "06_03_statuya1" and "06_03_statuya05" of room 06_03: their
/// fall has no code of its own in the room, so it starts on 0.
namespace Statue
{
enum Code : int
{
    kFall = 0, ///< it falls and stays down
};
} // namespace Statue

/// The wagon "05_03_Vagon01" and the tunnel's door "05_03_tonel_door_anim",
/// both props that open, and their way back.
namespace Ride
{
enum Code : int
{
    kBack = 1, ///< the wagon at the tunnel's mouth, the door shut
};
} // namespace Ride
} // namespace PropCode
