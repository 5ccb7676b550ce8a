#pragma once

#include "enemies/Enemy.h"

namespace drov {

/// The lantern squid. It sinks until it is below the character, then darts up towards it.
class Tentrel final : public Enemy {
public:
    static constexpr State ST_WAIT = "wait";    ///< sinking, and catching its breath
    static constexpr State ST_READY = "ready";  ///< sinking, and free to dart
    static constexpr State ST_CHASE = "chase";

    Tentrel();

    Partners partners() const override { return FREE_ROAMING; }

protected:
    void setStats() override;
    void updateStats() override;

private:
    void sink();
    void startDart();
    void dart();

    double yStartLoc = 0;
    int dartDir = 0;
    bool applyFric = false;
    ObjectTimer moveDelTmr;
};

}
