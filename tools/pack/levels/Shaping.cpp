/*
 * Turns the "@" placeholders of an area into the names of pieces that can be drawn. Poles are
 * raised first; then the area is copied, and each remaining placeholder goes to the function
 * listed for its key, which looks at the neighbours in the copy and returns a piece name. Braces
 * in that name are filled from the theme before it is written into the area itself. A cell that
 * cannot be shaped ends the work with an error.
 */
#include "levels/Shaping.h"

#include "levels/CellText.h"

#include <cstdint>
#include <map>

namespace drov::pack::levels {

namespace {

constexpr int POLE_TOP_ROW = 2;
constexpr unsigned PLAIN_GROUND_WEIGHT = 3;  // against 1 for each variation

/// Scatters without a pattern, and the same way in every build.
unsigned scatter(Spot spot)
{
    std::uint32_t bits = spot.column * 0x9E3779B1u + spot.row * 0x85EBCA77u;
    bits = (bits ^ (bits >> 15)) * 0xC2B2AE3Du;
    // The caller takes a remainder, which leans on the low bits, so the better mixed upper bits
    // are moved down.
    return bits >> 13;
}

/// A tile of the area as it was drawn, and its neighbours.
struct Surroundings {
    const Area& area;
    const Art& art;
    Spot spot;

    std::string_view at(int right, int down) const { return area.terrain(spot.step(right, down)); }
    bool same(int right, int down) const { return keyOf(at(right, down)) == keyOf(at(0, 0)); }

    /// Ground and ledges run on beyond the edges of the map.
    bool ends(int right, int down) const { return area.holds(spot.step(right, down)) && !same(right, down); }
};

std::string ground(const Surroundings& tile)
{
    // The letters keep the order T, B, L, R: an orchard tile that ends above and to the left asks
    // for groundOrchard_TL.
    const std::string sides = std::string(tile.ends(0, -1) ? "T" : "") + (tile.ends(0, 1) ? "B" : "")
                              + (tile.ends(-1, 0) ? "L" : "") + (tile.ends(1, 0) ? "R" : "");
    const std::string plain = tile.area.theme.fill("ground{Theme}_") + (sides.empty() ? "in" : sides);

    std::vector<std::string> choices(PLAIN_GROUND_WEIGHT, plain);
    // The numbering must run on from 2 without a gap, as the first missing frame ends the search.
    // With 2 and 3 present there are five choices, three of them plain.
    for (char digit = '2'; tile.art.frame("Ground", plain + digit); ++digit)
        choices.push_back(plain + digit);
    return choices[scatter(tile.spot) % choices.size()];
}

std::string ledge(const Surroundings& tile)
{
    const bool left = tile.ends(-1, 0);
    const bool right = tile.ends(1, 0);
    // A ledge of a single tile ends on both sides and gets the middle piece too.
    return std::string("platform{Theme}") + (left == right ? "Mid" : left ? "Left" : "Right");
}

/// A pipe that runs into the ceiling has no lip.
bool hasLip(const Surroundings& tile)
{
    return !tile.same(0, -1) && tile.at(0, -1) != "@ground";
}

std::string pipeLeft(const Surroundings& tile)
{
    // Where a side pipe joins, another side pipe diagonally below means that this is the upper of
    // the two joint tiles.
    if (tile.at(-1, 0) == "@sidePipe")
        return tile.at(-1, 1) == "@sidePipe" ? "pipeJointTop" : "pipeJointBottom";
    return hasLip(tile) ? "pipeTopLeft" : "pipeLeft";
}

std::string pipeRight(const Surroundings& tile)
{
    return hasLip(tile) ? "pipeTopRight" : "pipeRight";
}

std::string sidePipe(const Surroundings& tile)
{
    return std::string(tile.same(-1, 0) ? "pipeSide" : "pipeMouth") + (tile.same(0, 1) ? "Top" : "Bottom");
}

std::string rope(const Surroundings& tile)
{
    if (!tile.same(-1, 0))
        return "pullyCornerLeft{Rope}";
    return tile.same(1, 0) ? "pullyLine{Rope}" : "pullyCornerRight{Rope}";
}

std::string cannon(const Surroundings& tile)
{
    return tile.same(0, -1) ? "blockCanonSegment" : "blockCanon";
}

std::string liquid(const Surroundings& tile)
{
    return keyOf(tile.at(0, 0)).substr(1) + (tile.same(0, -1) ? "Fill" : "Top");
}

void raisePole(Area& area, Spot foot)
{
    const auto put = [&](Spot spot, const char* piece) {
        if (!area.holds(spot) || area[spot].terrain != BLANK_CELL)
            throw area.fault(foot, "there is no room for the flag pole");
        area[spot].terrain = piece;
        area[spot].line = area[foot].line;
    };
    area[foot].terrain = area.theme.fill("block{Theme}");
    put({foot.column, POLE_TOP_ROW}, "flagPoleTop");
    // A foot in row 12 gets nine of these, in rows 3 to 11.
    for (int row = POLE_TOP_ROW + 1; row < foot.row; ++row)
        put({foot.column, row}, "flagPole");
    // A foot in column 0 is refused here, since the flag hangs one column to its left.
    put({foot.column - 1, POLE_TOP_ROW + 1}, "flag");
}

}

void shapeTerrain(Area& area, const Art& art)
{
    static const std::map<std::string, std::string (*)(const Surroundings&)> SHAPES{
        {"@ground", ground},       {"@ledge", ledge},       {"@pipeLeft", pipeLeft},
        {"@pipeRight", pipeRight}, {"@sidePipe", sidePipe}, {"@rope", rope},
        {"@cannon", cannon},       {"@lava", liquid},       {"@water", liquid}};

    for (const Spot foot : area.find("@pole"))
        raisePole(area, foot);

    // Neighbours have to be read from a copy: a tile already rewritten has lost its "@ground", and
    // the next one would take it for an edge.
    const Area drawn = area;
    for (const Spot spot : drawn.find("@")) {
        const std::string key = keyOf(drawn[spot].terrain);
        const auto shape = SHAPES.find(key);
        if (shape == SHAPES.end())
            throw area.fault(spot, "unknown cell '" + key + "'");
        // Only the key is exchanged; whatever follows it in the cell is kept.
        area[spot].terrain.replace(0, key.size(), area.theme.fill(shape->second({drawn, art, spot})));
    }
}

}
