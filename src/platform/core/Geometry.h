/*
 * Supplies the points, rectangles and affine maps for placing things on a plane whose y axis
 * points down. A Matrix multiplies a point, a rectangle or another matrix; in a product the
 * right-hand map applies first, so an outer placement stands on the left. All are plain values,
 * and the operations return new ones.
 */
#pragma once

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drov {

struct Point {
    double x = 0;
    double y = 0;

    bool operator==(const Point&) const = default;
};

struct Rect {
    double x = 0;
    double y = 0;
    double width = 0;
    double height = 0;

    bool operator==(const Rect&) const = default;

    double right() const { return x + width; }
    double bottom() const { return y + height; }
    // Both sides must be without extent: a rectangle 10 wide and 0 high is not empty, so united()
    // still takes it into account.
    bool empty() const { return width <= 0 && height <= 0; }
    // The right and bottom edges are outside, so a point on the border between two adjoining
    // rectangles belongs to one of them only.
    bool contains(Point p) const { return p.x >= x && p.x < right() && p.y >= y && p.y < bottom(); }

    /// What lies in both.
    Rect intersected(const Rect& other) const
    {
        // Clamping to this rectangle, whose sides must not be negative, gives a zero size when the
        // two are apart: for 0 to 10 and 20 to 25, left is 10 and the width is 10 - 10 = 0.
        const double left = std::clamp(other.x, x, right());
        const double top = std::clamp(other.y, y, bottom());
        return {left, top, std::clamp(other.right(), left, right()) - left,
                std::clamp(other.bottom(), top, bottom()) - top};
    }

    /// The smallest rectangle around both; an empty one adds nothing.
    Rect united(const Rect& other) const
    {
        if (empty() || other.empty())
            return empty() ? other : *this;
        const double left = std::min(x, other.x);
        const double top = std::min(y, other.y);
        return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
    }
};

/// An affine map: (x, y) goes to (a x + c y + tx, b x + d y + ty).
struct Matrix {
    double a = 1;
    double b = 0;
    double c = 0;
    double d = 1;
    double tx = 0;
    double ty = 0;

    static Matrix translation(double x, double y) { return {1, 0, 0, 1, x, y}; }

    /// Scales, then turns clockwise by `degrees`, then moves.
    static Matrix placement(double x, double y, double scaleX, double scaleY, double degrees = 0)
    {
        // Keeps b and c at exactly 0, which axisAligned() tests for; it also spares the
        // trigonometry.
        if (degrees == 0)
            return {scaleX, 0, 0, scaleY, x, y};
        const double cos = std::cos(degrees * std::numbers::pi / 180);
        const double sin = std::sin(degrees * std::numbers::pi / 180);
        // At 90 degrees and scale 1, (1, 0) goes to (0, 1), which is downwards and therefore
        // clockwise.
        return {scaleX * cos, scaleX * sin, -scaleY * sin, scaleY * cos, x, y};
    }

    bool axisAligned() const { return b == 0 && c == 0; }
    double determinant() const { return a * d - b * c; }

    Point operator*(Point p) const { return {a * p.x + c * p.y + tx, b * p.x + d * p.y + ty}; }

    /// `inner` first, then this.
    Matrix operator*(const Matrix& inner) const
    {
        // The inner offset goes through the whole outer map, so it is scaled and turned before the
        // outer offset is added.
        const Point origin = *this * Point{inner.tx, inner.ty};
        return {a * inner.a + c * inner.b,
                b * inner.a + d * inner.b,
                a * inner.c + c * inner.d,
                b * inner.c + d * inner.d,
                origin.x,
                origin.y};
    }

    /// The bounding box of the mapped rectangle.
    Rect operator*(const Rect& r) const
    {
        const Point origin = *this * Point{r.x, r.y};
        // A negative factor carries the far edge past the origin. With a = -1, c = 0 and a width
        // of 10 from x = 0, the box starts at -10 and is still 10 wide.
        return {origin.x + std::min(0.0, a * r.width) + std::min(0.0, c * r.height),
                origin.y + std::min(0.0, b * r.width) + std::min(0.0, d * r.height),
                std::abs(a * r.width) + std::abs(c * r.height),
                std::abs(b * r.width) + std::abs(d * r.height)};
    }

    /// Only meaningful when the determinant is not 0.
    Matrix inverse() const
    {
        const double det = determinant();
        // The offsets undo the move in the inverted scale: for scale 2 and tx = 10, a becomes 0.5
        // and tx becomes -20 / 4 = -5, so 10 maps back to 0.
        return {d / det, -b / det, -c / det, a / det, (c * ty - d * tx) / det, (b * tx - a * ty) / det};
    }
};

}
