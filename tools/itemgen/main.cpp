// itemgen <output folder> <font file> <items table> <texts table>...: draws
// the picture of every inventory item, "00_item_<id>.tga": the item's shape
// in its colour, outlined, on a clear ground, with its name (text 2000 + the
// id of the texts tables) below it; and "00_item_<id>_outline.tga", the same
// without the name, which the item's outline is drawn from.  The item camera
// films these pictures into the inventory's slots (tools/roomgen puts them on
// the items' objects).
//
// The items table, data/items.txt, has one line an item, '#' starting a
// comment:
//   <id> <shape> <r,g,b>
// Shapes: bar battery board book bottle bulb candle candle_lit can card
// cassette cap cloth coin dart disc drill envelope figure gear gem glove
// hammer helmet jacket key knife ladder lens paper pistol pyramid ring rope
// saw scissors screwdriver scroll shield shovel skirt snake star star_key
// stool sword syringe torch torch_lit tube wheel wire axe bird box case.
#include "../common/ItemPieces.h"
#include "../common/Lettering.h"
#include "../common/Picture.h"
#include "../common/Texts.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <string>
#include <vector>

namespace
{
using Picture::Colour;
typedef std::function<bool(double, double)> Shape;

const int kSide = 128;
int gErrors = 0;

void fail(const std::string& where, const std::string& what)
{
    std::fprintf(stderr, "itemgen: %s: %s\n", where.c_str(), what.c_str());
    ++gErrors;
}

// -- shapes in the unit square of the item's box, v down ---------------------

Shape rect(double x0, double y0, double x1, double y1)
{
    return [=](double u, double v) { return u >= x0 && u <= x1 && v >= y0 && v <= y1; };
}
Shape disc(double cx, double cy, double r)
{
    return [=](double u, double v) { return (u - cx) * (u - cx) + (v - cy) * (v - cy) <= r * r; };
}
Shape ellipse(double cx, double cy, double rx, double ry)
{
    return [=](double u, double v) { return (u - cx) * (u - cx) / (rx * rx) + (v - cy) * (v - cy) / (ry * ry) <= 1.0; };
}
Shape ring(double cx, double cy, double r0, double r1)
{
    return [=](double u, double v) {
        const double d = (u - cx) * (u - cx) + (v - cy) * (v - cy);
        return d >= r0 * r0 && d <= r1 * r1;
    };
}
Shape seg(double ax, double ay, double bx, double by, double width)
{
    return [=](double u, double v) {
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((u - ax) * dx + (v - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        const double px = ax + dx * t - u, py = ay + dy * t - v;
        return px * px + py * py <= width * width / 4.0;
    };
}
Shape poly(std::vector<std::pair<double, double>> p)
{
    return [=](double u, double v) {
        bool in = false;
        for (size_t i = 0, j = p.size() - 1; i < p.size(); j = i++)
            if ((p[i].second > v) != (p[j].second > v) &&
                u < (p[j].first - p[i].first) * (v - p[i].second) / (p[j].second - p[i].second) + p[i].first)
                in = !in;
        return in;
    };
}
Shape minus(Shape a, Shape b)
{
    return [=](double u, double v) { return a(u, v) && !b(u, v); };
}
Shape any(std::vector<Shape> parts)
{
    return [=](double u, double v) {
        for (const Shape& s : parts)
            if (s(u, v))
                return true;
        return false;
    };
}

// -- the picture ---------------------------------------------------------------

struct Canvas
{
    std::vector<Colour> px = std::vector<Colour>(kSide * kSide, Colour{0, 0, 0, 0});
    // The item's box in pixels: the upper part of the picture, the name
    // under it.  An item built of pieces lies where its pieces are cut out
    // of the picture's plate (tools/common/ItemPieces.h), in a larger box
    // that leaves its name less room.
    double left = 30, top = 2, size = 68;
    void piecesBox()
    {
        left = ItemPieces::kLeft * kSide;
        top = ItemPieces::kTop * kSide;
        size = ItemPieces::kSize * kSide;
    }

    Colour& at(int x, int y) { return px[static_cast<size_t>(y * kSide + x)]; }

    void over(int x, int y, const Colour& c, double cover)
    {
        Colour& d = at(x, y);
        const double a = c.a * cover;
        const double out = a + d.a * (1.0 - a);
        if (out <= 0.0)
            return;
        d = {(c.r * a + d.r * d.a * (1.0 - a)) / out, (c.g * a + d.g * d.a * (1.0 - a)) / out,
             (c.b * a + d.b * d.a * (1.0 - a)) / out, out};
    }

    /// Paints the shape with four by four samples a pixel.
    void fill(const Shape& shape, const Colour& c)
    {
        for (int y = 0; y < kSide; ++y)
            for (int x = 0; x < kSide; ++x)
            {
                int hits = 0;
                for (int sy = 0; sy < 4; ++sy)
                    for (int sx = 0; sx < 4; ++sx)
                    {
                        const double u = (x + (sx + 0.5) / 4.0 - left) / size;
                        const double v = (y + (sy + 0.5) / 4.0 - top) / size;
                        if (shape(u, v))
                            ++hits;
                    }
                if (hits)
                    over(x, y, c, hits / 16.0);
            }
    }
};

Colour shade(const Colour& c, double f)
{
    return {std::clamp(c.r * f, 0.0, 1.0), std::clamp(c.g * f, 0.0, 1.0), std::clamp(c.b * f, 0.0, 1.0), c.a};
}

const Colour kMetal{0.74, 0.76, 0.8, 1}, kWood{0.62, 0.42, 0.22, 1}, kPaper{0.96, 0.93, 0.82, 1},
    kInk{0.25, 0.22, 0.2, 1}, kFlame{1.0, 0.78, 0.2, 1}, kGlass{0.75, 0.9, 1.0, 0.85};

Shape keyShape(double head)
{
    return any({ring(0.3, 0.3, head * 0.45, head), seg(0.42, 0.42, 0.85, 0.85, 0.1), seg(0.7, 0.7, 0.78, 0.62, 0.09),
                seg(0.8, 0.8, 0.88, 0.72, 0.09)});
}

/// Whether the shape's item is found in pieces, each cut out of its picture
/// where it lies in the pieces' box (Canvas::piecesBox).
bool builtOfPieces(const std::string& shape)
{
    return shape == "stool";
}

/// Draws one shape in the item's colour c (with parts of metal, wood, paper).
bool draw(Canvas& k, const std::string& shape, const Colour& c)
{
    const Colour dark = shade(c, 0.6), light = shade(c, 1.3);
    if (shape == "screwdriver")
    {
        k.fill(seg(0.15, 0.85, 0.5, 0.5, 0.2), c);
        k.fill(seg(0.5, 0.5, 0.88, 0.12, 0.07), kMetal);
    }
    else if (shape == "gear")
    {
        std::vector<Shape> teeth;
        for (int i = 0; i < 10; ++i)
        {
            const double a = i * M_PI / 5;
            teeth.push_back(seg(0.5 + 0.3 * std::cos(a), 0.5 + 0.3 * std::sin(a), 0.5 + 0.44 * std::cos(a),
                                0.5 + 0.44 * std::sin(a), 0.11));
        }
        teeth.push_back(ring(0.5, 0.5, 0.1, 0.36));
        k.fill(any(teeth), c);
    }
    else if (shape == "bar")
        k.fill(any({seg(0.2, 0.88, 0.75, 0.2, 0.1), seg(0.75, 0.2, 0.62, 0.1, 0.1)}), c);
    else if (shape == "ladder")
    {
        std::vector<Shape> p = {rect(0.25, 0.05, 0.33, 0.95), rect(0.67, 0.05, 0.75, 0.95)};
        for (int i = 0; i < 5; ++i)
            p.push_back(rect(0.3, 0.14 + i * 0.18, 0.7, 0.2 + i * 0.18));
        k.fill(any(p), c);
    }
    else if (shape == "coin")
    {
        k.fill(disc(0.5, 0.5, 0.4), c);
        k.fill(ring(0.5, 0.5, 0.27, 0.32), dark);
    }
    else if (shape == "case" || shape == "box")
    {
        k.fill(rect(0.08, 0.3, 0.92, 0.88), c);
        k.fill(rect(0.08, 0.52, 0.92, 0.57), dark);
        if (shape == "case")
            k.fill(minus(rect(0.36, 0.14, 0.64, 0.32), rect(0.42, 0.2, 0.58, 0.32)), kInk);
    }
    else if (shape == "key")
        k.fill(keyShape(0.22), c);
    else if (shape == "star_key")
    {
        std::vector<std::pair<double, double>> star;
        for (int i = 0; i < 10; ++i)
        {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 0.1 : 0.24;
            star.emplace_back(0.3 + r * std::cos(a), 0.3 + r * std::sin(a));
        }
        k.fill(any({poly(star), seg(0.42, 0.42, 0.85, 0.85, 0.1), seg(0.7, 0.7, 0.78, 0.62, 0.09)}), c);
    }
    else if (shape == "glove")
    {
        std::vector<Shape> p = {rect(0.25, 0.45, 0.75, 0.95)};
        for (int i = 0; i < 4; ++i)
            p.push_back(seg(0.31 + i * 0.125, 0.5, 0.31 + i * 0.125, 0.12 + (i == 0 || i == 3 ? 0.1 : 0), 0.11));
        p.push_back(seg(0.25, 0.7, 0.1, 0.45, 0.12));
        k.fill(any(p), c);
    }
    else if (shape == "envelope")
    {
        k.fill(rect(0.05, 0.22, 0.95, 0.8), c);
        k.fill(any({seg(0.05, 0.22, 0.5, 0.55, 0.04), seg(0.95, 0.22, 0.5, 0.55, 0.04)}), dark);
    }
    else if (shape == "knife")
    {
        k.fill(poly({{0.45, 0.55}, {0.95, 0.12}, {0.55, 0.65}}), kMetal);
        k.fill(seg(0.1, 0.92, 0.48, 0.6, 0.14), c);
    }
    else if (shape == "stool")
    {
        // Its pieces as the player finds them (tools/common/ItemPieces.h):
        // the back leg in shadow, the front legs, the seat board; in the
        // pieces' box (builtOfPieces).
        const auto piece = [](const ItemPieces::Piece& p) {
            return poly(std::vector<std::pair<double, double>>(p.corners.begin(), p.corners.end()));
        };
        k.fill(piece(ItemPieces::kStoolLegs[2]), shade(c, 0.45));
        k.fill(any({piece(ItemPieces::kStoolLegs[0]), piece(ItemPieces::kStoolLegs[1])}), dark);
        k.fill(piece(ItemPieces::kStoolSeat), c);
        k.fill(rect(0.06, 0.1, 0.94, 0.13), light);
    }
    else if (shape == "disc")
    {
        k.fill(minus(disc(0.5, 0.5, 0.44), disc(0.5, 0.5, 0.08)), c);
        k.fill(ring(0.5, 0.5, 0.12, 0.18), light);
    }
    else if (shape == "cloth")
    {
        k.fill(poly({{0.08, 0.2}, {0.92, 0.12}, {0.88, 0.85}, {0.12, 0.9}}), c);
        k.fill(any({seg(0.1, 0.4, 0.9, 0.33, 0.05), seg(0.11, 0.65, 0.89, 0.6, 0.05)}), light);
    }
    else if (shape == "ring")
        k.fill(ring(0.5, 0.5, 0.2, 0.4), c);
    else if (shape == "lens")
    {
        k.fill(disc(0.5, 0.5, 0.36), kGlass);
        k.fill(ring(0.5, 0.5, 0.34, 0.42), c);
    }
    else if (shape == "bulb")
    {
        k.fill(disc(0.5, 0.38, 0.3), c);
        k.fill(rect(0.38, 0.62, 0.62, 0.9), kMetal);
    }
    else if (shape == "paper")
    {
        k.fill(rect(0.18, 0.06, 0.82, 0.94), c);
        for (int i = 0; i < 5; ++i)
            k.fill(rect(0.26, 0.2 + i * 0.14, 0.74, 0.23 + i * 0.14), kInk);
    }
    else if (shape == "scroll")
    {
        k.fill(rect(0.15, 0.25, 0.85, 0.75), c);
        k.fill(any({ellipse(0.15, 0.5, 0.08, 0.3), ellipse(0.85, 0.5, 0.08, 0.3)}), dark);
        for (int i = 0; i < 3; ++i)
            k.fill(rect(0.3, 0.36 + i * 0.1, 0.7, 0.38 + i * 0.1), kInk);
    }
    else if (shape == "book")
    {
        k.fill(rect(0.15, 0.08, 0.85, 0.92), c);
        k.fill(rect(0.15, 0.08, 0.25, 0.92), dark);
        k.fill(rect(0.4, 0.3, 0.72, 0.4), light);
    }
    else if (shape == "torch" || shape == "torch_lit")
    {
        if (shape == "torch_lit")
            k.fill(poly({{0.6, 0.3}, {1.0, 0.0}, {1.0, 0.6}}), Colour{1, 0.95, 0.6, 0.8});
        k.fill(rect(0.08, 0.38, 0.5, 0.56), c);
        k.fill(poly({{0.5, 0.3}, {0.66, 0.24}, {0.66, 0.7}, {0.5, 0.64}}), kMetal);
    }
    else if (shape == "battery")
    {
        k.fill(rect(0.25, 0.2, 0.75, 0.9), c);
        k.fill(rect(0.4, 0.1, 0.6, 0.2), kMetal);
        k.fill(rect(0.25, 0.2, 0.75, 0.4), dark);
    }
    else if (shape == "gem")
    {
        k.fill(poly({{0.5, 0.05}, {0.9, 0.38}, {0.5, 0.95}, {0.1, 0.38}}), c);
        k.fill(poly({{0.5, 0.05}, {0.68, 0.38}, {0.5, 0.95}, {0.32, 0.38}}), light);
    }
    else if (shape == "wire")
        k.fill(any({seg(0.1, 0.8, 0.3, 0.2, 0.06), seg(0.3, 0.2, 0.5, 0.8, 0.06), seg(0.5, 0.8, 0.7, 0.2, 0.06),
                    seg(0.7, 0.2, 0.9, 0.8, 0.06)}),
               c);
    else if (shape == "can")
    {
        k.fill(rect(0.2, 0.4, 0.7, 0.92), c);
        k.fill(seg(0.6, 0.45, 0.92, 0.12, 0.06), dark);
        k.fill(rect(0.35, 0.3, 0.55, 0.4), dark);
    }
    else if (shape == "bottle" || shape == "tube")
    {
        k.fill(rect(0.38, 0.08, 0.62, 0.18), kMetal);
        k.fill(any({rect(0.4, 0.18, 0.6, 0.8), disc(0.5, 0.8, 0.1)}), kGlass);
        k.fill(any({rect(0.4, 0.5, 0.6, 0.8), disc(0.5, 0.8, 0.1)}), c);
    }
    else if (shape == "axe")
    {
        k.fill(seg(0.25, 0.95, 0.6, 0.1, 0.08), kWood);
        k.fill(poly({{0.5, 0.12}, {0.9, 0.05}, {0.95, 0.4}, {0.58, 0.32}}), c);
    }
    else if (shape == "board")
    {
        k.fill(rect(0.05, 0.35, 0.95, 0.65), c);
        k.fill(any({rect(0.1, 0.44, 0.6, 0.46), rect(0.35, 0.55, 0.9, 0.57)}), dark);
    }
    else if (shape == "figure")
    {
        k.fill(disc(0.5, 0.2, 0.13), c);
        k.fill(poly({{0.38, 0.32}, {0.62, 0.32}, {0.74, 0.86}, {0.26, 0.86}}), c);
        k.fill(rect(0.2, 0.86, 0.8, 0.95), dark);
    }
    else if (shape == "bird")
    {
        k.fill(ellipse(0.45, 0.55, 0.3, 0.2), c);
        k.fill(disc(0.75, 0.35, 0.12), c);
        k.fill(poly({{0.85, 0.32}, {0.98, 0.38}, {0.85, 0.42}}), kFlame);
        k.fill(poly({{0.2, 0.5}, {0.02, 0.35}, {0.1, 0.6}}), dark);
        k.fill(rect(0.35, 0.75, 0.65, 0.9), dark);
    }
    else if (shape == "snake")
    {
        std::vector<Shape> p;
        for (int i = 0; i < 24; ++i)
        {
            const double t0 = i / 24.0, t1 = (i + 1) / 24.0;
            p.push_back(seg(0.15 + 0.7 * t0, 0.5 + 0.3 * std::sin(t0 * 2 * M_PI), 0.15 + 0.7 * t1,
                            0.5 + 0.3 * std::sin(t1 * 2 * M_PI), 0.12));
        }
        p.push_back(disc(0.86, 0.5, 0.09));
        k.fill(any(p), c);
    }
    else if (shape == "rope")
    {
        for (int i = 0; i < 3; ++i)
            k.fill(ring(0.5, 0.3 + i * 0.2, 0.22, 0.3), i % 2 ? dark : c);
    }
    else if (shape == "pistol")
        k.fill(any({rect(0.1, 0.3, 0.9, 0.45), poly({{0.15, 0.4}, {0.38, 0.4}, {0.32, 0.88}, {0.12, 0.85}})}), c);
    else if (shape == "syringe")
    {
        k.fill(rect(0.3, 0.4, 0.75, 0.6), kGlass);
        k.fill(rect(0.3, 0.45, 0.6, 0.55), c);
        k.fill(any({seg(0.75, 0.5, 0.98, 0.5, 0.03), rect(0.1, 0.46, 0.3, 0.54), rect(0.05, 0.35, 0.1, 0.65)}), kMetal);
    }
    else if (shape == "candle" || shape == "candle_lit")
    {
        k.fill(any({rect(0.2, 0.82, 0.8, 0.92), rect(0.44, 0.6, 0.56, 0.82), rect(0.3, 0.55, 0.7, 0.62)}), c);
        k.fill(rect(0.4, 0.22, 0.6, 0.56), kPaper);
        if (shape == "candle_lit")
            k.fill(ellipse(0.5, 0.12, 0.07, 0.11), kFlame);
    }
    else if (shape == "card")
    {
        k.fill(rect(0.08, 0.22, 0.92, 0.78), c);
        k.fill(rect(0.08, 0.32, 0.92, 0.42), kInk);
        k.fill(rect(0.16, 0.52, 0.4, 0.7), light);
    }
    else if (shape == "scissors")
    {
        k.fill(any({seg(0.35, 0.7, 0.9, 0.15, 0.07), seg(0.65, 0.7, 0.1, 0.15, 0.07)}), kMetal);
        k.fill(any({ring(0.3, 0.8, 0.06, 0.13), ring(0.7, 0.8, 0.06, 0.13)}), c);
    }
    else if (shape == "shovel")
    {
        k.fill(seg(0.5, 0.05, 0.5, 0.6, 0.08), kWood);
        k.fill(any({rect(0.35, 0.05, 0.65, 0.12)}), kWood);
        k.fill(poly({{0.3, 0.58}, {0.7, 0.58}, {0.7, 0.82}, {0.5, 0.97}, {0.3, 0.82}}), c);
    }
    else if (shape == "sword")
    {
        k.fill(poly({{0.45, 0.72}, {0.45, 0.08}, {0.5, 0.02}, {0.55, 0.08}, {0.55, 0.72}}), c);
        k.fill(rect(0.3, 0.72, 0.7, 0.78), dark);
        k.fill(rect(0.46, 0.78, 0.54, 0.96), kWood);
    }
    else if (shape == "shield")
    {
        k.fill(poly({{0.12, 0.08}, {0.88, 0.08}, {0.88, 0.5}, {0.5, 0.95}, {0.12, 0.5}}), c);
        k.fill(poly({{0.3, 0.2}, {0.7, 0.2}, {0.7, 0.5}, {0.5, 0.75}, {0.3, 0.5}}), light);
    }
    else if (shape == "helmet")
    {
        k.fill(minus(disc(0.5, 0.62, 0.4), rect(0, 0.62, 1, 1)), c);
        k.fill(any({rect(0.1, 0.6, 0.9, 0.7), rect(0.46, 0.62, 0.54, 0.9)}), dark);
    }
    else if (shape == "cassette")
    {
        k.fill(rect(0.06, 0.25, 0.94, 0.75), c);
        k.fill(any({disc(0.32, 0.48, 0.1), disc(0.68, 0.48, 0.1)}), kPaper);
        k.fill(rect(0.25, 0.62, 0.75, 0.72), dark);
    }
    else if (shape == "dart")
    {
        k.fill(seg(0.2, 0.8, 0.8, 0.2, 0.06), kMetal);
        k.fill(poly({{0.1, 0.9}, {0.3, 0.62}, {0.38, 0.7}}), c);
        k.fill(poly({{0.1, 0.9}, {0.38, 0.82}, {0.3, 0.7}}), c);
    }
    else if (shape == "cap")
    {
        k.fill(minus(ellipse(0.5, 0.55, 0.38, 0.3), rect(0, 0.6, 1, 1)), c);
        k.fill(ellipse(0.6, 0.62, 0.36, 0.07), dark);
    }
    else if (shape == "skirt")
        k.fill(poly({{0.35, 0.15}, {0.65, 0.15}, {0.88, 0.88}, {0.12, 0.88}}), c);
    else if (shape == "jacket")
    {
        k.fill(poly({{0.3, 0.1}, {0.7, 0.1}, {0.95, 0.35}, {0.85, 0.5}, {0.78, 0.42}, {0.78, 0.92}, {0.22, 0.92},
                     {0.22, 0.42}, {0.15, 0.5}, {0.05, 0.35}}),
               c);
        k.fill(seg(0.5, 0.2, 0.5, 0.92, 0.03), dark);
    }
    else if (shape == "star")
    {
        std::vector<std::pair<double, double>> star;
        for (int i = 0; i < 10; ++i)
        {
            const double a = -M_PI / 2 + i * M_PI / 5, r = i % 2 ? 0.2 : 0.46;
            star.emplace_back(0.5 + r * std::cos(a), 0.52 + r * std::sin(a));
        }
        k.fill(poly(star), c);
    }
    else if (shape == "saw")
    {
        std::vector<std::pair<double, double>> blade = {{0.3, 0.35}, {0.95, 0.35}};
        for (int i = 0; i < 8; ++i)
        {
            blade.emplace_back(0.95 - i * 0.08, 0.6);
            blade.emplace_back(0.91 - i * 0.08, 0.68);
        }
        blade.emplace_back(0.3, 0.6);
        k.fill(poly(blade), kMetal);
        k.fill(rect(0.05, 0.3, 0.3, 0.66), c);
    }
    else if (shape == "drill")
    {
        k.fill(rect(0.2, 0.3, 0.7, 0.5), c);
        k.fill(rect(0.25, 0.5, 0.4, 0.85), c);
        k.fill(seg(0.7, 0.4, 0.95, 0.4, 0.05), kMetal);
    }
    else if (shape == "hammer")
    {
        k.fill(seg(0.5, 0.3, 0.5, 0.95, 0.09), kWood);
        k.fill(rect(0.2, 0.12, 0.8, 0.32), c);
    }
    else if (shape == "wheel")
    {
        std::vector<Shape> p = {ring(0.5, 0.5, 0.32, 0.42), disc(0.5, 0.5, 0.08)};
        for (int i = 0; i < 4; ++i)
        {
            const double a = i * M_PI / 4;
            p.push_back(seg(0.5 - 0.36 * std::cos(a), 0.5 - 0.36 * std::sin(a), 0.5 + 0.36 * std::cos(a),
                            0.5 + 0.36 * std::sin(a), 0.06));
        }
        k.fill(any(p), c);
    }
    else if (shape == "pyramid")
    {
        k.fill(poly({{0.5, 0.1}, {0.92, 0.88}, {0.08, 0.88}}), c);
        k.fill(poly({{0.5, 0.1}, {0.92, 0.88}, {0.6, 0.88}}), dark);
    }
    else
        return false;
    return true;
}

/// A dark edge round everything drawn so far: the item reads on any ground.
void outline(Canvas& k)
{
    Canvas edge;
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            double a = 0.0;
            for (int dy = -2; dy <= 2; ++dy)
                for (int dx = -2; dx <= 2; ++dx)
                    if (dx * dx + dy * dy <= 5 && x + dx >= 0 && y + dy >= 0 && x + dx < kSide && y + dy < kSide)
                        a = std::max(a, k.at(x + dx, y + dy).a);
            edge.at(x, y) = {0.12, 0.09, 0.07, a};
        }
    for (int y = 0; y < kSide; ++y)
        for (int x = 0; x < kSide; ++x)
        {
            const Colour top = k.at(x, y);
            edge.over(x, y, top, 1.0);
        }
    k.px = edge.px;
}

// The band of the picture that holds the name, in pixels from the top: under
// the item's box, and clear of the picture's lowest ninth, which the slot's
// frame covers where the inventory shows the picture.  A line may take the
// picture's whole width: its mask keeps a pixel clear at each end for the
// letters' dark edge.
const int kNameBottom = kSide - 14;
const int kNameWidth = kSide - 2;
// The side of the item's box over a name on two lines, in pixels: the item is
// drawn smaller to make room for the second line, still large enough to know
// it by.
const double kTwoLineItem = 58;
// How much narrower than the font draws them the letters of a line too wide
// for the picture may be set, from the least to the most.
const double kNarrowings[] = {1.0, 0.9, 0.8, 0.72};

/// The rows of a line's mask from the top of its tallest letter to the foot
/// of its lowest one.
Lettering::Mask inked(const Lettering::Mask& m, int top, int bottom)
{
    Lettering::Mask out;
    out.width = m.width;
    out.height = std::max(0, bottom - top);
    out.cover.assign(m.cover.begin() + top * m.width, m.cover.begin() + (top + out.height) * m.width);
    return out;
}

/// A name set in lines, cut to their letters' rows; the lines share their
/// rows, so all stand on the same baseline distance.
struct NameSetting
{
    std::vector<Lettering::Mask> lines;
    int rows = 0;         ///< the letters' height, in pixels
    double narrow = 1.0;  ///< their width against the font's own
    /// How well the name reads: its letters' height, less for letters set
    /// narrower than their font's own.
    double reads() const { return rows * narrow; }
};

/// The given lines as large as a band of that height lets them be: the
/// largest letters that fit, set narrower (kNarrowings) where a line would
/// be too wide for the picture at their font's own width.
NameSetting setLines(const Lettering::Font& font, const std::vector<std::string>& lines, int band)
{
    for (int pixels = 30; pixels >= 8; --pixels)
        for (double narrow : kNarrowings)
        {
            NameSetting set;
            set.narrow = narrow;
            int top = 1 << 20, bottom = 0, width = 0;
            for (const std::string& text : lines)
            {
                set.lines.push_back(font.line(text, pixels, narrow));
                const Lettering::Mask& m = set.lines.back();
                width = std::max(width, m.width);
                for (int y = 0; y < m.height; ++y)
                    for (int x = 0; x < m.width; ++x)
                        if (m.at(x, y) > 0.05)
                        {
                            top = std::min(top, y);
                            bottom = std::max(bottom, y + 1);
                        }
            }
            set.rows = bottom - top;
            if (set.rows <= 0 || width > kNameWidth || set.rows * static_cast<int>(lines.size()) + 2 > band)
                continue;
            for (Lettering::Mask& m : set.lines)
                m = inked(m, top, bottom);
            return set;
        }
    return {};
}

/// Lays out the item and its name in the picture: the name on one line
/// under the item's box; or, where that reads clearly better, on two lines
/// broken at the space that lets them read best, under a smaller box.
/// An item built of pieces keeps its box, where its pieces are cut out.
NameSetting layOut(Canvas& k, const Lettering::Font& font, const std::string& name, bool pieces)
{
    const auto band = [](const Canvas& c) { return kNameBottom - static_cast<int>(c.top + c.size) - 2; };
    if (pieces)
    {
        k.piecesBox();
        return setLines(font, {name}, band(k));
    }
    NameSetting best = setLines(font, {name}, band(k));
    Canvas small;
    small.size = kTwoLineItem;
    small.left = (kSide - small.size) / 2;
    bool two = false;
    for (size_t i = name.find(' '); i != std::string::npos; i = name.find(' ', i + 1))
    {
        NameSetting set = setLines(font, {name.substr(0, i), name.substr(i + 1)}, band(small));
        if (set.reads() > best.reads() * (two ? 1.0 : 1.1))
        {
            best = set;
            two = true;
        }
    }
    if (two)
    {
        k.left = small.left;
        k.size = small.size;
    }
    return best;
}

/// The name, light with a dark edge, centred under the item.
void writeName(Canvas& k, const NameSetting& name)
{
    const std::vector<Lettering::Mask>& lines = name.lines;
    if (lines.empty())
        return;
    const int nameTop = static_cast<int>(k.top + k.size) + 2;
    const int pitch = lines[0].height + 2;
    const int height = pitch * static_cast<int>(lines.size()) - 2;
    const int y0 = nameTop + (kNameBottom - nameTop - height) / 2;
    // The dark edge first, under every line's letters, then the letters.
    for (int layer = 0; layer < 2; ++layer)
        for (size_t i = 0; i < lines.size(); ++i)
        {
            const Lettering::Mask& m = lines[i];
            const int x0 = (kSide - m.width) / 2, top = y0 + pitch * static_cast<int>(i);
            for (int y = -2; y < m.height + 2; ++y)
                for (int x = -2; x < m.width + 2; ++x)
                {
                    const int px = x0 + x, py = top + y;
                    if (px < 0 || py < 0 || px >= kSide || py >= kSide)
                        continue;
                    if (layer == 1)
                    {
                        k.over(px, py, Colour{1.0, 0.97, 0.86, 1.0}, m.at(x, y));
                        continue;
                    }
                    double a = 0.0;
                    for (int dy = -1; dy <= 1; ++dy)
                        for (int dx = -1; dx <= 1; ++dx)
                            a = std::max(a, m.at(x + dx, y + dy));
                    k.over(px, py, Colour{0.08, 0.06, 0.05, 0.9}, a);
                }
        }
}

bool parseColour(const std::string& text, Colour& c)
{
    c.a = 1.0;
    return std::sscanf(text.c_str(), "%lf,%lf,%lf", &c.r, &c.g, &c.b) == 3;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc < 5)
    {
        std::fprintf(stderr, "usage: itemgen <output folder> <font file> <items table> <texts table>...\n");
        return 2;
    }
    const std::string folder = argv[1];
    const Lettering::Font font(argv[2]);
    if (!font.ok())
        fail(argv[2], "cannot read the font");
    std::map<int, std::string> names;
    for (int i = 4; i < argc; ++i)
    {
        Texts::Table texts;
        Texts::readTable(argv[i], texts, fail);
        for (const auto& t : texts)
            names.emplace(t.first, t.second);
    }
    std::ifstream table(argv[3]);
    if (!table)
        fail(argv[3], "cannot read");
    std::string line;
    int lineNo = 0;
    while (std::getline(table, line))
    {
        ++lineNo;
        const std::string where = std::string(argv[3]) + ":" + std::to_string(lineNo);
        const size_t hash = line.find('#');
        if (hash != std::string::npos)
            line.erase(hash);
        std::istringstream words(line);
        int id = 0;
        std::string shape, colour;
        if (!(words >> id))
            continue;
        Colour c;
        if (!(words >> shape >> colour) || !parseColour(colour, c))
        {
            fail(where, "an item line needs an id, a shape and a colour r,g,b");
            continue;
        }
        auto name = names.find(2000 + id);
        if (name == names.end())
        {
            fail(where, "item " + std::to_string(id) + " has no name (text " + std::to_string(2000 + id) + ")");
            continue;
        }
        Canvas k;
        const NameSetting setting = layOut(k, font, name->second, builtOfPieces(shape));
        if (setting.lines.empty())
            std::fprintf(stderr, "itemgen: %s: the name \"%s\" does not fit the picture; it is left out\n",
                         where.c_str(), name->second.c_str());
        if (!draw(k, shape, c))
        {
            fail(where, "no shape " + shape);
            continue;
        }
        outline(k);
        const auto write = [&](const char* pattern) {
            char file[64];
            std::snprintf(file, sizeof file, pattern, id);
            if (!Picture::writePicture(folder + file, kSide, kSide, [&](double u, double v) {
                    return k.at(std::min(kSide - 1, static_cast<int>(u * kSide)),
                                std::min(kSide - 1, static_cast<int>(v * kSide)));
                }))
                fail(folder + file, "cannot write");
        };
        // The outline of an item still to be found is the thing's shape
        // alone: its name is the found item's, and a still black copy of it
        // would show under the item's own picture while that turns.
        write("/00_item_%03d_outline.tga");
        writeName(k, setting);
        write("/00_item_%03d.tga");
    }
    return gErrors ? 1 : 0;
}
