// Script API: overlays.
//
// An operation names an overlay, optionally one of its top-level elements
// and optionally a child of that element.  A missing overlay makes every
// call do nothing; a missing element or child is an OGRE exception, which
// ends the calling handler (the dispatcher catches and logs it).
#include "VirtualScript.h"

#include "Application.h"
#include "Log.h"

#include <OgreException.h>
#include <OgreHardwareBuffer.h>
#include <OgreMaterialManager.h>
#include <OgreHardwareVertexBuffer.h>
#include <OgreRenderOperation.h>
#include <OgreRoot.h>
#include <OgreSceneManager.h>
#include <OgreSceneNode.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgrePanelOverlayElement.h>
#include <Overlay/OgreFontManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <vector>

namespace
{
typedef Ogre::DisplayString Text;

// One coloured range of a caption: characters first..last of the text with
// its tags removed.
struct ColourRange
{
    size_t first;
    size_t last;
    Ogre::ColourValue colour;
};

Ogre::Overlay* overlayOf(const char* name)
{
    Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
    if (!manager || !name)
        return nullptr;
    return manager->getByName(name);
}

// OGRE 1.12 hangs only containers at the top of an overlay, where the game
// also places text areas.  Such an element stands in a frame, a bare
// container over the whole screen (its own places are the screen's): the
// API makes one for an element it creates, named after the element with
// kHolderSuffix, and an overlay script holds its text areas in a frame of
// its own.  Either way the element is named as the overlay's own.
const char* const kHolderSuffix = "/Holder";

// The top-level element e of overlay, or an element that a top-level frame
// holds directly; null when there is none.
Ogre::OverlayElement* topLevelOf(Ogre::Overlay* overlay, const char* e)
{
    if (Ogre::OverlayContainer* container = overlay->getChild(e))
        return container;
    for (Ogre::OverlayContainer* frame : overlay->get2DElements())
    {
        const Ogre::OverlayContainer::ChildMap& children = frame->getChildren();
        auto it = children.find(e);
        if (it != children.end())
            return it->second;
    }
    return nullptr;
}

// The element e of overlay o, or its child c; null when the overlay or the
// element name is missing.  An element or child that the overlay lacks
// throws, as OGRE does for a missing child (quiet: null instead).
Ogre::OverlayElement* elementOf(const char* o, const char* e, const char* c, bool quiet = false)
{
    Ogre::Overlay* overlay = overlayOf(o);
    if (!overlay || !e)
        return nullptr;
    Ogre::OverlayElement* top = topLevelOf(overlay, e);
    if (!top)
    {
        if (quiet)
            return nullptr;
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("Overlay ") + o + " has no element " + e + ".", "CVirtualScript overlay");
    }
    if (!c)
        return top;
    Ogre::OverlayContainer* container = dynamic_cast<Ogre::OverlayContainer*>(top);
    if (quiet)
    {
        if (!container)
            return nullptr;
        const Ogre::OverlayContainer::ChildMap& children = container->getChildren();
        auto it = children.find(c);
        return it == children.end() ? nullptr : it->second;
    }
    if (!container)
        OGRE_EXCEPT(Ogre::Exception::ERR_ITEM_NOT_FOUND,
                    std::string("Overlay element ") + e + " of " + o + " holds no children.", "CVirtualScript overlay");
    return container->getChild(c);
}

Ogre::TextAreaOverlayElement* textAreaOf(const char* o, const char* e, const char* c)
{
    return dynamic_cast<Ogre::TextAreaOverlayElement*>(elementOf(o, e, c));
}

