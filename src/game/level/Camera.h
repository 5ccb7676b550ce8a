#pragma once

#include "main/GlobVars.h"

#include <optional>

namespace drov {

class Level;

/// Slides the level so that the player stays between two hold points on the stage.
class Camera {
public:
    explicit Camera(Level& level) : level(level) {}

    /// The boss's axe has been taken: the view closes on the player, and the castle ends.
    bool keepPlayerOnRight = false;

    /// Replaces the right hold point for the rest of the area.
    std::optional<double> rightScrollPosOvRd;

    /// The level x at the stage's left edge.
    double scroll() const;
    double screenMaxRightScroll() const { return maxScroll; }

    void jumpToPlayer();
    void scrollScreen();

private:
    static constexpr double MIDDLE = STAGE_WIDTH / 2.0;

    double playerScreenX() const;
    void holdAtMiddle();
    void panToBoss();
    void closeOnPlayer();
    void measureLimit();
    void moveTo(double newScroll);

    Level& level;
    double leftScrollPos = MIDDLE;
    double rightScrollPos = MIDDLE;
    double maxScroll = 0;
    bool playerUncentered = false;
};

}
