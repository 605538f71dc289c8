// The torn letter of location 2's envelopes, the pieces of its letter
// jigsaw: tools/piecegen draws the whole paper, tools/meshgen cuts each
// piece out of it, and the room table stands each piece where it lies in
// the whole (data/rooms/02.txt), so that a person puts the paper together
// by what the pieces show.
//
// The paper lies in the view's plane round its middle, x to the right and y
// up, in the units of the game's field.  Piece i is the part of the paper
// nearer to its point kPoints[i] than to any other piece's: its sides are
// the tears, and two pieces meet along a tear exactly where the game joins
// them as neighbours.
#pragma once

#include <array>
#include <cmath>
#include <utility>
#include <vector>

namespace LetterPieces
{
constexpr int kCount = 11;
constexpr double kWidth = 72.0, kHeight = 40.0;

/// Each piece's point: where its node stands when the paper is whole.
constexpr std::array<std::pair<double, double>, kCount> kPoints = {{{2, -11},
                                                                    {-14, 12},
                                                                    {-10, -1},
                                                                    {14, 0},
                                                                    {-30, 12},
                                                                    {2, 8},
                                                                    {20, 12},
                                                                    {-23, -3},
                                                                    {-12, -14},
                                                                    {16, -14},
                                                                    {28, -6}}};

typedef std::vector<std::pair<double, double>> Outline;

/// Piece i's outline on the paper, its corners anticlockwise: the paper's
/// rectangle cut down to the points nearer to kPoints[i] than to the others.
inline Outline outline(int i)
{
    Outline shape = {{-kWidth / 2, -kHeight / 2}, {kWidth / 2, -kHeight / 2}, {kWidth / 2, kHeight / 2},
                     {-kWidth / 2, kHeight / 2}};
    const double x = kPoints[static_cast<size_t>(i)].first, y = kPoints[static_cast<size_t>(i)].second;
    for (int j = 0; j < kCount; ++j)
    {
        if (j == i)
            continue;
        // Keep the side of the bisector a x + b y <= c that holds point i.
        const double u = kPoints[static_cast<size_t>(j)].first, v = kPoints[static_cast<size_t>(j)].second;
        const double a = u - x, b = v - y, c = (u * u + v * v - x * x - y * y) / 2.0;
        Outline kept;
        for (size_t k = 0; k < shape.size(); ++k)
        {
            const auto& p = shape[k];
            const auto& q = shape[(k + 1) % shape.size()];
            const double fp = a * p.first + b * p.second - c, fq = a * q.first + b * q.second - c;
            if (fp <= 0.0)
                kept.push_back(p);
            if ((fp < 0.0) != (fq < 0.0) && fp != fq)
            {
                const double t = fp / (fp - fq);
                kept.push_back({p.first + (q.first - p.first) * t, p.second + (q.second - p.second) * t});
            }
        }
        shape = kept;
    }
    return shape;
}

/// Where a point of the paper lies on its picture (u across, v down, 0..1).
inline std::pair<double, double> onPicture(double x, double y)
{
    return {x / kWidth + 0.5, 0.5 - y / kHeight};
}
} // namespace LetterPieces
