#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// Pelko's fireball. It skips along the tops of the ground, and bursts on anything else.
class PelkoFireBall final : public Projectile {
public:
    static constexpr State ST_NORMAL = "normal";
    static constexpr State ST_DESTROY = "destroy";

    PelkoFireBall();

    Partners partners() const override { return {.enemies = true, .ground = Partners::Grounds::All}; }
    void confirmedHit(IAttackable& target) override;

private:
    void hitGround(Ground& ground, Side side) override;
    void checkFrame() override;
    void blowUp();
};

}
