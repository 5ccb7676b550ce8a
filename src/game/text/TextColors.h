#pragma once

#include "assets/Image.h"

namespace drov {

constexpr Argb COLOR_WHITE = 0xFFFFFFFF;
constexpr Argb COLOR_PINK = 0xFFFFCEC7;  ///< of the highlighted choice
constexpr Argb COLOR_GRAY = 0xFFAAAAAA;  ///< of a choice that cannot be taken

}
