#include "sdl/Letterbox.h"

#include <algorithm>
#include <cstring>

namespace drov {

namespace {

/// Rounds down, also below zero, so that the pixels left of a bar's edge are not taken for the stage's first.
int floorDivide(int number, int divisor)
{
    return number / divisor - (number % divisor < 0 ? 1 : 0);
}

/// Repeats each pixel of `source` `multiple` times, until `width` pixels are written.
void enlargeRow(const Argb* source, std::uint32_t* target, int width, int multiple)
{
    const int whole = width / multiple;
    for (int x = 0; x < whole; ++x, target += multiple)
        std::fill_n(target, multiple, source[x]);
    if (const int rest = width - whole * multiple; rest > 0)
        std::fill_n(target, rest, source[whole]);
}

}

Letterbox Letterbox::fit(int windowWidth, int windowHeight, int stageWidth, int stageHeight)
{
    const int multiple = std::max(1, std::min(windowWidth / stageWidth, windowHeight / stageHeight));
    const int width = stageWidth * multiple;
    const int height = stageHeight * multiple;
    return {multiple, std::max(0, (windowWidth - width) / 2), std::max(0, (windowHeight - height) / 2), width,
            height};
}

void Letterbox::toStage(int& x, int& y) const
{
    x = floorDivide(x - left, multiple);
    y = floorDivide(y - top, multiple);
}

void Letterbox::draw(const Image& picture, std::uint32_t* pixels, int pitch, int windowWidth,
                     int windowHeight) const
{
    const int shownWidth = std::min(width, windowWidth - left);
    const int shownHeight = std::min(height, windowHeight - top);
    const auto rowBytes = static_cast<std::size_t>(shownWidth) * sizeof(std::uint32_t);
    for (int y = 0; y < shownHeight; y += multiple) {
        std::uint32_t* target = pixels + static_cast<std::ptrdiff_t>(top + y) * pitch + left;
        enlargeRow(picture.row(y / multiple), target, shownWidth, multiple);
        // The other lines of the same stage row are copies of the first.
        for (int copy = 1; copy < multiple && y + copy < shownHeight; ++copy)
            std::memcpy(target + static_cast<std::ptrdiff_t>(copy) * pitch, target, rowBytes);
    }
}

}