// Removes the colour tags "[...]" from text.  Tags alternate: the first opens
// a colour (after "=", OGRE's "r g b a"), the next closes it.  A text without
// a complete tag stays as it is.
Text stripColourTags(const Text& text, std::vector<ColourRange>* ranges)
{
    Text out;
    bool open = false;
    ColourRange range = {0, 0, Ogre::ColourValue::White};
    size_t i = 0;
    const size_t n = text.size();
    while (i < n)
    {
        if (text[i] == '[')
        {
            size_t close = i + 1;
            while (close < n && text[close] != ']')
                ++close;
            if (close < n)
            {
                if (!open)
                {
                    const Text tag = text.substr(i + 1, close - i - 1);
                    const std::string tagText = tag.asUTF8();
                    const size_t equals = tagText.find('=');
                    range.colour = Ogre::StringConverter::parseColourValue(
                        equals == std::string::npos ? std::string() : tagText.substr(equals + 1));
                    range.first = out.size();
                }
                else if (ranges && out.size() > range.first)
                {
                    range.last = out.size() - 1;
                    ranges->push_back(range);
                }
                open = !open;
                i = close + 1;
                continue;
            }
        }
        out.push_back(text[i]);
        ++i;
    }
    return out;
}

// Characters for which the text area draws no quad.
bool drawsNoGlyph(Text::unicode_char ch)
{
    return ch == 0x85 || ch == '\r' || ch == '\n' || ch == ' ';
}

// Breaks text into lines of lineLength characters at the last space of a
// line; -1 breaks nothing.
Text wrapLines(Text text, int lineLength)
{
    if (lineLength < 0)
        return text;
    if (lineLength == 0)
    {
        // Lines of no character: every break would put a line feed before
        // the character it stands on, and the walk would never end.
        Log::print("\nWARNING: overlaySetTextById(): line length 0, the text is not broken into lines");
        return text;
    }
    size_t breakAt = static_cast<size_t>(lineLength);
    size_t lastSpace = Text::npos;
    for (size_t i = 0; i < text.size(); ++i)
    {
        const Text::unicode_char ch = text[i];
        if (ch == ' ')
            lastSpace = i;
        if (ch == '\n')
        {
            lastSpace = Text::npos;
            breakAt = i + lineLength + 1;
            continue;
        }
        if (i == breakAt && i + 1 < text.size())
        {
            if (lastSpace != Text::npos)
                i = lastSpace;
            lastSpace = Text::npos;
            if (text[i] == ' ')
                text[i] = '\n';
            else
                text.insert(i, 1, '\n');
            breakAt = i + lineLength + 1;
        }
    }
    return text;
}

// Writes the colours of the ranges straight into the text area's colour
// buffer, six vertices a glyph.  The ranges and their glyphs are counted in
// plain, the text without its tags: the line feeds that breaking puts in
// draw nothing and do not move them.  Ranges past the glyphs drawn are cut.
void applyColourRanges(Ogre::TextAreaOverlayElement* text, const Text& plain, const std::vector<ColourRange>& ranges)
{
    // Build the geometry of the new caption now, with the element's own
    // colours, so that the range colours go over it and stay.
    text->setColourTop(text->getColourTop());
    text->setColourBottom(text->getColourBottom());
    text->initialise();
    if (!text->getMaterial())
        return; // no font: nothing is drawn
    text->_update();
    if (ranges.empty())
        return;

    // Glyph index of every character of the plain text, and the glyphs of
    // the caption.
    std::vector<size_t> glyphOf(plain.size());
    size_t plainGlyphs = 0;
    for (size_t i = 0; i < plain.size(); ++i)
    {
        glyphOf[i] = plainGlyphs;
        if (!drawsNoGlyph(plain[i]))
            ++plainGlyphs;
    }
    const Text& caption = text->getCaption();
    size_t glyphs = 0;
    for (size_t i = 0; i < caption.size(); ++i)
        if (!drawsNoGlyph(caption[i]))
            ++glyphs;

    Ogre::RenderOperation op;
    text->getRenderOperation(op);
    if (!op.vertexData || !op.vertexData->vertexBufferBinding->isBufferBound(1))
        return;
    const size_t drawn = op.vertexData->vertexCount / 6;
    const Ogre::HardwareVertexBufferSharedPtr& buffer = op.vertexData->vertexBufferBinding->getBuffer(1);
    const size_t allocated = buffer->getNumVertices() / 6;
    const size_t limit = std::min(std::min(drawn, allocated), glyphs);
    uint32_t* colours = static_cast<uint32_t*>(buffer->lock(Ogre::HardwareBuffer::HBL_NORMAL));
    for (const ColourRange& range : ranges)
    {
        if (range.first >= plain.size())
            continue;
        Ogre::ColourValue colour = range.colour;
        colour.a = 1.0f;
        const uint32_t packed =
            Ogre::VertexElement::convertColourValue(colour, Ogre::VertexElement::getBestColourVertexElementType());
        const size_t lastChar = std::min(range.last, plain.size() - 1);
        const size_t from = glyphOf[range.first];
        const size_t to = glyphOf[lastChar] + (drawsNoGlyph(plain[lastChar]) ? 0 : 1);
        for (size_t g = from; g < to && g < limit; ++g)
            for (int v = 0; v < 6; ++v)
                colours[g * 6 + v] = packed;
    }
    buffer->unlock();
}

