// Passes that leave the picture as it is are not drawn.  The fades of the
// menus and rooms rest on such passes: a backdrop whose alpha stands at 0,
// the side of a cross-fade whose colour stands at black, added; and so does
// the look that hides a part of a room (00_empty), blended as none of itself.  The
// software renderer pays for every pixel a pass covers whether it changes
// the pixel or not, so a full-screen pass that changes nothing costs as much
// as one that shows a picture.
#pragma once

namespace Ogre
{
class Pass;
class SceneManager;
} // namespace Ogre

namespace IdlePasses
{
/// Whether drawing the pass changes nothing that is shown: it writes no
/// depth, runs no shader program, and either keeps what is there
/// (scene_blend zero one), or blends by its alpha (alpha_blend) with an
/// alpha that its texture units make 0, or adds (scene_blend add),
/// unfogged, a colour that its texture units make black.
/// What a unit's texture holds is not looked at, only the manual values.
/// An added pass may still change the alpha channel, which is seen only in
/// a render texture: there its alpha must come out 0 too.  sceneFog: the
/// scene has fog (which a pass may override).
bool drawsNothing(const Ogre::Pass& pass, bool intoRenderTexture, bool sceneFog);

/// Makes the scene manager leave out such passes when it draws its render
/// queue (the scene and the overlays alike), draw its scene only where
/// opaque overlay panels leave it to be seen (OverlayCover.h), and filter
/// textures no more than the picture needs (TextureFilters.h).
void skipIn(Ogre::SceneManager* scene);
} // namespace IdlePasses
