/*
 * Gathers start and end markers while the grids are read, then creates one spawner for each zone
 * with both ends. addCell must have seen all the cells before createSpawners runs.
 */
#include "level/SpawnZones.h"

#include "enemies/Rocketo.h"
#include "level/Level.h"
#include "level/Spawners.h"

namespace drov {
namespace {

template <typename Spawner>
void addSpawner(Level& level, const auto& zone, auto... options)
{
    // Tests for presence, not value, so a marker at x = 0 counts.
    if (zone.start && zone.end)
        level.ENEMY_SPAWNER_DCT.addItem(*create<Spawner>(*zone.start, *zone.end, options...));
}

}

bool SpawnZones::addCell(Cell object, double x)
{
    // Picks the side of a zone from the marker's name. For fish the same test also picks the zone:
    // the first start goes to fish[0] and the second to fish[1], and ends are counted separately,
    // so the first end closes the zone of the first start.
    const auto bound = [&](Zone & zone) -> auto&
    {
        return object.has("Start") ? zone.start : zone.end;
    };
    if (object.has("spawnRocketo"))
        bound(object.has("Gray") ? grayRocketos : blackRocketos) = x;
    else if (object.has("flyingGillop"))
        bound(bound(fish[0]) ? fish[1] : fish[0]) = x;
    else if (object.has("nimbrel"))
        bound(nimbrel) = x;
    else
        return false;
    return true;
}

void SpawnZones::createSpawners(Level& level) const
{
    for (const Zone& zone : fish)
        addSpawner<FlyingGillopSpawner>(level, zone);
    addSpawner<NimbrelSpawner>(level, nimbrel);
    addSpawner<RocketoSpawner>(level, grayRocketos, Rocketo::COLOR_GRAY);
    addSpawner<RocketoSpawner>(level, blackRocketos, Rocketo::COLOR_BLACK);
}

}
