#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// One of the twelve feathers that Zintar bursts into.
class ZintarParticle final : public Projectile {
public:
    static constexpr double PARTICLE_SEP_TMR_DEL = 300;  // ms for which they hang around it

    /// Queues them all, around the player.
    static std::vector<Weak<ZintarParticle>> spawnAll(Level& level);

    /// Each coordinate of the direction is -1, 0 or 1.
    ZintarParticle(bool inner, Point dir);

    void separate();

private:
    void checkFrame() override;

    Point velocity;  ///< once they separate
};

}
