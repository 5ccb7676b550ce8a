#pragma once

#include "core/Geometry.h"
#include "level/Cell.h"
#include "pickups/Teleporter.h"

namespace drov {

class Level;

/// Collects an area's teleporter cells, and merges those that stand above each other into columns.
class TeleporterColumns {
public:
    using Fail = std::function<void(Point at, const std::string& reason)>;

    void addCell(Cell cell, Point foot);
    void setUpTeleporters(Level& level, const Fail& fail);

private:
    struct Record {
        Teleporter::Type type;
        int number;
        double x;
        double y;

        auto operator<=>(const Record&) const = default;
    };

    std::vector<Record> teleDataVec;
};

}
