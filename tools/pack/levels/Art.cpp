/*
 * Looks up a clip through the finder and then a frame by its label, with null for whatever is
 * absent, the finder itself included.
 */
#include "levels/Art.h"

#include "levels/CellText.h"

#include <algorithm>

namespace drov::pack::levels {

const FrameDef* Art::frame(std::string_view clip, std::string_view label) const
{
    const ClipDef* drawn = findClip ? findClip(std::string(clip)) : nullptr;
    if (!drawn)
        return nullptr;
    const auto& frames = drawn->frames;
    const auto found = label.empty() ? frames.begin() : std::ranges::find(frames, label, &FrameDef::label);
    return found != frames.end() ? &*found : nullptr;
}

const FrameDef* Art::terrain(std::string_view cell) const
{
    // A blockCanon cell takes its clip's first frame, as an empty label skips the search.
    const std::string key = keyOf(cell);
    return frame(terrainClip(cell), key == "blockCanon" ? "" : key);
}

}
