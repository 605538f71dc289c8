// Pictures for the generators: colours, mixing, and uncompressed 32-bit TGA
// files (rows from the bottom, eight alpha bits), which OGRE reads as they are.
#pragma once

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <functional>
#include <string>
#include <vector>

namespace Picture
{
struct Colour
{
    double r, g, b, a;
};

inline Colour mix(const Colour& x, const Colour& y, double t)
{
    t = std::clamp(t, 0.0, 1.0);
    return {x.r + (y.r - x.r) * t, x.g + (y.g - x.g) * t, x.b + (y.b - x.b) * t, x.a + (y.a - x.a) * t};
}

/// Member i of n around the colour wheel, never darker than a fifth: the
/// rooms' "rainbow" materials and the pictures drawn for them agree.
inline Colour rainbow(int i, int n)
{
    const double h = 6.0 * i / (n > 0 ? n : 1);
    const int sector = static_cast<int>(h) % 6;
    const double f = h - std::floor(h);
    double r = 0, g = 0, b = 0;
    switch (sector)
    {
    case 0: r = 1, g = f; break;
    case 1: r = 1 - f, g = 1; break;
    case 2: g = 1, b = f; break;
    case 3: g = 1 - f, b = 1; break;
    case 4: r = f, b = 1; break;
    default: r = 1, b = 1 - f; break;
    }
    return {0.2 + 0.8 * r, 0.2 + 0.8 * g, 0.2 + 0.8 * b, 1.0};
}

/// The letters A to H as 5 x 7 dots, as kDigits (the letter pairs' tiles).
inline const char* const kLetters[8][7] = {
    {".###.", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"},
    {"####.", "#...#", "#...#", "####.", "#...#", "#...#", "####."},
    {".###.", "#...#", "#....", "#....", "#....", "#...#", ".###."},
    {"####.", "#...#", "#...#", "#...#", "#...#", "#...#", "####."},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#####"},
    {"#####", "#....", "#....", "####.", "#....", "#....", "#...."},
    {".###.", "#...#", "#....", "#.###", "#...#", "#...#", ".###."},
    {"#...#", "#...#", "#...#", "#####", "#...#", "#...#", "#...#"}};

/// Digits 0 to 9 as 5 x 7 dots, a row a string, '#' for a dot.
inline const char* const kDigits[10][7] = {
    {".###.", "#...#", "#..##", "#.#.#", "##..#", "#...#", ".###."},
    {"..#..", ".##..", "..#..", "..#..", "..#..", "..#..", ".###."},
    {".###.", "#...#", "....#", "...#.", "..#..", ".#...", "#####"},
    {".###.", "#...#", "....#", "..##.", "....#", "#...#", ".###."},
    {"...#.", "..##.", ".#.#.", "#..#.", "#####", "...#.", "...#."},
    {"#####", "#....", "####.", "....#", "....#", "#...#", ".###."},
    {"..##.", ".#...", "#....", "####.", "#...#", "#...#", ".###."},
    {"#####", "....#", "...#.", "..#..", ".#...", ".#...", ".#..."},
    {".###.", "#...#", "#...#", ".###.", "#...#", "#...#", ".###."},
    {".###.", "#...#", "#...#", ".####", "....#", "...#.", ".##.."}};

/// The 18 bytes that open a TGA file of this size.
inline std::vector<uint8_t> tgaHeader(int width, int height)
{
    std::vector<uint8_t> bytes(18, 0);
    bytes[2] = 2; // uncompressed true colour
    bytes[12] = static_cast<uint8_t>(width & 0xFF);
    bytes[13] = static_cast<uint8_t>(width >> 8);
    bytes[14] = static_cast<uint8_t>(height & 0xFF);
    bytes[15] = static_cast<uint8_t>(height >> 8);
    bytes[16] = 32;
    bytes[17] = 8; // eight alpha bits, rows from the bottom
    return bytes;
}

/// Writes the bytes to the file; a failure is said on standard error.
inline bool writeFile(const std::string& path, const std::vector<uint8_t>& bytes)
{
    FILE* file = std::fopen(path.c_str(), "wb");
    if (!file)
    {
        std::fprintf(stderr, "cannot write %s\n", path.c_str());
        return false;
    }
    const bool ok = std::fwrite(bytes.data(), 1, bytes.size(), file) == bytes.size();
    return std::fclose(file) == 0 && ok;
}

/// The points of a sector (1 to 10) of location 4's dart board, sector 1
/// at the top and the rest clockwise: 1, 10, 2, 9, 3, 8, 4, 7, 5, 6.
inline int dartBoardPoints(int sector)
{
    return sector % 2 == 1 ? (sector + 1) / 2 : 10 - (sector - 2) / 2;
}
/// The size of a digit's box of the dart board's points, in its face.
inline constexpr double kDartDigitWidth = 0.07, kDartDigitHeight = 0.1;
/// Where the points of a sector of the dart board stand on the board's
/// face (left and top, 0 to 1, the face's top at 0): the box of the one
/// digit, or of either digit of 10 (digit 0 or 1).
inline void dartBoardNumber(int sector, int digit, double& left, double& top)
{
    const double angle = (sector - 1) * 36.0 * 3.14159265358979 / 180.0, radius = 0.28;
    const double shift = dartBoardPoints(sector) == 10 ? (digit == 0 ? -0.04 : 0.04) : 0.0;
    left = 0.5 + radius * std::sin(angle) + shift - kDartDigitWidth / 2.0;
    top = 0.5 - radius * std::cos(angle) - kDartDigitHeight / 2.0;
}

/// A picture drawn by a function of (u, v) in 0..1, v = 0 at the top.
inline bool writePicture(const std::string& path, int width, int height,
                         const std::function<Colour(double, double)>& at)
{
    std::vector<uint8_t> bytes = tgaHeader(width, height);
    auto byte = [](double v) { return static_cast<uint8_t>(255.0 * std::clamp(v, 0.0, 1.0) + 0.5); };
    for (int y = height - 1; y >= 0; --y)
        for (int x = 0; x < width; ++x)
        {
            const Colour c = at((x + 0.5) / width, (y + 0.5) / height);
            bytes.push_back(byte(c.b));
            bytes.push_back(byte(c.g));
            bytes.push_back(byte(c.r));
            bytes.push_back(byte(c.a));
        }
    return writeFile(path, bytes);
}
} // namespace Picture
