#pragma once

#include "core/Object.h"
#include "data/HitTester.h"

namespace drov {

class Brick;
class IAttackable;
class Level;
class Projectile;

/// The broad phase: picks the pairs that may touch and hands them to the tester, and settles afterwards
/// what must not happen twice in a pass.
class CollisionPass {
public:
    explicit CollisionPass(Level& level) : level(level) {}

    /// The full pass of a tick.
    void checkCollisions();

    /// One object, and then the player, against the ground.
    void checkCollisions(AnimatedObject& object);

    /// A projectile touches a target. Unless it passes through, only its first target counts.
    void addToProjHitArr(Projectile& projectile, IAttackable& target);

    /// The character's head touches a brick whose centre is that far from its own. The nearest reacts.
    void addHeadBump(Brick& brick, double distance);

private:
    struct ProjectileHit {
        Weak<LevObj> target;
        Weak<Projectile> projectile;
    };

    void collidePlayerWithGround(double reach);
    void keepPlayerOnMap();
    double pairStep(std::size_t index);
    void groundStep(AnimatedObject& object, double reach);
    void confirmProjectileHits();
    void resolveHeadBump();

    Level& level;
    HitTester ht;
    std::vector<AnimatedObject*> awake;
    std::vector<ProjectileHit> projHitArr;
    Brick* bumped = nullptr;
    double bumpDistance = 0;
};

}
