// Writes the pictures that the mini-games of locations 2 to 6 put on their
// pieces while they play:
//
//   piecegen <folder>
//
// "03_01_game_cmd_<cc>_<op>.tga": a chip's sign, the colour cc (00 green, 01
// red, 02 blue) as a disc and what the chip does to it (op 00 "+1", 01 "+2",
// 02 "-1", 03 "-2", 04 pour it into the next colour, an arrow to that
// colour's disc), drawn upright for the front of a chip's cube (onBoxFront).
// "03_04_color_<nn>.tga", nn 01 to 05: the colour memory's pattern, the colour
// of crystal nn - 1 (the crystals' materials go round the colour wheel in six
// steps) under a lighter ring, so that two neighbours still read apart.
// "03_05_game_letter_<nn>.tga", nn 00 to 07: the faces of the letter pairs,
// the letters A to H, upright on the front of a tile's box (onBoxFront).
// "05_02_score_<nn>.tga", nn 00 to 09: a counter's digit, dark on light;
// "03_03_game_counter_border.tga" the small bronze plate that holds two of
// them in a count of what is left (counterBorder).
// "03_36_card_number_<nn>.tga", nn 00 to 09: the face of card nn of location
// 3's card reader, its number nn in ink on ivory, upright on the front of
// the card's face plate under the camera (onBoxFront), which stands taller
// than wide as the digit does.
// "03_36_displey.tga": the card reader's display, dark and parted into six
// cells along its length (u), which the material lights from its start as
// the game scrolls the picture on by a sixth a card: what the picture
// leaves behind shows the material's border colour, the lit fill
// (readerDisplay).
// "04_02_game_vitraj_<nn>.tga", nn 00 to 10: the pieces of the stained
// glass, each four panes of coloured glass in lead in an order of its own
// (kGlassPanes), with a bright point at its top edge, so that a piece turned
// from upright shows it; "04_02_game_vitraj_place_<nn>.tga": the window's
// empty frame where piece nn belongs, its panes faint behind the lead, so
// that the player matches piece and frame by eye.  Both are drawn upright
// for the front of a box under the camera (onBoxFront).
// "04_06_game_page_<nn>.tga", nn 00 to 09: the card of a template of location
// 4's templates game, a white frame round a clear middle (alpha 0), which
// its material tints in the card's colour (templateCard).
// "04_03_game_sel.tga": the symbol ring's selector, a yellow frame round
// the screen it stands on, clear over the screen's symbol (ringSelector).
// "04_06_game_fon_gauge.tga" and "04_06_game_fon_fill.tga": the gauge of the
// templates game's background, a dark trough with rails and a mark at each
// ninth, and the amber fill that the game scrolls along it (templatesGauge).
// "04_generator_koda_art.tga": the face of a slider of location 4's code
// generator, and "04_generator_koda_mark.tga" the face of the fixed mark
// above each slider: bright diagonal lines on dark metal, one picture of
// the generator's face when every slider stands where the game wants it
// (generatorLines).
// "04_generator_koda_znak.tga" and "04_KodLarec_code.tga": the strips of the
// generator's seven code signs and of the code box's seven plates, four
// cells across, a blank face in cell 0 and the digits 1 to 3 in cells 1 to
// 3 (codeStrip), pale on the generator and brass on the box.
// "minigame_35_arrow.tga": the stained glass's turning arrow over the
// hovered piece, a bright arc ending in a head, clear (alpha 0) round it.
// "03_01_game_light_green.tga", "03_01_game_light_red.tga": a lock's lamp
// lit, a bright glass that pales towards its middle.
// "06_06_stolbik_znak_<nn>.tga", nn 00 to 03: the signs on the lava pillars'
// tops, each a shape of its own in a colour of its own (a ring, a
// triangle, a cross, a square), so that a person tells them apart at a
// glance from the hall's far end.
// "04_03_game_symbol_<nn>.tga", nn 00 to 03: the symbols of the ring on the
// six screens of room 04_03, bright strokes on a dark screen (a sun, a
// moon, a wave, an eye), which the buttons carry too.
// "04_03_rooms_<nn>.tga", nn 00 to 02: what the window of the code game
// shows of the rooms behind it, the hall dark, then one lamp lit, then two.
// "03_05_game_display.tga" and "03_05_game_display_arrow.tga": the door
// panel's screen of room 03_05, a field of stars, and once the code is
// right an arrow to the door.
// "01_01_game_connect_<nn>.tga", nn 00 to 09: what a connector of location
// 1's remote control shows for symbol nn, the digit on a light face in a rim
// of the symbol's colour (the colours go round the colour wheel).
// "01_01_game_board.tga": the remote control's board behind its ladders, its
// ten line positions drawn as rails from the top connectors down to the
// upper nodes and from the lower nodes down to the bottom connectors
// (ladderBoard); "01_01_game_box_cross.tga" and "01_01_game_box_nocross.tga":
// a box of the ladders laid over two neighbouring rails, the two lines
// crossing in an X or passing it straight (ladderBox);
// "01_01_game_box_cross_turned.tga" the X drawn a quarter turn round, for
// the material that the game turns back by a quarter.
// "01_01_game_lock.tga": location 1's combination lock's board, a groove
// notched at its five slots behind each switch, and the count bar's track
// lying under them, ticked at the bar's end after each wrong check
// (lockBoard).
// "01_luck_reshetka.tga": the grating over location 1's hatch as its hot
// spot draws it, a flat plate over the whole grating: white on its nine bars
// and its north and south sides, clear (alpha 0) in the gaps between them,
// which the hot spot's material leaves out, so that the plate is picked
// anywhere over the grating and drawn bar for bar (hatchGrating).
// "02_02_game_letter.tga": location 2's torn letter whole, which the pieces
// of its jigsaw show part by part (tools/common/LetterPieces.h); its writing
// is where the alpha is 0.
// "02_03_game_sign_<nn>.tga", nn 00 to 03: the four signs of location 2's
// phrase game, which its rows and word tiles wear: each a shape of its own
// (a disc, a triangle, a diamond, a cross) in ink on the sign's colour
// (the rooms' rainbow of four), inside a dark rim, so that the signs read
// apart by shape as well as by colour and two alike side by side on a
// tile still count as two; upright on the front of a box 4.75 wide and 3
// high (onBoxFront).
// "02_03_game_number.tga": the band round a number wheel of location 2's
// disc desk, ten cells from the top, dark digits on ivory, cell c holding
// the digit (10 - c) % 10: the wheel's window maps the tenth from 0.09 to
// 0.19 and the game scrolls the band by -0.1 d - 0.09 to show digit d, so
// that the window then maps the tenth of cell (10 - d) % 10.
// "05_01_game_number.tga": the same band round a wheel of location 5's
// locker lock, whose window maps the band's top tenth and whose game
// scrolls it by -0.1 d.
// "05_02_foto_border_<nn>.tga", nn 00 to 04: the borders that the photo
// booth of location 5 lays over its screen's live picture, each a frame of
// its own colour and pattern round a clear middle; "05_02_foto_border_off.tga"
// covers the screen while the booth is switched off.
// "05_02_game_over.tga", "05_02_fish_06.tga" and "05_02_fon2.tga": the fish
// arcade's "GAME OVER" and its flash over the player's fish, on clear
// ground, and its attract screen, "PRESS START" on dark red, in the
// machine's blocky letters (arcadeGameOver, arcadeFlash, arcadeAttract).
// "02_plahka_nomer.tga": the number cells of the glowing plate by the
// desk, eight cells from the top, cell c holding the digit c, dark on warm
// light: a cell maps the top eighth and the game scrolls it down an eighth
// a digit.  "02_plahka_svet.tga": the plate's own face, warm glass in a
// darker rim.  The plate lies dark and the game brightens all of it.
// "04_02_nomer.tga" and "04_02_nomer2.tga": the number plates and the
// number drums of the bronze knights' pillars in location 4, eight cells
// across holding the digits 0 to 7 in ink, on ivory for a plate and on
// light bronze for a drum.  Their materials show an eighth of the width (scaled
// eight times about the picture's middle) on the front of a box, where the
// width runs down the face and the height across it from right to left;
// the game scrolls a whole cell a digit, so cell d sits half a cell right
// of the middle, turned to stand upright there.
// "04_06_game_darts.tga": the dart board of location 4's study, ten
// sectors round its middle, sector 1 at the top and the rest clockwise, in
// two colours by turns, each with its points (1, 10, 2, 9, 3, 8, 4, 7, 5, 6
// in that order) upright in ink on a light ring (dartBoardNumber), drawn for
// the front of a box under the camera (the picture's width runs down the
// face and its height across it from right to left).
// "03_03_game_part_<nn>.tga", nn 00 to 09: the parts of the picture pairs
// game, pair nn's sign on ivory, each pair a shape and a colour of its own
// (pairSign), so that the two parts of a pair match and no others do.
// "05_06_game_box_<nn>.tga" and "05_06_game_box_fixed_<nn>.tga", nn 00 to
// 03: the symbol square's boxes, symbol nn's shape in its colour on a light
// face (a box the player sets) or on a dark slate face in a brass frame (a
// given clue), so that the two read apart at a glance.  Both are drawn
// upright for the front of a box under the camera, as the dart board
// (onBoxFront).  "05_06_game_select.tga": the frame laid over the symbol
// square's box under the pointer (selectFrame), a band of warm light round
// the box's edge that turns the ground under it towards its opposite, so
// that it reads on light ground and dark, and a black middle that leaves the
// symbol as it is.
// "04_03_game_sym_<nn>.tga", nn 00 to 09: the keys of room 04_03's code
// panel, key nn holding the digit (nn + 1) % 10 in ink on a light face;
// "04_03_game_pass_<nn>.tga": its display's cell showing the digit nn.
// "06_07_game_fon.tga": the field of location 6's chest of four colours
// (chestField), its walls, free cells and the corner blocks in the colours
// of the boxes that belong in them, upright on a plate under the camera.
// "04_rubilnik_lampa.tga": the laser cannon's switch lamps, lit in each of
// the five colours and dark, a cell each (switchLamp).
// "04_04_LazPushka_ekran.tga": the cannon's screen, the five colours of the
// lamps side by side, each in a dark rim (cannonScreen).
// Uncompressed 32-bit TGA, rows from the bottom.
#include "../common/LetterPieces.h"
#include "../common/Picture.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <utility>
#include <vector>

