#pragma once

#include "level/Cell.h"

#include <memory>

namespace drov {

class AnimatedObject;
class Ground;

/// The solid piece that a terrain cell builds; null for scenery and blanks.
std::shared_ptr<Ground> makeGround(Cell terrain);

/// The enemy, item or device that an object cell builds, if any.
std::shared_ptr<AnimatedObject> makeObject(Cell object);

}
