#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// A hammer of the blacksmith's or the boss's. It spins in an arc through everything but the character.
class Hammer final : public Projectile {
public:
    static constexpr std::string_view COLOR_BLACK = "black";
    static constexpr std::string_view COLOR_GRAY = "gray";

    /// It leaves from above the thrower, the way the thrower faces.
    Hammer(std::string_view color, const AnimatedObject& thrower);

protected:
    void checkFrame() override;

private:
    const std::string startLabel;
    const std::string endLabel;
};

}
