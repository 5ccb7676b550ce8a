#pragma once

#include "characters/ZintarCharge.h"
#include "projectiles/Projectile.h"

namespace drov {

/// A shot of Zintar's cannon: water, or fire at power state 3. It flies straight, through anything but
/// enemies and bricks, and a strong one also through those that it destroys.
class ZintarBullet final : public Projectile {
public:
    explicit ZintarBullet(ZintarCharge::Strength strength);

    void confirmedHit(IAttackable& target) override;

private:
    void checkFrame() override;

    std::string_view loopName;
};

}