// Sets a caption with colour codes; first and count cut the tag-free text,
// appended is added after it.
void setCaptionWithColours(const char* o, const char* e, const char* c, const Text& source, int first, int count,
                           const char* appended, int lineLength)
{
    std::vector<ColourRange> ranges;
    const Text plain = stripColourTags(source, &ranges);
    Text text = plain;
    if (first != -1)
    {
        // A first character past the text leaves nothing rather than
        // reading past it.
        const size_t start = first < 0 ? 0 : std::min(static_cast<size_t>(first), text.size());
        text = count == -1 ? text.substr(start) : text.substr(start, count < 0 ? 0 : static_cast<size_t>(count));
        if (appended)
            text.append(Text(std::string(appended)));
    }
    text = wrapLines(text, lineLength);

    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element)
        return;
    element->setCaption(text);
    Ogre::TextAreaOverlayElement* textArea = dynamic_cast<Ogre::TextAreaOverlayElement*>(element);
    if (!textArea)
        return;
    applyColourRanges(textArea, plain, ranges);
}

void collectDescendants(Ogre::OverlayElement* element, std::vector<Ogre::OverlayElement*>& out)
{
    if (Ogre::OverlayContainer* container = dynamic_cast<Ogre::OverlayContainer*>(element))
        for (const auto& child : container->getChildren())
            collectDescendants(child.second, out);
    out.push_back(element);
}

void destroyElements(const std::vector<Ogre::OverlayElement*>& elements)
{
    Ogre::OverlayManager& manager = Ogre::OverlayManager::getSingleton();
    // Children were collected before their parents.
    for (Ogre::OverlayElement* element : elements)
        manager.destroyOverlayElement(element);
}
} // namespace

// ---------------------------------------------------------------------------
// Colours, visibility, position, size

void CVirtualScript::overlaySetColourTop(const char* o, const char* e, const char* c, float r, float g, float b, float a)
{
    if (Ogre::TextAreaOverlayElement* text = textAreaOf(o, e, c))
        text->setColourTop(Ogre::ColourValue(r, g, b, a));
}

void CVirtualScript::overlaySetColourBottom(const char* o, const char* e, const char* c, float r, float g, float b,
                                            float a)
{
    if (Ogre::TextAreaOverlayElement* text = textAreaOf(o, e, c))
        text->setColourBottom(Ogre::ColourValue(r, g, b, a));
}

void CVirtualScript::overlaySetVisible(const char* o, const char* e, const char* c, bool visible)
{
    Ogre::Overlay* overlay = overlayOf(o);
    if (!overlay)
        return;
    if (!e)
    {
        if (visible)
            overlay->show();
        else
            overlay->hide();
        return;
    }
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
    {
        if (visible)
            element->show();
        else
            element->hide();
    }
}

void CVirtualScript::overlaySetPosition(const char* o, const char* e, const char* c, float x, float y)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
        element->setPosition(x, y);
}

