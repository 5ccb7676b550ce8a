#pragma once

#include "common/SourceError.h"
#include "levels/Theme.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

namespace drov::pack::levels {

constexpr int AREA_ROWS = 15;
constexpr std::string_view BLANK_CELL = "0";

/// One tile of an area, as the two texts from which the game builds it.
struct Cell {
    std::string terrain{BLANK_CELL};
    std::string object{BLANK_CELL};
    int line = 0;  ///< of the source; 0 in the empty rows above a stretch
};

struct Spot {
    int column = 0;
    int row = 0;

    Spot step(int right, int down) const { return {column + right, row + down}; }
};

struct Area {
    std::string letter;
    Theme theme;
    std::string music;
    SourceLocation where;
    std::vector<std::array<Cell, AREA_ROWS>> columns;

    int width() const { return static_cast<int>(columns.size()); }
    bool holds(Spot spot) const;
    Cell& operator[](Spot spot) { return columns[spot.column][spot.row]; }
    const Cell& operator[](Spot spot) const { return columns[spot.column][spot.row]; }

    /// Blank outside the area.
    std::string_view terrain(Spot spot) const { return holds(spot) ? (*this)[spot].terrain : BLANK_CELL; }

    /// Every tile, in the order in which the game builds them: row by row from the top.
    std::vector<Spot> spots() const;

    /// The tiles whose terrain or object begins with the text, in the same order.
    std::vector<Spot> find(std::string_view prefix) const;

    /// An error that points at the line on which the tile was drawn.
    SourceError fault(Spot spot, const std::string& reason) const;
};

struct Level {
    std::string id;  ///< "1-1"
    int time = 0;
    SourceLocation where;
    std::vector<Area> areas;

    /// Null when there is none of that letter.
    const Area* area(std::string_view letter) const;
};

}
