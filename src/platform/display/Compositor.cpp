/*
 * Lays images on a target. Both draw and fill go through blit, which joins the placement to the
 * current matrix, snaps it to whole pixels and hands it to a Blit. That works backwards: for a
 * target pixel in the scissored box it finds the image pixel under the centre, shades it and lays
 * it over what is there. Upright images go row by row, with shortcuts for lines that need no
 * blending; turned ones go pixel by pixel.
 */
#include "display/Compositor.h"

#include <span>

namespace drov {
namespace {

constexpr Argb ALPHA_MASK = 0xFF000000;

unsigned channel(Argb color, int shift)
{
    return color >> shift & 0xFF;
}

Argb over(Argb source, Argb below)
{
    const unsigned alpha = alphaOf(source);
    if (alpha == 255)
        return source;
    if (alpha == 0)
        return below;

    // Colours are not premultiplied, so each is weighted by its share of the alpha. For 200 at
    // alpha 128 over an opaque 100, rest is 127 and the result is (200 * 128 + 100 * 127) / 255 =
    // 150.
    const unsigned rest = alphaOf(below) * (255 - alpha) / 255;
    Argb result = (alpha + rest) << 24;
    for (const int shift : {16, 8, 0})
        result |= (channel(source, shift) * alpha + channel(below, shift) * rest) / (alpha + rest) << shift;
    return result;
}

/// How a line of pixels hides what is under it. The simpler the case, the faster it is laid.
enum class Cover { Opaque, CutOut, Blended };

Cover coverOf(std::span<const Argb> line)
{
    Argb common = ALPHA_MASK;
    unsigned partial = 0;
    for (const Argb color : line) {
        common &= color;
        partial |= (alphaOf(color) + 1) & 0xFE;  // 0 for an alpha of 0 or 255
    }
    return common == ALPHA_MASK ? Cover::Opaque : partial == 0 ? Cover::CutOut : Cover::Blended;
}

void lay(std::span<const Argb> line, Cover cover, Argb* out)
{
    if (cover == Cover::Opaque)
        std::ranges::copy(line, out);
    else if (cover == Cover::CutOut)
        std::transform(line.begin(), line.end(), out, out,
                       [](Argb a, Argb b) { return alphaOf(a) != 0 ? a : b; });
    else
        std::transform(line.begin(), line.end(), out, out, over);
}

/// The target's pixels whose centres lie in a rectangle.
struct PixelBox {
    int left, top, right, bottom;

    PixelBox(const Rect& rect, const Rect& scissor)
        : left(edge(rect.x, scissor.x, scissor.right())), top(edge(rect.y, scissor.y, scissor.bottom())),
          right(edge(rect.right(), scissor.x, scissor.right())),
          bottom(edge(rect.bottom(), scissor.y, scissor.bottom()))
    {
    }

    static int edge(double at, double min, double max)
    {
        // Pixel i has its centre at i + 0.5. A span from 2.3 to 5.6 gives 2 and 6, the latter
        // exclusive, so pixels 2 to 5 are drawn. Boxes that share an edge neither overlap nor
        // leave a gap.
        return static_cast<int>(std::ceil(std::min(std::max(min, at), max) - 0.5));
    }

    bool empty() const { return left >= right || top >= bottom; }
};

/// One image on its way to the target.
class Blit {
public:
    Blit(const Compositor& state, const Image& image, const Matrix& toTarget, std::optional<Argb> tint)
        : state(state), image(image), toImage(toTarget.inverse()),
          box(toTarget * Rect{0, 0, 1.0 * image.width, 1.0 * image.height}, state.scissor), tint(tint)
    {
    }

    void run() const
    {
        if (box.empty())
            return;
        if (toImage.axisAligned())
            drawUpright();
        else
            drawTurned();
    }

private:
    /// Each row of the image is stretched once, and then laid on every target row that it covers.
    void drawUpright() const
    {
        // Both buffers are kept between calls to spare allocations, so drawing has to stay on one
        // thread.
        static std::vector<int> columns;
        static std::vector<Argb> line;
        columns.resize(box.right - box.left);
        line.resize(columns.size());
        // For an image at twice its size placed at 10, toImage has a = 0.5 and tx = -5, so target
        // column 13 reads 0.5 * 13.5 - 5 = 1.75, which is image column 1.
        for (std::size_t i = 0; i < columns.size(); ++i)
            columns[i] =
                indexAt(toImage.a * (box.left + static_cast<int>(i) + 0.5) + toImage.tx, image.width);

        int stretchedRow = -1;
        Cover cover = Cover::Blended;
        for (int y = box.top; y < box.bottom; ++y) {
            const int row = indexAt(toImage.d * (y + 0.5) + toImage.ty, image.height);
            if (row != stretchedRow)
                cover = stretch(image.row(stretchedRow = row), columns, line);
            lay(line, cover, state.target->row(y) + box.left);
        }
    }

