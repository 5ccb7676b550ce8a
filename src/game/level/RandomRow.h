#pragma once

#include "host/Runtime.h"
#include "main/GlobVars.h"

namespace drov {

/// A whole number of tiles from -2 to 2, in px.
inline double randomTileOffset()
{
    return runtime().random.wholeBetween(-2, 3) * TILE_SIZE;
}

/// A height up to two tiles from `y`, moved by whole tiles until it lies between `top` and `bottom`.
inline double randomRowNear(double y, double top, double bottom)
{
    y += randomTileOffset();
    while (y > bottom)
        y -= TILE_SIZE;
    while (y < top)
        y += TILE_SIZE;
    return y;
}

}
