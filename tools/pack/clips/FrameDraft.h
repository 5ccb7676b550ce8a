#pragma once

#include "assets/Assets.h"
#include "clips/Canvas.h"
#include "clips/Statement.h"

#include <optional>

namespace drov::pack {

/// A frame while its steps are carried out. It is coloured last, so a later palette recolours all of it.
struct FrameDraft {
    Canvas canvas;
    Palette colors;
    std::optional<Box> extent;
    bool flash = false;
    std::vector<Region> regions;
    std::vector<Placement> children;

    /// Takes on the palette's colours and keeps those that it lacks.
    void overlay(const Palette& palette);

    /// `frame` is blamed for a colour that no palette has.
    FrameDef finish(const std::string& label, const Statement& frame) const;
};

}
