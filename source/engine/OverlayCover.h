// What opaque overlay panels cover is not drawn beneath them.  The software
// renderer pays for every pixel a pass covers, seen or not, and the main
// menu's background (a full-screen picture) lies a quarter under the opaque
// panels of its menus and its title.  While a viewport whose overlays show
// draws its scene (the render queues before the overlays'), passes are drawn
// only where no opaque panel covers the viewport whole: the panels, drawn
// after them, would overwrite the rest.  A panel counts when it, its parents
// and its overlay are visible, its overlay is neither scrolled, scaled nor
// turned, and its material has one pass that hides what lies beneath it.
// A viewport whose compositors are on, or whose scene draws after its
// overlays, is drawn whole.
// A render texture shown in the window through one flat rectangle that
// faces the camera squarely (the main menu's stage behind its panels) is
// drawn only where that rectangle samples it: what the window cuts off and
// what the panels hide, the player never sees.  Anything else that samples
// the texture, or a picture taken of it (its viewport's overlays on), has
// it drawn whole.
#pragma once

#include <OgreCommon.h>

#include <vector>

namespace Ogre
{
class Pass;
class Renderable;
class SceneManager;
class Viewport;
} // namespace Ogre

namespace OverlayCover
{
/// Whether every pixel the pass covers gets a colour of the pass's own,
/// whatever lay there: no shader program, solid, every colour written, no
/// alpha rejection, no depth test that may fail, and either no blending or
/// blending by an alpha that its texture units make 1 (a manual 1, or a
/// texture without an alpha channel).
bool hidesWhatLiesBeneath(const Ogre::Pass& pass);

/// Whether the pass, blended, hides what lies beneath it all the same: it
/// gives the same pixels drawn unblended.  False while OverlayCover is off.
bool unblended(const Ogre::Pass& pass);

/// The rectangles of the viewport's target, in pixels, that the opaque
/// panels of the visible overlays cover whole: every pixel whose centre lies
/// inside a panel.  Empty when the viewport shows no overlays.
std::vector<Ogre::Rect> coveredRects(Ogre::Viewport& viewport);

/// The area less the covered rectangles, as rectangles that do not overlap,
/// in bands from the top; empty when nothing is left.
std::vector<Ogre::Rect> uncovered(const Ogre::Rect& area, const std::vector<Ogre::Rect>& covered);

/// Follows the scene manager's drawing, so that drawOnly() can say where
/// the passes drawn now may show.
void watch(Ogre::SceneManager* scene);

/// Where a pass drawn now may show, as rectangles of the current target,
/// or nullptr when it may show everywhere (no opaque panel covers enough of
/// the viewport, the overlays themselves are being drawn, or the render
/// texture drawn now may be sampled anywhere).
const std::vector<Ogre::Rect>* drawOnly();

/// How much of an overlay panel a pass draws.
enum class Drawn
{
    WHOLE,   ///< all of it
    PART,    ///< the part given
    NOTHING, ///< nothing: it changes no pixel
};

/// Where an overlay panel drawn by the pass may change a pixel: blended by
/// an alpha that is 0 wherever the picture of one of its units is clear (a
/// file's, read once), the panel's rows and columns where that picture is
/// clear all through are left as they are; of several such pictures, the
/// one that leaves the least.  The bar of the game's interface is clear
/// above its brass edge; the hint's gauge, whatever it shows, is clear
/// outside the lamp's glass.  WHOLE for any other renderable or pass, or a
/// picture drawn smaller than it is (whose coarser levels blur its edges).
Drawn panelPart(const Ogre::Renderable& renderable, const Ogre::Pass& pass, const Ogre::Viewport& viewport,
                Ogre::Rect& part);

/// Whether the unit of the pass reads only the first level of its texture
/// as the overlay panel is drawn: the panel shows the picture unturned, at
/// least a texel a pixel or not so much smaller that the next level would
/// be chosen (under 1.25 texels a pixel, where that level comes at 1.41).
bool firstLevelOnly(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unit,
                    const Ogre::Viewport& viewport);

/// Whether the unit of the pass reads its texture texel for pixel as the
/// overlay panel is drawn: unturned, unscaled, on whole pixels, so that
/// every pixel's centre falls on a texel's centre.
bool texelForPixel(const Ogre::Renderable& renderable, const Ogre::Pass& pass, unsigned short unit,
                   const Ogre::Viewport& viewport);

/// Off: everything is drawn everywhere and blended as its material says, as
/// OGRE does by itself (for the benchmarks' comparison).
void setEnabled(bool enabled);
} // namespace OverlayCover