void CVirtualScript::overlayGetCaptionWidth(const char* o, const char* e, const char* c, float& width)
{
    Ogre::TextAreaOverlayElement* text = textAreaOf(o, e, c);
    if (!text)
        return;
    width = 0.0f;
    // The element has a font when its material can be made from it.
    Ogre::FontPtr font;
    if (text->getMaterial())
        font = text->getFont();
    if (!font)
    {
        Log::print("\nWarning: overlayGetCaptionWidth() element [%s] has no font", e);
        return;
    }
    const float charHeight = text->getCharHeight();
    const Text& caption = text->getCaption();
    for (size_t i = 0; i < caption.size(); ++i)
    {
        const Text::unicode_char ch = caption[i];
        if (ch == ' ')
        {
            width += 0.518519f * charHeight * 3.0f / 4.0f;
            continue;
        }
        bool known = false;
        for (const Ogre::Font::CodePointRange& range : font->getCodePointRangeList())
            if (ch >= range.first && ch <= range.second)
                known = true;
        if (!known)
        {
            Log::print("Warning: overlayGetCaptionWidth() can't find GlyphInfo for CodePoint %d", static_cast<int>(ch));
            continue;
        }
        width += font->getGlyphAspectRatio(ch) * charHeight * 3.0f / 4.0f;
    }
}

void CVirtualScript::overlaySetZOrder(const char* o, int z)
{
    if (Ogre::Overlay* overlay = overlayOf(o))
        overlay->setZOrder(static_cast<unsigned short>(z < 0 ? 0 : (z > 650 ? 650 : z)));
}

void CVirtualScript::overlayGetPosition(const char* o, const char* e, float& left, float& top)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, nullptr))
    {
        left = element->getLeft();
        top = element->getTop();
    }
}

void CVirtualScript::overlayGetPosition(const char* o, const char* e, const char* c, float& left, float& top)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
    {
        left = element->getLeft();
        top = element->getTop();
    }
}

void CVirtualScript::overlaySetSize(const char* o, const char* e, const char* c, float width, float height)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
        element->setDimensions(width, height);
}

void CVirtualScript::overlaySetUV(const char* o, const char* e, const char* c, float left, float top, float right,
                                  float bottom)
{
    if (Ogre::PanelOverlayElement* panel = dynamic_cast<Ogre::PanelOverlayElement*>(elementOf(o, e, c)))
        panel->setUV(left, top, right, bottom);
}

void CVirtualScript::overlayGetSize(const char* o, const char* e, float& width, float& height)
{
    overlayGetSize(o, e, nullptr, width, height);
}

void CVirtualScript::overlayGetSize(const char* o, const char* e, const char* c, float& width, float& height)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
    {
        width = element->getWidth();
        height = element->getHeight();
    }
}

void CVirtualScript::overlaySetRotate(const char* o, float angleDeg)
{
    if (Ogre::Overlay* overlay = overlayOf(o))
        overlay->setRotate(Ogre::Radian(angleDeg / 180.0f * 3.1415926f));
}

void CVirtualScript::overlaySetCharHeight(const char* o, const char* e, const char* c, float height)
{
    if (Ogre::TextAreaOverlayElement* text = textAreaOf(o, e, c))
        text->setCharHeight(height);
}

void CVirtualScript::overlaySetFont(const char* o, const char* e, const char* c, const char* font)
{
    Ogre::TextAreaOverlayElement* text = textAreaOf(o, e, c);
    if (!text || !font)
        return;
    // OGRE refuses an unknown font with an exception; a missing font is only
    // a look.
    if (!Ogre::FontManager::getSingleton().getByName(font))
    {
        Log::print("\nWARNING: no font [%s] for overlay element [%s]", font, text->getName().c_str());
        return;
    }
    text->setFontName(font);
}

void CVirtualScript::overlaySetMaterial(const char* o, const char* e, const char* c, const char* material)
{
    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element || !material)
        return;
    // OGRE refuses an unknown material with an exception, which would end
    // the caller's whole handler; a missing material is only a look.
    Ogre::MaterialPtr found = Ogre::MaterialManager::getSingleton().getByName(material);
    if (!found)
    {
        Log::print("\nWARNING: no material [%s] for overlay element [%s]", material, element->getName().c_str());
        return;
    }
    element->setMaterial(found);
    // A panel keeps as many texture coordinate sets as its first material
    // had texture units: one made with a plain material would draw a
    // texture given later from a single corner texel.  Its coordinates,
    // set again, are rebuilt for the new material.
    if (auto* panel = dynamic_cast<Ogre::PanelOverlayElement*>(element))
    {
        Ogre::Real u1 = 0, v1 = 0, u2 = 1, v2 = 1;
        panel->getUV(u1, v1, u2, v2);
        panel->setUV(u1, v1, u2, v2);
    }
}

