#pragma once

#include "pickups/Pickup.h"

namespace drov {

class Scenery;
class PointsLabel;

/// The mast at the end of an outdoor level. Scenery draws it; this is what the character catches.
class FlagPole final : public Device {
public:
    static constexpr double FLAG_DROP_SPEED = 220;  // px/s; the character slides as fast

    explicit FlagPole(double cellX);

    /// Hangs the cloth at its top.
    void rcvFlag(Scenery& cloth);

    /// Once a tick: nothing gets past it without touching it.
    void checkPlayerLoc();

    /// Awards the points for the height of the touch, and lets the flag down.
    void touchPlayer();

private:
    void updateStats() override;
    int pointsForHeight() const;

    Weak<Scenery> flag;
    Weak<PointsLabel> scoreTxt;
    Point labelCentre;  ///< from the label's top left
    bool dropping = false;
};

}
