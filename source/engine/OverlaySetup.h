// The overlay system of the game: OGRE's, with text areas whose spaces are
// as wide as their font's own, also when they are made from templates, and
// which keep the width they were given whatever their captions.
#pragma once

namespace Ogre
{
class OverlaySystem;
}

/// Creates OGRE's overlay system and puts our text areas in place of OGRE's
/// ("TextArea" elements from scripts, templates and code).  Call it before
/// any overlay script is parsed; the caller owns the result.
Ogre::OverlaySystem* createOverlaySystem();

