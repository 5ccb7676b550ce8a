/*
 * Mixes two colors by their alpha, with integers only.
 */
#pragma once

#include "assets/Image.h"

namespace drov::pack {

/// `above` laid over `below`; either may be translucent.
constexpr Argb blend(Argb below, Argb above)
{
    // Shares are scaled by 255: alpha 128 over an opaque color gives 32640 and 32385, together
    // 65025, which is alpha 255 again.
    const unsigned shareAbove = alphaOf(above) * 0xFF;
    const unsigned shareBelow = alphaOf(below) * (0xFF - alphaOf(above));
    const unsigned total = shareAbove + shareBelow;
    if (total == 0)
        return below;
    Argb result = total / 0xFF << 24;
    for (const int shift : {0, 8, 16})
        result |= ((above >> shift & 0xFF) * shareAbove + (below >> shift & 0xFF) * shareBelow) / total
                  << shift;
    return result;
}

}
