#pragma once

#include "levels/Level.h"

#include <span>

namespace drov::pack::levels {

/// The level description that the game reads.
std::string levelXml(std::span<const Level> levels);

}
