/*
 * Draws onto an image in memory by reducing each shape to filled rectangles. Outlines, art and
 * text go through fill, the one place that writes pixels, so they share its rounding, clipping and
 * blending. Text is drawn as art, one glyph after another.
 */
#include "clips/Paper.h"

#include "common/Blend.h"

namespace drov::pack {

namespace {

// Rounds to the nearest pixel edge inside the image: 2.5 gives 3, and -3 gives 0. The cast only
// truncates; adding 0.5 makes it round, since the clamp has already removed negative values.
int snap(double position, int limit)
{
    return static_cast<int>(std::clamp(position + 0.5, 0.0, static_cast<double>(limit)));
}

}

int textWidth(const Font& font, std::string_view text)
{
    int width = 0;
    for (const char c : text)
        width += font.glyph(c).width;
    return width;
}

void Paper::fill(const Rect& rect, Argb color)
{
    const int left = snap(rect.x, image.width);
    const int right = snap(rect.right(), image.width);
    const int bottom = snap(rect.bottom(), image.height);
    for (int y = snap(rect.y, image.height); y < bottom; ++y) {
        for (int x = left; x < right; ++x)
            image.at(x, y) = alphaOf(color) == 0xFF ? color : blend(image.at(x, y), color);
    }
}

void Paper::stroke(const Rect& rect, Argb color)
{
    fill({rect.x, rect.y, rect.width, 1}, color);
    fill({rect.x, rect.bottom() - 1, rect.width, 1}, color);
    fill({rect.x, rect.y, 1, rect.height}, color);
    fill({rect.right() - 1, rect.y, 1, rect.height}, color);
}

void Paper::draw(const Image& art, const Matrix& toPaper)
{
    for (int y = 0; y < art.height; ++y) {
        for (int x = 0; x < art.width; ++x) {
            if (alphaOf(art.at(x, y)) != 0)
                fill(toPaper * Rect{1.0 * x, 1.0 * y, 1, 1}, art.at(x, y));
        }
    }
}

void Paper::write(const Font& font, std::string_view text, Matrix toPaper)
{
    for (const char c : text) {
        draw(font.glyph(c), toPaper);
        toPaper = toPaper * Matrix::translation(font.glyph(c).width, 0);
    }
}

}