namespace
{
using Picture::Colour;
using Picture::dartBoardNumber;
using Picture::kDigits;
using Picture::kLetters;
using Picture::rainbow;
using Picture::mix;
using Picture::writePicture;

const Colour kParchment{0.91, 0.85, 0.71, 1.0};
const Colour kInk{0.20, 0.12, 0.08, 1.0};
const Colour kBrass{0.80, 0.62, 0.30, 1.0};

const char* const kPlus[7] = {".....", "..#..", "..#..", "#####", "..#..", "..#..", "....."};
const char* const kMinus[7] = {".....", ".....", ".....", "#####", ".....", ".....", "....."};
const char* const kArrow[7] = {".....", "..#..", "...#.", "#####", "...#.", "..#..", "....."};

/// Whether (u, v) of a cell falls on a dot of the glyph drawn in the box
/// [left, right) x [top, bottom) of the cell.
bool onGlyph(const char* const glyph[7], double u, double v, double left, double top, double right, double bottom)
{
    if (u < left || u >= right || v < top || v >= bottom)
        return false;
    const int col = std::min(4, static_cast<int>((u - left) / (right - left) * 5.0));
    const int row = std::min(6, static_cast<int>((v - top) / (bottom - top) * 7.0));
    return glyph[row][col] == '#';
}

/// The chips' colours: green, red, blue (the order the game counts them).
Colour chipColour(int c)
{
    static const Colour kColours[3] = {{0.15, 0.75, 0.2, 1.0}, {0.85, 0.15, 0.12, 1.0}, {0.15, 0.3, 0.9, 1.0}};
    return kColours[((c % 3) + 3) % 3];
}

/// A disc of the colour round (cu, cv), radius r, with a dark rim.
bool disc(double u, double v, double cu, double cv, double r, const Colour& colour, Colour& out)
{
    const double d = std::hypot(u - cu, v - cv);
    if (d > r)
        return false;
    out = d > r * 0.85 ? kInk : colour;
    return true;
}

/// A chip's sign: the colour's disc on the left, the operation on the right.
Colour chipSign(double u, double v, int colour, int op)
{
    Colour c = kParchment;
    if (u < 0.04 || u > 0.96 || v < 0.04 || v > 0.96)
        return kBrass;
    if (op == 4)
    {
        // Pour: this colour's disc, an arrow, the next colour's disc.
        if (disc(u, v, 0.22, 0.5, 0.16, chipColour(colour), c) ||
            disc(u, v, 0.78, 0.5, 0.16, chipColour(colour + 1), c))
            return c;
        return onGlyph(kArrow, u, v, 0.40, 0.32, 0.60, 0.68) ? kInk : kParchment;
    }
    if (disc(u, v, 0.26, 0.5, 0.2, chipColour(colour), c))
        return c;
    const bool plus = op < 2;
    const int amount = op % 2 + 1;
    if (onGlyph(plus ? kPlus : kMinus, u, v, 0.50, 0.3, 0.70, 0.7))
        return kInk;
    if (onGlyph(kDigits[amount], u, v, 0.74, 0.3, 0.92, 0.7))
        return kInk;
    return kParchment;
}

/// The colour memory's plane: the crystal's colour, a lighter ring round
/// its middle.
Colour pattern(double u, double v, int crystal)
{
    const Colour colour = rainbow(crystal, 6);
    const double d = std::hypot(u - 0.5, v - 0.5);
    if (d > 0.28 && d < 0.36)
        return mix(colour, Colour{1, 1, 1, 1}, 0.5);
    return colour;
}

/// A letter tile's face: the letter in ink on parchment with a brass edge.
Colour letterFace(double u, double v, int letter)
{
    if (u < 0.06 || u > 0.94 || v < 0.06 || v > 0.94)
        return kBrass;
    return onGlyph(kLetters[letter], u, v, 0.25, 0.2, 0.75, 0.8) ? kInk : kParchment;
}

/// A counter's digit.
Colour scoreDigit(double u, double v, int digit)
{
    return onGlyph(kDigits[digit], u, v, 0.15, 0.12, 0.85, 0.88) ? kInk : kParchment;
}

/// The face of a card of the card reader: its number in ink.
Colour cardNumber(double x, double y, int number)
{
    return onGlyph(kDigits[number], x, y, 0.2, 0.16, 0.8, 0.84) ? kInk : kParchment;
}

/// The frame of a two-digit count (the overlay "Minigame31" of the picture
/// pairs, the darts panel and the lever run, over the screen's right quarter
/// and top sixth, 256 x 128 for its 0.25 x 1/6): a small bronze plate
/// round the two digits that the games lay over it (from 0.684 to 0.934 of
/// its width and 0.1875 to 0.4375 of its height), the digits in a dark
/// window; clear (alpha 0) round the plate, so that it hides little of the
/// game's picture.  The digits end a pixel short of the screen frame's
/// right side (16 of the interface's 1024 by 768, as its top), so the plate
/// is set flush into the frame's inner corner: it stops where the frame
/// begins, at the top and the right, with its gold rim and round corner on
/// its open sides only, and the window closes at the frame.
Colour counterBorder(double u, double v)
{
    const double x = u * 256.0, y = v * 128.0;
    // Distance inside a rounded box (negative outside).
    auto inside = [&](double left, double top, double right, double bottom, double radius) {
        const double dx = std::max(std::max(left + radius - x, x - (right - radius)), 0.0);
        const double dy = std::max(std::max(top + radius - y, y - (bottom - radius)), 0.0);
        const double corner = radius - std::hypot(dx, dy);
        const double edge = std::min(std::min(x - left, right - x), std::min(y - top, bottom - y));
        return std::min(corner, edge);
    };
    // The frame's inner edges on this picture (1:1 with 1024 by 768).
    const double frameLeft = 240.0, frameBottom = 16.0;
    const double plate = inside(162.0, frameBottom - 20.0, frameLeft + 20.0, 70.0, 10.0);
    if (plate < 0.0 || x >= frameLeft || y < frameBottom)
        return Colour{0.0, 0.0, 0.0, 0.0};
    const double window = inside(171.0, 20.0, 239.0, 60.0, 4.0);
    const Colour gold{0.95, 0.78, 0.35, 1.0}, bronze{0.36, 0.22, 0.1, 1.0}, dark{0.08, 0.05, 0.03, 1.0};
    if (window >= 0.0)
        return dark;
    if (window > -2.0)
        return gold; // the window's bevel
    if (plate < 3.5)
        return mix(gold, Colour{0.7, 0.5, 0.2, 1.0}, plate / 3.5);
    // The face, lighter towards the top.
    return mix(mix(bronze, Colour{0.5, 0.33, 0.16, 1.0}, 1.0 - (y - frameBottom) / (70.0 - frameBottom)), bronze, 0.3);
}

/// A number wheel's band (see the head of this file).
Colour wheelBand(double u, double v)
{
    const int cell = std::min(9, static_cast<int>(v * 10.0));
    return onGlyph(kDigits[(10 - cell) % 10], u, v * 10.0 - cell, 0.2, 0.12, 0.8, 0.88) ? kInk : kParchment;
}

const Colour kPlateLight{1.0, 0.88, 0.55, 1.0};

/// The glowing plate's number cells (see the head of this file).
Colour plateDigits(double u, double v)
{
    const int cell = std::min(7, static_cast<int>(v * 8.0));
    return onGlyph(kDigits[cell], u, v * 8.0 - cell, 0.2, 0.12, 0.8, 0.88) ? Colour{0.3, 0.1, 0.02, 1.0} : kPlateLight;
}

/// A connector of location 1's remote control showing symbol n: its digit
/// in ink on a light face, in a broad rim of the symbol's colour.
Colour connectorFace(double u, double v, int n)
{
    if (u < 0.1 || u > 0.9 || v < 0.06 || v > 0.94)
        return rainbow(n, 10);
    return onGlyph(kDigits[n], u, v, 0.2, 0.12, 0.8, 0.88) ? kInk : Colour{0.97, 0.95, 0.88, 1.0};
}

/// The remote control's board and ladders (data/rooms/01.txt): the line
/// positions 11.89 apart from -53.51, the connectors 47.57 and the nodes
/// 14.87 above and below the middle, on the game's plane 166.49 in front of
/// the view; the board stands 185 away, 166 by 126, so that its rails are
/// drawn where that distance puts them under the view.
const Colour kLadderGround{0.07, 0.10, 0.30, 1.0};
const Colour kLadderRail{0.62, 0.74, 0.92, 1.0};
constexpr double kRailHalfWidth = 0.6;

Colour ladderBoard(double u, double v)
{
    const double far = 166.49 / 185.0;
    const double x = (u - 0.5) * 220.0 * far, y = (0.5 - v) * 164.0 * far;
    const double i = std::round((x + 53.51) / 11.89);
    const bool onRail = i >= 0 && i <= 9 && std::fabs(x - (-53.51 + 11.89 * i)) < kRailHalfWidth * 1.2;
    return onRail && std::fabs(y) > 14.0 && std::fabs(y) < 47.6 ? kLadderRail : kLadderGround;
}

/// A box of the ladders, 13.49 by 8.2 on the game's plane: the two rails
/// it lies over 0.8 inside its sides, a row's height so that the boxes of
/// the three rows meet.  Crossing, each rail leaves its bottom corner for
/// the other's top; straight, both run through.
Colour ladderBox(double u, double v, bool cross)
{
    const double width = 13.49, height = 8.2, inset = 0.8;
    const double x = u * width, y = v * height;
    const double left = inset, right = width - inset;
    auto nearSegment = [&](double ax, double ay, double bx, double by) {
        const double dx = bx - ax, dy = by - ay;
        const double t = std::clamp(((x - ax) * dx + (y - ay) * dy) / (dx * dx + dy * dy), 0.0, 1.0);
        return std::hypot(x - ax - t * dx, y - ay - t * dy) < kRailHalfWidth;
    };
    const bool line = cross ? nearSegment(left, 0, right, height) || nearSegment(right, 0, left, height)
                            : std::fabs(x - left) < kRailHalfWidth || std::fabs(x - right) < kRailHalfWidth;
    return line ? kLadderRail : kLadderGround;
}

/// The combination lock's board of location 1, 150 by 112 and 125 from the
/// eye: behind each of its four switches a groove with a notch at each of
/// its five slots, where the game puts the switch 100 from the eye (x from
/// -16.528, 10.474 apart; the slots from 5.507 to 19.642 up).
Colour lockBoard(double u, double v)
{
    const double near = 125.0 / 100.0;
    const double x = (u - 0.5) * 150.0 / near, y = (0.5 - v) * 112.0 / near;
    const double i = std::round((x + 16.528) / 10.474);
    const double across = std::fabs(x - (-16.528 + 10.474 * i));
    const double slot = std::round((y - 5.507) / 3.53375);
    const bool groove = i >= 0 && i <= 3 && across < 0.9 && y > 5.507 - 1.4 && y < 19.642 + 1.4;
    const bool notch = i >= 0 && i <= 3 && slot >= 0 && slot <= 4 && across < 3.2 &&
                       std::fabs(y - (5.507 + 3.53375 * slot)) < 0.22;
    // The count bar's track under the switches, lying on its side
    // (data/rooms/01.txt: its foot at -22,-18.5 and 44 long at full scale
    // to the right, 112 before the eye), a tick where the bar's end stands
    // after each of the four wrong checks.
    const double barNear = 112.0 / 100.0, barY = -18.5 / barNear, barFoot = -22.0 / barNear, barFull = 44.0 / barNear;
    const double off = y - barY;
    const bool track = std::fabs(off) < 2.0 && x > barFoot - 0.6 && x < barFoot + barFull + 0.6;
    bool tick = false;
    for (int k = 1; k <= 4; ++k)
        tick = tick || (std::fabs(off) < 3.4 && std::fabs(x - (barFoot + barFull * (0.02 + 0.24 * k))) < 0.22);
    if (notch || tick)
        return Colour{0.62, 0.68, 0.82, 1.0};
    return groove || track ? Colour{0.02, 0.03, 0.10, 1.0} : kLadderGround;
}

/// Location 1's hatch grating seen from above, u across its bars (west to
/// east) and v along them: the prop 01_luck's nine bars 0.1175 apart and
/// 0.04 wide and its sides 0.06 wide along its north and south edges (data/
/// rooms/motions.txt), each drawn a little wider so that the plate over the
/// prop covers its bars to their edges.
Colour hatchGrating(double u, double v)
{
    const Colour bar{1.0, 1.0, 1.0, 1.0}, gap{0.0, 0.0, 0.0, 0.0};
    const double x = u - 0.5, y = v - 0.5;
    if (std::fabs(std::fabs(y) - 0.47) < 0.035)
        return bar;
    const double nearest = std::round(x / 0.1175);
    return std::fabs(nearest) <= 4.0 && std::fabs(x - nearest * 0.1175) < 0.025 ? bar : gap;
}

/// Location 2's torn letter, whole (tools/common/LetterPieces.h): old brown
/// paper in a red frame, a blue stamp at its top left, two lines of writing
/// and a signature, and a red seal at its bottom right.  The writing is
/// black ink where the picture's alpha is 0: the jigsaw's second layer
/// lights it up once the paper is whole.
Colour tornLetter(double u, double v)
{
    const double x = u * LetterPieces::kWidth, y = v * LetterPieces::kHeight; // y down
    const Colour paper = mix(Colour{0.72, 0.6, 0.43, 1.0}, Colour{0.55, 0.44, 0.3, 1.0}, (u + v) * 0.5);
    const Colour ink{0.0, 0.0, 0.0, 0.0};
    // The writing: each character a box of 5 x 7 dots.
    auto written = [&](const char* text, double left, double top) {
        for (int k = 0; text[k]; ++k)
        {
            const double l = left + 4.8 * k;
            const char c = text[k];
            if (c >= 'A' && c <= 'H' && onGlyph(kLetters[c - 'A'], x, y, l, top, l + 4.0, top + 7.0))
                return true;
            if (c >= '0' && c <= '9' && onGlyph(kDigits[c - '0'], x, y, l, top, l + 4.0, top + 7.0))
                return true;
        }
        return false;
    };
    if (written("BEACH CAFE", 20.0, 6.0) || written("DECADE 1928", 6.0, 20.0))
        return ink;
    if (x > 8.0 && x < 40.0 && std::fabs(y - (33.0 + 1.6 * std::sin((x - 8.0) * 0.6))) < 0.45)
        return ink; // the signature
    const double seal = std::hypot(x - 62.0, y - 30.0);
    if (seal < 5.5)
        return seal > 4.3 ? Colour{0.45, 0.05, 0.05, 1.0} : Colour{0.78, 0.12, 0.1, 1.0};
    if (x > 5.0 && x < 15.0 && y > 4.0 && y < 15.0)
        return (x < 6.0 || x > 14.0 || y < 5.0 || y > 14.0) ? Colour{0.95, 0.93, 0.88, 1.0}
                                                             : Colour{0.2, 0.35, 0.75, 1.0};
    const double edge = std::min(std::min(x, LetterPieces::kWidth - x), std::min(y, LetterPieces::kHeight - y));
    if ((edge > 1.4 && edge < 2.0) || (edge > 2.6 && edge < 2.9))
        return Colour{0.55, 0.12, 0.1, 1.0};
    return paper;
}

/// A pillar's number plate or drum (see the head of this file): the cell
/// of the digit that the scaled window round the picture's middle shows
/// once the game has scrolled it there, the digit upright on the face.
Colour pillarNumber(double u, double v, bool drum)
{
    const double cells = (u - 0.4375 + 1.0) * 8.0;
    const int digit = static_cast<int>(cells) % 8;
    const double down = cells - std::floor(cells); // 0 at the face's top
    // A drum's face is wide: its digit takes the middle half of it.
    const double left = drum ? 0.35 : 0.2, right = drum ? 0.65 : 0.8;
    const Colour ground = drum ? Colour{0.82, 0.64, 0.36, 1.0} : kParchment;
    return onGlyph(kDigits[digit], 1.0 - v, down, left, 0.12, right, 0.88) ? kInk : ground;
}

/// The dart board (see the head of this file), at (x, y) of its face, the
/// face's top at y = 0.
Colour dartBoard(double x, double y)
{
    const double dx = x - 0.5, dy = 0.5 - y, r = std::hypot(dx, dy);
    if (r > 29.0 / 60.0)
        return Colour{0.08, 0.07, 0.07, 1.0};
    double angle = std::atan2(dx, dy) * 180.0 / 3.14159265358979;
    if (angle < 0.0)
        angle += 360.0;
    int sector = 1 + static_cast<int>((angle + 18.0) / 36.0);
    if (sector == 11)
        sector = 1;
    const double edge = std::fmod(angle + 18.0, 36.0);
    if (r < 0.04)
        return Colour{0.85, 0.12, 0.1, 1.0}; // the bull
    if (r > 0.185 && r < 0.375)
    {
        const int points = Picture::dartBoardPoints(sector);
        for (int digit = 0; digit < (points == 10 ? 2 : 1); ++digit)
        {
            double left = 0.0, top = 0.0;
            dartBoardNumber(sector, digit, left, top);
            const int shown = points == 10 ? (digit == 0 ? 1 : 0) : points;
            if (onGlyph(kDigits[shown], (x - left) / Picture::kDartDigitWidth, (y - top) / Picture::kDartDigitHeight, 0.2,
                        0.12, 0.8, 0.88))
                return kInk;
        }
        return kParchment;
    }
    if (edge < 0.8 || edge > 35.2)
        return Colour{0.1, 0.08, 0.06, 1.0}; // the wire between sectors
    return sector % 2 == 1 ? Colour{0.72, 0.16, 0.12, 1.0} : Colour{0.12, 0.45, 0.22, 1.0};
}

/// The glowing plate's face: warm glass in a darker rim.
Colour plateFace(double u, double v)
{
    const double edge = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    return edge < 0.06 ? kBrass : mix(kPlateLight, Colour{1.0, 0.97, 0.85, 1.0}, 1.0 - 2.0 * std::hypot(u - 0.5, v - 0.5));
}

/// The glow over a word tile (see the head of this file).
Colour tileGlow(double u, double v)
{
    // The distance to the nearest edge, in fractions of the picture.
    const double edge = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    const double rim = std::exp(-edge / 0.07);
    const double fade = std::min(1.0, edge / 0.03);
    const double light = (0.45 + 0.45 * rim) * fade;
    return Colour{light, light * 0.94, light * 0.78, 1.0};
}

/// The fish arcade's few words in its own blocky letters, 5 x 7 dots.
const char* const* arcadeGlyph(char c)
{
    static const char* const kM[7] = {"#...#", "##.##", "#.#.#", "#.#.#", "#...#", "#...#", "#...#"};
    static const char* const kO[7] = {".###.", "#...#", "#...#", "#...#", "#...#", "#...#", ".###."};
    static const char* const kP[7] = {"####.", "#...#", "#...#", "####.", "#....", "#....", "#...."};
    static const char* const kR[7] = {"####.", "#...#", "#...#", "####.", "#.#..", "#..#.", "#...#"};
    static const char* const kS[7] = {".####", "#....", "#....", ".###.", "....#", "....#", "####."};
    static const char* const kT[7] = {"#####", "..#..", "..#..", "..#..", "..#..", "..#..", "..#.."};
    static const char* const kV[7] = {"#...#", "#...#", "#...#", "#...#", "#...#", ".#.#.", "..#.."};
    switch (c)
    {
    case 'M': return kM;
    case 'O': return kO;
    case 'P': return kP;
    case 'R': return kR;
    case 'S': return kS;
    case 'T': return kT;
    case 'V': return kV;
    default: return c >= 'A' && c <= 'H' ? kLetters[c - 'A'] : nullptr;
    }
}

/// Whether (u, v) of a line of the arcade's letters, laid across the band
/// from `top` to `bottom` of a picture `aspect` times wider than high where
/// it is shown, and centred, falls on a dot.
bool onArcadeWord(const std::string& word, double u, double v, double top, double bottom, double aspect)
{
    // A letter is 5 dots and a gap of 1; the band's height is 7 square dots.
    const double dot = (bottom - top) / 7.0 / aspect;
    const double width = dot * (6.0 * word.size() - 1.0), left = 0.5 - width / 2.0;
    if (u < left || u >= left + width || v < top || v >= bottom)
        return false;
    const int cell = static_cast<int>((u - left) / (6.0 * dot));
    const double inCell = u - left - cell * 6.0 * dot;
    if (inCell >= 5.0 * dot)
        return false;
    const char* const* glyph = arcadeGlyph(word[static_cast<size_t>(cell)]);
    return glyph && onGlyph(glyph, inCell / (5.0 * dot), (v - top) / (bottom - top), 0.0, 0.0, 1.0, 1.0);
}

/// The fish arcade's words on clear ground (alpha 0), laid on the paper
/// (64 by 16) that the game fades in over its water: "GAME OVER", bright
/// red with a dark rim that keeps it readable over the water and the fish.
Colour arcadeGameOver(double u, double v)
{
    const Colour red{1.0, 0.25, 0.15, 1.0}, rim{0.1, 0.0, 0.0, 1.0};
    if (onArcadeWord("GAME OVER", u, v, 0.25, 0.75, 4.0))
        return red;
    for (int k = 0; k < 8; ++k)
    {
        const double a = k * 3.14159265 / 4.0;
        if (onArcadeWord("GAME OVER", u + 0.006 * std::cos(a), v + 0.024 * std::sin(a), 0.25, 0.75, 4.0))
            return rim;
    }
    return Colour{0.0, 0.0, 0.0, 0.0};
}

/// The flash over the player's fish whenever something befalls it (food
/// eaten, the fish lost): a bright yellow oval with a burst of short rays,
/// fading out to clear at its edge.
Colour arcadeFlash(double u, double v)
{
    const double x = (u - 0.5) * 2.0, y = (v - 0.5) * 2.0;
    const double r = std::hypot(x, y);
    const double a = std::atan2(y, x);
    const double rays = 0.75 + 0.25 * std::cos(a * 10.0);
    if (r > rays)
        return Colour{0.0, 0.0, 0.0, 0.0};
    const double glow = 1.0 - r / rays;
    return Colour{1.0, 0.95, 0.35 + 0.5 * glow, std::min(1.0, 0.35 + 1.5 * glow)};
}

/// The machine's attract screen, which it shows between games on its water
/// (112 by 116): dark red ground with "PRESS" over "START" in yellow, the
/// start button's call.
Colour arcadeAttract(double u, double v)
{
    const Colour yellow{1.0, 0.85, 0.2, 1.0};
    if (onArcadeWord("PRESS", u, v, 0.32, 0.45, 112.0 / 116.0) || onArcadeWord("START", u, v, 0.53, 0.66, 112.0 / 116.0))
        return yellow;
    const double middle = 1.0 - std::fabs(v - 0.5);
    return mix(Colour{0.18, 0.03, 0.03, 1.0}, Colour{0.32, 0.06, 0.05, 1.0}, middle);
}

/// A border of the photo booth's screen (see the head of this file): border
/// b, or the switched-off screen for b < 0.
Colour boothBorder(double u, double v, int b)
{
    if (b < 0)
        return Colour{0.08, 0.08, 0.1, 1.0};
    const Colour clear{0.0, 0.0, 0.0, 0.0};
    const double edge = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    if (edge > 0.14)
        return clear;
    const Colour colour = rainbow(b, 5);
    const Colour dark = mix(colour, Colour{0.0, 0.0, 0.0, 1.0}, 0.55);
    // Each border its own colour and its own pattern along the frame.
    const double along = edge == u || edge == 1.0 - u ? v : u;
    switch (b)
    {
    case 0: // plain, with a thin dark inner line
        return edge > 0.11 ? dark : colour;
    case 1: // beads
        return std::hypot(std::fmod(along, 0.125) - 0.0625, edge - 0.07) < 0.045 ? colour : dark;
    case 2: // stripes
        return std::fmod(along + edge, 0.1) < 0.05 ? colour : dark;
    case 3: // chequers
        return (static_cast<int>(along / 0.07) + static_cast<int>(edge / 0.07)) % 2 ? colour : dark;
    default: // a double line
        return edge < 0.04 || (edge > 0.08 && edge < 0.11) ? colour : clear;
    }
}

/// A piece of the stained glass.
/// The panes of each stained-glass piece (top left, top right, bottom
/// left, bottom right), indices into kGlassColours: no two pieces alike.
const int kGlassPanes[11][4] = {{0, 1, 2, 3}, {1, 2, 3, 4}, {2, 3, 4, 5}, {3, 4, 5, 0}, {4, 5, 0, 1}, {5, 0, 1, 2},
                                {0, 2, 4, 1}, {1, 3, 5, 2}, {2, 4, 0, 3}, {3, 5, 1, 4}, {4, 0, 2, 5}};

/// Piece `piece` of the stained glass, upright: four panes in lead, a
/// yellow point over the upper panes.
Colour glassPiece(double u, double v, int piece)
{
    static const Colour kGlassColours[6] = {{0.85, 0.15, 0.15, 1.0}, {0.2, 0.4, 0.9, 1.0},  {0.15, 0.7, 0.25, 1.0},
                                            {0.7, 0.4, 0.9, 1.0},   {0.95, 0.55, 0.1, 1.0}, {0.2, 0.85, 0.85, 1.0}};
    if (u < 0.06 || u > 0.94 || v < 0.06 || v > 0.94 || std::fabs(u - 0.5) < 0.03 || std::fabs(v - 0.55) < 0.03)
        return Colour{0.15, 0.13, 0.12, 1.0}; // the lead
    if (v < 0.5 && std::fabs(u - 0.5) < (0.5 - v) * 0.8)
        return Colour{1.0, 0.95, 0.35, 1.0};
    return kGlassColours[kGlassPanes[piece][(u < 0.5 ? 0 : 1) + (v < 0.55 ? 0 : 2)]];
}

/// The window's empty frame of piece `piece`, a little larger than the
/// piece: a lead rim, and inside it the piece's panes, faint.
Colour glassFrame(double u, double v, int piece)
{
    const double inset = 0.3 / 6.6; // the frame is 6.6 wide round the piece's 6
    if (u < inset || u > 1.0 - inset || v < inset || v > 1.0 - inset)
        return Colour{0.1, 0.09, 0.08, 1.0};
    const Colour glass = glassPiece((u - inset) / (1.0 - 2.0 * inset), (v - inset) / (1.0 - 2.0 * inset), piece);
    return Colour{glass.r * 0.4, glass.g * 0.4, glass.b * 0.4, 1.0};
}

/// A template's card: a frame 0.7 wide round the template's 22 by 12.6 on a
/// card of 23.4 by 13.8; clear inside.
Colour templateCard(double u, double v)
{
    const bool frame = u < 0.7 / 23.4 || u > 1.0 - 0.7 / 23.4 || v < 0.7 / 13.8 || v > 1.0 - 0.7 / 13.8;
    return frame ? Colour{1, 1, 1, 1} : Colour{0, 0, 0, 0};
}

/// The symbol ring's selector on a plate of 12.4 by 10.8 round a screen of
/// 10 by 8.4: a yellow band from 0.3 inside the screen's edge to 1 outside
/// it, brightest along the edge; clear elsewhere, so that the screen's
/// symbol shows.
Colour ringSelector(double u, double v)
{
    const double x = std::fabs(u - 0.5) * 12.4 - 5.0, y = std::fabs(v - 0.5) * 10.8 - 4.2;
    const double out = std::max(x, y);
    if (out < -0.3 || out > 1.0)
        return {0, 0, 0, 0};
    const double edge = out < 0.0 ? 1.0 : 1.0 - 0.5 * out;
    return {1.0, 1.0, 0.6, edge};
}

/// The templates game's gauge on its background (150 by 112, drawn for the
/// front of a box under the camera, u down and v from right to left): a
/// trough 6 high from 33 under the middle, from 52.5 left of the middle to
/// 52.5 right of it (v 0.85 to 0.15), pale rails along it and a mark at each
/// of the nine templates' steps.  The fill is amber wherever v + scroll >=
/// kGaugeFrom between the rails: the game scrolls it from -0.4 (empty, its
/// edge at the trough's left end) to 0.3 (full, at its right end).
namespace TemplatesGauge
{
const double kTop = (56.0 + 33.0) / 112.0, kBottom = (56.0 + 39.0) / 112.0, kRail = 0.8 / 112.0;
const double kLeft = 0.85, kRight = 0.15, kEnd = 0.8 / 150.0, kGaugeFrom = 0.45;

Colour trough(double u, double v)
{
    if (u < kTop || u > kBottom || v > kLeft || v < kRight - kEnd)
        return {0, 0, 0, 0};
    if (u < kTop + kRail || u > kBottom - kRail || v < kRight)
        return {0.75, 0.7, 0.55, 1};
    const double step = (kLeft - kRight) / 9.0;
    const double along = (kLeft - v) / step;
    const bool mark = std::fabs(along - std::round(along)) * step < 0.4 / 150.0;
    return mark ? Colour{0.4, 0.38, 0.3, 1} : Colour{0.03, 0.03, 0.05, 1};
}

Colour fill(double u, double v)
{
    const bool lit = v >= kGaugeFrom && u >= kTop + kRail && u <= kBottom - kRail;
    return {1.0, 0.75, 0.2, lit ? 1.0 : 0.0};
}
} // namespace TemplatesGauge

/// A point of a slider of the code generator, or of the mark above it, on
/// the box's front face (u up from its bottom, v across from its left; the
/// game scrolls a slider's picture across by 0.191 a step of its solution).
/// The lines are those of one picture of the generator's face, of phase
/// kLineSlope (z - z0) / 50 + (x - left) / 30 for a slider 30 wide and 50
/// high whose middle stands at z0 when pulled down to its solution (6 a
/// step): the picture's shift across then makes up for the slider's drop,
/// so that its lines continue those of the mark over it exactly there.  The
/// mark (`height` 20, its bottom `bottom` above the slider's highest middle)
/// shows the same lines where they stand.
const double kLineSlope = 0.191 * 50.0 / 6.0;

Colour generatorLines(double u, double v, double height, double bottom)
{
    const double phase = kLineSlope * (u * height + bottom) / 50.0 + v;
    const double band = phase - std::floor(phase);
    const Colour kMetal{0.22, 0.24, 0.27, 1.0}, kLine{1.0, 0.85, 0.25, 1.0};
    return band < 0.18 ? kLine : kMetal;
}

/// The turning arrow: three quarters of a ring, clockwise from its foot at
/// the left to a head pointing down at its right, pale gold in a dark
/// edge; clear elsewhere.
Colour turnArrow(double u, double v)
{
    const double x = u - 0.5, y = v - 0.5, r = std::hypot(x, y);
    const double angle = std::atan2(y, x); // 0 to the right, growing clockwise on the picture
    const Colour kClear{0, 0, 0, 0}, kGold{1.0, 0.9, 0.5, 1.0}, kEdge{0.2, 0.12, 0.05, 1.0};
    // The head: a triangle at the ring's end, right of the middle, pointing down.
    const double hx = x - 0.3, hy = y - 0.02;
    if (hy > -0.16 && hy < 0.16 && std::fabs(hx) < (0.16 - hy) * 0.9)
        return hy > 0.12 || std::fabs(hx) > (0.16 - hy) * 0.9 - 0.05 ? kEdge : kGold;
    // The ring, from the left round over the top to the head (angles -pi to 0).
    if (angle > -M_PI * 0.98 && angle < -0.05 && r > 0.2 && r < 0.4)
        return r < 0.24 || r > 0.36 ? kEdge : kGold;
    return kClear;
}

/// A lava pillar's sign: the shape in its colour on dark stone.
Colour pillarSign(double u, double v, int sign)
{
    static const Colour kStone{0.18, 0.16, 0.15, 1.0};
    static const Colour kSigns[4] = {
        {0.95, 0.25, 0.15, 1.0}, {0.25, 0.85, 0.25, 1.0}, {0.25, 0.45, 1.0, 1.0}, {0.95, 0.85, 0.2, 1.0}};
    if (u < 0.05 || u > 0.95 || v < 0.05 || v > 0.95)
        return kBrass;
    const double x = u - 0.5, y = v - 0.5;
    bool on = false;
    switch (sign)
    {
    case 0: on = std::hypot(x, y) < 0.36 && std::hypot(x, y) > 0.2; break;
    case 1: on = y < 0.3 && y > -0.34 && std::fabs(x) < (y + 0.34) * 0.62; break;
    case 2: on = (std::fabs(x) < 0.1 && std::fabs(y) < 0.36) || (std::fabs(y) < 0.1 && std::fabs(x) < 0.36); break;
    default: on = std::fabs(x) < 0.3 && std::fabs(y) < 0.3; break;
    }
    return on ? kSigns[sign] : kStone;
}

/// A symbol of the screens: a bright stroke drawing on a dark screen.
Colour screenSymbol(double u, double v, int symbol)
{
    static const Colour kScreen{0.05, 0.08, 0.12, 1.0};
    static const Colour kStroke{0.55, 0.95, 1.0, 1.0};
    const double x = u - 0.5, y = v - 0.5, r = std::hypot(x, y);
    bool on = false;
    switch (symbol)
    {
    case 0: // a sun: a disc with rays
        on = r < 0.16 || (r < 0.38 && r > 0.24 && std::fmod(std::atan2(y, x) + 7.0, 0.785) < 0.2);
        break;
    case 1: // a moon: a disc with a bite taken out
        on = r < 0.32 && std::hypot(x - 0.14, y + 0.06) > 0.26;
        break;
    case 2: // a wave: two rows of a sine
        on = std::fabs(y - 0.12 - 0.1 * std::sin(x * 18.0)) < 0.05 || std::fabs(y + 0.12 - 0.1 * std::sin(x * 18.0)) < 0.05;
        on = on && std::fabs(x) < 0.38;
        break;
    default: // an eye: a lens with a pupil
        on = (std::fabs(y) < 0.2 - 1.2 * x * x && std::fabs(y) > 0.14 - 1.2 * x * x && std::fabs(x) < 0.4) || r < 0.08;
        break;
    }
    return on ? kStroke : kScreen;
}

/// The window's view of the rooms: a hall in perspective, dark, and lit by
/// as many lamps as the stage has.
Colour roomsView(double u, double v, int lamps)
{
    const Colour wall{0.16, 0.14, 0.13, 1.0}, floor{0.10, 0.09, 0.08, 1.0};
    // The far wall is the middle rectangle; floor below, ceiling above.
    const bool farWall = std::fabs(u - 0.5) < 0.22 && std::fabs(v - 0.5) < 0.18;
    Colour c = farWall ? mix(wall, Colour{0.3, 0.27, 0.24, 1.0}, 0.5) : (v > 0.5 ? floor : wall);
    for (int lamp = 0; lamp < lamps; ++lamp)
    {
        const double lu = lamp == 0 ? 0.32 : 0.68, d = std::hypot(u - lu, v - 0.36);
        if (d < 0.035)
            return Colour{1.0, 0.95, 0.7, 1.0};
        c = mix(c, Colour{1.0, 0.8, 0.45, 1.0}, std::max(0.0, 0.6 - d * 2.2));
    }
    return c;
}

/// The door panel's screen: stars on black, or an arrow pointing right.
Colour doorDisplay(double u, double v, bool arrow)
{
    static const Colour kDark{0.02, 0.03, 0.06, 1.0}, kGreen{0.3, 1.0, 0.45, 1.0};
    if (arrow)
        return onGlyph(kArrow, u, v, 0.2, 0.2, 0.8, 0.8) ? kGreen : kDark;
    // A few stars at fixed places.
    static const double kStars[][2] = {{0.2, 0.3}, {0.7, 0.2}, {0.45, 0.55}, {0.8, 0.7}, {0.3, 0.8}, {0.6, 0.85}};
    for (const auto& s : kStars)
        if (std::hypot(u - s[0], v - s[1]) < 0.03)
            return Colour{0.9, 0.95, 1.0, 1.0};
    return kDark;
}

/// A shape of a sign round the picture's middle (x, y from -0.5 to 0.5, y
/// up): 0 a disc, 1 a square, 2 a triangle, 3 a cross, 4 a ring, 5 a diamond,
/// 6 a star, 7 a crescent, 8 three bars, 9 an hourglass.
bool onShape(double x, double y, int shape)
{
    const double r = std::hypot(x, y);
    switch (shape)
    {
    case 0: return r < 0.3;
    case 1: return std::fabs(x) < 0.26 && std::fabs(y) < 0.26;
    case 2: return y > -0.28 && y < 0.3 && std::fabs(x) < (0.3 - y) * 0.55;
    case 3: return (std::fabs(x) < 0.09 && std::fabs(y) < 0.32) || (std::fabs(y) < 0.09 && std::fabs(x) < 0.32);
    case 4: return r < 0.32 && r > 0.18;
    case 5: return std::fabs(x) + std::fabs(y) < 0.34;
    case 6:
    {
        // A pentagram: inside at least four of the five half-planes whose
        // edges bound the pentagon in its middle (each point lies outside one).
        int inside = 0;
        for (int k = 0; k < 5; ++k)
        {
            const double a = 3.14159265 * (0.5 + 0.4 * k);
            inside += x * std::cos(a) + y * std::sin(a) <= 0.1;
        }
        return inside >= 4;
    }
    case 7: return r < 0.32 && std::hypot(x - 0.15, y - 0.08) > 0.27;
    case 8: return std::fabs(x) < 0.3 && std::fabs(y) < 0.3 && std::fmod(y + 0.3, 0.24) < 0.12;
    default: return std::fabs(y) < 0.3 && std::fabs(x) < std::fabs(y) * 0.9 + 0.04;
    }
}

/// A sign of the phrase game (see the head of this file), on a face 4.75
/// wide and 3 high.
Colour phraseSign(double x, double y, int sign)
{
    const double aspect = 4.75 / 3.0;
    // From the face's middle, in its heights, y up.
    const double fx = (x - 0.5) * aspect, fy = 0.5 - y;
    const double edge = std::min(0.5 * aspect - std::fabs(fx), 0.5 - std::fabs(fy));
    const Colour ink{0.1, 0.08, 0.12, 1.0};
    if (edge < 0.07)
        return ink;
    const int shapes[4] = {0, 2, 5, 3};
    return onShape(fx * 1.15, fy * 1.15, shapes[sign]) ? ink : Picture::rainbow(sign, 4);
}

/// The point (u, v) of a picture on the front of a box under the camera,
/// where the picture's width runs down the face and its height across it
/// from right to left: what a picture drawn upright (u right, v down) shows
/// there, so that the player sees it upright.
template <class Upright>
Colour onBoxFront(double u, double v, const Upright& upright)
{
    return upright(1.0 - v, u);
}

/// The frame over the symbol square's box under the pointer, laid on a plate
/// 14 wide round the box's 8: a band of warm light round the box's edge and
/// a glow fading out from it over the cell and the board round it, black
/// elsewhere.  Its material turns what lies beneath towards its opposite by
/// the picture's colour (light ground darkens, dark ground lightens), so the
/// band reads over a paper cell and over the board alike, and black leaves
/// the ground as it is: the box itself, inside its edge, keeps its symbol,
/// and as the game fades the colour towards black the frame fades into the
/// ground rather than going dark.  The alpha follows the brightness.
Colour selectFrame(double u, double v)
{
    const double edge = std::min(std::min(u, 1.0 - u), std::min(v, 1.0 - v));
    const double unit = 1.0 / 14.0;                  // a centimetre of the plate
    const double out = (3.0 - edge / unit);           // centimetres out from the box's edge
    const Colour warm{1.0, 0.78, 0.3, 1.0};
    double light = 0.0;
    if (out < 0.0)
        light = 0.0;
    else if (out < 0.2)
        light = 0.6 + 2.0 * out;
    else if (out < 1.3)
        light = 1.0;
    else
        light = 0.5 * std::max(0.0, 3.0 - out) / 1.7; // the glow round it, gone by the plate's edge
    return Colour{warm.r * light, warm.g * light, warm.b * light, light};
}

/// The field of location 6's chest of four colours (06_07_game_fon), 5 x 5
/// cells in a narrow frame, cell (x, y) at column x from the left and row y
/// from the top as the game lays its boxes: the five walls of the middle
/// cross raised in sandstone, its four free cells plain stone, and each
/// corner block of 2 x 2 cells tinted in the colour of the group of boxes
/// that belongs there (the rooms' rainbow of four, as the boxes wear it).
Colour chestField(double u, double v)
{
    const double frame = 0.3, cells = 5.0 + 2.0 * frame;
    const double cx = u * cells - frame, cy = v * cells - frame;
    const Colour rim{0.20, 0.15, 0.10, 1.0};
    if (cx < 0.0 || cy < 0.0 || cx >= 5.0 || cy >= 5.0)
        return cx > -0.08 && cy > -0.08 && cx < 5.08 && cy < 5.08 ? Colour{0.55, 0.45, 0.28, 1.0} : rim;
    const int x = static_cast<int>(cx), y = static_cast<int>(cy);
    const double fx = cx - x, fy = cy - y;
    const double gap = 0.04;
    if (fx < gap || fy < gap || fx > 1.0 - gap || fy > 1.0 - gap)
        return Colour{0.06, 0.05, 0.05, 1.0};
    const bool wall = (x == 2 && y % 2 == 0) || (y == 2 && x % 2 == 0);
    if (wall)
    {
        // A raised block: lit along its top and left edges, shaded below.
        const Colour stone{0.66, 0.58, 0.42, 1.0};
        if (fx < 0.14 || fy < 0.14)
            return mix(stone, Colour{1.0, 0.95, 0.8, 1.0}, 0.5);
        if (fx > 0.86 || fy > 0.86)
            return mix(stone, Colour{0.0, 0.0, 0.0, 1.0}, 0.5);
        return stone;
    }
    const Colour floor{0.24, 0.25, 0.28, 1.0};
    if (x == 2 || y == 2)
        return floor;
    const int block = (x / 3) + (y / 3) * 2;
    return mix(floor, rainbow(block, 4), 0.38);
}

/// A part of the picture pairs game: pair p's shape in its colour, with a
/// dark outline, on ivory in an ink frame.
Colour pairSign(double u, double v, int p)
{
    static const Colour kColours[10] = {
        {0.90, 0.12, 0.10, 1.0}, {0.15, 0.35, 0.95, 1.0}, {0.15, 0.70, 0.20, 1.0}, {0.95, 0.55, 0.05, 1.0},
        {0.60, 0.20, 0.85, 1.0}, {0.05, 0.75, 0.80, 1.0}, {0.95, 0.80, 0.05, 1.0}, {0.95, 0.40, 0.70, 1.0},
        {0.45, 0.28, 0.12, 1.0}, {0.15, 0.15, 0.18, 1.0}};
    const Colour ivory{0.94, 0.91, 0.82, 1.0};
    if (u < 0.06 || u > 0.94 || v < 0.06 || v > 0.94)
        return kInk;
    const double x = u - 0.5, y = 0.5 - v;
    if (onShape(x, y, p))
        return kColours[p];
    // A thin outline round the shape, so that a light colour stands off the ivory.
    for (const auto& d : {std::make_pair(0.025, 0.0), std::make_pair(-0.025, 0.0), std::make_pair(0.0, 0.025),
                          std::make_pair(0.0, -0.025)})
        if (onShape(x + d.first, y + d.second, p))
            return kInk;
    return ivory;
}

/// A box of the symbol square: symbol s's shape in its colour, on a light
/// face in a thin ink rim where the player set it, on dark slate in a broad
/// brass frame where the puzzle gives it.
Colour symbolBox(double u, double v, int s, bool given)
{
    static const Colour kColours[4] = {
        {0.90, 0.15, 0.10, 1.0}, {0.15, 0.70, 0.20, 1.0}, {0.15, 0.35, 0.95, 1.0}, {0.95, 0.75, 0.05, 1.0}};
    static const int kShapes[4] = {0, 2, 3, 5};
    const double rim = given ? 0.12 : 0.05;
    if (u < rim || u > 1.0 - rim || v < rim || v > 1.0 - rim)
        return given ? kBrass : kInk;
    if (onShape(u - 0.5, 0.5 - v, kShapes[s]))
        return kColours[s];
    return given ? Colour{0.16, 0.17, 0.20, 1.0} : Colour{0.94, 0.92, 0.86, 1.0};
}

/// A key of room 04_03's code panel: key n holds the digit (n + 1) % 10
/// (the keypad's first key is 1), in ink on a light face in a rim of pale
/// steel, lighter than the ink by far, so that the digit stands alone.
Colour panelKey(double u, double v, int n)
{
    if (u < 0.08 || u > 0.92 || v < 0.08 || v > 0.92)
        return Colour{0.74, 0.75, 0.8, 1.0};
    return onGlyph(kDigits[(n + 1) % 10], u, v, 0.2, 0.12, 0.8, 0.88) ? kInk : Colour{0.96, 0.94, 0.86, 1.0};
}

/// A cell of that panel's display showing a digit: dark segments on a
/// pale green glass.
Colour panelDisplay(double u, double v, int digit)
{
    return onGlyph(kDigits[digit], u, v, 0.2, 0.12, 0.8, 0.88) ? Colour{0.08, 0.14, 0.08, 1.0}
                                                              : Colour{0.72, 0.92, 0.62, 1.0};
}

/// The colours of the laser cannon's switch lamps and of its screen, 0 to
/// 4: red, yellow, green, blue, violet, far apart so that a glance tells
/// them; 5 and on, a lamp that is off.
Colour cannonColour(int c)
{
    static const Colour kColours[5] = {
        {1.0, 0.12, 0.08, 1.0}, {1.0, 0.88, 0.1, 1.0}, {0.1, 0.9, 0.2, 1.0}, {0.15, 0.35, 1.0, 1.0}, {0.8, 0.2, 1.0, 1.0}};
    return c >= 0 && c < 5 ? kColours[c] : Colour{0.1, 0.09, 0.09, 1.0};
}

/// The switch lamps' picture: eight cells down, the lamp lit in colour k
/// in cell k and dark in cells 5 to 7.  The material shows an eighth of the
/// height about the picture's middle and the game scrolls it k eighths, so
/// cell k lies from 7/16 + k/8 on (round past the bottom).  Within a cell
/// the glass is brightest a third of the way down, where it faces the
/// rooms' light.
Colour switchLamp(double u, double v)
{
    const double from = std::fmod(v - 0.4375 + 1.0, 1.0) * 8.0;
    const int cell = std::min(7, static_cast<int>(from));
    const double t = from - cell;
    (void)u;
    const Colour glass = cannonColour(cell);
    return cell < 5 ? mix(Colour{1.0, 1.0, 0.92, 1.0}, glass, 0.45 + 1.6 * std::fabs(t - 0.3))
                    : mix(Colour{0.3, 0.28, 0.28, 1.0}, glass, 0.3 + 1.6 * std::fabs(t - 0.3));
}

/// The cannon's screen: five cells across, the start colour k in cell k
/// (the lamps' colours) in a dark rim.  The material shows a fifth of the
/// width about the picture's middle and the game scrolls it k fifths, so
/// cell k lies from 2/5 + k/5 on (round past the right edge).
Colour cannonScreen(double u, double v)
{
    const double from = std::fmod(u - 0.4 + 1.0, 1.0) * 5.0;
    const int cell = std::min(4, static_cast<int>(from));
    const double t = from - cell;
    if (t < 0.08 || t > 0.92 || v < 0.1 || v > 0.9)
        return Colour{0.12, 0.12, 0.14, 1.0};
    return cannonColour(cell);
}

/// A strip of code signs: four cells on the front of a box (where the
/// picture's width runs down the face and its height across it from right
/// to left), a blank face in cell 0 and the digit k upright in cell k, ink
/// on `face` in a rim of pale steel, lighter than the ink by far, so that
/// the digit stands alone.  The material shows a quarter of the height
/// about the picture's middle and the game scrolls it a quarter a digit, so
/// cell k lies from 3/8 + k/4 on (round past the bottom).
Colour codeStrip(double u, double v, const Colour& face)
{
    const double from = std::fmod(v - 0.375 + 1.0, 1.0) * 4.0;
    const int cell = std::min(3, static_cast<int>(from));
    const double x = 1.0 - (from - cell), y = u;
    if (x < 0.06 || x > 0.94 || y < 0.06 || y > 0.94)
        return Colour{0.70, 0.70, 0.74, 1.0};
    return cell > 0 && onGlyph(kDigits[cell], x, y, 0.2, 0.12, 0.8, 0.88) ? kInk : face;
}

/// The card reader's display empty: six dark cells along u, parted by
/// lighter lines; the fill that the game scrolls in from u = 0 is the
/// material's border colour.
Colour readerDisplay(double u, double v)
{
    const double cell = u * 6.0, across = std::fabs(cell - std::round(cell));
    if (across < 0.05 && cell > 0.5 && cell < 5.5)
        return Colour{0.20, 0.28, 0.22, 1.0};
    const double middle = 1.0 - std::fabs(v - 0.5) * 2.0;
    return mix(Colour{0.03, 0.05, 0.04, 1.0}, Colour{0.07, 0.13, 0.09, 1.0}, middle);
}

std::string twoDigits(int n)
{
    char text[16];
    std::snprintf(text, sizeof(text), "%02d", n);
    return text;
}
} // namespace

