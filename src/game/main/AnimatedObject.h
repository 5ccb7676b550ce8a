#pragma once

#include "main/LevObj.h"

#include <optional>

namespace drov {

class Enemy;
class Ground;
class Pickup;
class Projectile;

/// What an object is tested against in the collision pass. Of two objects, the wishes of the one that
/// joined the level first count.
struct Partners {
    enum class Grounds { None, Bricks, All };

    bool character = false;
    bool enemies = false;
    bool pickups = false;
    bool playerProjectiles = false;
    bool enemyProjectiles = false;
    Grounds ground = Grounds::None;
};

/// Base of everything in a level that moves. Speeds are in px/s, and y grows downwards.
class AnimatedObject : public LevObj {
public:
    using LevObj::LevObj;

    double vx = 0;
    double vy = 0;
    double gravity = 500;  ///< px/s²
    bool defyGrav = false;

    /// Contacts of this tick, and of the one before.
    bool onGround = true;
    bool lastOnGround = false;
    bool onPlatform = false;
    bool onSpring = false;
    bool stuckInWall = false;

    HitBounds last;               ///< the hit bounds when this tick began; unset without a hit rectangle
    std::optional<HRect> hRect2;  ///< a second hit rectangle
    std::optional<HRect> ahRect;  ///< the reach of its weapon
    bool checkAtkRect = false;    ///< the weapon is live

    bool testEnemy = true;     ///< other enemies meet it
    bool testPlatform = true;  ///< it meets moving platforms
    bool animatesOffScreen = false;
    bool animatesInFreeze = false;

    void initiate() override;
    void updateObj() override;
    void hit(LevObj& other, Side side) override;
    void checkStgPos() override;
    void cleanUp() override;
    void rearm() override;
    int layer() const override;

    /// 1 when it faces right, -1 when it faces left.
    int facing() const { return scaleX < 0 ? -1 : 1; }

    /// Measures the hit bounds at the next position.
    virtual void setHitPoints();

    /// The block that it stands on was bumped from below.
    virtual void gBounceHit() {}

    /// The spring that it stands on lets go.
    virtual void springLaunch();

    /// Whether it stays in an area that the player leaves, or is gone when the player returns.
    virtual bool staysWithArea() const { return !(destroyOffScreen || dosTop || dosLft || dosRht); }

    // What the collision pass and the tester ask.

    virtual Partners partners() const { return {}; }

    /// Whether a ground corner stops it in mid-air. Walkers and items fall past.
    virtual bool meetsCornersInAir() const { return false; }

    /// Whether its second rectangle is no more than a target for the character's weapon.
    virtual bool secondRectOnlyTakesAttacks() const { return false; }

    /// It is shown each ground piece nearby, touching or not.
    virtual void lookAtGround(const Ground& /*ground*/) {}

    /// It has overlapped `other`, which lies on that side, since the last step.
    virtual void shiftHit(LevObj& /*other*/, Side /*side*/, double /*overlap*/) {}

    /// The ground is null at the edge of the map.
    virtual void groundOnSide(Ground* ground, Side side);

protected:
    /// Speed caps; 0 is none.
    double vxMax = 0;
    double vxMin = 0;     ///< anything slower stops
    double vyMaxPsv = 0;  ///< downwards
    double vyMaxNgv = 0;  ///< upwards
    double vyMax = 0;

    bool hitCeiling = false;
    bool wallOnLeft = false;
    bool wallOnRight = false;
    bool onFallingPlatform = false;
    bool lastOnSpring = false;
    bool lastStuckInWall = false;

    /// Where the platform under it will be, or how far it will move, in the next tick.
    std::optional<double> nyPlatform;
    std::optional<double> dxPlatform;

    bool behindGround = false;
    bool afterGround = false;
    bool bottomAo = false;

    std::optional<HRect> hRect;

    /// Tuning, once, when it joins the level. An override calls the base last.
    virtual void setStats();

    /// The start of each step, before gravity and motion.
    virtual void updateStats();
    virtual void checkState() {}
    virtual void gravityPull();
    virtual void updateLoc();

    virtual void hitGround(Ground& ground, Side side);
    virtual void hitProj(Projectile& /*projectile*/) {}
    virtual void hitEnemy(Enemy& /*enemy*/, Side /*side*/) {}
    virtual void hitPickup(Pickup& /*pickup*/) {}
    virtual void hitCharacter(Character& /*character*/, Side /*side*/) {}

    virtual void groundBelow(Ground& ground);
    virtual void groundAbove(Ground& ground);
    virtual bool landsOnHiddenBlocks() const { return false; }

    void checkDosSides() override;

    /// Gives it this long to come into view. From then on it is destroyed whenever it is off screen.
    void arriveFromOffScreen(double ms);

    /// A speed after one step of friction, which is given as the share that is left after a second.
    double slowed(double speed, double friction) const { return speed * std::pow(friction, dt); }

    // For things that walk about by themselves.

    /// Stands it against the wall, heading away.
    void turnAtWall(const Ground& wall, Side side);
    void stopAtCeiling(const Ground& ceiling);

    /// Moves it out of half of an overlap; the other half is the other party's.
    void shiftAway(Side side, double overlap);

private:
    void ride(Ground& ground);

    double sprVX = 0;  ///< its speed and place when it landed on a spring
    double sprNX = 0;
};

}
