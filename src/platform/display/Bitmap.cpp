/*
 * Turns a display object into pixels that can then be recoloured and tested for hits: capture
 * sizes and fills the image on which the other two methods work.
 */
#include "display/Bitmap.h"

namespace drov {

void Bitmap::capture(const DisplayObject& source)
{
    Matrix toImage = Matrix::placement(0, 0, source.scaleX, source.scaleY, source.rotation);
    const Rect extent = toImage * source.localBounds();
    // Shifts the drawing so that no pixel index is negative. An extent from -3.4 to 6.6 is shifted
    // by 4, and its right edge at 10.6 makes the image 11 wide.
    toImage.tx = -std::floor(extent.x);
    toImage.ty = -std::floor(extent.y);

    image = Image(static_cast<int>(std::ceil(extent.right() + toImage.tx)),
                  static_cast<int>(std::ceil(extent.bottom() + toImage.ty)));
    source.drawInto(image, toImage);
    moveTo(source.x - toImage.tx, source.y - toImage.ty);
}

void Bitmap::replaceColor(Argb from, Argb to)
{
    std::ranges::replace(image.pixels, from, to);
}

bool Bitmap::hitTest(const Rect& rect, unsigned minAlpha) const
{
    // A rectangle wholly off the image clamps to an empty range, so nothing outside is read.
    const auto within = [](double at, int size) { return static_cast<int>(std::clamp(at, 0.0, 1.0 * size)); };
    const int left = within(std::floor(rect.x - x), image.width);
    const int right = within(std::ceil(rect.right() - x), image.width);
    const int bottom = within(std::ceil(rect.bottom() - y), image.height);

    for (int row = within(std::floor(rect.y - y), image.height); row < bottom; ++row) {
        if (std::any_of(image.row(row) + left, image.row(row) + right,
                        [&](Argb pixel) { return alphaOf(pixel) >= minAlpha; }))
            return true;
    }
    return false;
}

}
