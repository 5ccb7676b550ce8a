#pragma once

#include "levels/Legend.h"

namespace drov::pack::levels {

/// Reads a level source, whose file is named after the level ("1-1.level"). Terrain that depends on its
/// neighbours is still a word with "@": see shapeTerrain.
Level readLevel(std::string_view source, const std::string& file, const Legend& legend);

}
