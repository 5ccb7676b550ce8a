#pragma once

#include "enemies/Enemy.h"

#include <span>

namespace drov {

/// The unseen current over one cell of a gap in the sea floor. It draws a swimmer down and inwards.
class PitVacuum final : public Enemy {
public:
    PitVacuum();

    /// Turns each towards the middle of its pit. They are given from left to right.
    static void setUpPitVacs(std::span<PitVacuum* const> vacuums);

    Partners partners() const override { return {}; }

protected:
    void updateStats() override;

private:
    int dir = 0;  ///< of its sideways pull: 1 is right, -1 is left
};

}
