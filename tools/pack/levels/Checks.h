#pragma once

#include "levels/Art.h"
#include "levels/Level.h"

#include <span>

// The game builds whatever it is given, so a level's faults must be found here. Each check throws a
// SourceError for the first that it finds.
namespace drov::pack::levels {

/// The backdrop and every piece of terrain have been drawn.
void checkArt(const Area& area, const Art& art);

/// Every object is one that the game knows, with the properties that it needs, in a place that suits it.
void checkCells(const Area& area);

/// What works only together is together: pulleys, teleporters, zones, pole and exit, axe and boss.
void checkDevices(const Area& area);

/// Starts and the halfway point are sound, and every pipe, vine and pit leads somewhere.
void checkWays(const Level& level, std::span<const Level> all);

}
