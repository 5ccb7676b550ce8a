#pragma once

#include <string_view>

namespace drov::pack::levels {

/// A key that the game knows in an object cell, and the drawing that stands for it on a map.
struct ObjectKind {
    std::string_view key;
    std::string_view clip;   ///< empty for what the player never sees
    std::string_view label;  ///< empty for the clip's first frame
};

/// Null for a key from which the game would build nothing, or something without a colour.
const ObjectKind* objectKind(std::string_view cell);

}
