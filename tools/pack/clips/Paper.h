#pragma once

#include "assets/Assets.h"

#include <string_view>

namespace drov::pack {

/// The width of a line of text, in the font's own pixels.
int textWidth(const Font& font, std::string_view text);

/// An opaque picture for people to look at. Matrices here do not rotate.
struct Paper {
    Image image;

    void fill(const Rect& rect, Argb color);
    void stroke(const Rect& rect, Argb color);
    void draw(const Image& art, const Matrix& toPaper);
    void write(const Font& font, std::string_view text, Matrix toPaper);
};

}
