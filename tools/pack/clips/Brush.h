#pragma once

#include "clips/Canvas.h"

#include <span>
#include <string>

namespace drov::pack {

/// Draws shapes on a canvas, on those pixels that its `over` and `dither` settings let through.
struct Brush {
    static constexpr int SOLID = 100;  // per cent

    Canvas& canvas;
    std::string over;  ///< the colours that may be covered: "*" for any that is drawn, empty for no limit
    int dither = SOLID;

    void plot(int x, int y, Cell cell);
    void fill(char color, const Box& box);
    void ellipse(char color, const Box& box);
    void polygon(char color, std::span<const Spot> corners);
    void line(char color, Spot from, Spot to);

    /// The points must run from left to right.
    void ridge(char color, int bottom, std::span<const Spot> points);
    void fade(const Box& box, std::span<const char> colors);
};

}
