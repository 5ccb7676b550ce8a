#pragma once

namespace drov {

class LevObj;
class Projectile;

/// What weapons can damage: enemies and bricks.
class IAttackable {
public:
    virtual LevObj& object() = 0;
    virtual int health() const = 0;

    /// A melee attack has reached it.
    virtual void hitByAttack(int damage) = 0;

    /// The level confirms that the projectile has hit it.
    virtual void confirmedHitProj(Projectile& projectile) = 0;

protected:
    ~IAttackable() = default;
};

}
