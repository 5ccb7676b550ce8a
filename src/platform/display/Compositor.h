#pragma once

#include "assets/Image.h"
#include "core/Geometry.h"

#include <array>
#include <optional>

namespace drov {

/// Four rows, for the output's red, green, blue and alpha: the weights of the input's red, green, blue
/// and alpha, then an offset. Channels run from 0 to 255.
struct ColorMatrix {
    std::array<double, 20> weights;

    bool operator==(const ColorMatrix&) const = default;
    Argb apply(Argb color) const;
};

/// Draws images into a target, nearest-neighbour. It is passed down the display list by value, and each
/// object adds its own placement and look.
struct Compositor {
    Image* target;
    Rect scissor;  ///< in the target's pixels, and within them
    Matrix matrix;
    double alpha = 1;
    const ColorMatrix* filter = nullptr;

    /// Draws the image with its top-left corner at `position`, each of its pixels `pixelSize` wide and
    /// high. With a tint, every pixel that is not transparent takes that colour.
    void draw(const Image& image, Point position, double pixelSize, std::optional<Argb> tint = {}) const;

    void fill(const Rect& rect, Argb color) const;
};

}
