/*
 * Stores cells row by row for a rectangle that may start at negative coordinates. `set` calls
 * `cover` for a cell outside; a growing canvas then moves its cells into a larger rectangle, while
 * one of fixed size stays as it is and the cell is dropped.
 */
#include "clips/Canvas.h"

#include <algorithm>

namespace drov::pack {

namespace {
constexpr int SPARE_ROOM = 16;  // art px around a new cell, so that its neighbours fit too
}

Box Box::united(const Box& other) const
{
    // An empty box adds nothing, so a union can start from a default Box without pulling in (0,
    // 0).
    if (empty() || other.empty())
        return empty() ? other : *this;
    const int left = std::min(x, other.x);
    const int top = std::min(y, other.y);
    return {left, top, std::max(right(), other.right()) - left, std::max(bottom(), other.bottom()) - top};
}

Canvas::Canvas(int width, int height)
    : area{0, 0, width, height}, grows(false), cells(static_cast<std::size_t>(width) * height)
{
}

Box Canvas::drawnBox() const
{
    Box drawn;
    area.forEach([&](int x, int y) {
        if (!drawn.contains(x, y) && !at(x, y).blank())
            drawn = drawn.united({x, y, 1, 1});
    });
    return drawn;
}

void Canvas::set(int x, int y, Cell cell)
{
    if (!area.contains(x, y))
        cover(Box{x, y, 1, 1}.grown(SPARE_ROOM));
    if (area.contains(x, y))
        cells[index(x, y)] = cell;
}

void Canvas::cover(const Box& wanted)
{
    // The union contains the present area, so equal sizes mean that nothing is to be added.
    const Box larger = area.united(wanted);
    if (!grows || (larger.width == area.width && larger.height == area.height))
        return;
    Canvas old = std::move(*this);
    area = larger;
    cells.assign(static_cast<std::size_t>(area.width) * area.height, {});
    old.area.forEach([&](int x, int y) { cells[index(x, y)] = old.at(x, y); });
}

Canvas Canvas::transformed(bool flip, bool verticalFlip, int quarterTurns) const
{
    Canvas result(area.width, area.height);
    result.area.forEach([&](int x, int y) {
        result.set(
            x, y,
            at(flip ? area.right() - 1 - x : area.x + x, verticalFlip ? area.bottom() - 1 - y : area.y + y));
    });
    // Masking with 3 turns -1 into 3, and four quarter turns into none.
    for (int turn = 0; turn < (quarterTurns & 3); ++turn) {
        Canvas turned(result.area.height, result.area.width);
        // The bottom-left cell becomes the top-left one: (0, 0) reads from (0, height - 1).
        turned.area.forEach(
            [&](int x, int y) { turned.set(x, y, result.at(y, result.area.height - 1 - x)); });
        result = std::move(turned);
    }
    return result;
}

}
