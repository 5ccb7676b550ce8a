#pragma once

#include "levels/Art.h"
#include "levels/Legend.h"

namespace drov::pack::levels {

/// Reads a level, shapes its terrain and makes the checks that need neither other levels nor finished art.
Level compileLevel(std::string_view source, const std::string& file, const Legend& legend, const Art& art);

}
