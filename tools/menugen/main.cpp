// Writes the pictures of the menus: the glows that the menu script puts
// behind the hovered item, "00_menu_button.tga" (a wide glow for texts),
// "00_menu_checkbox_light_fx.tga" (a round one for check boxes) and
// "00_menu_volume_control_fx.tga" (a wide, flat one for volume knobs), each
// a warm colour that fades to black towards the edges (the glow is added to
// what lies under it); and the check boxes "00_menu_checkbox_on.tga" and
// "00_menu_checkbox_off.tga", framed plates with a ball or an empty ring; the
// parchment of the menu panels "00_menu_panel.tga" (and of the yes/no box,
// with a ribbon at its foot, "00_menu_dialog.tga", and so of the survey box
// and the tip window, "00_menu_survey.tga" and "00_menu_tip.tga") and of the journal's
// pages "00_journal_page.tga" and of the title "00_title.tga" (opaque all
// over, without alpha), framed in brown and gold, the journal's tabs
// "00_journal_button.tga" and "00_journal_button_down.tga" and their hover glow
// "00_journal_button_fx.tga", the loading window's prompt
// "00_loading_button.tga", and the volume slider's groove "00_menu_slider_bar.tga" (over the middle
// half that the knob travels, a quiet and a loud speaker beside it) and brass knob
// "00_menu_slider_knob.tga", the stage "00_menu_stage.tga" that the
// main menu's characters stand before, the tutorial's pointer
// "00_tutorial_arrow.tga", and the journal's close button
// "00_journal_exit.tga" (a brass disc with a brown cross), the picture
// page's buttons "00_journal_page_left.tga" and "00_journal_page_right.tga"
// (brass discs with arrows), the round buttons' hover glow
// "00_journal_disc_fx.tga" and the plate under its caption
// "00_journal_plate_left.tga", "_center.tga" and "_right.tga"; the
// parchment frame of the flashback cut scenes "07_cut_scene_frame.tga" (an
// old page's torn margin round a clear middle) and the four pieces of the
// sun's lens flare in the last scene, "07_linse_halo.tga",
// "07_linse_ring.tga", "07_linse_disc.tga" and "07_linse_core.tga" (light
// added over the picture), and the polished gold of the mini-games' result
// decoration "00_minigame_gold.tga" (a sphere map) with the shade over its
// faces "00_minigame_gold_face.tga"; the generator's gear game's board
// "01_01_gear_board.tga", its gears' face "01_01_gear.tga", its pins'
// studs "01_01_pin.tga" and the glow round a gear under the pointer
// "01_01_gear_halo.tga".  Every picture is drawn from a few shapes, so
// the menus look of one hand at any size they are stretched to.
// Uncompressed 32-bit TGA files (24-bit without alpha), bottom-up.
//
//   menugen <folder>
#include "../common/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

