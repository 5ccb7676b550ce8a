#pragma once

#include "core/Geometry.h"
#include "utils/CustomDictionary.h"

#include <optional>

namespace drov {

class AnimatedObject;
class EnemySpawner;
class Ground;
class Scenery;

/// An area that the player has left for another of the same level: its objects, parked as they were.
struct AreaSnapshot {
    CustomDictionary<AnimatedObject> objects;
    CustomDictionary<Ground> ground;
    CustomDictionary<Scenery> scenery;
    std::optional<Point> hwPnt;
    CustomDictionary<EnemySpawner> spawners;
};

}
