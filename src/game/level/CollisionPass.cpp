/*
 * Finds the pairs of objects close enough to touch and passes them to the hit tester. A full pass
 * first settles the player against the ground and the map's edges, then tests each awake object
 * against the later ones and, unless it is the character, against the ground on screen. Hits by
 * projectiles and bumps of the head are only noted while pairs are tested. The projectile hits are
 * settled in the next ground step, the head bump at the end of the pass.
 */
#include "level/CollisionPass.h"

#include "characters/Character.h"
#include "ground/Brick.h"
#include "level/Level.h"
#include "projectiles/Projectile.h"

namespace drov {
namespace {

using Kind = LevObj::Kind;

constexpr double DEFAULT_MAX_HIT_TEST_DISTANCE = 125;  // px between centres
constexpr double SCREEN_UNWALKABLE_BUFFER = 6;         // px at either edge of the map

double reachOf(const LevObj& object, double otherwise)
{
    return object.hitDistOver != 0 ? object.hitDistOver : otherwise;
}

// Squares are compared to spare the root; a distance equal to the reach still counts.
bool within(double reach, const HitBounds& a, const HitBounds& b)
{
    const double dx = a.hMidX - b.hMidX;
    const double dy = a.hMidY - b.hMidY;
    return dx * dx + dy * dy <= reach * reach;
}

bool meetsProjectile(const AnimatedObject& a, const Partners& partners, const Projectile& projectile)
{
    switch (projectile.projOrigin) {
    case Projectile::Origin::Player:
        return projectile.live()
               && (a.kind == Kind::Character ? projectile.touchesOwner() : partners.playerProjectiles);
    case Projectile::Origin::Enemy: return partners.enemyProjectiles;
    default: return false;
    }
}

// Only the partners of `a`, the earlier of the two, are asked, so the order of joining matters.
// Two enemies meet only if the later one has `testEnemy` set.
bool meets(const AnimatedObject& a, const Partners& partners, const AnimatedObject& b)
{
    switch (b.kind) {
    case Kind::Enemy: return partners.enemies && (a.kind != Kind::Enemy || b.testEnemy);
    case Kind::Character: return partners.character;
    case Kind::Pickup: return partners.pickups;
    case Kind::Projectile: return meetsProjectile(a, partners, static_cast<const Projectile&>(b));
    default: return false;
    }
}

bool meets(const AnimatedObject& a, Partners::Grounds wanted, const Ground& ground)
{
    if (wanted == Partners::Grounds::Bricks)
        return ground.type == Ground::Type::Brick && !ground.disabled;
    return a.testPlatform || ground.type != Ground::Type::Platform;
}

}

void CollisionPass::checkCollisions()
{
    collidePlayerWithGround(DEFAULT_MAX_HIT_TEST_DISTANCE);

    // The pass walks its own list, so objects that join during a hit wait for the next pass. The
    // raw pointers rely on `Level::destroy` only queueing an object for removal.
    awake.clear();
    for (AnimatedObject& object : level.awakeObjects) {
        if (object.awake())
            awake.push_back(&object);
    }
    for (std::size_t i = 0; i < awake.size(); ++i) {
        if (awake[i]->stopHit)
            continue;
        const double reach = pairStep(i);
        // The character had its ground step at the top of the pass.
        if (awake[i]->kind != Kind::Character)
            groundStep(*awake[i], reach);
    }
    resolveHeadBump();
}

void CollisionPass::checkCollisions(AnimatedObject& object)
{
    // An override on the object also becomes the player's reach: with 200 on the object and 0 on
    // the player, both test the ground at 200 px.
    double reach = DEFAULT_MAX_HIT_TEST_DISTANCE;
    if (object.awake() && !object.stopHit) {
        reach = reachOf(object, reach);
        groundStep(object, reach);
    }
    collidePlayerWithGround(reach);
    resolveHeadBump();
}

void CollisionPass::collidePlayerWithGround(double reach)
{
    Character& player = *level.player;
    if (player.stopHit || level.beingBuilt)
        return;
    groundStep(player, reachOf(player, reach));
    keepPlayerOnMap();
}

void CollisionPass::keepPlayerOnMap()
{
    Character& player = *level.player;
    const double left = SCREEN_UNWALKABLE_BUFFER;
    const double right = level.camera.screenMaxRightScroll() + STAGE_WIDTH - SCREEN_UNWALKABLE_BUFFER;
    // The map's edge acts as a wall without a ground piece, hence the null. A player 20 px wide is
    // put back at x = 6 + 10 = 16 on the left.
    if (player.hLft <= left) {
        player.groundOnSide(nullptr, Side::Left);
        player.nx = left + player.hWidth / 2;
    } else if (player.hRht >= right) {
        player.groundOnSide(nullptr, Side::Right);
        player.nx = right - player.hWidth / 2;
    } else {
        return;
    }
    player.setHitPoints();
}

/// Tests one object against those that joined after it, and gives the reach that it ends up with: an
/// override on either side of a pair holds for the rest of this object's tests.
double CollisionPass::pairStep(std::size_t index)
{
    AnimatedObject& a = *awake[index];
    const Partners partners = a.partners();
    double reach = DEFAULT_MAX_HIT_TEST_DISTANCE;
    for (std::size_t later = index + 1; later < awake.size() && !a.stopHit; ++later) {
        AnimatedObject& b = *awake[later];
        if (b.stopHit)
            continue;
        // The 0 of an object without an override drops out of the maximum. With 60 and 0 the reach
        // becomes 60, which is less than the default.
        if (a.hitDistOver != 0 || b.hitDistOver != 0)
            reach = std::max(a.hitDistOver, b.hitDistOver);
        if (within(reach, a, b) && meets(a, partners, b))
            ht.hTest(a, b);
    }
    return reach;
}

void CollisionPass::groundStep(AnimatedObject& object, double reach)
{
    if (const auto wanted = object.partners().ground; wanted != Partners::Grounds::None) {
        for (Ground* ground : level.groundOnScreen) {
            if (within(reach, object, *ground) && meets(object, wanted, *ground) && !ground->stopHit
                && !object.stopHit)
                ht.hTest(object, *ground);
        }
    }
    // This runs even for objects that want no ground, because their pair tests may have queued
    // hits.
    confirmProjectileHits();
    ht.resolveCorners(object);
}

void CollisionPass::addToProjHitArr(Projectile& projectile, IAttackable& target)
{
    if (projectile.passThrough)
        target.confirmedHitProj(projectile);
    else
        projHitArr.push_back({&target.object(), &projectile});
}

void CollisionPass::confirmProjectileHits()
{
    const auto inPlay = [](const LevObj* object) { return object && !object->destroyed && !object->stopHit; };
    // The list is taken out first, so hits queued by a reaction go into a fresh one. Both sides
    // are checked anew for each entry: once a target has used up the projectile, its remaining
    // entries are skipped.
    for (const auto& [target, projectile] : std::exchange(projHitArr, {})) {
        if (inPlay(target) && inPlay(projectile))
            target->attackable()->confirmedHitProj(*projectile);
    }
}

void CollisionPass::addHeadBump(Brick& brick, double distance)
{
    // With bricks at 20 and then 12 px the second wins; on a tie the first stays.
    if (!bumped || distance < bumpDistance) {
        bumped = &brick;
        bumpDistance = distance;
    }
}

void CollisionPass::resolveHeadBump()
{
    // Cleared before the brick reacts, so that the next pass starts without a bump.
    if (bumped)
        std::exchange(bumped, nullptr)->hitCharacterBounceOrBreak();
}

}