// ---------------------------------------------------------------------------
// Scene nodes in front of menus

void CVirtualScript::nodeSetParent(const String& node, const String& parent)
{
    Ogre::SceneManager* sceneMgr = gApp.mSceneMgr;
    if (!sceneMgr || !sceneMgr->hasSceneNode(node) || !sceneMgr->hasSceneNode(parent))
    {
        Log::print("\nWARNING: nodeSetParent(): no scene node [%s] or [%s]", node.c_str(), parent.c_str());
        return;
    }
    Ogre::SceneNode* child = sceneMgr->getSceneNode(node);
    Ogre::SceneNode* root = sceneMgr->getRootSceneNode();
    if (child->getParent() != root)
        return; // only nodes that hang under the root are taken
    root->removeChild(child);
    sceneMgr->getSceneNode(parent)->addChild(child);
}

void CVirtualScript::nodeReturnToRoot(const String& node)
{
    Ogre::SceneManager* sceneMgr = gApp.mSceneMgr;
    if (!sceneMgr || !sceneMgr->hasSceneNode(node))
    {
        Log::print("\nWARNING: nodeReturnToRoot(): no scene node [%s]", node.c_str());
        return;
    }
    Ogre::SceneNode* child = sceneMgr->getSceneNode(node);
    if (Ogre::Node* parent = child->getParent())
        parent->removeChild(child);
    sceneMgr->getRootSceneNode()->addChild(child);
}

// ---------------------------------------------------------------------------
// Captions

int CVirtualScript::stringLength(int id)
{
    return static_cast<int>(gApp.mStrings.get(id).length());
}

namespace
{
// The row of line elements named prefix and a number (from 0, or from 1
// when there is no 0), beside where the one element would stand.
std::vector<Ogre::OverlayElement*> lineRow(const char* o, const char* e, const char* c)
{
    std::vector<Ogre::OverlayElement*> row;
    const std::string prefix = c ? c : e;
    for (int first = 0; first < 2 && row.empty(); ++first)
        for (int n = first;; ++n)
        {
            const std::string name = prefix + std::to_string(n);
            Ogre::OverlayElement* line = c ? elementOf(o, e, name.c_str(), true) : elementOf(o, name.c_str(), nullptr, true);
            if (!line)
                break;
            row.push_back(line);
        }
    return row;
}
} // namespace

int CVirtualScript::overlaySetTextById(const char* o, const char* e, const char* c, int id, int lineLength)
{
    const Text source = gApp.mStrings.get(id);
    if (overlayOf(o) && e && !elementOf(o, e, c, true))
    {
        // No element of that name: it may be the prefix of a row of line
        // elements, which take the wrapped lines in turn (without colours).
        const std::vector<Ogre::OverlayElement*> row = lineRow(o, e, c);
        if (!row.empty())
        {
            const Text text = wrapLines(stripColourTags(source, nullptr), lineLength);
            int lines = 0;
            for (size_t from = 0; from < text.size();)
            {
                size_t end = text.find('\n', from);
                if (end == Text::npos)
                    end = text.size();
                if (static_cast<size_t>(lines) < row.size())
                    row[lines]->setCaption(text.substr(from, end - from));
                ++lines;
                from = end + 1;
            }
            for (size_t i = static_cast<size_t>(lines); i < row.size(); ++i)
                row[i]->setCaption(Text());
            if (static_cast<size_t>(lines) > row.size())
                Log::print("\nWARNING: text %d has %d lines, the row [%s] of [%s] only %d", id, lines, c ? c : e, o,
                           static_cast<int>(row.size()));
            return lines;
        }
    }
    setCaptionWithColours(o, e, c, source, -1, -1, nullptr, lineLength);
    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element)
        return 0;
    const Text& caption = element->getCaption();
    int lines = caption.empty() ? 0 : 1;
    for (size_t i = 0; i < caption.size(); ++i)
        if (caption[i] == '\n')
            ++lines;
    return lines;
}

