#pragma once

#include "projectiles/Projectile.h"

namespace drov {

class Jurok;

/// One of Jurok's throwing stars. The small one flies straight and is spent on its first hit. The big one
/// cuts through everything, and swings to and fro through Jurok like a weight on a spring until it is caught.
class JurokProjectile final : public Projectile {
public:
    enum class Size { Small, Big };

    JurokProjectile(Size size, Jurok& thrower);

    void confirmedHit(IAttackable& target) override;
    bool touchesOwner() const override { return destroyHitChar; }

private:
    void updateStats() override;
    void hitCharacter(Character& character, Side side) override;
    void hitEnemy(Enemy& enemy, Side side) override;
    void hitGround(Ground& ground, Side side) override;
    void checkFrame() override;

    void leaveHand();
    void swing();

    /// Notes that the big star touches the target, and tells whether that contact is a new one.
    bool beginsToTouch(LevObj& target);

    const bool big;
    Weak<Jurok> thrower;
    bool destroyHitChar = false;  ///< it can be caught
    int side = 0;                 ///< 1 while it is to the right of the thrower, else -1
    bool reversing = false;
    WeakDictionary<LevObj> touched;  ///< in this step
    WeakDictionary<LevObj> lastTouched;
};

}
