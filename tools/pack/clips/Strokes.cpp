/*
 * Draws curved strokes and fern-like fronds with a brush. Both turn their points into a path of
 * closely spaced places first; a stroke then stamps ellipses along it, and a frond adds leaflets
 * that are short strokes themselves. The points must not be empty, as the first one is read at
 * once.
 */
#include "clips/Strokes.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>

namespace drov::pack {

namespace {

constexpr int SAMPLES_A_PIXEL = 4;
constexpr int LEAFLET_GAP = 3;         // art px along the stem
constexpr double LEAFLET_ANGLE = 1.1;  // radians from the stem

using Vector = std::complex<double>;

Spot nearestSpot(Vector v)
{
    return {static_cast<int>(std::lround(v.real())), static_cast<int>(std::lround(v.imag()))};
}

/// Places about a pixel apart along the Catmull-Rom curve through the points.
std::vector<Vector> trace(std::span<const Spot> points)
{
    // Indexes beyond either end repeat the end point, which gives the first and last segments the
    // neighbors that their tangents need.
    const auto point = [&](std::ptrdiff_t i) {
        const Spot spot = points[std::clamp<std::ptrdiff_t>(i, 0, std::ssize(points) - 1)];
        return Vector(spot.x, spot.y);
    };
    std::vector<Vector> path{point(0)};
    for (std::ptrdiff_t i = 0; i + 1 < std::ssize(points); ++i) {
        const Vector chord = point(i + 1) - point(i);
        const Vector leaving = (point(i + 1) - point(i - 1)) / 2.0;
        const Vector arriving = (point(i + 2) - point(i)) / 2.0;
        // A chord of (3, 4) has length 5 and gets 20 samples. Repeated points get none, so the
        // division by samples is not reached.
        const int samples = SAMPLES_A_PIXEL * static_cast<int>(std::abs(chord));
        for (int n = 1; n <= samples; ++n) {
            const double t = 1.0 * n / samples;
            const Vector place =
                point(i) + chord * (t * t * (3 - 2 * t)) + t * (1 - t) * (leaving * (1 - t) - arriving * t);
            const Vector moved = place - path.back();
            // Samples closer than 0.8 px on both axes are dropped, but the last one of a segment
            // is kept so that the path meets each given point.
            if (n == samples || std::max(std::abs(moved.real()), std::abs(moved.imag())) >= 0.8)
                path.push_back(place);
        }
    }
    return path;
}

/// How far along the path its place `i` lies, from 0 to 1.
double progress(const std::vector<Vector>& path, std::size_t i)
{
    // A path of a single place yields 0 instead of dividing by zero.
    return static_cast<double>(i) / static_cast<double>(std::max<std::size_t>(path.size() - 1, 1));
}

}

void drawStroke(Brush& brush, char color, int startWidth, int endWidth, std::span<const Spot> points)
{
    const auto path = trace(points);
    Spot last = points.front();
    for (std::size_t i = 0; i < path.size(); ++i) {
        const Spot at = nearestSpot(path[i]);
        const auto width = static_cast<int>(std::lround(std::lerp(startWidth, endWidth, progress(path, i))));
        brush.ellipse(color, {at.x - width / 2, at.y - width / 2, width, width});
        // Joins the stamps, so that rounding to whole pixels leaves no gap in a thin stroke.
        brush.line(color, last, at);
        last = at;
    }
}

void drawFrond(Brush& brush, char color, int reach, std::span<const Spot> points)
{
    drawStroke(brush, color, 2, 1, points);
    const auto path = trace(points);
    // The sine peaks where progress to the power 0.63 is 0.5, at about 0.33; there the length
    // equals reach, and at the tip it falls back to 1. Starting at the gap keeps the look back for
    // the heading inside the path.
    for (std::size_t i = LEAFLET_GAP; i < path.size(); i += LEAFLET_GAP) {
        // The leaflets are longest a third of the way along.
        const double length =
            1 + (reach - 1) * std::sin(std::numbers::pi * std::pow(progress(path, i), 0.63));
        const double heading = std::arg(path[i] - path[i - LEAFLET_GAP]);
        for (const double side : {-LEAFLET_ANGLE, LEAFLET_ANGLE}) {
            const Spot leaflet[] = {nearestSpot(path[i]),
                                    nearestSpot(path[i] + std::polar(length, heading + side))};
            drawStroke(brush, color, 2, 1, leaflet);
        }
    }
}

}
