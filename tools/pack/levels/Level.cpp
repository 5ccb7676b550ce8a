/*
 * Answers questions about a level's tiles and areas by linear search, in an order that other code
 * relies on.
 */
#include "levels/Level.h"

#include <algorithm>

namespace drov::pack::levels {

bool Area::holds(Spot spot) const
{
    return spot.column >= 0 && spot.column < width() && spot.row >= 0 && spot.row < AREA_ROWS;
}

std::vector<Spot> Area::spots() const
{
    std::vector<Spot> all;
    for (int row = 0; row < AREA_ROWS; ++row)
        for (int column = 0; column < width(); ++column)
            all.push_back({column, row});
    return all;
}

std::vector<Spot> Area::find(std::string_view prefix) const
{
    // Filtering keeps the order of spots, and a tile whose terrain and object both match appears
    // once.
    auto found = spots();
    std::erase_if(found, [&](Spot spot) {
        const Cell& cell = (*this)[spot];
        return !cell.terrain.starts_with(prefix) && !cell.object.starts_with(prefix);
    });
    return found;
}

SourceError Area::fault(Spot spot, const std::string& reason) const
{
    // Tiles without a source line, such as the empty rows above a stretch, are reported at the
    // area's own line.
    const int line = (*this)[spot].line;
    return {{where.file, line != 0 ? line : where.line},
            reason + " (area " + letter + ", column " + std::to_string(spot.column) + ')'};
}

const Area* Level::area(std::string_view letter) const
{
    const auto found = std::ranges::find(areas, letter, &Area::letter);
    return found != areas.end() ? &*found : nullptr;
}

}
