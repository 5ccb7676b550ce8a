#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// The boss's breath. It flies left, settling at one of three heights above the boss's floor.
class GravokFireBall final : public Projectile {
public:
    GravokFireBall(const AnimatedObject& boss, double floorY);

protected:
    void updateStats() override;
    void checkFrame() override;

private:
    const double yFinal;
};

}
