#pragma once

#include "display/DisplayObject.h"

namespace drov {

/// Pixels made at run time, one to a stage pixel.
class Bitmap : public DisplayObject {
public:
    Image image;

    /// Becomes a picture of `source`, and moves to where it covers the source exactly.
    void capture(const DisplayObject& source);

    /// Only pixels of exactly that value change.
    void replaceColor(Argb from, Argb to);

    /// Whether a pixel of at least that alpha lies in the rectangle, given in its parent's coordinates.
    bool hitTest(const Rect& rect, unsigned minAlpha) const;

    Rect localBounds() const override { return {0, 0, 1.0 * image.width, 1.0 * image.height}; }

protected:
    void paint(const Compositor& compositor) const override { compositor.draw(image, {}, 1); }
};

/// A rectangle of one colour.
class Shape : public DisplayObject {
public:
    Shape(const Rect& rect, Argb color) : rect(rect), color(color) {}

    Rect localBounds() const override { return rect; }

protected:
    void paint(const Compositor& compositor) const override { compositor.fill(rect, color); }

private:
    Rect rect;
    Argb color;
};

}