void CVirtualScript::overlayGetCaption(const char* o, const char* e, const char* c, String& caption)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
        caption = element->getCaption().asUTF8();
}

void CVirtualScript::overlayCaptionBackspace(const char* o, const char* e, const char* c)
{
    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element)
        return;
    Text caption = element->getCaption();
    if (caption.empty())
        return;
    caption.erase(caption.size() - 1, 1);
    element->setCaption(caption);
}

void CVirtualScript::overlayAppendTextById(const char* o, const char* e, const char* c, int id)
{
    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element)
        return;
    Text text = element->getCaption();
    text.append(gApp.mStrings.get(id));
    element->setCaption(text);
}

void CVirtualScript::overlaySetCaption(const char* o, const char* e, const char* c, int id, int first, int count,
                                       const char* appended)
{
    if (!overlayOf(o))
        return;
    setCaptionWithColours(o, e, c, gApp.mStrings.get(id), first, count, appended, -1);
}

void CVirtualScript::overlaySetCaptionText(const char* o, const char* e, const char* c, const char* text)
{
    if (Ogre::OverlayElement* element = elementOf(o, e, c))
        element->setCaption(text ? Text(std::string(text)) : Text());
}

void CVirtualScript::overlayCopyCaption(const char* o, const char* e, const char* c, const char* text)
{
    overlaySetCaptionText(o, e, c, text);
}

int CVirtualScript::overlayGetCaptionLength(const char* o, const char* e, const char* c)
{
    Ogre::OverlayElement* element = elementOf(o, e, c);
    return element ? static_cast<int>(element->getCaption().length()) : 0;
}

// ---------------------------------------------------------------------------
// Creating and destroying

namespace
{
// Creates what is missing of overlay o, top-level element e and child c;
// make builds one element.  The innermost element created is returned (null
// when everything existed already).
template <typename Make>
Ogre::OverlayElement* createElements(const char* o, const char* e, const char* c, int z, Make make)
{
    Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
    if (!manager || !o || !e)
        return nullptr;
    Ogre::Overlay* overlay = manager->getByName(o);
    if (!overlay)
    {
        overlay = manager->create(o);
        overlay->setZOrder(static_cast<unsigned short>(z < 0 ? 0 : (z > 650 ? 650 : z)));
    }
    Ogre::OverlayElement* created = nullptr;
    Ogre::OverlayElement* top = topLevelOf(overlay, e);
    if (!top)
    {
        const std::string holderName = std::string(e) + kHolderSuffix;
        if (manager->hasOverlayElement(e) || manager->hasOverlayElement(holderName))
        {
            Log::print("\nWARNING: overlay element [%s] exists elsewhere, not created in [%s]", e, o);
            return nullptr;
        }
        Ogre::OverlayElement* made = make(e, true);
        if (!made)
            return nullptr;
        made->setMetricsMode(Ogre::GMM_RELATIVE);
        if (Ogre::OverlayContainer* container = dynamic_cast<Ogre::OverlayContainer*>(made))
        {
            overlay->add2D(container);
        }
        else
        {
            // A text area at the top of the overlay: in a frame of its own.
            auto* holder = static_cast<Ogre::OverlayContainer*>(manager->createOverlayElement("Panel", holderName));
            holder->setMetricsMode(Ogre::GMM_RELATIVE);
            holder->setPosition(0, 0);
            holder->setDimensions(1, 1);
            static_cast<Ogre::PanelOverlayElement*>(holder)->setTransparent(true);
            overlay->add2D(holder);
            holder->addChild(made);
        }
        top = made;
        created = made;
    }
    Ogre::OverlayContainer* container = dynamic_cast<Ogre::OverlayContainer*>(top);
    if (c)
    {
        if (!container)
        {
            Log::print("\nWARNING: overlay element [%s] of [%s] holds no children, [%s] not created", e, o, c);
            return created;
        }
        if (manager->hasOverlayElement(c))
        {
            Log::print("\nWARNING: overlay element [%s] exists already, not created in [%s]", c, e);
            return created;
        }
        Ogre::OverlayElement* child = make(c, false);
        if (!child)
            return created;
        child->setMetricsMode(Ogre::GMM_RELATIVE);
        container->addChild(child);
        // OGRE gives a child added later its parent's z-order + 1, the same
        // as every other child added so, and siblings of one z-order draw in
        // no set order: a caption could fall under the picture beside it
        // (a journal tab's label under the tab) at one window size and not
        // at another.  A caption added so draws one step above the pictures.
        if (child->getTypeName() == "TextArea")
            child->_notifyZOrder(static_cast<Ogre::ushort>(container->getZOrder() + 2));
        created = child;
    }
    return created;
}

void placeElement(Ogre::OverlayElement* element, const Ogre::Vector2* position, const Ogre::Vector2* size)
{
    if (position)
        element->setPosition(position->x, position->y);
    if (size)
        element->setDimensions(size->x, size->y);
}
} // namespace

