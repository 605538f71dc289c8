/*
 * Checks what the overlays show on the game's screen: art that did not load, placeholder captions,
 * texts that run out of their panel, and elements that lie over each other. It can also read the
 * window's pixels back for screenshots and picture comparisons. Most checks start from
 * shownElements, which walks every visible overlay depth first into a flat list of Shown records.
 * Checks that depend on what was really drawn call drawLatest first, so that materials, textures
 * and the back buffer match the latest frame. Text areas are measured from their font's glyph
 * aspect ratios rather than from the element's own box.
 */
#include "ScreenCheck.h"

#include <cstdlib>
#include <regex>

#include "GameFrames.h"

#include <OgreImage.h>
#include <OgreMaterialManager.h>
#include <OgrePass.h>
#include <OgreRenderSystem.h>
#include <OgreRenderWindow.h>
#include <OgreRoot.h>
#include <OgreTechnique.h>
#include <OgreTextureManager.h>
#include <OgreTextureUnitState.h>
#include <Overlay/OgreFont.h>
#include <Overlay/OgreOverlay.h>
#include <Overlay/OgreOverlayContainer.h>
#include <Overlay/OgreOverlayManager.h>
#include <Overlay/OgreTextAreaOverlayElement.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <unordered_set>

namespace tq
{
namespace
{
// One visible element together with the overlay it belongs to, so that checks can compare
// overlays' z orders and name the overlay in reports.
struct Shown
{
    Ogre::Overlay* overlay;
    Ogre::OverlayElement* element;
    // Only top elements count as covering panels in covered and as panels in overlaps; nested
    // children are never compared that way.
    bool top; ///< a direct child of its overlay
};

// Appends the element and then, depth first, its visible descendants, so a parent always comes
// before its children in out.
void collect(Ogre::Overlay* overlay, Ogre::OverlayElement* element, bool top, std::vector<Shown>& out)
{
    // A hidden element also hides its whole subtree, so its children are never visited.
    if (!element->isVisible())
        return;
    out.push_back({overlay, element, top});
    if (!element->isContainer())
        return;
    // The cast is sound because isContainer was checked just above; every child is passed with top
    // false.
    for (const auto& child : static_cast<Ogre::OverlayContainer*>(element)->getChildren())
        collect(overlay, child.second, false, out);
}

/// Every shown element of every shown overlay, parents before children.
std::vector<Shown> shownElements()
{
    std::vector<Shown> out;
    auto it = Ogre::OverlayManager::getSingleton().getOverlayIterator();
    while (it.hasMoreElements())
    {
        Ogre::Overlay* overlay = it.getNext();
        if (!overlay->isVisible())
            continue;
        // Only the root containers of a visible overlay start a walk; an overlay that is hidden
        // contributes nothing, whatever its elements' own flags say.
        for (Ogre::OverlayContainer* container : overlay->get2DElements())
            collect(overlay, container, true, out);
    }
    return out;
}

Ogre::TextAreaOverlayElement* asText(Ogre::OverlayElement* element)
{
    return dynamic_cast<Ogre::TextAreaOverlayElement*>(element);
}

bool hasVisibleText(Ogre::OverlayElement* element)
{
    Ogre::TextAreaOverlayElement* text = asText(element);
    if (!text)
        return false;
    const std::string caption = text->getCaption().asUTF8();
    // A caption made only of spaces and newlines, or one whose top colour has zero alpha, counts
    // as no text; for example " \n " gives npos and so false.
    return caption.find_first_not_of(" \n") != std::string::npos && text->getColourTop().a > 0.0f;
}

/// A panel that its material draws fully transparent: the scripts fade
/// elements out through the manual alpha of the first texture unit.
bool transparent(Ogre::OverlayElement* element)
{
    const Ogre::MaterialPtr& material = element->getMaterial();
    Ogre::Technique* technique = material ? material->getBestTechnique() : nullptr;
    if (!technique || technique->getNumPasses() == 0 || technique->getPass(0)->getNumTextureUnitStates() == 0)
        return false;
    const Ogre::LayerBlendModeEx& alpha = technique->getPass(0)->getTextureUnitState(0)->getAlphaBlendMode();
    // Modulating by a manual alpha of zero or less multiplies the texture's alpha by zero on
    // either argument, so the panel draws nothing even though its element is visible.
    return alpha.operation == Ogre::LBX_MODULATE &&
           ((alpha.source1 == Ogre::LBS_MANUAL && alpha.alphaArg1 <= 0.0f) ||
            (alpha.source2 == Ogre::LBS_MANUAL && alpha.alphaArg2 <= 0.0f));
}

std::string describe(const ScreenCheck::Rect& r)
{
    char buffer[96];
    std::snprintf(buffer, sizeof(buffer), "(%.3f, %.3f)-(%.3f, %.3f)", r.left, r.top, r.right, r.bottom);
    return buffer;
}

/// OGRE's stand-ins for art that is not there.
bool fallbackMaterial(const std::string& name)
{
    return name == "BaseWhite" || name == "BaseWhiteNoLighting";
}

// Returns an empty string when every named texture of the best technique loaded, otherwise the
// first failure found; units filled by other content types are skipped.
std::string textureProblem(const Ogre::MaterialPtr& material)
{
    Ogre::Technique* technique = material->getBestTechnique();
    if (!technique)
        return "no usable technique";
    for (Ogre::Pass* pass : technique->getPasses())
        for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
        {
            if (unit->getContentType() != Ogre::TextureUnitState::CONTENT_NAMED)
                continue;
            // Animated units hold several frames, and each frame names its own texture, so each
            // frame is checked.
            for (unsigned f = 0; f < unit->getNumFrames(); ++f)
            {
                const std::string name = unit->getFrameTextureName(f);
                if (name.empty())
                    continue;
                const Ogre::TexturePtr& used = unit->_getTexturePtr(f);
                if (!used || !used->isLoaded() || used->getName() != name)
                    return "texture " + name + " did not load";
            }
        }
    return std::string();
}

/// A text drawn with a material of its own must still draw its font's
/// glyphs: a material without the font's texture fills every letter's
/// rectangle with its plain colour.
std::string glyphProblem(Ogre::OverlayElement* element, const Ogre::MaterialPtr& used)
{
    Ogre::TextAreaOverlayElement* text = dynamic_cast<Ogre::TextAreaOverlayElement*>(element);
    if (!text || !text->getFont())
        return std::string();
    const Ogre::MaterialPtr& fontMaterial = text->getFont()->getMaterial();
    // Texts with no font, or drawn with the font's own material, cannot lack the glyphs, so they
    // give no problem.
    if (!fontMaterial || fontMaterial == used || fontMaterial->getNumTechniques() == 0)
        return std::string();
    Ogre::Technique* fontTechnique = fontMaterial->getTechnique(0);
    if (fontTechnique->getNumPasses() == 0 || fontTechnique->getPass(0)->getNumTextureUnitStates() == 0)
        return std::string();
    // The glyph texture is taken as the first texture unit of the font material's first technique;
    // the element's material passes if any unit of its best technique names that same texture.
    const std::string glyphs = fontTechnique->getPass(0)->getTextureUnitState(0)->getTextureName();
    Ogre::Technique* technique = used->getBestTechnique();
    if (technique)
        for (Ogre::Pass* pass : technique->getPasses())
            for (Ogre::TextureUnitState* unit : pass->getTextureUnitStates())
                if (unit->getTextureName() == glyphs)
                    return std::string();
    return "no glyphs of font " + text->getFont()->getName() + " (texture " + glyphs + ")";
}
} // namespace

bool ScreenCheck::Rect::contains(const Rect& r, float slack) const
{
    // Slack widens this rectangle on every side: with slack 0.002 a text ending at right 0.501
    // still fits a box ending at 0.5.
    return r.left >= left - slack && r.top >= top - slack && r.right <= right + slack && r.bottom <= bottom + slack;
}

bool ScreenCheck::Rect::overlaps(const Rect& r, float slack) const
{
    // Slack shrinks the test, so the rectangles must share more than slack on both axes; edges
    // that only touch, or overlap by 0.0005 with slack 0.001, do not count.
    return r.left < right - slack && left < r.right - slack && r.top < bottom - slack && top < r.bottom - slack;
}

bool ScreenCheck::shown(Ogre::OverlayElement* element)
{
    // Walks up through getParent until it returns null; one hidden ancestor is enough to return
    // false.
    for (Ogre::OverlayElement* e = element; e; e = e->getParent())
        if (!e->isVisible())
            return false;
    return true;
}

ScreenCheck::Rect ScreenCheck::elementRect(Ogre::OverlayElement* element)
{
    Rect r;
    // Derived position and size are in relative screen units, so the result can be compared with
    // the 0..1 screen rectangle used elsewhere.
    r.left = element->_getDerivedLeft();
    r.top = element->_getDerivedTop();
    r.right = r.left + element->_getWidth();
    r.bottom = r.top + element->_getHeight();
    return r;
}

ScreenCheck::Rect ScreenCheck::textRect(Ogre::OverlayElement* element)
{
    // Anything that is not a text area, or is one without a font, falls back to its element box.
    Ogre::TextAreaOverlayElement* text = asText(element);
    if (!text || !text->getFont())
        return elementRect(element);
    Ogre::OverlayManager& overlays = Ogre::OverlayManager::getSingleton();
    const float viewportWidth = static_cast<float>(overlays.getViewportWidth());
    const float viewportHeight = static_cast<float>(overlays.getViewportHeight());
    float charHeight = text->getCharHeight();
    float spaceWidth = text->getSpaceWidth();
    if (text->getMetricsMode() == Ogre::GMM_PIXELS)
    {
        // Both values are divided by the viewport height, because the text area measures glyph
        // widths against the character height: 24 pixels in a 768 high viewport gives 0.03125.
        charHeight /= viewportHeight;
        spaceWidth /= viewportHeight;
    }
    const Ogre::FontPtr& font = text->getFont();
    if (spaceWidth <= 0.0f)
        spaceWidth = font->getGlyphAspectRatio('0') * charHeight;
    // As the text area lays out its glyphs: widths scale with the
    // viewport's aspect, lines are one character height apart.
    const float aspect = viewportHeight / viewportWidth;
    float widest = 0.0f, line = 0.0f;
    int lines = 1;
    const Ogre::DisplayString& caption = text->getCaption();
    for (auto it = caption.begin(); it != caption.end(); it.moveNext())
    {
        const Ogre::Font::CodePoint c = it.getCharacter();
        if (c == '\n' || c == '\r')
        {
            widest = std::max(widest, line);
            line = 0.0f;
            ++lines;
            continue;
        }
        // Each glyph is its aspect ratio times the character height, times height over width:
        // aspect 0.5, height 0.05 in a 1024 by 768 viewport gives 0.5 * 0.05 * 0.75 = 0.01875.
        line += (c == ' ' ? spaceWidth : font->getGlyphAspectRatio(c) * charHeight) * aspect;
    }
    widest = std::max(widest, line);

    Rect r;
    r.left = element->_getDerivedLeft();
    // Centre alignment places the element's left at the text's middle: two glyphs of 0.01875 at
    // left 0.4 span 0.38125 to 0.41875.
    if (text->getAlignment() == Ogre::TextAreaOverlayElement::Center)
        r.left -= widest / 2.0f;
    else if (text->getAlignment() == Ogre::TextAreaOverlayElement::Right)
        r.left -= widest;
    r.right = r.left + widest;
    r.top = element->_getDerivedTop();
    // The height counts one character height per line, with both '\n' and '\r' starting a new
    // line, so "\r\n" counts as two breaks.
    r.bottom = r.top + lines * charHeight;
    return r;
}

std::vector<Ogre::OverlayElement*> ScreenCheck::shownPicturePanels()
{
    std::vector<Ogre::OverlayElement*> panels;
    // The exact type name "Panel" leaves out text areas and any other element type; an empty
    // material name means the panel draws nothing itself.
    for (const Shown& s : shownElements())
        if (s.element->getTypeName() == "Panel" && !s.element->getMaterialName().empty())
            panels.push_back(s.element);
    return panels;
}

std::vector<std::string> ScreenCheck::missingArt()
{
    // A material takes its technique and its textures when it is first
    // drawn: what the shown elements were drawn with is the latest frame's.
    drawLatest();
    std::vector<std::string> problems;
    Ogre::MaterialManager& materials = Ogre::MaterialManager::getSingleton();
    for (const Shown& s : shownElements())
    {
        const std::string& name = s.element->getMaterialName();
        if (name.empty())
            continue; // a container that draws nothing itself
        const std::string where = s.overlay->getName() + "/" + s.element->getName() + " (" + name + "): ";
        // The two fallback names exist as resources, but they are reported as missing because an
        // element that is drawn with them shows plain colour instead of its art.
        if (fallbackMaterial(name) || !materials.resourceExists(name))
        {
            problems.push_back(where + "no such material");
            continue;
        }
        const Ogre::MaterialPtr& used = s.element->getMaterial();
        // A material pointer whose name differs from the element's material name means the element
        // was drawn with another material.
        if (!used || used->getName() != name)
        {
            problems.push_back(where + "drawn with a stand-in");
            continue;
        }
        const std::string texture = textureProblem(used);
        if (!texture.empty())
            problems.push_back(where + texture);
        // Texture and glyph problems are both checked, so one element can add two lines.
        const std::string glyphs = glyphProblem(s.element, used);
        if (!glyphs.empty())
            problems.push_back(where + glyphs);
    }
    return problems;
}

/// Whether a text or panel lies wholly under an opaque-looking panel of an
/// overlay drawn above its own.
bool covered(const Shown& item, const ScreenCheck::Rect& whole, const std::vector<Shown>& all)
{
    // Only the part on the screen can be seen.
    ScreenCheck::Rect area = whole;
    // The rectangle is clipped to the 0..1 screen first, so a text that runs off the edge can
    // still be covered by a panel that fills the screen.
    area.left = std::max(area.left, 0.0f);
    area.top = std::max(area.top, 0.0f);
    area.right = std::min(area.right, 1.0f);
    area.bottom = std::min(area.bottom, 1.0f);
    for (const Shown& s : all)
        if (s.top && s.overlay->getZOrder() > item.overlay->getZOrder() && !s.element->getMaterialName().empty() &&
            !transparent(s.element) && ScreenCheck::elementRect(s.element).contains(area, 0.0f))
            return true;
    return false;
}

std::vector<std::string> ScreenCheck::missingTexts()
{
    // A missing id, or a placeholder where a text belongs.
    static const std::regex placeholder(R"(string not found!|\(line \d+\)|Caption \d|Journal entry \d)");
    std::vector<std::string> problems;
    for (const Shown& s : shownElements())
    {
        if (!asText(s.element))
            continue;
        const std::string caption = asText(s.element)->getCaption().asUTF8();
        if (std::regex_search(caption, placeholder))
            problems.push_back(s.overlay->getName() + "/" + s.element->getName() + " \"" + caption + "\"");
    }
    return problems;
}

std::vector<std::string> ScreenCheck::textsOutside()
{
    std::vector<std::string> problems;
    const Rect screen{0.0f, 0.0f, 1.0f, 1.0f};
    const std::vector<Shown> all = shownElements();
    for (const Shown& s : all)
    {
        // Covered texts are skipped because the player cannot see them, so their bounds cannot be
        // wrong on screen.
        if (!hasVisibleText(s.element) || covered(s, textRect(s.element), all))
            continue;
        const Rect text = textRect(s.element);
        Ogre::OverlayElement* holder = s.element->getParent();
        // Containers that draw nothing are passed over; the box is the nearest ancestor with a
        // material, or the screen when there is none.
        while (holder && holder->getMaterialName().empty())
            holder = holder->getParent();
        const Rect box = holder ? elementRect(holder) : screen;
        // The holder gets 0.002 of slack for rounding in glyph widths, but the screen gets none: a
        // text may not reach past any screen edge.
        if (!box.contains(text, 0.002f) || !screen.contains(text, 0.0f))
            problems.push_back(s.element->getName() + " \"" + asText(s.element)->getCaption().asUTF8() + "\" " +
                               describe(text) + " outside " + (holder ? holder->getName() : "the screen") + " " +
                               describe(box));
    }
    return problems;
}

namespace
{
/// A side of a meant pair: an element's name, or a prefix ending in '*' of
/// an element's or an overlay's name.
bool sideMatches(const std::string& side, const Shown& s)
{
    if (!side.empty() && side.back() == '*')
    {
        const std::string prefix = side.substr(0, side.size() - 1);
        return s.element->getName().compare(0, prefix.size(), prefix) == 0 ||
               s.overlay->getName().compare(0, prefix.size(), prefix) == 0;
    }
    return s.element->getName() == side;
}

bool isMeant(const std::set<std::string>& meant, const Shown& a, const Shown& b)
{
    for (const std::string& pair : meant)
    {
        const size_t plus = pair.find('+');
        if (plus == std::string::npos)
            continue;
        const std::string x = pair.substr(0, plus), y = pair.substr(plus + 1);
        if ((sideMatches(x, a) && sideMatches(y, b)) || (sideMatches(x, b) && sideMatches(y, a)))
            return true;
    }
    return false;
}
} // namespace

std::vector<std::string> ScreenCheck::overlaps(const std::set<std::string>& meant)
{
    std::vector<std::string> problems;
    const std::vector<Shown> all = shownElements();
    std::vector<std::pair<const Shown*, Rect>> texts, panels;
    for (const Shown& s : all)
    {
        // An element with visible text is measured as text and is never also taken as a panel.
        if (hasVisibleText(s.element))
        {
            const Rect r = textRect(s.element);
            if (!covered(s, r, all))
                texts.push_back({&s, r});
        }
        else if (s.top && !s.element->getMaterialName().empty() && !transparent(s.element))
        {
            const Rect r = elementRect(s.element);
            // Panels at least 0.99 wide and high are backdrops; they would overlap everything, so
            // they are left out.
            const bool fullScreen = r.right - r.left >= 0.99f && r.bottom - r.top >= 0.99f;
            if (!fullScreen && !r.empty() && !covered(s, r, all))
                panels.push_back({&s, r});
        }
    }
    auto check = [&](const std::vector<std::pair<const Shown*, Rect>>& list, bool acrossOverlaysOnly) {
        for (size_t i = 0; i < list.size(); ++i)
            for (size_t j = i + 1; j < list.size(); ++j)
            {
                // Panels of one overlay are laid out together on purpose, so only pairs from
                // different overlays are compared; texts are compared within one overlay too.
                if (acrossOverlaysOnly && list[i].first->overlay == list[j].first->overlay)
                    continue;
                if (!list[i].second.overlaps(list[j].second, 0.001f))
                    continue;
                std::string a = list[i].first->element->getName(), b = list[j].first->element->getName();
                // Names are sorted so the reported "a+b" key is the same whichever element came
                // first; isMeant checks both orders itself.
                if (b < a)
                    std::swap(a, b);
                if (!isMeant(meant, *list[i].first, *list[j].first))
                    problems.push_back(a + "+" + b + ": " + describe(list[i].second) + " and " +
                                       describe(list[j].second));
            }
    };
    check(texts, false);
    check(panels, true);
    return problems;
}

bool ScreenCheck::screenshot(Ogre::RenderWindow* window, const std::string& path, size_t& colours)
{
    // colours is set to 0 first and then to the count before writing the file, so it holds the
    // count even when writing fails.
    colours = 0;
    drawLatest();
    // The window's alpha is not what the player sees (the X server shows
    // colour alone; a material that writes no alpha leaves holes in it), so
    // the picture is read and written without it.
    const Ogre::PixelFormat format = Ogre::PF_BYTE_RGB;
    Ogre::Image image(format, window->getWidth(), window->getHeight());
    // The buffer that was drawn last: OGRE reads a full-screen window's front
    // buffer otherwise, which Mesa's software driver leaves black.
    window->copyContentsToMemory(Ogre::Box(0, 0, window->getWidth(), window->getHeight()), image.getPixelBox(),
                                 Ogre::RenderTarget::FB_BACK);
    std::unordered_set<uint32_t> seen;
    const uint8_t* data = image.getData();
    // PF_BYTE_RGB stores three bytes per pixel, so pixel i starts at byte i * 3; a 1024 by 768
    // window gives 786432 pixels.
    const size_t count = static_cast<size_t>(window->getWidth()) * window->getHeight();
    for (size_t i = 0; i < count; ++i)
    {
        // Packing the bytes into one 24 bit value lets the set count colours: bytes 255, 128, 0
        // give 0xFF8000.
        uint32_t rgb = static_cast<uint32_t>(data[i * 3]) << 16 | static_cast<uint32_t>(data[i * 3 + 1]) << 8 |
                       data[i * 3 + 2];
        seen.insert(rgb);
    }
    colours = seen.size();
    // The callers name a folder of their own (TQ_SHOTS, a sub-folder per
    // test) and expect the picture there: the folder is made here, and a
    // picture that cannot be written says why, where the test's output is.
    const std::filesystem::path parent = std::filesystem::path(path).parent_path();
    std::error_code made;
    // The error_code overload reports a failure instead of throwing; a path with no folder part
    // leaves parent empty, and no folder is made.
    if (!parent.empty())
        std::filesystem::create_directories(parent, made);
    if (made)
    {
        std::fprintf(stderr, "screenshot: cannot make the folder %s for %s: %s\n", parent.string().c_str(),
                     path.c_str(), made.message().c_str());
        return false;
    }
    try
    {
        image.save(path);
    }
    catch (const Ogre::Exception& e)
    {
        std::fprintf(stderr, "screenshot: cannot write %s: %s\n", path.c_str(), e.getDescription().c_str());
        return false;
    }
    return true;
}
namespace
{
/// The bytes of a rectangle of the buffer drawn last, clipped to the window.
std::vector<unsigned char> readBack(Ogre::RenderWindow* window, int left, int top, int width, int height)
{
    // Clipping is done on both ends: left -10 with width 50 in a wider window gives left 0 and
    // right 40, so 40 columns are read.
    const int right = std::min(left + width, static_cast<int>(window->getWidth()));
    const int bottom = std::min(top + height, static_cast<int>(window->getHeight()));
    left = std::max(left, 0);
    top = std::max(top, 0);
    // A rectangle wholly outside the window gives an empty vector rather than an error.
    if (right <= left || bottom <= top)
        return {};
    std::vector<unsigned char> bytes(static_cast<size_t>(right - left) * (bottom - top) * 3);
    Ogre::PixelBox box(right - left, bottom - top, 1, Ogre::PF_BYTE_RGB, bytes.data());
    window->copyContentsToMemory(Ogre::Box(left, top, right, bottom), box, Ogre::RenderTarget::FB_BACK);
    return bytes;
}
} // namespace

std::vector<unsigned char> ScreenCheck::pixels(Ogre::RenderWindow* window, int left, int top, int width, int height)
{
    drawLatest();
    return readBack(window, left, top, width, height);
}

std::vector<unsigned char> ScreenCheck::redrawnPixels(Ogre::RenderWindow* window, int left, int top, int width,
                                                      int height)
{
    // Passing false to OGRE's _updateAllRenderTargets redraws every target without swapping
    // buffers, so the back buffer that readBack reads holds the scene as it is now.
    Ogre::Root::getSingleton().getRenderSystem()->_updateAllRenderTargets(false);
    return readBack(window, left, top, width, height);
}

int ScreenCheck::changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b)
{
    int changed = 0;
    // Compares whole pixels up to the shorter vector; abs works on the bytes promoted to int, so
    // 10,20,30 against 15,25,33 gives 13 and counts as changed.
    for (size_t i = 0; i + 2 < a.size() && i + 2 < b.size(); i += 3)
        changed += std::abs(a[i] - b[i]) + std::abs(a[i + 1] - b[i + 1]) + std::abs(a[i + 2] - b[i + 2]) > 12;
    return changed;
}
} // namespace tq
