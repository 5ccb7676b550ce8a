#pragma once

#include "projectiles/Projectile.h"

namespace drov {

class Orvane;

/// Orvane's iron bomb. It is harmless while its fuse burns; then its blast hits every enemy and block
/// in it once, and throws Orvane into the air.
class OrvaneBomb final : public Projectile {
public:
    explicit OrvaneBomb(Orvane& owner);

    bool hitOrvane = false;

    bool live() const override { return checkAtkRect; }
    bool touchesOwner() const override { return true; }
    Partners partners() const override;
    void setHitPoints() override;
    void confirmedHit(IAttackable& target) override;
    void cleanUp() override;

private:
    std::string convLab(std::string_view pose) const override;
    void animate(AnimClock clock) override;
    void checkFrame() override;
    void explode();

    Weak<Orvane> owner;
    const int pState;  ///< the one at which it was laid
};

}
