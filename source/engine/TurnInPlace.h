// A node's turn in place from its orientation to a target, a frame at a
// time: the animated objects turn so to face the next way-point, the hero
// to face the next point of its path.
#pragma once

#include <OgreQuaternion.h>

namespace Ogre
{
class SceneNode;
}

struct TurnInPlace
{
    /// Starts turning from the node's present orientation to target.
    void begin(const Ogre::SceneNode& node, const Ogre::Quaternion& to);
    /// One frame of a turn under way: the progress grows by step and the
    /// node takes the orientation that far from start to target.  Past 1
    /// the progress stays at 1 and the turn ends.
    void step(Ogre::SceneNode& node, float by);

    Ogre::Quaternion start = Ogre::Quaternion::IDENTITY;
    Ogre::Quaternion target = Ogre::Quaternion::IDENTITY;
    bool turning = false;
    float progress = 0.0f; ///< 0..1 of the way from start to target
};
