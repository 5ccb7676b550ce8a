#pragma once

#include "core/Geometry.h"
#include "level/LevelData.h"

#include <functional>
#include <map>
#include <optional>

namespace drov::route {

/// How far each tile of a level is from its pole or axe, for something that flies. It knows of walls,
/// pipes and teleporters but not of gravity, so it can only suggest.
class Compass {
public:
    /// Where a character's feet are.
    struct Place {
        char area;
        Point feet;
    };

    Compass(const LevelData& levels, const std::string& levelId);

    /// In px.
    double distance(const Place& place) const;

    /// What a maze adds to that: the way back to a checkpoint that was missed, or once round its loop for
    /// one that should have been. `touched` are the checkpoint columns that have been passed.
    double detour(const Place& place, const std::vector<Rect>& touched) const;

    /// 1 if the way leads right, -1 if left.
    int heading(const Place& place) const;

    /// How much nearer the goal the pipe under these feet seems to lead, if there is one. It may be negative.
    std::optional<double> gainByPipe(const Place& place) const;
    bool solidAt(char area, Point point) const;

private:
    struct Tile {
        char area;
        int row;
        int column;

        auto operator<=>(const Tile&) const = default;
    };

    /// A maze's checkpoint, with the x at which its teleporter takes the player and the x at which it lets
    /// go.
    struct Gate {
        char area;
        Point at;
        double startX;
        double endX;
    };

    struct Area {
        AreaData data;
        std::vector<std::vector<double>> distances;  ///< by row and column
    };

    void readArea(const LevelData& levels, const std::string& levelId, char letter);
    void link();
    void linkPipes(char letter);
    void linkTeleporters(char letter);
    void spread();

    static Tile tileOf(const Place& place);
    std::vector<Tile> find(char area, const std::function<bool(Cell)>& test) const;
    Cell objectAt(const Tile& tile) const { return areas.at(tile.area).data.pickups[tile.row][tile.column]; }
    bool inside(const Tile& tile) const;
    bool solid(const Tile& tile) const;
    double distanceOf(const Tile& tile) const;

    std::map<char, Area> areas;
    std::vector<Tile> goals;
    std::vector<Gate> gates;
    std::multimap<Tile, Tile> waysInto;  ///< from where one is carried to a tile
    std::vector<Tile> deadEnds;          ///< teleporters that nobody walks through
};

}
