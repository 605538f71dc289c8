// Texture filtering that cannot change a pixel is left out while a pass is
// drawn.  The software renderer pays for filtering on every pixel: the
// level of detail it works out for a mipmapped texture, the four texels of a
// bilinear read.  A texture of one colour reads that colour however it is
// filtered (the rooms' flat-coloured looks are 2 x 2 pictures); an overlay
// panel's picture that is not drawn smaller than it is reads its first level
// alone (OverlayCover::firstLevelOnly), so its other levels are never chosen;
// one drawn texel for pixel on whole pixels reads its nearest texel, which
// is all that its four would give (OverlayCover::texelForPixel).
#pragma once

#include <OgreTextureUnitState.h>

#include <utility>
#include <vector>

namespace Ogre
{
class Pass;
class Renderable;
class Viewport;
} // namespace Ogre

namespace TextureFilters
{
/// Whether every texel of the texture, in every level, holds one and the
/// same value: a 2D picture of at most 256 x 256 texels that nothing draws
/// into, read once (and again once it is loaded anew).
bool ofOneColour(const Ogre::TexturePtr& texture);

/// The samplers of a pass's units swapped, while it lives, for ones that
/// give the same pixels more cheaply: the nearest texel of the first level
/// for a texture of one colour (unless the unit reads a border colour); the
/// nearest texel, addressed as the material says, for an overlay panel's
/// picture drawn texel for pixel; the first level alone for one drawn no
/// smaller than it is (panel and viewport given).
class CheaperSamplers
{
public:
    CheaperSamplers(const Ogre::Pass& pass, const Ogre::Renderable* panel, const Ogre::Viewport* viewport);
    ~CheaperSamplers();
    CheaperSamplers(const CheaperSamplers&) = delete;
    CheaperSamplers& operator=(const CheaperSamplers&) = delete;

private:
    std::vector<std::pair<Ogre::TextureUnitState*, Ogre::SamplerPtr>> mSwapped;
};

/// Off: every unit is filtered as its material says (for the benchmarks'
/// comparison).
void setEnabled(bool enabled);
} // namespace TextureFilters
