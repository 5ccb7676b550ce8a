#pragma once

#include "levels/Art.h"
#include "levels/Level.h"

namespace drov::pack::levels {

/// Replaces each terrain that begins with "@" by the piece that fits its neighbours: the edge of a hill,
/// the end of a ledge, the lip of a pipe. A flag pole is put up on its foot.
void shapeTerrain(Area& area, const Art& art);

}
