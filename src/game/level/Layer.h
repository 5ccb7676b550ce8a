#pragma once

/// How a level's display is stacked, from back to front. What belongs to no layer lies above them all.
namespace drov::Layer {

enum {
    BACKDROP = -10,
    CASTLE_FLAG,
    SCENERY,
    FLAG_CLOTH,
    BEHIND_GROUND,
    GROUND,
    AFTER_GROUND,
    PLATFORMS,
    BOTTOM_OBJECTS,
    OBJECTS,
};

}
