#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// The beam that leaves Tavrin's sword at power state 3. It stuns what it hits, and bursts into four pieces.
class TavrinSwordProjectile final : public Projectile {
public:
    TavrinSwordProjectile();

    void confirmedHit(IAttackable& target) override;

private:
    void checkFrame() override;
};

/// A piece of a burst beam. It is only for show, but no new beam comes until it has gone.
class TavrinSwordProjectileExplosion final : public Projectile {
public:
    /// Both parts of `direction` are 1 or -1.
    TavrinSwordProjectileExplosion(const TavrinSwordProjectile& beam, Point direction);

private:
    void updateStats() override;
    void checkFrame() override;

    double startY;
};

}
