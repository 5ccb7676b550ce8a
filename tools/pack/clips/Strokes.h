#pragma once

#include "clips/Brush.h"

namespace drov::pack {

/// A smooth line through the points, whose width changes evenly from its start to its end.
void drawStroke(Brush& brush, char color, int startWidth, int endWidth, std::span<const Spot> points);

/// A smooth stem through the points with leaflets up to `reach` long on both sides, which lean towards its
/// end.
void drawFrond(Brush& brush, char color, int reach, std::span<const Spot> points);

}
