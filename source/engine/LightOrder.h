// The lights a lit pass draws with, in one order for every object.  OGRE
// hands each object its lights nearest first, and the fixed-function
// pipeline keys its lighting program on the kind of light in each slot: a
// spot light that is the first light for one wall and the third for the
// floor beside it makes two programs where one would do.  The software
// renderer builds and keeps every program it is asked for, for the life of
// the window, so each room's order of kinds would add to what a tour of the
// locations leaves behind.  The lights an object gets stay the same (the
// nearest, up to the pass's limit); only their slots change, spot lights
// first, then point lights, then directional ones, each kind nearest first.
// The light they add up to is the same.
#pragma once

#include <OgreCommon.h>

namespace Ogre
{
class Pass;
class Renderable;
} // namespace Ogre

namespace LightOrder
{
/// The renderable's lights for the pass in their slots' order, written to
/// out, or nullptr when OGRE's own order is that order already or the pass
/// does not take its lights from the fixed-function pipeline (unlit, run by
/// programs, once per light, or with a light mask).
const Ogre::LightList* ordered(const Ogre::Pass& pass, const Ogre::Renderable& renderable, Ogre::LightList& out);

/// Off: OGRE's own order (for the benchmarks' comparison).
void setEnabled(bool enabled);
} // namespace LightOrder
