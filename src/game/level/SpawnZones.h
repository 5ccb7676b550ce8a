#pragma once

#include "level/Cell.h"

#include <array>
#include <optional>

namespace drov {

class Level;

/// Collects the markers of an area's spawn zones, and makes a spawner for each zone that has both.
class SpawnZones {
public:
    /// Tells whether the cell is such a marker.
    bool addCell(Cell object, double x);

    void createSpawners(Level& level) const;

private:
    struct Zone {
        std::optional<double> start;
        std::optional<double> end;
    };

    std::array<Zone, 2> fish;
    Zone nimbrel;
    Zone grayRocketos;
    Zone blackRocketos;
};

}
