#pragma once

#include "level/LevelData.h"
#include "level/SpawnZones.h"
#include "level/TeleporterColumns.h"

#include <functional>

namespace drov {

struct AreaSnapshot;
class AnimatedObject;
class Ground;
class Level;
class PipeTransporter;
class PitVacuum;
class Scenery;

/// Fills a level with the objects of its area, and ties them together.
class LevelBuilder {
public:
    LevelBuilder(Level& level, const AreaData& area) : level(level), area(area) {}

    /// From the grids, cell by cell and row by row.
    void buildLevel();

    /// From what was parked when the player left.
    void rebuildLevel(const AreaSnapshot& snapshot);

    /// The places at which the player may come in.
    const std::vector<PipeTransporter*>& arrivals() const { return pTransVec; }

private:
    void forEachCell(const std::function<void(Cell terrain, Cell object)>& visit);
    void buildCell(Cell terrain, Cell object);

    void placeGround(Ground& ground, Cell terrain);
    void placeScenery(Cell terrain);
    void noteScenery(Scenery& scenery);
    void placePitVacuum();

    void buildObject(Cell object);
    bool buildMarker(Cell object);
    void place(const std::shared_ptr<AnimatedObject>& object, Cell cell);
    void placePlayer(Cell object);
    void noteObject(AnimatedObject& object);

    void tieTogether();
    void pairPulleys();
    void setUpBoss();

    /// The bottom centre of the cell being built, or half a tile further right if it says so.
    Point foot(Cell cell) const;

    /// Raises the error of a malformed area, for the cell that holds the point.
    [[noreturn]] void fail(Point at, const std::string& reason) const;

    Level& level;
    const AreaData& area;
    Point corner;  ///< the top-left of the cell being built

    bool playerPlaced = false;
    Scenery* flag = nullptr;
    std::vector<Scenery*> pullyCornerVec;
    std::vector<PipeTransporter*> pTransVec;
    std::vector<PitVacuum*> pitVacVec;
    TeleporterColumns teleporters;
    SpawnZones spawnZones;

    std::vector<Ground*> gbVec;  ///< the boss's bridge
    Scenery* gbChain = nullptr;
    std::optional<double> gfbX;
};

}
