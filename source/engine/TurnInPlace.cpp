/*
 * Turns a node in place by slerp: begin records the start and target orientations, and each step
 * moves progress forward and sets the node's orientation along the shortest arc.
 */
#include "TurnInPlace.h"

#include <OgreSceneNode.h>

void TurnInPlace::begin(const Ogre::SceneNode& node, const Ogre::Quaternion& to)
{
    turning = true;
    progress = 0.0f;
    start = node.getOrientation();
    target = to;
}

void TurnInPlace::step(Ogre::SceneNode& node, float by)
{
    progress += by;
    // Example: progress 0.9 plus 0.2 gives 1.1, which is clamped to 1, so the node ends exactly at
    // target.
    turning = progress <= 1.0f;
    if (!turning)
        progress = 1.0f;
    node.setOrientation(Ogre::Quaternion::Slerp(progress, start, target, true));
}
