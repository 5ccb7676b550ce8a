#pragma once

#include "display/Container.h"

namespace drov {

/// Points as the player sees them won: outlined glyphs of the clip ScorePopGlyphs, which read over a white
/// cloud as over a dark wall. The line of them is centred on the origin.
class PointsLabel final : public Container {
public:
    explicit PointsLabel(int points);

    double lineWidth = 0;   ///< px, from the first glyph's cell to the last one's
    double lineHeight = 0;  ///< px
};

}
