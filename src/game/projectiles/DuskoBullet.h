#pragma once

#include "projectiles/Projectile.h"

namespace drov {

/// A seed from Dusko's rifle. It goes where the held keys aim, through walls and floors.
class DuskoBullet final : public Projectile {
public:
    /// The power states of his better guns.
    static constexpr int MACHINE_GUN = 2;
    static constexpr int SPREAD_GUN = 3;

    /// Decides where the muzzle is.
    enum class Stance { OnFoot, Somersault, Falling };

    /// `spreadIndex` is its place in a fan, from -2 to 2.
    DuskoBullet(Stance stance, int spreadIndex);

    void confirmedHit(IAttackable& target) override;

private:
    void setDir(Stance stance, double speed, int spreadIndex);
    void updateStats() override;
    void blowUp();

    bool swells;
};

}
