#pragma once

#include "assets/Assets.h"

#include <functional>
#include <string_view>

namespace drov::pack::levels {

/// The game's drawings, for a reader that expects some of them to be missing.
class Art {
public:
    /// Gives the clip of a name, or null.
    using Finder = std::function<const ClipDef*(const std::string&)>;

    Art() = default;
    explicit Art(Finder finder) : findClip(std::move(finder)) {}

    /// The clip's first frame when the label is empty. Null when there is no such clip or label.
    const FrameDef* frame(std::string_view clip, std::string_view label = {}) const;

    /// The frame that the game shows for a terrain cell, or null.
    const FrameDef* terrain(std::string_view cell) const;

private:
    Finder findClip;
};

}