namespace
{
using Picture::writeFile;
using Picture::tgaHeader;

bool writeGlow(const std::string& path, int width, int height, double sharpness)
{
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
    {
        for (int x = 0; x < width; ++x)
        {
            const double dx = (x + 0.5) / width * 2.0 - 1.0;
            const double dy = (y + 0.5) / height * 2.0 - 1.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            const double level = d >= 1.0 ? 0.0 : std::pow(1.0 - d, sharpness);
            bytes.push_back(static_cast<uint8_t>(90.0 * level));  // blue
            bytes.push_back(static_cast<uint8_t>(170.0 * level)); // green
            bytes.push_back(static_cast<uint8_t>(230.0 * level)); // red
            bytes.push_back(static_cast<uint8_t>(255.0 * level)); // alpha
        }
    }
    return writeFile(path, bytes);
}

// A check box: a small sunken parchment plate in a brown frame with
// rounded corners, holding a ring; filled puts a red ball in the ring, for
// an option that is on.  Outside the rounded frame the picture is
// parchment: an opaque material shows it as the panel's own colour, a
// blending one leaves it out.  The options menu stretches the picture over
// a box half as wide again as it is high (64 by 42 pixels in a 1024 by 768
// window), so the plate takes the middle two thirds of the width and shows
// square there; a square box shows the middle part alone.
bool writeBall(const std::string& path, bool filled)
{
    const int size = 64;
    const double stretch = 64.0 / 42.0;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
    {
        for (int x = 0; x < size; ++x)
        {
            const double dx = ((x + 0.5) / size * 2.0 - 1.0) * stretch;
            const double dy = (y + 0.5) / size * 2.0 - 1.0; // rows go up
            const double d = std::sqrt(dx * dx + dy * dy);
            // Distance outside a square of half size 0.72 rounded by 0.2.
            const double qx = std::max(std::fabs(dx) - 0.72, 0.0), qy = std::max(std::fabs(dy) - 0.72, 0.0);
            const double corner = std::sqrt(qx * qx + qy * qy);
            const double frame = std::max(std::fabs(dx), std::fabs(dy));
            double r = 0.90, g = 0.84, b = 0.70, a = 1.0;
            if (corner > 0.2 || std::fabs(dx) > 1.0)
                a = 0.0;
            else if (corner > 0.08 || frame > 0.86)
                r = 0.36, g = 0.20, b = 0.14;
            else
            {
                // The plate is shaded as if sunk: darker at the top left.
                const double shade = 0.06 * (dy - dx);
                r = 0.86 - shade, g = 0.79 - shade, b = 0.64 - shade;
                if (d > 0.5 && d < 0.62)
                    r = 0.36, g = 0.20, b = 0.14;
                else if (filled && d < 0.42)
                {
                    const double light = std::hypot(dx + 0.15, dy - 0.15) / 0.6;
                    r = 0.78 - 0.4 * light, g = 0.20 - 0.1 * light, b = 0.12 - 0.06 * light;
                }
            }
            bytes.push_back(static_cast<uint8_t>(255.0 * std::max(0.0, b)));
            bytes.push_back(static_cast<uint8_t>(255.0 * std::max(0.0, g)));
            bytes.push_back(static_cast<uint8_t>(255.0 * std::max(0.0, r)));
            bytes.push_back(static_cast<uint8_t>(255.0 * a));
        }
    }
    return writeFile(path, bytes);
}
struct Colour
{
    double r, g, b, a;
};

Colour mix(const Colour& x, const Colour& y, double t)
{
    t = t < 0.0 ? 0.0 : (t > 1.0 ? 1.0 : t);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

void put(std::vector<uint8_t>& bytes, const Colour& c)
{
    auto byte = [](double v) { return static_cast<uint8_t>(255.0 * (v < 0.0 ? 0.0 : (v > 1.0 ? 1.0 : v))); };
    bytes.push_back(byte(c.b));
    bytes.push_back(byte(c.g));
    bytes.push_back(byte(c.r));
    bytes.push_back(byte(c.a));
}

const Colour kParchment{0.91, 0.85, 0.71, 1.0};
const Colour kBrown{0.33, 0.19, 0.11, 1.0};
const Colour kGold{0.78, 0.60, 0.28, 1.0};
/// Added over a hovered journal button at full highlight: a warm lift that
/// leaves the parchment and brass their colour.
const Colour kHoverGlow{0.22, 0.16, 0.06, 1.0};

/// The picture's bytes as a 24-bit TGA file without its alpha, for a picture
/// that is opaque all over: a material that blends it by its alpha (to fade
/// it) then draws it, once it stands at full opacity, as hiding what lies
/// beneath it, and the renderer spares what it covers.
std::vector<uint8_t> withoutAlpha(const std::vector<uint8_t>& bytes)
{
    std::vector<uint8_t> opaque(bytes.begin(), bytes.begin() + 18);
    opaque[16] = 24;
    opaque[17] = 0;
    for (size_t i = 18; i + 3 < bytes.size(); i += 4)
        opaque.insert(opaque.end(), bytes.begin() + static_cast<long>(i), bytes.begin() + static_cast<long>(i) + 3);
    return opaque;
}

/// Parchment with soft fibres, darker towards its edges, inside a brown
/// frame with a gold line; ruled adds the faint lines of a notebook page,
/// ribbon a dark band over the lower quarter for a line of light text.
std::vector<uint8_t> parchment(int width, int height, bool ruled, bool ribbon = false)
{
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            const double fibre = 0.025 * std::sin(u * 57.0 + std::sin(v * 13.0) * 3.0) + 0.015 * std::sin(v * 91.0 + u * 7.0);
            const double vignette = 0.16 * std::pow(std::max(std::fabs(u - 0.5), std::fabs(v - 0.5)) * 2.0, 4.0);
            Colour c = kParchment;
            c.r += fibre - vignette;
            c.g += fibre - vignette;
            c.b += fibre * 0.8 - vignette * 1.2;
            if (ruled && edge > 14 && (height - 1 - y) % 16 == 0)
                c = mix(c, Colour{0.55, 0.62, 0.70, 1.0}, 0.35);
            const double fromTop = 1.0 - v; // rows go up
            if (ribbon && fromTop > 0.74 && fromTop < 0.985)
                c = mix(kBrown, Colour{0.45, 0.27, 0.15, 1.0}, 0.5 + fibre * 8.0);
            if (edge < 4)
                c = kBrown;
            else if (edge == 6 || edge == 7)
                c = kGold;
            put(bytes, c);
        }
    return bytes;
}

/// A menu panel closed by a ribbon at its foot: the menus' parchment, a dark
/// band from `from` (a fraction of the height from the top) down to the
/// frame, a gold rule across it at `rule` and a gold lozenge in its middle.
/// A box that grows with its text keeps its last item a fixed height above
/// its foot; the ribbon fills what lies under that item instead of a bare
/// strip of parchment.
std::vector<uint8_t> ribbonPanel(int width, int height, double from, double rule)
{
    std::vector<uint8_t> bytes = parchment(width, height, false, false);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height, fromTop = 1.0 - v; // rows go up
            const int edge = std::min(std::min(x, y), std::min(width - 1 - x, height - 1 - y));
            if (edge < 4 || edge == 6 || edge == 7 || fromTop <= from || fromTop >= 0.985)
                continue;
            const double fibre = 0.025 * std::sin(u * 57.0 + std::sin(v * 13.0) * 3.0) + 0.015 * std::sin(v * 91.0 + u * 7.0);
            const double across = std::fabs(u - 0.5) / 0.06, down = std::fabs(fromTop - rule) / 0.07;
            const bool onRule = std::fabs(fromTop - rule) < 0.006 && u > 0.12 && u < 0.88;
            Colour c = mix(kBrown, Colour{0.45, 0.27, 0.15, 1.0}, 0.5 + fibre * 8.0);
            if (across + down <= 1.0 || onRule)
                c = across + down > 0.6 || onRule ? kGold : mix(kGold, Colour{1.0, 0.9, 0.6, 1.0}, 0.5);
            uint8_t* pixel = &bytes[18 + (static_cast<size_t>(y) * width + x) * 4];
            std::vector<uint8_t> one;
            put(one, c);
            std::copy(one.begin(), one.end(), pixel);
        }
    return bytes;
}

