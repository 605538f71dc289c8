// Writes the plain textures that the sample data's effect materials tint,
// and the pictures of the in-game interface:
//
//   texgen <folder> <font file>
//
// "00_effects_white.tga": the effects modulate a texture by a colour, so
// their materials need one, and a flat white one shows the colour as it is.
// "00_gi_*.tga": the interface's bar with its two ends (glass over the
// slots), the corner panels of the journal and the hint, the book and the
// lamp on them, the turn arrows, the screen's frame with its two top
// corners ("00_gi_frame_left.tga", "00_gi_frame_right.tga"), the plaque of the
// mini-game buttons and the back button's plaque with its word, the hint's
// corner panel with the plaque of the menu button below the hint, the
// hint's gauge and the lamp's glass it shows in, the
// discs under the counters, the counters' digit strip, the glow of a button
// under the cursor and an empty picture; "00_interf.tga" and
// "00_interf2.tga", a slot of the bar, empty and with an item ready to use,
// and "00_inv_select.tga" and "00_inv_select2.tga", their glows.  Dark wood with brass edges,
// like the menus' brown and gold.
// "00_inv_tutorial_button.tga" and "00_inv_tutorial_button_fx.tga": the
// tutorial window's close button, a plaque in the middle band of its
// rectangle (which reaches above the window and down to its text), and the
// glow that the tutorial lays over the button under the pointer.
// "00_loading_ground.tga" and "00_loading_line.tga": the loading window's
// bar, its groove and its line, across the span the engine widens the line
// over.  "00_inv_hint_papirus_<nn>.tga", nn 00
// to 02: three frames of the paper behind a hint, its stains drifting from
// frame to frame.  "00_help_glint.tga": a four-pointed glint, the help
// glint's and the hint's flare (light added over the picture).
// "07_hrenovina_zelen.tga": the green light that rises on the priest's
// machine, clear below and green above, scrolled up by its scene.
// "06_lava_flow.tga": streaks of molten lava that the lava's second layer
// scrolls.  "02_lm_on.tga" and "02_lm_off.tga": the light maps of the
// rooms of location 2 that a light switch changes, a lamp's warm light
// from above and the dim blue of a room with its light off.
// "00_magia_<nn>.tga", nn 00 to 10: the frames of the magic flare round the
// mummy, a star whose rays grow and fade.  "00_noise.tga": the static of a
// screen with no picture, which its interference script jumps about.
// "02_burn_spot.tga" and "02_fire_spot.tga": the charred spot and the ring
// of flame that grow on the burning photograph, clear round them.
// "00_camera_plane_light.tga": the dark of a room seen by flashlight, clear
// in the circle that the light throws; the flashlight view stretches it
// over twice the window, its middle on the point the light is turned to.
// Uncompressed 32-bit TGA, rows from the bottom.
#include "../common/Lettering.h"
#include "../common/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace
{
using Picture::Colour;
using Picture::kDigits;
using Picture::mix;
using Picture::writePicture;

const Colour kClear{0, 0, 0, 0};
const Colour kWood{0.24, 0.15, 0.09, 0.92};
const Colour kWoodLight{0.38, 0.25, 0.15, 0.95};
const Colour kBrass{0.80, 0.62, 0.30, 1.0};
const Colour kParchment{0.91, 0.85, 0.71, 1.0};
const Colour kInk{0.20, 0.12, 0.08, 1.0};


/// Wood grain along x.
Colour wood(double u, double v)
{
    const double grain = 0.5 + 0.5 * std::sin(v * 60.0 + std::sin(u * 9.0) * 2.5);
    return mix(kWood, kWoodLight, grain * 0.5);
}

/// 1 inside, 0 outside a rounded rectangle of the given margins (in u, v).
double inside(double u, double v, double mu, double mv, double aspect)
{
    const double du = std::max(mu - u, u - (1.0 - mu)) * aspect;
    const double dv = std::max(mv - v, v - (1.0 - mv));
    return std::clamp(-std::max(du, dv) * 60.0, 0.0, 1.0);
}

/// The bar below its brass rail: smoked glass down to a wooden ledge along
/// its foot.  The slots lie under the bar and slide along it, and so does
/// an item that is not yet ready to use (a ready one is laid over the bar):
/// both show through the glass, a little dimmed.
Colour barBody(double u, double v)
{
    Colour c = wood(u, v);
    if (v < 0.93)
        c.a = 0.3;
    return c;
}

/// The bar: a brass rail along its top, smoked glass and a wooden ledge
/// along its foot; the upper quarter stays clear so that the scene shows
/// above it.
Colour bar(double u, double v)
{
    if (v < 0.25)
        return kClear;
    if (v < 0.29)
        return kBrass;
    return barBody(u, v);
}

/// An end of the bar, rounded towards the outside (left when mirrored is
/// false).
Colour barEnd(double u, double v, bool mirrored)
{
    const double x = mirrored ? 1.0 - u : u;
    if (v < 0.25)
        return kClear;
    const double dx = (1.0 - x) * 1.0, dy = (v - 0.25) / 0.75;
    // A quarter circle from the top edge out to the screen's edge.
    const double r = std::hypot(std::max(0.0, 0.6 - x) / 0.6, std::max(0.0, 0.45 - dy) / 0.45);
    (void)dx;
    if (r > 1.0)
        return kClear;
    if (r > 0.93 || v < 0.29)
        return kBrass;
    return barBody(u, v);
}

/// A slot of the bar: a brass rim round a shaded recess; a slot whose item
/// is ready to use glows warm inside.  An item not yet ready lies under its
/// slot and shows through the recess.
Colour slot(double u, double v, bool ready)
{
    const double du = std::fabs(u - 0.5) * 2.0, dv = std::fabs(v - 0.62) / 0.3;
    const double d = std::max(du / 0.82, dv);
    if (d > 1.0)
        return kClear;
    if (d > 0.92)
        return kBrass;
    const Colour ground = mix(Colour{0.10, 0.06, 0.04, 0.2}, Colour{0.20, 0.13, 0.08, 0.2}, v);
    return ready ? mix(Colour{0.55, 0.38, 0.12, 0.95}, ground, d) : ground;
}

/// A wooden tablet with a brass rim across the middle of a corner panel's
/// picture (256 x 128), from u0 to u1 of its width.
Colour tablet(double u, double v, double u0, double u1)
{
    const double w = u1 - u0, x = (u - u0) / w;
    if (x < 0.0 || x > 1.0)
        return kClear;
    const double in = inside(x, v, 0.0, 0.30, 2.0 * w);
    if (in <= 0.0)
        return kClear;
    const double rim = inside(x, v, 0.02 / w, 0.34, 2.0 * w);
    Colour c = rim > 0.5 ? wood(u, v) : kBrass;
    c.a *= in;
    return c;
}

/// The journal's corner panel: the tablet under the book and the bar's
/// end, ending before the bar's first slot so that it does not show through
/// the slots.
Colour corner(double u, double v)
{
    return tablet(u, v, 0.03, 0.62);
}

/// A closed book: a brown cover with brass corners and a parchment edge.
Colour book(double u, double v)
{
    const double du = std::fabs(u - 0.5), dv = std::fabs(v - 0.62);
    if (du > 0.30 || dv > 0.30)
        return kClear;
    if (u > 0.74)
        return mix(kParchment, Colour{0.7, 0.64, 0.5, 1.0}, std::fmod(v * 40.0, 1.0));
    if (du > 0.25 && dv > 0.25)
        return kBrass;
    if (std::fabs(u - 0.42) < 0.015)
        return Colour{0.25, 0.10, 0.06, 1.0};
    return Colour{0.50, 0.16, 0.10, 1.0};
}

/// Where the hint's lamp stands in the right corner's pictures (256 x 128,
/// a texel a reference pixel of the screen): over the hint button's spot,
/// left of the hint count's disc and above the menu button's plaque.
const double kLampX = 184.0, kLampY = 72.0, kLampGlass = 20.0;
/// The hole in the corner's tablet that the lamp and its light show through.
const double kLampHole = 37.0;

/// A lamp for the hint: a round glass with a warm light and a brass rim
/// and base, in a picture as wide as the corner panel it lies under.
Colour lamp(double u, double v)
{
    const double x = u * 256.0, y = v * 128.0;
    const double d = std::hypot(x - kLampX, y - kLampY);
    if (y > kLampY + kLampGlass + 2.0 && y < kLampY + kLampGlass + 6.0 && std::fabs(x - kLampX) < 12.0)
        return kBrass;
    if (d < kLampGlass)
        return mix(Colour{1.0, 0.95, 0.7, 1.0}, Colour{0.95, 0.6, 0.2, 1.0}, d / kLampGlass);
    if (d < kLampGlass + 4.0)
        return kBrass;
    if (d < kLampHole)
        return Colour{1.0, 0.8, 0.4, (kLampHole - d) / (kLampHole - kLampGlass - 4.0) * 0.7};
    return kClear;
}

/// The hint's gauge, which the interface scrolls up by 0.38 of the picture
/// as the hint recharges: dark glass down to the foot of the lamp's glass,
/// clear below, so that the lamp lights from its foot up and is whole at
/// about four fifths of the charge.
Colour hintGauge(double, double v)
{
    return v * 128.0 < kLampY + kLampGlass ? Colour{0.10, 0.07, 0.05, 0.8} : kClear;
}

/// Where the gauge shows: the lamp's glass (alpha), nowhere else.
Colour hintGaugeWindow(double u, double v)
{
    const double d = std::hypot(u * 256.0 - kLampX, v * 128.0 - kLampY);
    return Colour{1.0, 1.0, 1.0, std::clamp(kLampGlass + 0.5 - d, 0.0, 1.0)};
}

/// A soft disc of brass under a counter.
Colour disc(double u, double v)
{
    const double d = std::hypot(u - 0.5, v - 0.5) * 2.0;
    if (d > 1.0)
        return kClear;
    Colour c = d > 0.85 ? kBrass : mix(kParchment, Colour{0.75, 0.66, 0.5, 1.0}, d);
    c.a = std::min(1.0, (1.0 - d) * 20.0);
    return c;
}

/// A chevron pointing up, on a dark round-ended plate.
Colour arrow(double u, double v)
{
    const double x = std::fabs(u - 0.5) * 2.0; // 0 centre, 1 edge
    const double y = (v - 0.3) / 0.4;          // 0 tip, 1 end
    if (y < 0.0 || y > 1.0)
        return kClear;
    const double line = y - x;
    if (line > 0.0 && line < 0.35 && x < 0.85)
        return kBrass;
    if (line > -0.12 && line < 0.47 && x < 0.95)
        return Colour{0.1, 0.06, 0.04, 0.8};
    return kClear;
}

/// A piece of the screen's frame: dark wood with a brass line in its middle.
Colour frame(double u, double v)
{
    const double d = std::min(std::min(u, v), std::min(1.0 - u, 1.0 - v));
    if (d > 0.35 && d < 0.5)
        return kBrass;
    return wood(u, v);
}

/// The screen frame's top right corner, where its top and its right side
/// meet: an L of the sides' width (half the corner's), its brass line
/// turning the corner, and clear inside the L, so that what the screen
/// shows right under the corner (a mini-game's counter) stays in view.
/// The top left corner is its mirror image.
Colour frameCorner(double u, double v, bool right)
{
    if (!right)
        u = 1.0 - u;
    if (u < 0.5 && v > 0.5)
        return kClear;
    const bool top = v >= 0.175 && v <= 0.325 && u <= 0.825;
    const bool side = u >= 0.675 && u <= 0.825 && v >= 0.175;
    return top || side ? kBrass : wood(u, v);
}

/// A plaque for the mini-game's buttons.
Colour plaque(double u, double v)
{
    const double in = inside(u, v, 0.04, 0.12, 4.0);
    if (in <= 0.0)
        return kClear;
    const double rim = inside(u, v, 0.06, 0.2, 4.0);
    Colour c = rim > 0.5 ? mix(kParchment, Colour{0.78, 0.7, 0.54, 1.0}, v) : kBrass;
    c.a *= in;
    return c;
}

/// Ink letters over a picture: mask pixel (x, y) lies at picture pixel
/// (left + x, top + y).
Colour lettered(Colour c, const Lettering::Mask& word, double px, double py, double left, double top)
{
    const double a = word.at(static_cast<int>(std::floor(px - left)), static_cast<int>(std::floor(py - top)));
    return a > 0.0 ? mix(c, kInk, a) : c;
}

/// The back button: the plaque with a chevron pointing left and its word.
Colour backPlaque(double u, double v, const Lettering::Mask& word)
{
    Colour c = plaque(u, v);
    if (c.a <= 0.0)
        return c;
    const double px = u * 256.0, py = v * 64.0;
    const double gap = 10.0, chevron = 14.0;
    const double left = (256.0 - word.width - chevron - gap) / 2.0;
    const double x = (px - left) / chevron, y = std::fabs(py - 32.0) / 12.0; // chevron: 0..1 across
    if (x >= 0.0 && x <= 1.0 && y <= 1.0 && std::fabs(x - y) < 0.28)
        return kInk;
    return lettered(c, word, px, py, left + chevron + gap, 32.0 - word.height / 2.0);
}

/// The tutorial window's close button: the plaque across the middle band
/// of the button's rectangle, clear above, where the rectangle stands out
/// of the window, and below, where the window's text begins.
Colour tutorialButton(double u, double v)
{
    const double top = 0.30, bottom = 0.88;
    if (v < top || v > bottom)
        return kClear;
    return plaque(u, (v - top) / (bottom - top));
}

/// Where the loading bar runs across its ground, in fractions of the
/// ground's width: the engine widens the line from the first to the second
/// as the room loads, so an empty bar shows none of it and a full one
/// reaches the ground's end.
const double kLoadingFrom = 0.039, kLoadingTo = 0.9531;

/// The loading bar's ground: a dark groove with brass ends, clear beyond
/// the span the line runs over.
Colour loadingGround(double u, double v)
{
    if (u < kLoadingFrom - 0.006 || u > kLoadingTo + 0.006)
        return kClear;
    if (u < kLoadingFrom || u > kLoadingTo || v < 0.12 || v > 0.88)
        return kBrass;
    return Colour{0.25, 0.25, 0.30, 1.0};
}

/// The loading bar's line, drawn over the ground's groove: clear outside
/// the span.
Colour loadingLine(double u, double v)
{
    if (u < kLoadingFrom || u > kLoadingTo || v < 0.12 || v > 0.88)
        return kClear;
    return mix(Colour{0.95, 0.80, 0.30, 1.0}, Colour{0.85, 0.68, 0.20, 1.0}, v);
}

/// The hint's corner panel, which stays put while the gauge below it moves:
/// the tablet with a brass-rimmed hole where the lamp shows through, and on
/// the menu button's spot, below the hint's, the plaque of the in-game
/// menu's button (the button itself is its glow alone).
Colour hintCorner(double u, double v, const Lettering::Mask& word)
{
    const double x = u * 256.0, y = v * 128.0;
    const double u0 = 164.0 / 256.0, du = 88.0 / 256.0, v0 = 98.0 / 128.0, dv = 28.0 / 128.0;
    const double pu = (u - u0) / du, pv = (v - v0) / dv;
    if (pu >= 0.0 && pu <= 1.0 && pv >= 0.0 && pv <= 1.0)
    {
        Colour c = plaque(pu, pv);
        if (c.a > 0.0)
            return lettered(c, word, x, y, u0 * 256.0 + (du * 256.0 - word.width) / 2.0,
                            (v0 + dv / 2.0) * 128.0 - word.height / 2.0);
    }
    const double d = std::hypot(x - kLampX, y - kLampY);
    if (d < kLampHole)
        return kClear;
    // Round the lamp and under the hint's count, right of the bar's end.
    Colour c = tablet(u, v, 0.50, 0.97);
    if (c.a > 0.0 && d < kLampHole + 3.0)
        return Colour{kBrass.r, kBrass.g, kBrass.b, c.a};
    return c;
}

/// A warm glow, strongest in the middle.
Colour glow(double u, double v, double strength)
{
    const double d = std::hypot((u - 0.5) * 2.0, (v - 0.5) * 2.0);
    const double level = d >= 1.0 ? 0.0 : std::pow(1.0 - d, 1.5);
    return Colour{1.0, 0.85, 0.5, level * strength};
}


/// The counters' strip: 32 cells from the top, each holding one digit.  A
/// counter scrolls the strip so that the cell of its value shows; cell c
/// and cell 31 - c hold the same digit, so the strip reads the same from
/// either end.
Colour digits(double u, double v)
{
    const int cell = std::min(31, static_cast<int>(v * 32.0));
    const int value = (cell < 16 ? cell : 31 - cell) % 10;
    const double cu = u, cv = v * 32.0 - cell;
    const int col = static_cast<int>((cu - 0.2) / 0.6 * 5.0), row = static_cast<int>((cv - 0.1) / 0.8 * 7.0);
    if (cu < 0.2 || cu >= 0.8 || cv < 0.1 || cv >= 0.9 || col < 0 || col > 4 || row < 0 || row > 6)
        return kClear;
    return kDigits[value][row][col] == '#' ? kInk : kClear;
}
/// The hint's paper: a frame of parchment round a clear middle, its torn
/// inner edge and its brown stains drifting with the frame.
Colour papyrus(double u, double v, int frame)
{
    const double phase = frame * 2.1;
    const double stain = 0.5 + 0.25 * std::sin(u * 11.0 + phase) * std::sin(v * 7.0 - phase * 0.7) +
                         0.25 * std::sin((u + v) * 17.0 + phase * 1.3);
    const double edge = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    const double torn = 0.1 + 0.015 * std::sin(u * 40.0 + phase) + 0.015 * std::sin(v * 37.0 - phase);
    Colour c = mix(kParchment, Colour{0.55, 0.4, 0.25, 1.0}, stain * 0.45 + std::max(0.0, edge - torn + 0.03) * 12.0);
    c.a = std::clamp((torn - edge) * 40.0, 0.0, 0.95);
    return c;
}

/// A four-pointed glint: a bright core and two thin crossed rays.
Colour glint(double u, double v)
{
    const double x = std::fabs(u - 0.5) * 2.0, y = std::fabs(v - 0.5) * 2.0;
    const double core = std::max(0.0, 1.0 - std::hypot(x, y) * 2.5);
    const double rays = std::max(0.0, 1.0 - x) * std::max(0.0, 1.0 - y * 12.0) +
                        std::max(0.0, 1.0 - y) * std::max(0.0, 1.0 - x * 12.0);
    const double level = std::min(1.0, core + rays);
    return Colour{level, level, level * 0.9, level};
}

/// The machine's green light: clear in the lower half, green in the upper,
/// with a soft edge between.
Colour risingGreen(double u, double v)
{
    (void)u;
    const double level = std::clamp((0.55 - v) * 8.0, 0.0, 1.0);
    return Colour{0.2, 1.0, 0.35, level * 0.85};
}

/// Molten lava: bright streaks along v over a dark red crust.
Colour lavaFlow(double u, double v)
{
    const double streak = 0.5 + 0.5 * std::sin(u * 25.0 + std::sin(v * 6.283 * 2.0) * 2.0);
    const double glow = std::pow(streak, 3.0);
    return mix(Colour{0.45, 0.06, 0.02, 1.0}, Colour{1.0, 0.85, 0.3, 1.0}, glow);
}
/// A room's light map: with the light on, warm light that falls off from
/// the top; off, a dim blue.
Colour lightMap(double u, double v, bool on)
{
    (void)u;
    if (!on)
        return Colour{0.32, 0.34, 0.45, 1.0};
    const double level = 1.0 - 0.35 * v;
    return Colour{level, level * 0.95, level * 0.82, 1.0};
}
/// Frame f of 11 of the magic flare: a star of eight rays that grows to
/// its full size at the middle frame and fades after it.
Colour magic(double u, double v, int f)
{
    const double x = u - 0.5, y = v - 0.5, r = std::hypot(x, y) * 2.0;
    const double t = f / 10.0;
    const double size = 0.3 + 0.7 * std::sin(t * 3.14159 * 0.5 + 0.3);
    const double fade = f <= 5 ? 1.0 : 1.0 - (f - 5) / 6.0;
    const double rays = std::pow(std::fabs(std::cos(std::atan2(y, x) * 4.0 + t * 2.0)), 12.0);
    const double level = std::max(0.0, 1.0 - r / size) * (0.35 + 0.65 * rays) * fade;
    return Colour{level, level * 0.85, level * 1.0, level};
}

/// A spot round the middle: charred brown, or a ring of flame with a dark
/// heart; clear outside it.
Colour burnSpot(double u, double v, bool fire)
{
    const double r = std::hypot(u - 0.5, v - 0.5) * 2.0;
    if (r >= 1.0)
        return Colour{0, 0, 0, 0};
    const double ragged = 0.85 + 0.1 * std::sin(std::atan2(v - 0.5, u - 0.5) * 7.0);
    if (!fire)
        return Colour{0.12, 0.07, 0.04, std::clamp((ragged - r) * 8.0, 0.0, 1.0)};
    const double ring = std::max(0.0, 1.0 - std::fabs(r - ragged * 0.8) * 6.0);
    return Colour{1.0, 0.55 + 0.35 * ring, 0.1, ring};
}

/// The flashlight's dark: black and opaque round a clear circle in the
/// middle with a soft rim.  Stretched over twice a 4:3 window, the circle
/// is a fifth of the window's height across its radius.
Colour flashlightDark(double u, double v)
{
    const double d = std::hypot((u - 0.5) / 0.075, (v - 0.5) / 0.1);
    return Colour{0, 0, 0, std::clamp((d - 1.0) / 0.3, 0.0, 1.0)};
}

/// Screen static: grey dots of a fixed random pattern.
Colour noise(double u, double v)
{
    const unsigned cell = static_cast<unsigned>(u * 64.0) * 73856093u ^ static_cast<unsigned>(v * 64.0) * 19349663u;
    const double level = 0.25 + 0.6 * ((cell * 2654435761u) >> 24) / 255.0;
    return Colour{level, level, level * 1.05, 1.0};
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 3)
    {
        std::fprintf(stderr, "usage: texgen <folder> <font file>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    const Lettering::Font font(argv[2]);
    if (!font.ok())
    {
        std::fprintf(stderr, "texgen: cannot read the font %s\n", argv[2]);
        return 1;
    }
    const Lettering::Mask back = font.fitted("Back", 150, 30, 12);
    const Lettering::Mask menu = font.fitted("Menu", 60, 18, 9);
    bool ok = writePicture(folder + "00_effects_white.tga", 8, 8, [](double, double) { return Colour{1, 1, 1, 1}; });
    ok = writePicture(folder + "00_gi_empty.tga", 8, 8, [](double, double) { return kClear; }) && ok;
    ok = writePicture(folder + "00_gi_bar.tga", 256, 128, bar) && ok;
    ok = writePicture(folder + "00_gi_bar_left.tga", 128, 128, [](double u, double v) { return barEnd(u, v, false); }) && ok;
    ok = writePicture(folder + "00_gi_bar_right.tga", 128, 128, [](double u, double v) { return barEnd(u, v, true); }) && ok;
    ok = writePicture(folder + "00_interf.tga", 96, 128, [](double u, double v) { return slot(u, v, false); }) && ok;
    ok = writePicture(folder + "00_interf2.tga", 96, 128, [](double u, double v) { return slot(u, v, true); }) && ok;
    ok = writePicture(folder + "00_inv_select.tga", 96, 128, [](double u, double v) { return glow(u, v, 0.7); }) && ok;
    ok = writePicture(folder + "00_inv_select2.tga", 96, 128, [](double u, double v) { return glow(u, v, 1.0); }) && ok;
    ok = writePicture(folder + "00_gi_corner.tga", 256, 128, corner) && ok;
    ok = writePicture(folder + "00_gi_book.tga", 128, 128, book) && ok;
    ok = writePicture(folder + "00_gi_lamp.tga", 256, 128, lamp) && ok;
    ok = writePicture(folder + "00_gi_hint_gauge.tga", 4, 128, hintGauge) && ok;
    ok = writePicture(folder + "00_gi_hint_window.tga", 256, 128, hintGaugeWindow) && ok;
    ok = writePicture(folder + "00_gi_disc.tga", 64, 64, disc) && ok;
    ok = writePicture(folder + "00_gi_arrow.tga", 64, 128, arrow) && ok;
    ok = writePicture(folder + "00_gi_frame.tga", 32, 32, frame) && ok;
    ok = writePicture(folder + "00_gi_frame_left.tga", 32, 32, [](double u, double v) { return frameCorner(u, v, false); }) &&
         ok;
    ok = writePicture(folder + "00_gi_frame_right.tga", 32, 32, [](double u, double v) { return frameCorner(u, v, true); }) &&
         ok;
    ok = writePicture(folder + "00_gi_plaque.tga", 256, 64, plaque) && ok;
    ok = writePicture(folder + "00_gi_back.tga", 256, 64, [&](double u, double v) { return backPlaque(u, v, back); }) && ok;
    ok = writePicture(folder + "00_gi_corner_hint.tga", 256, 128,
                      [&](double u, double v) { return hintCorner(u, v, menu); }) && ok;
    ok = writePicture(folder + "00_gi_glow.tga", 128, 128, [](double u, double v) { return glow(u, v, 1.0); }) && ok;
    ok = writePicture(folder + "00_gi_digits.tga", 32, 1024, digits) && ok;
    ok = writePicture(folder + "00_inv_tutorial_button.tga", 128, 64, tutorialButton) && ok;
    ok = writePicture(folder + "00_loading_ground.tga", 512, 16, loadingGround) && ok;
    ok = writePicture(folder + "00_loading_line.tga", 512, 16, loadingLine) && ok;
    ok = writePicture(folder + "00_inv_tutorial_button_fx.tga", 128, 64, [](double u, double v) { return glow(u, v, 1.0); }) && ok;
    for (int frame = 0; frame < 3; ++frame)
    {
        char name[48];
        std::snprintf(name, sizeof name, "00_inv_hint_papirus_%02d.tga", frame);
        ok = writePicture(folder + name, 256, 256, [frame](double u, double v) { return papyrus(u, v, frame); }) && ok;
    }
    ok = writePicture(folder + "00_help_glint.tga", 64, 64, glint) && ok;
    ok = writePicture(folder + "07_hrenovina_zelen.tga", 16, 64, risingGreen) && ok;
    ok = writePicture(folder + "06_lava_flow.tga", 64, 64, lavaFlow) && ok;
    ok = writePicture(folder + "02_lm_on.tga", 8, 32, [](double u, double v) { return lightMap(u, v, true); }) && ok;
    ok = writePicture(folder + "02_lm_off.tga", 8, 8, [](double u, double v) { return lightMap(u, v, false); }) && ok;
    for (int frame = 0; frame <= 10; ++frame)
    {
        char name[32];
        std::snprintf(name, sizeof name, "00_magia_%02d.tga", frame);
        ok = writePicture(folder + name, 64, 64, [frame](double u, double v) { return magic(u, v, frame); }) && ok;
    }
    ok = writePicture(folder + "00_noise.tga", 64, 64, noise) && ok;
    ok = writePicture(folder + "02_burn_spot.tga", 64, 64, [](double u, double v) { return burnSpot(u, v, false); }) && ok;
    ok = writePicture(folder + "02_fire_spot.tga", 64, 64, [](double u, double v) { return burnSpot(u, v, true); }) && ok;
    ok = writePicture(folder + "00_camera_plane_light.tga", 256, 256, flashlightDark) && ok;
    return ok ? 0 : 1;
}