    Cover stretch(const Argb* row, std::span<const int> columns, std::span<Argb> line) const
    {
        std::ranges::transform(columns, line.begin(), [row](int column) { return row[column]; });
        if (tint || state.filter || state.alpha < 1)
            std::ranges::transform(line, line.begin(), [this](Argb color) { return shade(color); });
        // Judged after shading, since an alpha below 1 turns an opaque line into a blended one.
        return coverOf(line);
    }

    void drawTurned() const
    {
        const Rect whole{0, 0, 1.0 * image.width, 1.0 * image.height};
        for (int y = box.top; y < box.bottom; ++y) {
            for (int x = box.left; x < box.right; ++x) {
                const Point source = toImage * Point{x + 0.5, y + 0.5};
                if (!whole.contains(source))
                    continue;
                Argb& out = state.target->at(x, y);
                out = over(shade(image.at(static_cast<int>(source.x), static_cast<int>(source.y))), out);
            }
        }
    }

    Argb shade(Argb color) const
    {
        // Clear pixels leave before the tint, so a tint fills the drawn shape and not its whole
        // rectangle. The filter comes after the tint and recolours it too.
        if (alphaOf(color) == 0)
            return TRANSPARENT;
        color = tint.value_or(color);
        if (state.filter)
            color = state.filter->apply(color);
        return static_cast<Argb>(std::lround(alphaOf(color) * state.alpha)) << 24 | (color & ~ALPHA_MASK);
    }

    static int indexAt(double position, int size)
    {
        // Rounding can carry a centre at the very edge just outside the image.
        return std::clamp(static_cast<int>(position), 0, size - 1);
    }

    const Compositor& state;
    const Image& image;
    Matrix toImage;
    PixelBox box;
    std::optional<Argb> tint;
};

void blit(const Compositor& state, const Image& image, const Matrix& placement, std::optional<Argb> tint)
{
    Matrix toTarget = state.matrix * placement;
    // An empty image has no pixel for indexAt to clamp to, and a scale of zero has no inverse.
    if (image.pixels.empty() || !std::isnormal(toTarget.determinant()))
        return;
    // On whole pixels, neighbouring tiles meet exactly and a moving sprite keeps its shape.
    toTarget.tx = std::floor(toTarget.tx + 0.5);
    // Halves go up on both sides of zero: tiles at -2.5 and 2.5 land on -2 and 3, still 5 apart,
    // where std::round would give -3 and 3.
    toTarget.ty = std::floor(toTarget.ty + 0.5);
    Blit(state, image, toTarget, tint).run();
}

}

Argb ColorMatrix::apply(Argb color) const
{
    Argb result = 0;
    const double* row = weights.data();
    // The shifts follow the order of the rows: red, green, blue, alpha.
    for (const int shift : {16, 8, 0, 24}) {
        const double value = row[0] * channel(color, 16) + row[1] * channel(color, 8)
                             + row[2] * channel(color, 0) + row[3] * alphaOf(color) + row[4];
        result |= static_cast<Argb>(std::lround(std::clamp(value, 0.0, 255.0))) << shift;
        row += 5;
    }
    return result;
}

void Compositor::draw(const Image& image, Point position, double pixelSize, std::optional<Argb> tint) const
{
    blit(*this, image, Matrix::placement(position.x, position.y, pixelSize, pixelSize), tint);
}

void Compositor::fill(const Rect& rect, Argb color) const
{
    // One pixel is stretched over the rectangle, so fills turn, fade and take filters as images
    // do.
    blit(*this, Image(1, 1, color), Matrix::placement(rect.x, rect.y, rect.width, rect.height), {});
}

}
