#pragma once

#include "levels/Art.h"
#include "levels/Level.h"

namespace drov::pack::levels {

/// The area as a picture for its designer, wrapped into bands of 64 columns. It also shows what the player
/// cannot see: markers, what blocks hold, how far things swing.
Image paintMap(const Area& area, const Art& art);

}
