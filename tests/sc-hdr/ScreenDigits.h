// Digits read off the window where a face of a piece shows them, dot by dot
// in the 5 x 7 font that the generated pictures draw digits in
// (tools/common/Picture.h): what a person reads on a wheel, a plate or a
// connector of a mini-game.
#pragma once

#include "../../tools/common/Picture.h"

#include "Application.h"
#include "ScreenCheck.h"

#include <OgreNode.h>
#include <OgreRenderWindow.h>

#include <algorithm>
#include <array>
#include <string>
#include <vector>

namespace tq
{
/// A face of a piece's mesh, its corners in the mesh's own space: the top
/// left, top right, bottom right and bottom left of its picture as shown.
typedef std::array<Ogre::Vector3, 4> DigitFace;

/// Where the digit's 5 x 7 dots lie on the face, in fractions of it.
struct DigitBox
{
    float left = 0.2f, top = 0.12f, right = 0.8f, bottom = 0.88f;
};

/// The character of a 5 x 7 font (`glyphs`, `count` of them: Picture's
/// kDigits or kLetters) that the face of `node`'s mesh shows in the window,
/// -1 with why when none matches all but two dots; with `whole`, also -1
/// when ink reaches the face's top or bottom edge (a window that shows parts
/// of two).  `onScreen` turns a world point into fractions of the window.
template <typename OnScreen>
int glyphOnScreen(const std::string& what, const Ogre::Node* node, const DigitFace& face, const DigitBox& box,
                  bool whole, const char* const (*glyphs)[7], int count, OnScreen onScreen, std::string& why)
{
    if (!node)
        return why = what + " is missing", -1;
    Ogre::Vector2 corner[4];
    for (int i = 0; i < 4; ++i)
        corner[i] = onScreen(node->_getFullTransform() * face[static_cast<size_t>(i)]);
    Ogre::RenderWindow* window = gApp.mWindow;
    const int width = static_cast<int>(window->getWidth()), height = static_cast<int>(window->getHeight());
    const std::vector<unsigned char> shot = tq::ScreenCheck::pixels(window, 0, 0, width, height);
    auto brightness = [&](float u, float v) {
        const Ogre::Vector2 top = corner[0] + (corner[1] - corner[0]) * u;
        const Ogre::Vector2 bottom = corner[3] + (corner[2] - corner[3]) * u;
        const Ogre::Vector2 at = top + (bottom - top) * v;
        const int x = std::clamp(static_cast<int>(at.x * width), 0, width - 1);
        const int y = std::clamp(static_cast<int>(at.y * height), 0, height - 1);
        const size_t i = (static_cast<size_t>(y) * static_cast<size_t>(width) + static_cast<size_t>(x)) * 3;
        return i + 2 < shot.size() ? (shot[i] + shot[i + 1] + shot[i + 2]) / 3.0f : 0.0f;
    };
    float dots[7][5], darkest = 255.0f, lightest = 0.0f;
    for (int row = 0; row < 7; ++row)
        for (int col = 0; col < 5; ++col)
        {
            dots[row][col] = brightness(box.left + (box.right - box.left) / 5.0f * (col + 0.5f),
                                        box.top + (box.bottom - box.top) / 7.0f * (row + 0.5f));
            darkest = std::min(darkest, dots[row][col]);
            lightest = std::max(lightest, dots[row][col]);
        }
    if (lightest - darkest < 40.0f)
        return why = what + " shows no character (dots from " + std::to_string(darkest) + " to " +
                     std::to_string(lightest) + ")",
               -1;
    const float ink = (darkest + lightest) / 2.0f;
    if (whole)
        for (float u = 0.1f; u < 0.95f; u += 0.1f)
            for (float v : {0.04f, 0.96f})
                if (brightness(u, v) < ink)
                    return why = what + " shows ink at its edge: parts of two digits", -1;
    int best = -1, bestMatches = 0;
    for (int digit = 0; digit < count; ++digit)
    {
        int matches = 0;
        for (int row = 0; row < 7; ++row)
            for (int col = 0; col < 5; ++col)
                matches += (glyphs[digit][row][col] == '#') == (dots[row][col] < ink);
        if (matches > bestMatches)
            best = digit, bestMatches = matches;
    }
    if (bestMatches < 33)
        return why = what + " shows no character clearly (best " + std::to_string(best) + ", " +
                     std::to_string(bestMatches) + " of 35 dots)",
               -1;
    return best;
}

/// The digit that the face of `node`'s mesh shows in the window (as
/// glyphOnScreen).
template <typename OnScreen>
int digitOnScreen(const std::string& what, const Ogre::Node* node, const DigitFace& face, const DigitBox& box,
                  bool whole, OnScreen onScreen, std::string& why)
{
    return glyphOnScreen(what, node, face, box, whole, Picture::kDigits, 10, onScreen, why);
}
} // namespace tq
