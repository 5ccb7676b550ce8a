#pragma once

#include "display/Clip.h"
#include "level/Layer.h"

namespace drov {

/// Decoration: one frame of a clip, which nothing collides with.
class Scenery : public Clip {
public:
    /// In px beyond the visible stage: where it is on screen.
    static constexpr double WINDOW_LEFT = 128;
    static constexpr double WINDOW_RIGHT = 96;

    explicit Scenery(std::string_view label, std::string_view clipName = "Scenery");

    bool isFlagCloth() const { return flagCloth; }
    void checkStgPos();
    int layer() const override { return flagCloth ? Layer::FLAG_CLOTH : Layer::SCENERY; }

private:
    bool flagCloth;
};

/// The rope from a pulley's corner down to its platform, in the corner's colour.
class PullyRope final : public Scenery {
public:
    explicit PullyRope(std::string_view cornerLabel);
};

/// The loose end that a falling pulley platform leaves.
class PullyRopeEnd final : public Scenery {
public:
    explicit PullyRopeEnd(std::string_view ropeLabel) : Scenery(ropeLabel, "PullyRopeEnd") {}
};

/// The backdrop of an area.
class Background final : public Clip {
public:
    explicit Background(std::string_view label) : Clip("Background", label) {}
    int layer() const override { return Layer::BACKDROP; }
};

}
