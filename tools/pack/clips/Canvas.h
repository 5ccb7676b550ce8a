#pragma once

#include "assets/Image.h"

#include <map>
#include <vector>

namespace drov::pack {

using Palette = std::map<char, Argb>;

/// The position of an art pixel.
struct Spot {
    int x = 0;
    int y = 0;
};

/// A rectangle of art pixels.
struct Box {
    int x = 0;
    int y = 0;
    int width = 0;
    int height = 0;

    int right() const { return x + width; }
    int bottom() const { return y + height; }
    bool empty() const { return width <= 0 || height <= 0; }
    bool contains(int px, int py) const { return px >= x && px < right() && py >= y && py < bottom(); }
    Box grown(int by) const { return {x - by, y - by, width + 2 * by, height + 2 * by}; }
    Box united(const Box& other) const;

    template <typename Visit>
    void forEach(Visit visit) const
    {
        for (int py = y; py < bottom(); ++py) {
            for (int px = x; px < right(); ++px)
                visit(px, py);
        }
    }
};

/// A pixel that has a colour's character but no colour yet.
struct Cell {
    static constexpr char BLANK = '.';

    char key = BLANK;
    const Palette* palette = nullptr;  ///< asked before the frame's colours
    Argb glaze = TRANSPARENT;          ///< laid over its colour

    bool blank() const { return key == BLANK; }
};

/// A drawing in cells. One with a size cuts off what lies outside; one without grows as it is drawn on.
class Canvas {
public:
    Canvas() = default;
    Canvas(int width, int height);

    const Box& box() const { return area; }

    /// The smallest box around the cells that are not blank.
    Box drawnBox() const;

    Cell at(int x, int y) const { return area.contains(x, y) ? cells[index(x, y)] : Cell{}; }
    void set(int x, int y, Cell cell);

    /// Makes room for `wanted`, if this canvas grows.
    void cover(const Box& wanted);

    /// Mirrored, then turned clockwise, with its top-left corner at (0, 0).
    Canvas transformed(bool flip, bool verticalFlip, int quarterTurns) const;

private:
    std::size_t index(int x, int y) const
    {
        return static_cast<std::size_t>(y - area.y) * area.width + (x - area.x);
    }

    Box area;
    bool grows = true;
    std::vector<Cell> cells;
};

}
