#pragma once

#include "sounds/Score.h"
#include "sounds/Signal.h"

namespace drov::pack {

/// One note from its attack to the end of its release, without its echoes. `stepTime` is in ms.
Samples synthesise(const Note& note, double stepTime);

}
