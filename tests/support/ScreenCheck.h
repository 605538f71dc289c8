// What a reviewer looks for on a screen of the running game, read from the
// overlays that are drawn: elements whose material or texture is missing
// (OGRE then draws its white or black fallback), texts that run out of the
// panel that holds them, elements that lie over each other by accident, and
// a picture that is more than one colour.
#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

namespace Ogre
{
class OverlayElement;
class RenderWindow;
} // namespace Ogre

namespace tq
{
class ScreenCheck
{
public:
    /// A rectangle in relative screen units.
    struct Rect
    {
        float left = 0.0f, top = 0.0f, right = 0.0f, bottom = 0.0f;
        bool empty() const { return right <= left || bottom <= top; }
        bool contains(const Rect& r, float slack) const;
        bool overlaps(const Rect& r, float slack) const;
    };

    /// Shown elements whose material does not exist, is OGRE's plain white,
    /// or names a texture that did not load, and texts whose material lacks
    /// their font's glyphs; one line each.
    static std::vector<std::string> missingArt();
    /// Shown texts whose caption is the string table's answer for an id it
    /// does not hold, or a placeholder where a text belongs ("(line 10901)",
    /// "Caption 10144").
    static std::vector<std::string> missingTexts();
    /// Shown texts that reach beyond the panel drawn behind them (the nearest
    /// shown ancestor with a material) or beyond the screen.
    static std::vector<std::string> textsOutside();
    /// Pairs of shown texts, and pairs of shown top panels of different
    /// overlays, that lie over each other; a pair is named "a+b" with the
    /// names in ascending order.  Pairs in meant are layouts on purpose; a
    /// side of such a pair is an element's name or, ending in '*', a prefix
    /// of an element's or an overlay's name.
    /// A text hidden under a panel of an overlay drawn above its own, and a
    /// panel that its material's manual alpha makes invisible, are not seen.
    static std::vector<std::string> overlaps(const std::set<std::string>& meant);

    /// The shown panels that draw a picture of their own (a material), of
    /// every shown overlay, parents before children.
    static std::vector<Ogre::OverlayElement*> shownPicturePanels();

    /// The area that an element's drawn text covers: its lines' widths from
    /// the font's glyphs, placed by its alignment.
    static Rect textRect(Ogre::OverlayElement* element);
    static Rect elementRect(Ogre::OverlayElement* element);
    /// True when the element and all its parents and its overlay are shown.
    static bool shown(Ogre::OverlayElement* element);

    /// Writes the window's picture to path (the extension picks the format),
    /// making its folder when there is none, and counts its distinct
    /// colours.  False, with the reason on stderr, when it cannot be written.
    static bool screenshot(Ogre::RenderWindow* window, const std::string& path, size_t& colours);
    /// The colours (red, green, blue bytes, row by row) of a rectangle of
    /// the window's picture in window pixels, clipped to the window; read
    /// as the screenshot reads them.
    static std::vector<unsigned char> pixels(Ogre::RenderWindow* window, int left, int top, int width, int height);
    /// As pixels, of the window drawn anew first with no frame passing and
    /// nothing swapped: what the scene shows now, after a change made to it
    /// only to be looked at (an object hidden, then shown again).
    static std::vector<unsigned char> redrawnPixels(Ogre::RenderWindow* window, int left, int top, int width,
                                                    int height);
    /// How many pixels of two pictures of one rectangle (as pixels reads
    /// them) differ by more than 12 levels over their three colours.
    static int changedPixels(const std::vector<unsigned char>& a, const std::vector<unsigned char>& b);
};
} // namespace tq