/// A tab of the journal: a parchment tongue with a brown rim, rounded at
/// the top and open at the bottom where it meets the page; the tab of the
/// page shown is pressed down, darker.  The picture covers the whole tab
/// button (256 by 128 reference pixels); the tongue stands where the
/// button's hit zone is (72 to 184 across, 16 to 88 down), a little larger,
/// and the rest is clear.
bool writeTab(const std::string& path, bool down, bool glow = false)
{
    const int width = 256, height = 128;
    const double left = 66.0, right = 190.0, top = 10.0, bottom = 98.0, round = 16.0;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double px = x + 0.5, py = height - 1 - y + 0.5; // from the top
            // Distance inside the tongue (negative outside), its top corners
            // rounded.
            const double cx = std::max(left + round - px, std::max(px - (right - round), 0.0));
            const double cy = std::max(top + round - py, 0.0);
            const double corner = cx > 0.0 && cy > 0.0 ? round - std::hypot(cx, cy)
                                                       : std::min(std::min(px - left, right - px), py - top);
            const double inside = std::min(corner, bottom - py);
            const double fromTop = (py - top) / (bottom - top);
            Colour c = mix(kParchment, kGold, down ? 0.45 : 0.05 + 0.15 * fromTop);
            if (inside < 3.0 && bottom - py > 3.0)
                c = kBrown;
            else if (inside < 5.0 && bottom - py > 5.0)
                c = kGold;
            if (glow)
                c = kHoverGlow;
            c.a = std::max(0.0, std::min(1.0, inside + 0.5));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The hover glow of the journal's round buttons: their disc in the warm
/// colour that is added over a hovered button.
bool writeDiscGlow(const std::string& path)
{
    const int size = 64;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = (x + 0.5) / size - 0.5, v = (y + 0.5) / size - 0.5;
            Colour c = kHoverGlow;
            c.a = std::max(0.0, std::min(1.0, (0.28 - std::sqrt(u * u + v * v)) * size));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// A page button of the journal's picture page: a brass disc with a brown
/// arrow pointing to the previous (left) or the next picture, in the middle
/// of a clear square like the close button.
bool writePageButton(const std::string& path, bool left)
{
    const int size = 64;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = (x + 0.5) / size - 0.5, v = (y + 0.5) / size - 0.5;
            const double r = std::sqrt(u * u + v * v);
            // The arrow points along +u; the left one is its mirror.
            const double a = left ? -u : u;
            const bool head = a >= 0.0 && a <= 0.12 && std::fabs(v) <= 0.12 - a;
            const bool shaft = a >= -0.13 && a < 0.0 && std::fabs(v) < 0.035;
            Colour c = r > 0.25 ? kBrown : mix(Colour{1.0, 0.88, 0.55, 1.0}, kGold, r * 4.0);
            if (head || shaft)
                c = kBrown;
            c.a = std::max(0.0, std::min(1.0, (0.28 - r) * size));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The plate under the picture page's caption, in three parts that stand
/// side by side: the left end (64 by 64 reference pixels), the middle (96
/// by 64) and the right end (64 by 64).  Dark wood with a gold rim, rounded
/// at its two ends, for the caption's white letters.
bool writeCaptionPlate(const std::string& path, int part)
{
    const int widths[3] = {64, 96, 64};
    const int offsets[3] = {0, 64, 160};
    const double whole = 224.0, top = 14.0, bottom = 62.0, radius = (bottom - top) / 2.0;
    const int width = widths[part], height = 64;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double px = offsets[part] + x + 0.5, py = height - 1 - y + 0.5;
            const double mid = (top + bottom) / 2.0;
            // Distance inside a stadium shape.
            const double ex = std::max(radius + 4.0 - px, std::max(px - (whole - radius - 4.0), 0.0));
            const double inside = radius - std::hypot(ex, py - mid);
            const double grain = 0.03 * std::sin(px * 0.21 + std::sin(py * 0.3) * 2.0);
            Colour c{0.36 + grain, 0.22 + grain, 0.13 + grain * 0.5, 1.0};
            if (inside < 2.5)
                c = kBrown;
            else if (inside < 5.0)
                c = kGold;
            c.a = std::max(0.0, std::min(1.0, inside + 0.5));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The journal's close button: a brass disc with a brown cross, in the
/// middle of a clear square (the button's hit area is the square).
bool writeCloseButton(const std::string& path)
{
    const int size = 64;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = (x + 0.5) / size - 0.5, v = (y + 0.5) / size - 0.5;
            const double r = std::sqrt(u * u + v * v);
            const double cross = std::min(std::fabs(u - v), std::fabs(u + v)) / std::sqrt(2.0);
            const bool inCross = cross < 0.035 && std::fabs(u) < 0.13 && std::fabs(v) < 0.13;
            Colour c = r > 0.25 ? kBrown : mix(Colour{1.0, 0.88, 0.55, 1.0}, kGold, r * 4.0);
            if (inCross)
                c = kBrown;
            c.a = std::max(0.0, std::min(1.0, (0.28 - r) * size));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The loading window's prompt: a brass plaque with a "go on" arrow; the
/// loader pulses it through its grey level.
bool writePrompt(const std::string& path)
{
    const int width = 64, height = 32;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x + 0.5) / width, v = (y + 0.5) / height;
            const double ends = std::min(u, 1.0 - u) * width / (height / 2.0);
            const double rounded = std::min(1.0, std::min(ends, std::min(v, 1.0 - v) * 2.0) * 4.0);
            const double ax = (u - 0.42) / 0.2, ay = std::fabs(v - 0.5) / 0.3;
            const bool arrowhead = ax >= 0.0 && ax <= 1.0 && ay <= 1.0 - ax;
            Colour c = arrowhead ? kBrown : mix(Colour{1.0, 0.88, 0.55, 1.0}, kGold, std::fabs(v - 0.5) * 2.0);
            c.a = rounded;
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// A dark rounded groove with a lighter middle line.
bool writeSliderBar(const std::string& path)
{
    // The knob's centre travels the middle half of the bar (the options
    // menu's slider): the groove spans it, and the quarters outside hold a
    // small speaker at the quiet end and a speaker with its waves at the
    // loud one.
    const int width = 256, height = 32;
    const double grooveFrom = 0.25 * width - height / 2.0, grooveTo = 0.75 * width + height / 2.0;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double px = x + 0.5, py = (y + 0.5) / height * 2.0 - 1.0; // rows go up
            const double dy = std::fabs(py);
            Colour c = kBrown;
            c.a = 0.0;
            if (px > grooveFrom && px < grooveTo)
            {
                const double ends = std::min(px - grooveFrom, grooveTo - px) / (height / 2.0);
                const double inside = std::min(1.0 - dy, ends) * 4.0;
                c = mix(kBrown, Colour{0.52, 0.36, 0.22, 1.0}, 1.0 - dy);
                if (dy < 0.12)
                    c = kGold;
                c.a = inside < 0.0 ? 0.0 : (inside > 1.0 ? 1.0 : inside);
            }
            else
            {
                // The speaker: a box and a cone, its waves at the loud end.
                const bool loud = px > width / 2.0;
                const double u = (loud ? px - grooveTo : px) / (grooveFrom) * 2.0 - 1.0; // -1..1 in its quarter
                const double sx = loud ? u + 0.35 : u;
                bool ink = (sx > -0.55 && sx < -0.3 && dy < 0.22) || (sx >= -0.3 && sx < 0.05 && dy < 0.22 + (sx + 0.3) * 1.4);
                if (loud)
                    for (int wave = 1; wave <= 2; ++wave)
                    {
                        const double r = std::hypot(sx - 0.05, py * 1.2);
                        if (sx > 0.1 && std::fabs(r - 0.25 * wave) < 0.06 && dy < 0.6)
                            ink = true;
                    }
                if (ink)
                    c.a = 1.0;
            }
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// A round brass knob lit from the upper left.
bool writeSliderKnob(const std::string& path)
{
    const int size = 32;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double dx = (x + 0.5) / size * 2.0 - 1.0;
            const double dy = (y + 0.5) / size * 2.0 - 1.0; // rows go up
            const double d = std::sqrt(dx * dx + dy * dy);
            const double light = std::hypot(dx + 0.35, dy - 0.35);
            Colour c = mix(Colour{1.0, 0.90, 0.62, 1.0}, Colour{0.45, 0.30, 0.10, 1.0}, light / 1.3);
            if (d > 0.82)
                c = kBrown;
            c.a = d > 1.0 ? 0.0 : std::min(1.0, (1.0 - d) * 12.0);
            put(bytes, c);
        }
    return writeFile(path, bytes);
}
/// A theatre's curtain in deep red folds, lit from the front by a warm spot
/// that falls off into the dark at the edges; the floor below it is dark
/// wood.  The characters of the main menu take turns before it.
bool writeStage(const std::string& path)
{
    const int width = 256, height = 256;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x + 0.5) / width, v = 1.0 - (y + 0.5) / height; // v from the top
            const double fold = 0.5 + 0.5 * std::sin(u * 2.0 * 3.14159265 * 9.0 + std::sin(v * 3.0) * 0.6);
            const double spot = std::exp(-(std::pow((u - 0.5) / 0.34, 2.0) + std::pow((v - 0.55) / 0.5, 2.0)));
            Colour c = mix(Colour{0.20, 0.03, 0.04, 1.0}, Colour{0.62, 0.12, 0.10, 1.0}, 0.35 + 0.65 * fold);
            if (v > 0.86) // the pelmet along the top, with a gold fringe
                c = v > 0.89 ? mix(Colour{0.35, 0.05, 0.06, 1.0}, kBrown, 0.3) : kGold;
            const double light = 0.18 + 0.95 * spot;
            c.r *= light;
            c.g *= light;
            c.b *= light;
            put(bytes, c);
        }
    return writeFile(path, bytes);
}
/// The tutorial's pointer: a thick orange arrow with a brown edge on a
/// clear ground, from the upper right down to its tip at the lower left,
/// where the window's corner meets what it points at (the window's material
/// mirrors it for the other side).
bool writeArrow(const std::string& path)
{
    const int size = 128;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    const double tipX = 0.14, tipY = 0.84, tailX = 0.70, tailY = 0.34; // v from the top
    const double lx = tailX - tipX, ly = tailY - tipY, length = std::hypot(lx, ly);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double u = (x + 0.5) / size, v = 1.0 - (y + 0.5) / size;
            // Along the arrow from its tip, and across it.
            const double along = ((u - tipX) * lx + (v - tipY) * ly) / length;
            const double across = std::fabs((u - tipX) * ly - (v - tipY) * lx) / length;
            const double head = 0.30;
            const double halfWidth = along < head ? along * 0.75 : 0.07;
            const double inside = along >= 0.0 && along <= length ? halfWidth - across : -1.0;
            Colour c = inside > 0.025 ? mix(Colour{1.0, 0.62, 0.20, 1.0}, Colour{0.85, 0.42, 0.12, 1.0}, along / length)
                                      : kBrown;
            c.a = inside < 0.0 ? 0.0 : std::min(1.0, inside * 200.0);
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The frame of the flashback cut scenes: an old page's margin, parchment
/// darkened towards its torn outer edge, round a clear middle through which
/// the scene is seen; the inner edge is soft and wavers as if burnt.  It is
/// stretched over the whole screen, so the margins are a share of each side.
bool writeCutSceneFrame(const std::string& path)
{
    const int width = 512, height = 384;
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int y = 0; y < height; ++y)
        for (int x = 0; x < width; ++x)
        {
            const double u = (x + 0.5) / width, v = 1.0 - (y + 0.5) / height; // v from the top
            // Distance into the picture from its nearest side, as a share of
            // that side's margin (0.07 of the width, 0.09 of the height).
            const double wave = 0.18 * std::sin(u * 41.0 + std::sin(v * 17.0) * 2.0) +
                                0.12 * std::sin(v * 37.0 + u * 11.0);
            const double depth = std::min(std::min(u, 1.0 - u) / 0.07, std::min(v, 1.0 - v) / 0.09) + wave * 0.3;
            const double fibre = 0.03 * std::sin(u * 90.0 + std::sin(v * 23.0) * 3.0);
            Colour c = mix(Colour{0.50, 0.36, 0.20, 1.0}, kParchment, std::min(1.0, depth * 1.4));
            c.r += fibre;
            c.g += fibre;
            c.b += fibre * 0.8;
            if (depth > 0.78 && depth < 0.9)
                c = mix(c, Colour{0.40, 0.24, 0.12, 1.0}, 0.6); // the scorched rim
            c.a = std::max(0.0, std::min(1.0, (1.0 - depth) * 8.0));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// A piece of the lens flare, added over the picture: black where it adds
/// nothing.  Kinds: 0 a wide soft halo, 1 a thin ring, 2 a faint flat disc
/// with a brighter rim, 3 a small white-hot core.
bool writeFlare(const std::string& path, int kind)
{
    const int size = 128;
    const Colour tints[4] = {{1.0, 0.85, 0.55, 1.0}, {0.55, 0.85, 1.0, 1.0}, {0.75, 1.0, 0.6, 1.0}, {1.0, 1.0, 0.9, 1.0}};
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double dx = (x + 0.5) / size * 2.0 - 1.0, dy = (y + 0.5) / size * 2.0 - 1.0;
            const double d = std::sqrt(dx * dx + dy * dy);
            double level = 0.0;
            if (kind == 0)
                level = d >= 1.0 ? 0.0 : 0.55 * std::pow(1.0 - d, 2.0);
            else if (kind == 1)
                level = 0.6 * std::exp(-std::pow((d - 0.8) / 0.06, 2.0));
            else if (kind == 2)
                level = d >= 0.9 ? 0.0 : 0.16 + 0.3 * std::pow(d / 0.9, 6.0);
            else
                level = d >= 1.0 ? 0.0 : std::pow(1.0 - d, 1.2);
            if (d > 0.9 && kind == 2)
                level *= std::max(0.0, 1.0 - (d - 0.9) * 20.0);
            const Colour& t = tints[kind];
            put(bytes, Colour{t.r * level, t.g * level, t.b * level, 1.0});
        }
    return writeFile(path, bytes);
}

/// The result decoration's polished gold as it mirrors what stands round
/// it, a sphere map (its middle is what a face turned to the eye shows, its
/// rim what a face seen edge-on shows): warm gold with a window's bright
/// light up and left, darker towards the floor below and deep gold at the
/// rim, so that each face of the cup shows a shade of its own as it turns
/// to the eye, whatever lights the room has.
bool writeGold(const std::string& path)
{
    const int size = 128;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    const Colour deep{0.42, 0.27, 0.06, 1.0}, gold{0.88, 0.65, 0.2, 1.0}, light{1.0, 0.93, 0.65, 1.0};
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            // Rows from the bottom: py runs up the picture.
            const double px = (x + 0.5) / size * 2.0 - 1.0, py = (y + 0.5) / size * 2.0 - 1.0;
            const double r = std::min(1.0, std::hypot(px, py)), window = std::hypot(px + 0.35, py - 0.4);
            Colour c = mix(gold, deep, std::max(0.0, -py) * 0.7); // the floor below
            c = mix(c, deep, std::pow(r, 3.0));                   // grazing at the rim
            c = mix(c, light, std::exp(-std::pow(window / 0.3, 2.0)));
            c = mix(c, Colour{1.0, 1.0, 0.92, 1.0}, std::exp(-std::pow(window / 0.1, 2.0)));
            put(bytes, c);
        }
    return writeFile(path, bytes);
}
/// The shade over each face of the result decoration's parts (each face
/// shows the whole picture, turned as it happens): grey that doubles to
/// light in the face's middle and dims to its edges, as a rounded, polished
/// bar catches the light along its middle; half grey leaves the gold as it
/// is.
bool writeGoldFace(const std::string& path)
{
    const int size = 64;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int y = 0; y < size; ++y)
        for (int x = 0; x < size; ++x)
        {
            const double px = (x + 0.5) / size * 2.0 - 1.0, py = (y + 0.5) / size * 2.0 - 1.0;
            const double edge = std::max(std::fabs(px), std::fabs(py));
            const double grey = 0.62 - 0.3 * edge * edge * edge;
            put(bytes, Colour{grey, grey, grey, 1.0});
        }
    return writeFile(path, bytes);
}

/// The board of the generator's gear game, laid over the whole view from x
/// -74 to 74 and y -52 to 56 at the board's depth (the units of these
/// lengths): a dark steel plate in a brass-lined frame, the sunken tray on
/// the left with a seat for each of the six loose gears, and the field of
/// the pins to its right, lined and finely ruled.  The seats stand where the
/// game rests its gears, seen from the camera on the board.
bool writeGearBoard(const std::string& path)
{
    const int width = 512, height = 384;
    const double left = -74.0, top = 56.0, across = 148.0, down = 108.0;
    const Colour plate{0.17, 0.23, 0.24, 1.0};
    const Colour sunk{0.08, 0.11, 0.12, 1.0};
    const Colour brass{0.80, 0.63, 0.30, 1.0};
    const Colour rim{0.07, 0.06, 0.05, 1.0};
    // Distance inside a rectangle with rounded corners (negative outside).
    auto inside = [](double x, double y, double x0, double y0, double x1, double y1, double round) {
        const double cx = std::max(x0 + round - x, std::max(x - (x1 - round), 0.0));
        const double cy = std::max(y0 + round - y, std::max(y - (y1 - round), 0.0));
        if (cx > 0.0 && cy > 0.0)
            return round - std::hypot(cx, cy);
        return std::min(std::min(x - x0, x1 - x), std::min(y - y0, y1 - y));
    };
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    for (int row = 0; row < height; ++row)
        for (int column = 0; column < width; ++column)
        {
            const double x = left + across * (column + 0.5) / width;
            const double y = top - down * (1.0 - (row + 0.5) / height); // rows go up
            const double brushed = 0.018 * std::sin(y * 9.1 + std::sin(x * 0.7) * 2.0) + 0.01 * std::sin(x * 1.3);
            Colour c = plate;
            c.r += brushed;
            c.g += brushed;
            c.b += brushed;
            const double edge = inside(x, y, left, top - down, left + across, top, 0.0);
            // The pins' field, a lighter inlay ruled every eight units.
            const double field = inside(x, y, -39.0, -40.0, 61.0, 48.5, 3.0);
            if (field > 0.0)
            {
                c = mix(c, Colour{0.24, 0.31, 0.32, 1.0}, 0.6);
                const double gx = std::fabs(std::remainder(x, 8.0)), gy = std::fabs(std::remainder(y, 8.0));
                if (gx < 0.18 || gy < 0.18)
                    c = mix(c, sunk, 0.35);
            }
            if (std::fabs(field) < 0.45)
                c = brass;
            // The tray, sunk into the plate: shadowed under its upper and
            // left rims, lit along the others.
            const double tray = inside(x, y, -59.5, -38.5, -43.0, 47.0, 3.0);
            if (tray > 0.0)
            {
                c = sunk;
                if (tray < 1.2)
                    c = (y > 47.0 - 1.2 || x < -59.5 + 1.2) ? Colour{0.03, 0.04, 0.04, 1.0}
                                                           : Colour{0.28, 0.34, 0.35, 1.0};
                for (int seat = 1; seat <= 6; ++seat)
                {
                    // The game's tray place seen on the board: x -46 and
                    // y 12.6 * seat - 40 at depth 112.337, here at 125.
                    const double sx = -46.0 * 125.0 / 112.337, sy = (12.6 * seat - 40.0) * 125.0 / 112.337;
                    const double d = std::hypot(x - sx, y - sy);
                    if (d < 7.3 && d > 6.7)
                        c = mix(brass, sunk, 0.35);
                    else if (d < 1.0)
                        c = mix(brass, sunk, 0.5);
                }
            }
            else if (std::fabs(tray) < 0.5)
                c = brass;
            // The frame: a dark rim and a brass line.
            if (edge < 1.2)
                c = rim;
            else if (edge < 1.8)
                c = brass;
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The face of a gear of the gear game, in greys that its material tints
/// (brass, steel, red): over the square round the tooth tips (6.2 units from
/// the axis), a lit rim that carries the teeth, five spokes with dark
/// windows between them and the boss round the axle hole.  Lit from the
/// upper left.
bool writeGearFace(const std::string& path)
{
    const int size = 256;
    const double tip = 6.2;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const double x = ((column + 0.5) / size * 2.0 - 1.0) * tip;
            const double y = ((row + 0.5) / size * 2.0 - 1.0) * tip; // rows go up
            const double r = std::hypot(x, y);
            const double angle = std::atan2(y, x);
            // Light falls from the upper left.
            const double lit = 0.5 + 0.5 * (-x + y) / (r + 1e-6) * 0.7;
            double level = 0.62 + 0.3 * lit;
            const double spoke = std::fabs(std::remainder(angle, 2.0 * 3.14159265 / 5.0)) * r;
            if (r < 0.45)
                level = 0.12; // the axle's hole
            else if (r < 1.5)
                level = 0.95 - 0.3 * r / 1.5 * (1.0 - lit); // the boss
            else if (r < 1.75)
                level = 0.35;
            else if (r < 4.1 && spoke > 0.55)
                level = 0.22 + 0.06 * (r / 4.1); // a window between spokes
            else if (r < 4.1 && spoke > 0.42)
                level = 0.4;
            else if (r > 4.1 && r < 4.35)
                level = 0.38; // the groove inside the rim
            else if (r > 5.6)
                level = 0.55 + 0.25 * lit; // the teeth's tips
            put(bytes, Colour{level, level, level, 1.0});
        }
    return writeFile(path, bytes);
}

/// A pin of the gear game seen from the front: a bright steel stud lit
/// from the upper left on a dark washer with a light edge; the picture
/// spans the washer's width.
bool writeGearPin(const std::string& path)
{
    const int size = 64;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const double x = (column + 0.5) / size * 2.0 - 1.0, y = (row + 0.5) / size * 2.0 - 1.0;
            const double r = std::hypot(x, y);
            Colour c{0.30, 0.32, 0.34, 1.0};
            if (r < 0.5)
                c = mix(Colour{0.98, 0.98, 0.95, 1.0}, Colour{0.45, 0.48, 0.52, 1.0}, std::hypot(x + 0.2, y - 0.2) / 0.7);
            else if (r < 0.58)
                c = Colour{0.12, 0.13, 0.14, 1.0};
            else if (r > 0.88)
                c = Colour{0.62, 0.64, 0.66, 1.0};
            put(bytes, c);
        }
    return writeFile(path, bytes);
}

/// The glow round the gear under the pointer, added over the board: a warm
/// ring just outside the teeth (at 0.68 of the picture's half width), black
/// where it adds nothing.
bool writeGearHalo(const std::string& path)
{
    const int size = 128;
    std::vector<uint8_t> bytes = tgaHeader(size, size);
    for (int row = 0; row < size; ++row)
        for (int column = 0; column < size; ++column)
        {
            const double x = (column + 0.5) / size * 2.0 - 1.0, y = (row + 0.5) / size * 2.0 - 1.0;
            const double d = std::hypot(x, y);
            double level = 0.9 * std::exp(-std::pow((d - 0.66) / 0.13, 2.0));
            if (d > 0.95)
                level *= std::max(0.0, (1.0 - d) / 0.05);
            put(bytes, Colour{1.0 * level, 0.78 * level, 0.35 * level, 1.0});
        }
    return writeFile(path, bytes);
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: menugen <folder>\n");
        return 2;
    }
    const std::string folder = argv[1];
    bool ok = writeGlow(folder + "/00_menu_button.tga", 128, 32, 1.5);
    ok = writeGlow(folder + "/00_menu_checkbox_light_fx.tga", 64, 64, 2.0) && ok;
    ok = writeGlow(folder + "/00_menu_volume_control_fx.tga", 128, 16, 1.5) && ok;
    ok = writeBall(folder + "/00_menu_checkbox_on.tga", true) && ok;
    ok = writeBall(folder + "/00_menu_checkbox_off.tga", false) && ok;
    ok = writeFile(folder + "/00_menu_panel.tga", parchment(256, 256, false)) && ok;
    // The yes/no box's answers stand 0.17 above its foot; the survey box's
    // OK 0.23 (its three lines and the OK take the parchment's upper three
    // quarters, the band the last, as the yes/no box's); the tip window's
    // text ends 0.08 above its foot (and never lower than a fifth of it).
    ok = writeFile(folder + "/00_menu_dialog.tga", ribbonPanel(256, 256, 0.74, 0.86)) && ok;
    ok = writeFile(folder + "/00_menu_survey.tga", ribbonPanel(256, 256, 0.75, 0.87)) && ok;
    ok = writeFile(folder + "/00_menu_tip.tga", ribbonPanel(256, 256, 0.81, 0.895)) && ok;
    ok = writeFile(folder + "/00_journal_page.tga", parchment(256, 256, true)) && ok;
    ok = writeFile(folder + "/00_title.tga", withoutAlpha(parchment(384, 256, false, true))) && ok;
    ok = writePrompt(folder + "/00_loading_button.tga") && ok;
    ok = writeTab(folder + "/00_journal_button.tga", false) && ok;
    ok = writeTab(folder + "/00_journal_button_down.tga", true) && ok;
    ok = writeSliderBar(folder + "/00_menu_slider_bar.tga") && ok;
    ok = writeSliderKnob(folder + "/00_menu_slider_knob.tga") && ok;
    ok = writeStage(folder + "/00_menu_stage.tga") && ok;
    ok = writeArrow(folder + "/00_tutorial_arrow.tga") && ok;
    ok = writeCloseButton(folder + "/00_journal_exit.tga") && ok;
    ok = writeTab(folder + "/00_journal_button_fx.tga", false, true) && ok;
    ok = writeDiscGlow(folder + "/00_journal_disc_fx.tga") && ok;
    ok = writePageButton(folder + "/00_journal_page_left.tga", true) && ok;
    ok = writePageButton(folder + "/00_journal_page_right.tga", false) && ok;
    ok = writeCaptionPlate(folder + "/00_journal_plate_left.tga", 0) && ok;
    ok = writeCaptionPlate(folder + "/00_journal_plate_center.tga", 1) && ok;
    ok = writeCaptionPlate(folder + "/00_journal_plate_right.tga", 2) && ok;
    ok = writeCutSceneFrame(folder + "/07_cut_scene_frame.tga") && ok;
    ok = writeGold(folder + "/00_minigame_gold.tga") && ok;
    ok = writeGoldFace(folder + "/00_minigame_gold_face.tga") && ok;
    ok = writeGearBoard(folder + "/01_01_gear_board.tga") && ok;
    ok = writeGearFace(folder + "/01_01_gear.tga") && ok;
    ok = writeGearPin(folder + "/01_01_pin.tga") && ok;
    ok = writeGearHalo(folder + "/01_01_gear_halo.tga") && ok;
    const char* const flares[4] = {"halo", "ring", "disc", "core"};
    for (int kind = 0; kind < 4; ++kind)
        ok = writeFlare(folder + "/07_linse_" + flares[kind] + ".tga", kind) && ok;
    return ok ? 0 : 1;
}
