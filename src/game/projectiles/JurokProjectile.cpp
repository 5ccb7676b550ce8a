/*
 * Both sizes of star, told apart by `big`. The small one keeps the speed that leaveHand() gives it
 * and ends with its first confirmed hit. The big one outlives its hits, is steered by swing() in
 * each step while its thrower exists, and delivers hits itself through hitEnemy() and hitGround().
 * For that it keeps the objects touched in this step and in the last, so that a target is hit when
 * contact begins and not again while it lasts.
 */
#include "projectiles/JurokProjectile.h"

#include "characters/Jurok.h"
#include "customClasses/MCAnimator.h"
#include "data/DamageValue.h"
#include "enemies/Enemy.h"
#include "ground/Ground.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double SMALL_SPEED = 600;   // px/s
constexpr double BIG_SPEED = 800;     // px/s
constexpr double SPRING = 2300;       // px/s²
constexpr double REVERSAL_DIST = 50;  // px from the thrower, beyond which the spring pulls it back
constexpr double DRIFT_SPEED = 85;    // px/s towards the thrower's height
constexpr double CATCH_DELAY = 300;   // ms

// Where it leaves the hand: px ahead of the thrower and above its feet.
constexpr Point FROM_WALL_BACKWARDS{-40, 45};
constexpr Point FROM_WALL{20, 45};
constexpr Point FROM_CROUCH{26, 32};
constexpr Point FROM_STAND{30, 42};
constexpr Point FROM_AIR{26, 42};

Point handOf(const Jurok& thrower)
{
    if (thrower.cState == Jurok::ST_CLIMB)
        return contains(thrower.currentLabel(), "Backwards") ? FROM_WALL_BACKWARDS : FROM_WALL;
    if (thrower.onGround)
        return contains(thrower.currentLabel(), "crouch") ? FROM_CROUCH : FROM_STAND;
    return FROM_AIR;
}

}

JurokProjectile::JurokProjectile(Size size, Jurok& thrower)
    : Projectile("JurokProjectile", Origin::Player), big(size == Size::Big), thrower(&thrower)
{
    defyGrav = enemyStunner = true;
    mainAnimTmr = ANIM_FAST_TMR;
    damageAmt = big ? DamageValue::JUROK_STAR_BIG : DamageValue::JUROK_STAR_SMALL;
    if (big) {
        passThrough = deliversOwnHits = updateOffScreen = true;
        destroyOffScreen = false;
        vxMax = BIG_SPEED;
        // The star starts at the thrower's hand, so it must not be catchable at once. Until this
        // fires, touchesOwner() is false and hitCharacter() does nothing.
        after(CATCH_DELAY, [this] { destroyHitChar = true; });
    }
    gotoAndStop(big ? "starBigStart" : "starSmallStart");
    playSound(big ? SoundNames::SFX_JUROK_THROW_BIG_STAR : SoundNames::SFX_JUROK_THROW_SMALL_STAR);
    leaveHand();
}

void JurokProjectile::leaveHand()
{
    const Point hand = handOf(*thrower);
    // The sign of the offset also gives the direction of flight. Backwards on a wall, a thrower
    // with scaleX 1 gets -40, so the star leaves to the left.
    const double offset = hand.x * thrower->scaleX;
    moveTo(thrower->x + offset, thrower->y - hand.y);
    vx = std::copysign(big ? BIG_SPEED : SMALL_SPEED, offset);
}

void JurokProjectile::updateStats()
{
    Projectile::updateStats();
    if (big && thrower)
        swing();
    // What is touched after this belongs to the new step. A target that goes one whole step
    // without contact drops out of both sets and can be hit again.
    lastTouched = std::exchange(touched, {});
}

void JurokProjectile::swing()
{
    const double distance = x - thrower->x;
    if (const int lastSide = std::exchange(side, distance > 0 ? 1 : -1); side != lastSide)
        reversing = false;
    // Once set, this holds until the star crosses the thrower. Thrown right, it is pushed outwards
    // up to 50 px, then pulled left all the way back, at 40 and 10 px too; past the thrower the
    // side changes, and it is pushed on to the left until it is 50 px away there.
    reversing |= std::abs(distance) >= REVERSAL_DIST;
    vx += (reversing ? -side : side) * SPRING * dt;
    vy = thrower->hMidY == y ? 0 : std::copysign(DRIFT_SPEED, thrower->hMidY - y);
}

bool JurokProjectile::beginsToTouch(LevObj& target)
{
    const bool fresh = !lastTouched.contains(target) && !touched.contains(target);
    touched.addItem(target);
    // The small star gets false even for a new contact, so hitEnemy() and hitGround() deliver
    // nothing for it.
    return big && fresh;
}

void JurokProjectile::hitEnemy(Enemy& enemy, Side)
{
    if (!beginsToTouch(enemy))
        return;
    // Passing from one of an enemy's two rectangles to the other must not count twice.
    if (enemy.hRect2) {
        if (enemy.MIN_HIT_DELAY_TMR.running())
            return;
        enemy.MIN_HIT_DELAY_TMR.start();
    }
    enemy.confirmedHitProj(*this);
}

void JurokProjectile::hitGround(Ground& ground, Side)
{
    if (IAttackable* block = ground.attackable(); block && beginsToTouch(ground))
        block->confirmedHitProj(*this);
}

void JurokProjectile::confirmedHit(IAttackable& target)
{
    if (onlyWounded(target))
        playSound(SoundNames::SFX_JUROK_DAMAGE_ENEMY);
    if (!big)
        destroy();
}

void JurokProjectile::hitCharacter(Character&, Side)
{
    if (!destroyHitChar)
        return;
    if (thrower)
        thrower->catchBigStar();
    destroy();
}

void JurokProjectile::checkFrame()
{
    MCAnimator::wrap(*this, big ? "starBigStart" : "starSmallStart", big ? "starBigEnd" : "starSmallEnd");
}

}
