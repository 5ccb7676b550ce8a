/*
 * Builds a map of distances to the goal over the tiles of a level and answers questions from it.
 * The constructor first reads the areas that can be reached from area 'a', then collects goals,
 * pipes and teleporters, and last spreads distances backwards from the goals; each stage needs
 * what the one before has stored. The public queries only read that result, and turn a position in
 * px into a tile first.
 */
#include "routes/Compass.h"

#include "main/GlobVars.h"

#include <queue>

namespace drov::route {
namespace {

constexpr double FAR = 1e5;         // px, for what has no way to the goal
constexpr double CRAWL_COST = 6;    // times that of open air, for a gap one tile high
constexpr double CLIMB_COST = 0.4;  // times that of a tile sideways
constexpr int LOOK_AHEAD = 12;      // tiles

int numberOf(Cell cell)
{
    return cell.digit("number=");
}

double middleOf(int tile)
{
    return (tile + 0.5) * TILE_SIZE;
}

bool isEntry(Cell cell)
{
    return cell.has("pipeTransporterGlobal") && !cell.has("End");
}

}

Compass::Compass(const LevelData& levels, const std::string& levelId)
{
    readArea(levels, levelId, 'a');
    link();
    spread();
}

void Compass::readArea(const LevelData& levels, const std::string& levelId, char letter)
{
    if (letter == '0' || areas.contains(letter))
        return;
    // The entry exists before the recursion below, so two areas that lead to each other do not
    // call for one another forever. The reference survives the insertions made there because a
    // std::map does not move its elements.
    Area& area = areas[letter];
    area.data = levels.getCurrentLevel(levelId + letter);
    // FAR also stands for "not reached yet", which spread relies on when it compares distances.
    area.distances.assign(area.data.map.size(), std::vector(area.data.map[0].size(), FAR));
    for (const auto& row : area.data.pickups) {
        for (const Cell cell : row) {
            if (cell.destination().size() == 1)
                readArea(levels, levelId, cell.destination()[0]);
        }
    }
}

void Compass::link()
{
    for (const auto& [letter, area] : areas) {
        const auto axes = find(letter, [](Cell c) { return c.has("gravokAxe"); });
        const auto exits = find(letter, [](Cell c) { return c.has("levelExit"); });
        // Within an area that has an axe, the exits do not count as goals.
        std::ranges::copy(axes.empty() ? exits : axes, back_inserter(goals));
        linkPipes(letter);
        linkTeleporters(letter);
    }
}

void Compass::linkPipes(char letter)
{
    for (const Tile& entry : find(letter, [](Cell c) { return isEntry(c) && c.destination().size() == 1; })) {
        // Destination "0" stays in the same area. Exit number 0 leads to the player's start there,
        // any other to the "VertEnd" cell with that number.
        const Cell pipe = objectAt(entry);
        const char to = pipe.destination() == "0" ? letter : pipe.destination()[0];
        const int exit = numberOf(pipe);
        const auto arrives = [&](Cell c) {
            return exit == 0 ? c.has("playerStart") : c.has("VertEnd") && numberOf(c) == exit;
        };
        // A numbered exit puts the player one row above its cell, so an end in row 10 is reached
        // in row 9. The arrival is the key and the entry the value, since spread asks how one gets
        // to a tile.
        for (const Tile& arrival : find(to, arrives))
            waysInto.emplace(Tile{to, arrival.row - (exit == 0 ? 0 : 1), arrival.column}, entry);
    }
}

void Compass::linkTeleporters(char letter)
{
    for (int number = 0; number <= 9; ++number) {
        const auto cells = [&](std::string_view kind) {
            return find(letter, [&](Cell c) { return c.has(kind) && numberOf(c) == number; });
        };
        const auto starts = cells("teleporterStart");
        const auto checkpoints = cells("teleporterCheckPoint");
        if (starts.empty())
            continue;

        // A teleporter start without an end of the same number makes at() throw.
        const int endColumn = cells("teleporterEnd").at(0).column;
        // find returns cells by row, so the first and last starts bound the teleporter's height.
        // Starts in rows 3 and 6 stand for rows 3, 4, 5 and 6, all in the first one's column.
        for (Tile start = starts.front(); start.row <= starts.back().row; ++start.row) {
            waysInto.emplace(Tile{letter, start.row, endColumn}, start);
            if (checkpoints.empty())
                deadEnds.push_back(start);
        }
        for (const Tile& point : checkpoints)
            gates.push_back({letter,
                             {middleOf(point.column), middleOf(point.row)},
                             middleOf(starts[0].column),
                             middleOf(endColumn)});
    }
}

/// Shortest paths, backwards from the goals.
void Compass::spread()
{
    using Step = std::pair<double, Tile>;
    std::priority_queue<Step, std::vector<Step>, std::greater<>> open;
    for (const Tile& goal : goals)
        open.emplace(0, goal);

    while (!open.empty()) {
        const auto [distance, tile] = open.top();
        open.pop();
        // A tile can be queued several times. The cheapest entry comes out first and sets the
        // distance, and later ones are dropped here, as is anything that costs FAR or more.
        if (distance >= distanceOf(tile))
            continue;
        areas.at(tile.area).distances[tile.row][tile.column] = distance;

        for (auto [way, end] = waysInto.equal_range(tile); way != end; ++way)
            open.emplace(distance + TILE_SIZE, way->second);
        for (const auto& [down, right] :
             {std::pair(0, 1), std::pair(0, -1), std::pair(1, 0), std::pair(-1, 0)}) {
            const Tile from{tile.area, tile.row + down, tile.column + right};
            // The search runs backwards, so `from` is the tile one would come from. A dead end
            // gets no distance from its neighbours, only through its teleporter.
            if (!inside(from) || solid(from) || std::ranges::count(deadEnds, from) > 0)
                continue;
            const bool low = solid({from.area, from.row - 1, from.column})
                             && solid({from.area, from.row + 1, from.column});
            // Leaving a low gap costs as much as 6 tiles sideways, so a detour of five open tiles
            // wins against it. A tile up or down costs 0.4.
            open.emplace(distance + TILE_SIZE * (low ? CRAWL_COST : down != 0 ? CLIMB_COST : 1), from);
        }
    }
}

std::vector<Compass::Tile> Compass::find(char area, const std::function<bool(Cell)>& test) const
{
    std::vector<Tile> found;
    const auto& grid = areas.at(area).data.pickups;
    for (int row = 0; row < std::ssize(grid); ++row) {
        for (int column = 0; column < std::ssize(grid[row]); ++column) {
            if (!grid[row][column].blank() && test(grid[row][column]))
                found.push_back({area, row, column});
        }
    }
    return found;
}

bool Compass::inside(const Tile& tile) const
{
    const auto& grid = areas.at(tile.area).distances;
    return tile.row >= 0 && tile.row < std::ssize(grid) && tile.column >= 0
           && tile.column < std::ssize(grid[0]);
}

bool Compass::solid(const Tile& tile) const
{
    // Beyond the edge nothing is solid, so spread has to test inside separately.
    if (!inside(tile))
        return false;
    const Cell cell = areas.at(tile.area).data.map[tile.row][tile.column];
    constexpr std::string_view SOLID[] = {"ground", "block", "Block", "cloudFace", "platform",
                                          "box",    "pipe",  "brick", "Bridge"};
    return !cell.blank() && !cell.has("Invisible")
           && std::ranges::any_of(SOLID, [&](auto word) { return cell.has(word); });
}

double Compass::distanceOf(const Tile& tile) const
{
    return inside(tile) ? areas.at(tile.area).distances[tile.row][tile.column] : FAR;
}

Compass::Tile Compass::tileOf(const Place& place)
{
    // Feet on a tile's top edge belong to the tile above it: at y = 3 * TILE_SIZE the row is 2.
    // Feet above the map count as row 0.
    return {place.area, std::max(0, static_cast<int>(place.feet.y - 1) / TILE_SIZE),
            static_cast<int>(place.feet.x) / TILE_SIZE};
}

double Compass::distance(const Place& place) const
{
    // Takes the position within the tile into account, so that progress shows before the next tile
    // is reached. At 10 px into a tile the result is 10 less if the way leads right and 10 more if
    // it leads left.
    return distanceOf(tileOf(place)) - heading(place) * std::fmod(place.feet.x, TILE_SIZE);
}

double Compass::detour(const Place& place, const std::vector<Rect>& touched) const
{
    // The longest detour counts, not the sum. A teleporter from x 1000 back to 600 adds 400 once
    // its checkpoint has been passed. For one that leads forward, a missed checkpoint at 500 with
    // the feet at 700 adds 2 * 200, there and back; ahead of the checkpoint the term is negative
    // and has no effect.
    double longest = 0;
    for (const Gate& gate : gates) {
        if (gate.area != place.area)
            continue;
        const bool passed =
            std::ranges::any_of(touched, [&](const Rect& column) { return column.contains(gate.at); });
        if (gate.endX < gate.startX && passed)
            longest = std::max(longest, gate.startX - gate.endX);
        else if (gate.endX > gate.startX && !passed && place.feet.x < gate.endX - 2 * TILE_SIZE)
            longest = std::max(longest, 2 * (place.feet.x - gate.at.x));
    }
    return longest;
}

int Compass::heading(const Place& place) const
{
    // The best tile a few steps downhill says more than the next one, which may be straight up.
    const Tile here = tileOf(place);
    Tile tile = here;
    for (int step = 0; step < LOOK_AHEAD && tile.column == here.column; ++step) {
        const Tile around[] = {{tile.area, tile.row, tile.column + 1},
                               {tile.area, tile.row, tile.column - 1},
                               {tile.area, tile.row - 1, tile.column},
                               {tile.area, tile.row + 1, tile.column}};
        // On a tie min takes the first candidate, so right goes before left.
        tile = std::ranges::min(around, {}, [this](const Tile& t) { return distanceOf(t); });
    }
    // Also 1 if the column is still the same after LOOK_AHEAD tiles.
    return tile.column < here.column ? -1 : 1;
}

std::optional<double> Compass::gainByPipe(const Place& place) const
{
    const Tile here = tileOf(place);
    for (const auto& [to, from] : waysInto) {
        // The feet have to be less than a tile from the right edge of the entry's cell, so over
        // its column or the next one.
        const bool overIt = from.area == here.area && from.row == here.row
                            && std::abs((from.column + 1) * TILE_SIZE - place.feet.x) < TILE_SIZE;
        // waysInto holds teleporters as well, which isEntry leaves out. If the exit has no way to
        // the goal, its FAR makes the gain strongly negative.
        if (overIt && isEntry(objectAt(from)))
            return distanceOf(here) - distanceOf(to);
    }
    return std::nullopt;
}

bool Compass::solidAt(char area, Point point) const
{
    return solid(tileOf({area, point}));
}

}
