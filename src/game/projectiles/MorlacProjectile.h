#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// Morlac's axe. It flies in a high arc through walls and through all that it kills.
class MorlacProjectile final : public Projectile {
public:
    explicit MorlacProjectile(bool fromCrouch);

    void confirmedHit(IAttackable& target) override;
    void cleanUp() override;

private:
    void checkFrame() override { loop("axeStart", "axeEnd"); }
};

}
