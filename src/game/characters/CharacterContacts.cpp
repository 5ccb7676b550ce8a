/*
 * Decides how a character reacts to touching ground, an enemy, a projectile or a pickup. Ceilings
 * and walls place it flush against their edge and stop movement into them, then pass the contact
 * on to AnimatedObject. Enemy contact ends in a bounce or in takeDamageStart, which enemy
 * projectiles also use, and star power switches off both. Pickups are told apart by type and
 * handled by kind.
 */
#include "characters/Character.h"

#include "enemies/Enemy.h"
#include "ground/Ground.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "pickups/Coin.h"
#include "pickups/PipeTransporter.h"
#include "pickups/PowerUps.h"
#include "pickups/Vine.h"
#include "projectiles/Projectile.h"

namespace drov {
namespace {

constexpr double BOUNCE_PWR = 300;  // px/s, off a stomped enemy

}

Partners Character::partners() const
{
    return {.enemies = true, .pickups = true, .enemyProjectiles = true, .ground = Partners::Grounds::All};
}

void Character::groundBelow(Ground& ground)
{
    fallBtwn = false;
    AnimatedObject::groundBelow(ground);
    // A spring keeps the count, so a chain of stomps can run on through a spring bounce.
    if (ground.type != Ground::Type::Spring)
        numContStomps = 0;
    if (!lastOnGround && !onSpring && cState != ST_FLAG_SLIDE && cState != ST_VINE)
        landOnGround();
}

void Character::groundAbove(Ground& ground)
{
    if (stuckInWall || lastStuckInWall)
        return;
    fallBtwn = false;
    hitCeiling = true;
    playSound(SoundNames::SFX_GAME_HIT_CEILING);
    stopUnderCeiling(ground);
    AnimatedObject::groundAbove(ground);
}

void Character::stopUnderCeiling(const Ground& ceiling)
{
    // ny is the line of the feet: a ceiling whose bottom is at 64 puts a character 30 px high at
    // 94.
    ny = ceiling.hBot + hHeight;
    if (jumped || dead)
        vy = CIELING_DISPLACE;
}

void Character::groundOnSide(Ground* ground, Side side)
{
    if (stuckInWall || lastStuckInWall)
        return;
    fallBtwn = false;

    const bool left = side == Side::Left;
    // Speed away from the wall is kept, so the character can leave it while still touching.
    if (left ? vx < 0 : vx > 0) {
        // Saved before the next line wipes it; on the ground the old value stays.
        if (!onGround)
            lastVX = vx;
        vx = 0;
    }
    (left ? wallOnLeft : wallOnRight) = true;
    // Without a ground object there is no edge to align to, so just the speed and the wall flag
    // change.
    if (ground)
        nx = left ? ground->hRht + hWidth / 2 : ground->hLft - hWidth / 2;
    AnimatedObject::groundOnSide(ground, side);
}

void Character::springLaunch()
{
    AnimatedObject::springLaunch();
    // The exchange spends the boost, so it holds for a single launch.
    vy = -(std::exchange(springBoost, false) ? boostSpringPwr : defSpringPwr);
    jumped = true;
}

void Character::hitEnemy(Enemy& enemy, Side side)
{
    if (!gsMngr().playing() || starPwr || enemy.dying() || enemy.harmless())
        return;
    if (side == Side::Bottom && enemy.stompable)
        bounce(enemy);
    else if (!takeNoDamage)
        takeDamageStart();
}

void Character::bounce(Enemy& stomped)
{
    vy = -BOUNCE_PWR;
    // Smaller y is higher, so min can lift the feet to the enemy's top but not push them down.
    ny = std::min(ny, stomped.hTop);
    setHitPoints();
    jumped = true;
}

void Character::stompEnemy()
{
    ++numContStomps;
    stompedEnemyThisCycle = true;
}

void Character::strike(IAttackable& target, int damage, std::string_view survivorSound)
{
    // A target already in the collection is skipped, so overlapping it for several ticks does not
    // repeat the damage.
    if (ATK_DCT.contains(target.object()))
        return;
    ATK_DCT.addItem(target.object());
    target.hitByAttack(damage);
    // Health is read after the hit, so a killed enemy makes no survivor sound.
    if (const auto* enemy = target.object().as<Enemy>(); enemy && !enemy->attackProof && enemy->health() > 0)
        playSound(survivorSound);
}

void Character::hitProj(Projectile& projectile)
{
    if (projectile.projOrigin == Projectile::Origin::Enemy && gsMngr().playing() && !starPwr && !takeNoDamage)
        takeDamageStart();
}

void Character::hitPickup(Pickup& pickup)
{
    if (pickup.destroyed)
        return;
    if (pickup.is<Coin>()) {
        pickup.destroy();
        eventMngr().getCoin();
    } else if (pickup.is<RovingItem>() || pickup.is<FireFlower>()) {
        takeItem(pickup);
    } else if (auto* zone = pickup.as<PipeTransporter>()) {
        touchPipeZone(*zone);
    } else if (auto* touched = pickup.as<Vine>()) {
        if (cState != ST_VINE && !lockState && ny <= touched->yStart)
            getOnVine(*touched);
    } else if (pickup.is<LevelExit>() && !dead && !std::exchange(touchedExit, true)) {
        // The exchange comes last in the condition, so a dead character does not use up the one
        // exit touch.
        enterLevelExit();
    }
}

void Character::takeItem(Pickup& item)
{
    item.destroy();
    level->scorePop(ScoreValue::POWER_UP, item.nx, item.ny - item.height());
    if (const auto* mushroom = item.as<Mushroom>(); mushroom && mushroom->givesLife()) {
        statMngr().addLife();
        return;
    }

    // A star's music must not cut into the end of a level, nor growing's freeze into any other sequence.
    if (item.is<Star>() && !gsMngr().lockGameState)
        activateStarPwr();
    else if (gsMngr().playing())
        powerUpStart();
    // Also played when powerUpStart turned back because the character is at MAX_PS.
    playSound(SoundNames::SFX_GAME_POWER_UP);
}

}
