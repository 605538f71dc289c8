/*
 * Swaps texture-unit samplers for cheaper ones that give the same pixels, for as long as a pass is
 * drawn. ofOneColour reads a small 2D texture loaded from a file back from the renderer once,
 * cached through TextureFacts, and reports whether all its texels match. CheaperSamplers asks that
 * and, for panels, OverlayCover which unit may use point filtering or drop its mip levels, then
 * takes a sampler for each such unit from cheaper, which builds one sampler per distinct setting
 * and reuses it. The destructor puts each original sampler back. setEnabled switches the swapping
 * off for CheaperSamplers built after the call.
 */
#include "TextureFilters.h"
#include "OverlayCover.h"
#include "TextureFacts.h"

#include <OgreHardwarePixelBuffer.h>
#include <OgreImage.h>
#include <OgrePass.h>
#include <OgrePixelFormat.h>
#include <OgreTexture.h>
#include <OgreTextureManager.h>

#include <cstring>

namespace
{
// Read only when a CheaperSamplers is built; samplers already swapped stay until their destructor
// runs.
bool gEnabled = true;

// Every texel of every level of the texture alike, each level read as it
// is (a file may bring levels of its own).
bool allAlike(Ogre::Texture& texture)
{
    std::vector<Ogre::uchar> first;
    // The bound is <= because getNumMipmaps counts only the levels after the first; only face 0 is
    // read.
    for (Ogre::uint32 level = 0; level <= texture.getNumMipmaps(); ++level)
    {
        const Ogre::HardwarePixelBufferSharedPtr buffer = texture.getBuffer(0, level);
        Ogre::Image image(texture.getFormat(), buffer->getWidth(), buffer->getHeight(), buffer->getDepth());
        buffer->blitToMemory(image.getPixelBox());
        const size_t bytes = Ogre::PixelUtil::getNumElemBytes(image.getFormat());
        const size_t size = image.getSize();
        // A format with no per-texel byte size, or a buffer that is not a whole number of texels,
        // cannot be compared texel by texel, so the texture counts as not alike.
        if (bytes == 0 || size < bytes || size % bytes != 0)
            return false;
        const Ogre::uchar* data = image.getData();
        // The reference is the first texel of level 0, and texels of every later level are
        // compared with it too.
        if (first.empty())
            first.assign(data, data + bytes);
        for (size_t at = 0; at < size; at += bytes)
            if (std::memcmp(first.data(), data + at, bytes) != 0)
                return false;
    }
    return true;
}

// The unit's sampler with nearest texels or, when not, without levels; its
// addressing, border colour and the rest as they are, except that a picture
// of one colour reads that colour wherever it is read: it wraps, whatever
// its material says, so that all of them draw with one sampler setting (the
// driver builds and keeps a program for every setting drawn with).  Samplers
// are made once for each setting met.
Ogre::SamplerPtr cheaper(const Ogre::Sampler& from, bool nearest, bool keepAddress = false)
{
    struct Made
    {
        Ogre::Sampler::UVWAddressingMode address;
        Ogre::ColourValue border;
        Ogre::FilterOptions min, mag;
        unsigned anisotropy;
        bool compare;
        Ogre::CompareFunction function;
        bool nearest;
        Ogre::SamplerPtr sampler;
    };
    // A cache shared by every call: searched in order, it gains one entry for each new setting and
    // nothing removes one, so each stored sampler stays alive.
    static std::vector<Made> made;
    Ogre::Sampler::UVWAddressingMode address = from.getAddressingMode();
    // Only the one-colour case forces wrap; texel-for-pixel callers pass keepAddress and keep the
    // material's addressing.
    if (nearest && !keepAddress)
        address.u = address.v = address.w = Ogre::TAM_WRAP;
    const Ogre::FilterOptions min = nearest ? Ogre::FO_POINT : from.getFiltering(Ogre::FT_MIN);
    const Ogre::FilterOptions mag = nearest ? Ogre::FO_POINT : from.getFiltering(Ogre::FT_MAG);
    for (const Made& m : made)
        if (m.address.u == address.u && m.address.v == address.v && m.address.w == address.w &&
            m.border == from.getBorderColour() && m.min == min && m.mag == mag &&
            m.anisotropy == from.getAnisotropy() && m.compare == from.getCompareEnabled() &&
            m.function == from.getCompareFunction() && m.nearest == nearest)
            return m.sampler;
    Ogre::SamplerPtr sampler = Ogre::TextureManager::getSingleton().createSampler();
    sampler->setAddressingMode(address);
    sampler->setBorderColour(from.getBorderColour());
    sampler->setAnisotropy(from.getAnisotropy());
    sampler->setCompareEnabled(from.getCompareEnabled());
    sampler->setCompareFunction(from.getCompareFunction());
    // The mip filter is always FO_NONE, which makes the sampler read the first level alone; min
    // and mag become point filtering only when nearest is set.
    sampler->setFiltering(min, mag, Ogre::FO_NONE);
    made.push_back({address, from.getBorderColour(), min, mag, from.getAnisotropy(), from.getCompareEnabled(),
                    from.getCompareFunction(), nearest, sampler});
    return sampler;
}
} // namespace

