#pragma once

#include "display/TextField.h"

namespace drov {

class Clip;

/// The format of all texts. Each text takes a copy and adjusts that.
inline const TextFormat TF_MAIN{.font = "main"};

namespace GlobalFunctions {

/// The main format with centred lines, that many px apart.
TextFormat centredFormat(double leading);

/// Swaps a text that a layout places for one in the main format, one pixel higher.
TextField& replaceTextField(Clip& layout, std::string_view name);

}

}