int main(int argc, char** argv)
{
    if (argc != 2)
    {
        std::fprintf(stderr, "usage: piecegen <folder>\n");
        return 2;
    }
    const std::string folder = std::string(argv[1]) + "/";
    bool ok = true;
    for (int colour = 0; colour < 3; ++colour)
        for (int op = 0; op < 5; ++op)
            ok = writePicture(folder + "03_01_game_cmd_" + twoDigits(colour) + "_" + twoDigits(op) + ".tga", 64,
                              64, [&](double u, double v) {
                                  return onBoxFront(u, v, [&](double x, double y) { return chipSign(x, y, colour, op); });
                              }) &&
                 ok;
    for (int n = 1; n <= 5; ++n)
        ok = writePicture(folder + "03_04_color_" + twoDigits(n) + ".tga", 32, 32,
                          [&](double u, double v) { return pattern(u, v, n - 1); }) &&
             ok;
    for (int letter = 0; letter < 8; ++letter)
        ok = writePicture(folder + "03_05_game_letter_" + twoDigits(letter) + ".tga", 64, 64,
                          [&](double u, double v) {
                              return onBoxFront(u, v, [&](double x, double y) { return letterFace(x, y, letter); });
                          }) &&
             ok;
    for (int digit = 0; digit < 10; ++digit)
        ok = writePicture(folder + "05_02_score_" + twoDigits(digit) + ".tga", 32, 64,
                          [&](double u, double v) { return scoreDigit(u, v, digit); }) &&
             ok;
    for (int number = 0; number < 10; ++number)
        ok = writePicture(folder + "03_36_card_number_" + twoDigits(number) + ".tga", 64, 64,
                          [&](double u, double v) {
                              return onBoxFront(u, v, [&](double x, double y) { return cardNumber(x, y, number); });
                          }) &&
             ok;
    ok = writePicture(folder + "03_03_game_counter_border.tga", 256, 128, counterBorder) && ok;
    ok = writePicture(folder + "03_36_displey.tga", 96, 16, readerDisplay) && ok;
    for (int piece = 0; piece < 11; ++piece)
        ok = writePicture(folder + "04_02_game_vitraj_" + twoDigits(piece) + ".tga", 64, 64,
                          [piece](double u, double v) {
                              return onBoxFront(u, v, [piece](double x, double y) { return glassPiece(x, y, piece); });
                          }) &&
             writePicture(folder + "04_02_game_vitraj_place_" + twoDigits(piece) + ".tga", 64, 64,
                          [piece](double u, double v) {
                              return onBoxFront(u, v, [piece](double x, double y) { return glassFrame(x, y, piece); });
                          }) &&
             ok;
    ok = writePicture(folder + "minigame_35_arrow.tga", 64, 64, turnArrow) && ok;
    // The slider's face from its bottom (25 under its middle); the mark 20
    // high from 27 over the slider's highest middle (2 over its top).
    ok = writePicture(folder + "04_generator_koda_art.tga", 128, 128,
                      [](double u, double v) { return generatorLines(1.0 - u, 1.0 - v, 50.0, -25.0); }) &&
         writePicture(folder + "04_generator_koda_mark.tga", 128, 128,
                      [](double u, double v) { return generatorLines(1.0 - u, 1.0 - v, 20.0, 27.0); }) &&
         ok;
    ok = writePicture(folder + "04_generator_koda_znak.tga", 64, 256,
                      [](double u, double v) { return codeStrip(u, v, Colour{0.94, 0.93, 0.86, 1.0}); }) &&
         writePicture(folder + "04_KodLarec_code.tga", 64, 256,
                      [](double u, double v) { return codeStrip(u, v, Colour{0.93, 0.80, 0.50, 1.0}); }) &&
         ok;
    ok = writePicture(folder + "04_03_game_sel.tga", 128, 128, ringSelector) && ok;
    ok = writePicture(folder + "04_06_game_fon_gauge.tga", 512, 512, TemplatesGauge::trough) &&
         writePicture(folder + "04_06_game_fon_fill.tga", 512, 512, TemplatesGauge::fill) && ok;
    for (int card = 0; card < 10; ++card)
        ok = writePicture(folder + "04_06_game_page_" + twoDigits(card) + ".tga", 128, 128, templateCard) && ok;
    const Colour kGreen{0.15, 0.85, 0.2, 1.0}, kRed{0.9, 0.15, 0.1, 1.0};
    for (const auto& lamp : {std::make_pair("green", kGreen), std::make_pair("red", kRed)})
        ok = writePicture(folder + "03_01_game_light_" + lamp.first + ".tga", 32, 32,
                          [&](double u, double v) {
                              const double r = std::hypot(u - 0.5, v - 0.5) * 2.0;
                              return mix(Colour{1.0, 1.0, 0.9, 1.0}, lamp.second, 0.4 + r);
                          }) &&
             ok;
    for (int sign = 0; sign < 4; ++sign)
        ok = writePicture(folder + "06_06_stolbik_znak_" + twoDigits(sign) + ".tga", 64, 64,
                          [&](double u, double v) { return pillarSign(u, v, sign); }) &&
             ok;
    for (int symbol = 0; symbol < 4; ++symbol)
        ok = writePicture(folder + "04_03_game_symbol_" + twoDigits(symbol) + ".tga", 64, 64,
                          [&](double u, double v) {
                              return onBoxFront(u, v, [&](double x, double y) { return screenSymbol(x, y, symbol); });
                          }) &&
             ok;
    for (int lamps = 0; lamps < 3; ++lamps)
        ok = writePicture(folder + "04_03_rooms_" + twoDigits(lamps) + ".tga", 128, 128,
                          [&](double u, double v) { return roomsView(u, v, lamps); }) &&
             ok;
    ok = writePicture(folder + "03_05_game_display.tga", 64, 64, [](double u, double v) { return doorDisplay(u, v, false); }) && ok;
    ok = writePicture(folder + "03_05_game_display_arrow.tga", 64, 64,
                      [](double u, double v) { return doorDisplay(u, v, true); }) &&
         ok;
    ok = writePicture(folder + "02_02_game_letter.tga", 512, 256, tornLetter) && ok;
    for (int n = 0; n < 10; ++n)
        ok = writePicture(folder + "01_01_game_connect_" + twoDigits(n) + ".tga", 64, 64,
                          [n](double u, double v) { return connectorFace(u, v, n); }) &&
             ok;
    ok = writePicture(folder + "01_01_game_board.tga", 1024, 1024, ladderBoard) && ok;
    ok = writePicture(folder + "01_01_game_box_cross.tga", 128, 128, [](double u, double v) { return ladderBox(u, v, true); }) &&
         writePicture(folder + "01_01_game_box_cross_turned.tga", 128, 128,
                      [](double u, double v) { return ladderBox(v, u, true); }) &&
         writePicture(folder + "01_01_game_box_nocross.tga", 128, 128,
                      [](double u, double v) { return ladderBox(u, v, false); }) &&
         ok;
    ok = writePicture(folder + "01_01_game_lock.tga", 512, 512, lockBoard) && ok;
    ok = writePicture(folder + "01_luck_reshetka.tga", 256, 256, hatchGrating) && ok;
    for (int sign = 0; sign < 4; ++sign)
        ok = writePicture(folder + "02_03_game_sign_" + twoDigits(sign) + ".tga", 64, 96,
                          [&](double u, double v) {
                              return onBoxFront(u, v, [&](double x, double y) { return phraseSign(x, y, sign); });
                          }) &&
             ok;
    ok = writePicture(folder + "02_03_game_number.tga", 64, 640, wheelBand) && ok;
    ok = writePicture(folder + "05_01_game_number.tga", 64, 640, wheelBand) && ok;
    for (int b = -1; b < 5; ++b)
    {
        const std::string name = b < 0 ? "off" : "0" + std::to_string(b);
        ok = writePicture(folder + "05_02_foto_border_" + name + ".tga", 128, 128,
                          [b](double u, double v) { return boothBorder(u, v, b); }) &&
             ok;
    }
    // The arcade's paper and water face its camera upright (onBoxFront).
    ok = writePicture(folder + "05_02_game_over.tga", 64, 256,
                      [](double u, double v) { return onBoxFront(u, v, arcadeGameOver); }) &&
         ok;
    ok = writePicture(folder + "05_02_fish_06.tga", 64, 128,
                      [](double u, double v) { return onBoxFront(u, v, arcadeFlash); }) &&
         ok;
    ok = writePicture(folder + "05_02_fon2.tga", 256, 256,
                      [](double u, double v) { return onBoxFront(u, v, arcadeAttract); }) &&
         ok;
    ok = writePicture(folder + "02_plahka_nomer.tga", 64, 512, plateDigits) && ok;
    ok = writePicture(folder + "02_plahka_svet.tga", 64, 64, plateFace) && ok;
    ok = writePicture(folder + "02_05_game_bonussvet.tga", 128, 64, tileGlow) && ok;
    ok = writePicture(folder + "04_02_nomer.tga", 512, 64, [](double u, double v) { return pillarNumber(u, v, false); }) &&
         ok;
    ok = writePicture(folder + "04_02_nomer2.tga", 512, 64, [](double u, double v) { return pillarNumber(u, v, true); }) &&
         ok;
    ok = writePicture(folder + "04_06_game_darts.tga", 512, 512, [](double u, double v) { return onBoxFront(u, v, dartBoard); }) &&
         ok;
    for (int p = 0; p < 10; ++p)
        ok = writePicture(folder + "03_03_game_part_" + twoDigits(p) + ".tga", 64, 64,
                          [p](double u, double v) { return onBoxFront(u, v, [p](double x, double y) { return pairSign(x, y, p); }); }) &&
             ok;
    for (int symbol = 0; symbol < 4; ++symbol)
        for (const bool given : {false, true})
            ok = writePicture(folder + (given ? "05_06_game_box_fixed_" : "05_06_game_box_") + twoDigits(symbol) + ".tga",
                              64, 64, [=](double u, double v) {
                                  return onBoxFront(u, v, [=](double x, double y) { return symbolBox(x, y, symbol, given); });
                              }) &&
                 ok;
    for (int n = 0; n < 10; ++n)
        ok = writePicture(folder + "04_03_game_sym_" + twoDigits(n) + ".tga", 64, 64,
                          [n](double u, double v) { return panelKey(u, v, n); }) &&
             writePicture(folder + "04_03_game_pass_" + twoDigits(n) + ".tga", 64, 64,
                          [n](double u, double v) { return panelDisplay(u, v, n); }) &&
             ok;
    ok = writePicture(folder + "04_rubilnik_lampa.tga", 16, 256, switchLamp) && ok;
    ok = writePicture(folder + "04_04_LazPushka_ekran.tga", 320, 64, cannonScreen) && ok;
    ok = writePicture(folder + "05_06_game_select.tga", 64, 64, selectFrame) && ok;
    ok = writePicture(folder + "06_07_game_fon.tga", 240, 240, chestField) && ok;
    return ok ? 0 : 1;
}