bool TextureFilters::ofOneColour(const Ogre::TexturePtr& texture)
{
    // Only a file-loaded 2D texture, uncompressed and at most 256 texels per side, is read back;
    // anything else is reported as not one colour without a read.
    if (!texture || !pictureFromAFile(*texture) || texture->getTextureType() != Ogre::TEX_TYPE_2D ||
        Ogre::PixelUtil::isCompressed(texture->getFormat()) || texture->getWidth() > 256 ||
        texture->getHeight() > 256)
        return false;
    // The result is kept under the texture's name until the texture object or its state count
    // changes; a read that throws gives false.
    static TextureFacts<bool> kept;
    return kept.of(texture, allAlike);
}

TextureFilters::CheaperSamplers::CheaperSamplers(const Ogre::Pass& pass, const Ogre::Renderable* panel,
                                                 const Ogre::Viewport* viewport)
{
    if (!gEnabled)
        return;
    const unsigned short units = pass.getNumTextureUnitStates();
    for (unsigned short i = 0; i < units; ++i)
    {
        Ogre::TextureUnitState& unit = *pass.getTextureUnitState(i);
        if (unit.getContentType() != Ogre::TextureUnitState::CONTENT_NAMED || unit.isBlank())
            continue;
        const Ogre::Sampler::UVWAddressingMode& address = unit.getTextureAddressingMode();
        // Border addressing reads the border colour outside the picture, which wrapping would
        // change, so such units skip the one-colour case.
        const bool border =
            address.u == Ogre::TAM_BORDER || address.v == Ogre::TAM_BORDER || address.w == Ogre::TAM_BORDER;
        bool nearest = false;
        if (!border && ofOneColour(unit._getTexturePtr()))
            nearest = true;
        else if (panel && viewport && OverlayCover::texelForPixel(*panel, pass, i, *viewport))
        {
            mSwapped.emplace_back(&unit, unit.getSampler());
            unit.setSampler(cheaper(*unit.getSampler(), true, true));
            continue;
        }
        else if (unit.getTextureFiltering(Ogre::FT_MIP) == Ogre::FO_NONE || !panel || !viewport ||
                 !OverlayCover::firstLevelOnly(*panel, pass, i, *viewport))
            continue;
        // This is reached for one-colour units (nearest true) and for units that firstLevelOnly
        // approves (nearest false); the old sampler is saved before the swap.
        mSwapped.emplace_back(&unit, unit.getSampler());
        unit.setSampler(cheaper(*unit.getSampler(), nearest));
    }
}

TextureFilters::CheaperSamplers::~CheaperSamplers()
{
    // Each unit appears once in mSwapped, so restoring in forward order gives back every original
    // sampler.
    for (auto& swapped : mSwapped)
        swapped.first->setSampler(swapped.second);
}

void TextureFilters::setEnabled(bool enabled)
{
    gEnabled = enabled;
}
