#pragma once

#include "pickups/Pickup.h"
#include "projectiles/Projectile.h"

namespace drov {

/// Tavrin's seed pod. It flies out in one of eight directions and homes in on him again; on the way it stuns
/// enemies and picks up items, which he gets when he catches it.
class TavrinBoomerang final : public Projectile {
public:
    TavrinBoomerang();

    void drawObj() override;
    void cleanUp() override;
    Partners partners() const override;
    bool touchesOwner() const override { return followPlayer; }

private:
    struct Tuning;
    static const Tuning& tuningFor(int pState);

    void setDir();
    void updateStats() override;
    void slowDown();
    void changeDir();
    double homed(double speed, double gap, bool near) const;

    void checkLoc() override;
    void checkFrame() override;
    void hitEnemy(Enemy& enemy, Side side) override;
    void hitPickup(Pickup& item) override;
    void hitCharacter(Character& tavrin, Side side) override;

    const Tuning& tuning;
    Point start;
    bool followPlayer = false;  ///< it is on its way back
    CustomDictionary<Pickup> GRABBED_ITEMS_DCT;
};

}
