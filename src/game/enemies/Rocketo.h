#pragma once

#include "enemies/Enemy.h"

namespace drov {

class RocketoSpawner;

/// The festival rocket. It flies straight through everything; only a stomp or star power stops it.
class Rocketo final : public Enemy {
public:
    static constexpr double WIDTH = 32;  // px
    static constexpr std::string_view COLOR_BLACK = "black";
    static constexpr std::string_view COLOR_GRAY = "gray";

    /// Out of a cannon, to the right for a direction of 1 and to the left for -1.
    Rocketo(Point muzzle, int direction);

    /// From beyond the right edge of the stage.
    Rocketo(Point start, std::string_view color, RocketoSpawner& spawner);

    void cleanUp() override;
    Partners partners() const override { return FREE_ROAMING; }
    bool staysWithArea() const override { return false; }

protected:
    void updateStats() override;
    void stomp() override { stompOut(); }

private:
    Rocketo(Point start, int direction, std::string_view color);

    const double startX;
    Weak<RocketoSpawner> spawner;
};

}