void CVirtualScript::overlayCreatePanel(const char* o, const char* e, const char* c, const char* material,
                                        const Ogre::Vector2* position, const Ogre::Vector2* size, int z)
{
    Ogre::OverlayElement* created = createElements(o, e, c, z, [](const char* name, bool) {
        return Ogre::OverlayManager::getSingleton().createOverlayElement("Panel", name);
    });
    if (!created)
        return;
    if (material)
    {
        // As in overlaySetMaterial: OGRE throws for an unknown material, and
        // a panel without its picture is only a look.
        if (Ogre::MaterialManager::getSingleton().getByName(material))
            created->setMaterialName(material);
        else
            Log::print("\nWARNING: no material [%s] for overlay element [%s]", material, created->getName().c_str());
    }
    placeElement(created, position, size);
}

void CVirtualScript::overlayCreateFromTemplate(const char* o, const char* templateName, const char* e, const char* c,
                                               const Ogre::Vector2* position, const Ogre::Vector2* size, int z,
                                               const char* typeName)
{
    if (!templateName)
        return;
    Ogre::OverlayManager* manager = Ogre::OverlayManager::getSingletonPtr();
    if (!manager)
        return;
    Ogre::OverlayElement* created = createElements(o, e, c, z, [&](const char* name, bool) -> Ogre::OverlayElement* {
        try
        {
            return manager->createOverlayElementFromTemplate(templateName, typeName ? typeName : "", name);
        }
        catch (const Ogre::Exception& ex)
        {
            Log::print("\nWARNING: overlay template [%s] can't make [%s]: %s", templateName, name,
                       ex.getDescription().c_str());
            return nullptr;
        }
    });
    if (created)
        placeElement(created, position, size);
}

void CVirtualScript::overlayDestroy(const char* o, const char* e, const char* c)
{
    Ogre::Overlay* overlay = overlayOf(o);
    if (!overlay)
        return;
    std::vector<Ogre::OverlayElement*> doomed;
    if (!e)
    {
        std::vector<Ogre::OverlayContainer*> tops(overlay->get2DElements().begin(), overlay->get2DElements().end());
        for (Ogre::OverlayContainer* top : tops)
        {
            overlay->remove2D(top);
            collectDescendants(top, doomed);
        }
        destroyElements(doomed);
        Ogre::OverlayManager::getSingleton().destroy(overlay);
        return;
    }
    Ogre::OverlayElement* element = elementOf(o, e, c);
    if (!element)
        return;
    Ogre::OverlayContainer* parent = element->getParent();
    if (parent)
        parent->removeChild(element->getName());
    else
        overlay->remove2D(static_cast<Ogre::OverlayContainer*>(element));
    collectDescendants(element, doomed);
    // The frame the API made for a top-level text area goes with it.
    if (!c && parent && parent->getName() == std::string(e) + kHolderSuffix && parent->getChildren().empty())
    {
        overlay->remove2D(parent);
        doomed.push_back(parent);
    }
    destroyElements(doomed);
}
