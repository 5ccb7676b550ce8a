/*
 * Draws shapes by working out their pixels and handing each to `plot`, where the `dither` and
 * `over` settings decide whether it lands. Shapes given as a box call `cover` first, so that a
 * growing canvas is enlarged once and not bit by bit.
 */
#include "clips/Brush.h"

#include <algorithm>
#include <cmath>

namespace drov::pack {

namespace {

/// The pattern is fixed to the canvas, so that neighbouring shapes continue each other's.
bool inDither(int x, int y, int percent)
{
    constexpr int THRESHOLDS[2][2] = {{25, 75}, {100, 50}};
    // At 50 per cent, thresholds 25 and 50 pass, which lie diagonally and make a checkerboard.
    return THRESHOLDS[y & 1][x & 1] <= percent;
}

double slopeAt(std::span<const Spot> points, std::size_t i)
{
    // An inner point gets the slope between its neighbours, an end point that of its one segment.
    // For (0,0), (4,8), (8,8) the slopes are 2, 1 and 0.
    const Spot before = points[i == 0 ? 0 : i - 1];
    const Spot after = points[std::min(i + 1, points.size() - 1)];
    return static_cast<double>(after.y - before.y) / (after.x - before.x);
}

/// The height at `x` of the cubic Hermite curve from point `i` to the next.
double curveAt(std::span<const Spot> points, std::size_t i, int x)
{
    const Spot from = points[i];
    const Spot to = points[i + 1];
    const double run = to.x - from.x;
    const double t = (x - from.x) / run;
    return from.y + (to.y - from.y) * t * t * (3 - 2 * t)
           + run * t * (1 - t) * (slopeAt(points, i) * (1 - t) - slopeAt(points, i + 1) * t);
}

}

void Brush::plot(int x, int y, Cell cell)
{
    if (!inDither(x, y, dither))
        return;
    const Cell below = canvas.at(x, y);
    // An `over` of "." names the blank key and so limits the paint to blank cells.
    if (over.empty() || (over == "*" ? !below.blank() : over.find(below.key) != std::string::npos))
        canvas.set(x, y, cell);
}

void Brush::fill(char color, const Box& box)
{
    canvas.cover(box);
    box.forEach([&](int x, int y) { plot(x, y, {color}); });
}

void Brush::ellipse(char color, const Box& box)
{
    // Slightly inside the true edge, which keeps a 3 × 3 ellipse from being a square.
    constexpr double INSET = 0.1;  // art px
    const double radiusX = box.width / 2.0;
    const double radiusY = box.height / 2.0;
    canvas.cover(box);
    box.forEach([&](int x, int y) {
        // In a 3 × 3 box a corner's centre gives 2 × (1 / 1.4)² = 1.02 and is left out; without
        // the inset it would be 0.89.
        const double u = (x + 0.5 - box.x - radiusX) / (radiusX - INSET);
        const double v = (y + 0.5 - box.y - radiusY) / (radiusY - INSET);
        if (u * u + v * v <= 1)
            plot(x, y, {color});
    });
}

void Brush::polygon(char color, std::span<const Spot> corners)
{
    const auto [top, bottom] = std::ranges::minmax(corners, {}, &Spot::y);
    for (int y = top.y; y < bottom.y; ++y) {
        std::vector<int> crossings;
        Spot from = corners.back();
        for (const Spot to : corners) {
            // Level edges never satisfy this, so the division below is never by zero.
            if ((from.y <= y) != (to.y <= y)) {
                const double x = from.x + (y + 0.5 - from.y) * (to.x - from.x) / (to.y - from.y);
                // The first pixel whose centre is at or right of the crossing. Pairs of these
                // bound half-open runs, so corners (0,0), (4,0), (4,3), (0,3) fill x 0 to 3 and y
                // 0 to 2.
                crossings.push_back(static_cast<int>(std::ceil(x - 0.5)));
            }
            from = to;
        }
        std::ranges::sort(crossings);
        for (std::size_t i = 0; i + 1 < crossings.size(); i += 2) {
            for (int x = crossings[i]; x < crossings[i + 1]; ++x)
                plot(x, y, {color});
        }
    }
}

void Brush::line(char color, Spot from, Spot to)
{
    // At least 1, so that a line of one point does not divide by zero.
    const int steps = std::max({std::abs(to.x - from.x), std::abs(to.y - from.y), 1});
    for (int i = 0; i <= steps; ++i) {
        const auto along = [&](int length) {
            return static_cast<int>(std::lround(1.0 * length * i / steps));
        };
        plot(from.x + along(to.x - from.x), from.y + along(to.y - from.y), {color});
    }
}

void Brush::ridge(char color, int bottom, std::span<const Spot> points)
{
    for (std::size_t i = 0; i + 1 < points.size(); ++i) {
        for (int x = points[i].x; x <= points[i + 1].x; ++x)
            line(color, {x, static_cast<int>(std::lround(curveAt(points, i, x)))}, {x, bottom});
    }
}

void Brush::fade(const Box& box, std::span<const char> colors)
{
    const auto bands = static_cast<double>(colors.size());
    canvas.cover(box);
    box.forEach([&](int x, int y) {
        // Counted from the first band's middle. The middle half of the way to the next one is dithered.
        const double position = std::clamp((y + 0.5 - box.y) / box.height * bands - 0.5, 0.0, bands - 1);
        const auto band = static_cast<std::size_t>(position);
        const double shareOfNext = (position - std::floor(position) - 0.25) * 1.5 + 0.25;
        // On the last band the fraction is 0 and the share -12, below every threshold, so `band +
        // 1` never passes the end.
        plot(x, y, {colors[band + (inDither(x, y, static_cast<int>(shareOfNext * SOLID)) ? 1 : 0)]});
    });
}

}
