#include "OverlaySetup.h"

#include <OgreResourceGroupManager.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlayElementFactory.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreOverlaySystem.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <ft2build.h>
#include FT_FREETYPE_H

#include <limits>
#include <map>

namespace
{
// How wide the space of a TrueType font is against its digit zero, from the
// advances in the font file; 1 when the file cannot be read.
float spaceToZero(const Ogre::Font& font)
{
    static std::map<std::string, float> known;
    const std::string key = font.getGroup() + "/" + font.getSource();
    auto it = known.find(key);
    if (it != known.end())
        return it->second;
    float ratio = 1.0f;
    try
    {
        Ogre::DataStreamPtr stream =
            Ogre::ResourceGroupManager::getSingleton().openResource(font.getSource(), font.getGroup());
        Ogre::MemoryDataStream bytes(stream);
        FT_Library library = nullptr;
        FT_Face face = nullptr;
        if (FT_Init_FreeType(&library) == 0)
        {
            if (FT_New_Memory_Face(library, bytes.getPtr(), static_cast<FT_Long>(bytes.size()), 0, &face) == 0)
            {
                FT_Pos advance[2] = {0, 0};
                const FT_ULong chars[2] = {' ', '0'};
                for (int i = 0; i < 2; ++i)
                {
                    const FT_UInt glyph = FT_Get_Char_Index(face, chars[i]);
                    if (glyph != 0 && FT_Load_Glyph(face, glyph, FT_LOAD_NO_SCALE) == 0)
                        advance[i] = face->glyph->advance.x;
                }
                if (advance[0] > 0 && advance[1] > 0)
                    ratio = static_cast<float>(advance[0]) / static_cast<float>(advance[1]);
                FT_Done_Face(face);
            }
            FT_Done_FreeType(library);
        }
    }
    catch (const Ogre::Exception&)
    {
    }
    known[key] = ratio;
    return ratio;
}

// An element copied from a template takes every parameter of the template,
// "space_width" included.  A template that never set one hands on its 0 as
// a width set on purpose, and every space of the copy then has no width at
// all.  The copy goes on deriving the space from the font, as its template
// does.
class CTextAreaElement : public Ogre::TextAreaOverlayElement
{
public:
    explicit CTextAreaElement(const Ogre::String& name) : Ogre::TextAreaOverlayElement(name) {}

    void copyFromTemplate(Ogre::OverlayElement* templateOverlay) override
    {
        Ogre::TextAreaOverlayElement::copyFromTemplate(templateOverlay);
        const auto* source = dynamic_cast<const Ogre::TextAreaOverlayElement*>(templateOverlay);
        if (source && source->getSpaceWidth() == 0)
        {
            mSpaceWidthOverridden = false;
            mGeomPositionsOutOfDate = true;
        }
    }

    /// OGRE numbers a container's children in the order of their names, or
    /// gives every child added later its parent's number + 1; the pictures
    /// and captions of one number draw in the order of their materials'
    /// places in memory.  A caption could fall under the button it names
    /// ("MainOk" under "TutorialSkipButton") in one run and not in the next.
    /// A caption draws a few steps above its siblings, still inside its
    /// overlay's range, and takes no more numbers from them than before.
    Ogre::ushort _notifyZOrder(Ogre::ushort newZOrder) override
    {
        const Ogre::ushort next = Ogre::TextAreaOverlayElement::_notifyZOrder(newZOrder);
        mZOrder = static_cast<Ogre::ushort>(newZOrder + kCaptionLift);
        return next;
    }

    /// More than the siblings of any one container.
    static constexpr Ogre::ushort kCaptionLift = 32;

protected:
    void updatePositionGeometry() override
    {
        // OGRE widens a text area to its longest line.  Overlays outlive
        // scenes: a menu built again in the next scene read the widened
        // width as its text's and centred the text by it, beside its panel.
        // A text area keeps the width it was given.
        const Ogre::Real width = mWidth, pixelWidth = mPixelWidth;
        mWidth = mPixelWidth = std::numeric_limits<float>::max();
        // OGRE gives a space the width of the digit zero, about twice a
        // font's own space: every gap between words came out double.  A
        // text area whose space width nobody set takes the font's own, from
        // the advances of the two glyphs in the font file.
        if (mSpaceWidthOverridden || !mFont || mFont->getType() != Ogre::FT_TRUETYPE)
            Ogre::TextAreaOverlayElement::updatePositionGeometry();
        else
        {
            mSpaceWidth = mFont->getGlyphAspectRatio('0') * mCharHeight * spaceToZero(*mFont);
            mSpaceWidthOverridden = true;
            Ogre::TextAreaOverlayElement::updatePositionGeometry();
            mSpaceWidthOverridden = false;
        }
        mWidth = width;
        mPixelWidth = pixelWidth;
    }
};

class CTextAreaElementFactory : public Ogre::OverlayElementFactory
{
public:
    Ogre::OverlayElement* createOverlayElement(const Ogre::String& instanceName) override
    {
        return OGRE_NEW CTextAreaElement(instanceName);
    }
    const Ogre::String& getTypeName() const override
    {
        static const Ogre::String name = "TextArea";
        return name;
    }
};
} // namespace

Ogre::OverlaySystem* createOverlaySystem()
{
    auto* system = new Ogre::OverlaySystem();
    // The manager owns its factories and deletes them with itself; OGRE's
    // own text-area factory, replaced here, is ours to delete.
    Ogre::OverlayManager& manager = Ogre::OverlayManager::getSingleton();
    const auto& factories = manager.getOverlayElementFactoryMap();
    auto* textAreas = new CTextAreaElementFactory();
    const auto replaced = factories.find(textAreas->getTypeName());
    Ogre::OverlayElementFactory* ogres = replaced == factories.end() ? nullptr : replaced->second;
    manager.addOverlayElementFactory(textAreas);
    delete ogres;
    return system;
}

