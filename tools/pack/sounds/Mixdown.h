#pragma once

#include "sounds/Score.h"
#include "sounds/Signal.h"

namespace drov::pack {

/// The finished sound, at the loudness that the score asks for. Throws `SourceError` when that would clip.
Samples mixDown(const Score& score);

}
