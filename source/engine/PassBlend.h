// How a material pass blends what it draws into what is drawn already.
#pragma once

#include <OgrePass.h>

/// Whether the pass blends colour and alpha alike by these factors, adding
/// the two parts (source * source + destination * dest).
inline bool blendsBy(const Ogre::Pass& pass, Ogre::SceneBlendFactor source, Ogre::SceneBlendFactor dest)
{
    return pass.getSourceBlendFactor() == source && pass.getDestBlendFactor() == dest &&
           pass.getSourceBlendFactorAlpha() == source && pass.getDestBlendFactorAlpha() == dest &&
           pass.getSceneBlendingOperation() == Ogre::SBO_ADD && pass.getSceneBlendingOperationAlpha() == Ogre::SBO_ADD;
}
