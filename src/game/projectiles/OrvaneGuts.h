#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// One of the pieces that fly apart when Orvane dies.
class OrvaneGuts final : public Projectile {
public:
    static constexpr int COUNT = 6;

    /// Numbers 1 to 3 fly to the right and 4 to 6 to the left, each three from the top down.
    explicit OrvaneGuts(int number);

private:
    std::string convLab(std::string_view pose) const override;
    void updateStats() override;
    void checkFrame() override { loop("start", "end"); }

    const int number;
    double endX = 0;
};

}
