#pragma once

#include "core/Geometry.h"

#include <array>

namespace drov::FireworkLocations {

/// In px from the castle flag's x and the firework pivot's y, in order of launching. A display of one or
/// three uses the first of them.
constexpr std::array<Point, 6> FW_6_ARR{{{-32, -128}, {-96, -32}, {96, -96}, {96, 0}, {0, -96}, {-96, -32}}};

}
