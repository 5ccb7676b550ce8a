/*
 * Gathers teleporter cells as records, then in one pass sorts them, turns each run into one
 * teleporter and lets the teleporters look for their partners.
 */
#include "level/TeleporterColumns.h"

#include "level/Level.h"

namespace drov {
namespace {

Teleporter::Type typeOf(Cell cell)
{
    if (cell.has("Start"))
        return cell.has("One") ? Teleporter::Type::StartOne : Teleporter::Type::Start;
    if (cell.has("CheckPoint"))
        return Teleporter::Type::CheckPoint;
    if (cell.has("End"))
        return Teleporter::Type::End;
    throw CellError("a teleporter is a Start, a CheckPoint or an End");
}

}

void TeleporterColumns::addCell(Cell cell, Point foot)
{
    teleDataVec.push_back({typeOf(cell), cell.digit("&&number="), foot.x, foot.y});
}

void TeleporterColumns::setUpTeleporters(Level& level, const Fail& fail)
{
    std::ranges::sort(teleDataVec);

    std::vector<Teleporter*> teleVec;
    for (auto top = teleDataVec.begin(); top != teleDataVec.end();) {
        // An End never joins a run, so each End cell becomes a teleporter of its own.
        const auto next = std::find_if(top + 1, teleDataVec.end(), [&](const Record& r) {
            return r.type == Teleporter::Type::End || r.type != top->type || r.number != top->number
                   || r.x != top->x;
        });
        // The sort compares y last, so a run ends with its lowest tile. Feet at 64, 96 and 128
        // give a bottom of 128 and a height of 128 + 32 - 64 = 96.
        const double bottom = next[-1].y;
        const auto column =
            create<Teleporter>(top->type, top->number, Point{top->x, bottom}, bottom + TILE_SIZE - top->y);
        level.addToLevelNow(column);
        teleVec.push_back(column.get());
        top = next;
    }

    // Pairing waits until the list is complete, since each teleporter is handed all of it.
    for (Teleporter* teleporter : teleVec)
        teleporter->getRelationships(teleVec);
    for (const Teleporter* teleporter : teleVec) {
        if (!teleporter->paired())
            fail({teleporter->x, teleporter->y - TILE_SIZE}, "the teleporter lacks its start or its end");
    }
}

}
