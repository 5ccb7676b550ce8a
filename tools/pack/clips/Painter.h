#pragma once

#include "clips/Canvas.h"
#include "clips/Statement.h"

namespace drov::pack {

class ClipFile;

/// Carries out one drawing step, with the pieces and palettes that `file` knows.
void paint(Canvas& canvas, const Statement& step, ClipFile& file);

}
