#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

namespace drov {

/// 0xAARRGGBB, not premultiplied.
using Argb = std::uint32_t;

constexpr Argb TRANSPARENT = 0;
constexpr Argb OPAQUE_BLACK = 0xFF000000;
constexpr Argb OPAQUE_WHITE = 0xFFFFFFFF;

constexpr unsigned alphaOf(Argb color)
{
    return color >> 24;
}

/// One pixel of a drawing or a glyph covers this many stage pixels each way.
constexpr int ART_PIXEL = 2;

/// A grid of pixels, row by row from the top.
struct Image {
    int width = 0;
    int height = 0;
    std::vector<Argb> pixels;

    Image() = default;
    Image(int w, int h, Argb fill = TRANSPARENT)
        : width(w), height(h), pixels(static_cast<std::size_t>(w) * h, fill)
    {
    }

    bool operator==(const Image&) const = default;

    Argb* row(int y) { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    const Argb* row(int y) const { return pixels.data() + static_cast<std::ptrdiff_t>(y) * width; }
    Argb& at(int x, int y) { return row(y)[x]; }
    Argb at(int x, int y) const { return row(y)[x]; }
};

}
