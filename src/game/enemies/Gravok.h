#pragma once

#include "enemies/Enemy.h"
#include "utils/CustomDictionary.h"

namespace drov {

/// The furnace boar at the end of every castle. It paces its bridge, hops, breathes fire or throws hammers,
/// and runs after a character who has got past it.
class Gravok final : public Enemy {
public:
    static constexpr State ST_NORMAL = "normal";
    static constexpr State ST_CHASE = "chase";
    static constexpr State ST_BREAKING_BRIDGE = "breakingBridge";

    Gravok();

    /// Once the character has come this far, it breathes fire even from beyond the stage.
    std::optional<double> gfbX;

    /// Keeps it on a bridge whose end pieces are at these x.
    void getXMaxMin(double rightMostX, double leftMostX);

    /// It hangs in the air while the bridge goes, and then falls.
    void breakBridgeStart();
    void breakBridgeEnd();

    void checkStgPos() override;
    void die() override;

protected:
    void setStats() override;
    void checkState() override;
    void checkFrame() override { loop("open-1", "open-2"); }
    void stunAtk() override;

private:
    void chase();
    void standGuard();
    void stayOnBridge();
    void jump();

    bool hasFireToSpare() const;
    void startFbTmr();
    void drawBreath();
    void breathe();
    void throwHammer();

    const bool throwHammers;
    double xMin = -std::numeric_limits<double>::infinity();
    double xMax = std::numeric_limits<double>::infinity();
    double floorY = 0;
    bool firstFB = true;

    WeakDictionary<Projectile> FB_DCT;
    WeakDictionary<Projectile> HAMMER_DCT;
    ObjectTimer FB_TMR;
    ObjectTimer FB_DEL_TMR;
    ObjectTimer JUMP_TMR;
    ObjectTimer THROW_HAMMER_TMR;
};

}
