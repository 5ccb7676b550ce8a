/*
 * A fire ball that bounces along the ground. It is thrown down at its top falling speed, and
 * hitGround() turns each landing into a bounce, while ground met by another side, or an enemy,
 * leads to blowUp(). That halts the ball and plays the blast, until checkFrame() finds the
 * "destroy" frame and removes it.
 */
#include "projectiles/PelkoFireBall.h"

#include "data/DamageValue.h"
#include "enemies/Enemy.h"
#include "ground/Ground.h"
#include "sound/SoundNames.h"

namespace drov {
namespace {

constexpr double X_SPEED = 475;     // px/s
constexpr double VY_MAX_PSV = 300;  // px/s; it is thrown down at this speed
constexpr double BOUNCE_AMT = 270;  // px/s
constexpr double GRAVITY = 1350;    // px/s²
constexpr double X_OFFSET = 10;     // px from the thrower's feet
constexpr double Y_OFFSET = 42;     // px

}

PelkoFireBall::PelkoFireBall() : Projectile("PelkoFireBall", Origin::Player)
{
    mainAnimTmr = ANIM_MIN_FAST_TMR;
    damageAmt = DamageValue::PELKO_FIRE_BALL;
    meetsGroundBySides = true;
    gravity = GRAVITY;
    setState(ST_NORMAL);

    launch(X_OFFSET, Y_OFFSET, X_SPEED);
    vy = vyMaxPsv = VY_MAX_PSV;
    playSound(SoundNames::SFX_PELKO_FIREBALL);
}

void PelkoFireBall::hitGround(Ground& ground, Side side)
{
    if (!ground.visible)
        return;
    if (side != Side::Bottom) {
        blowUp();
        playSound(SoundNames::SFX_GAME_HIT_CEILING);
        return;
    }
    // The ball is lifted out of the ground before it bounces, and its hit points are worked out
    // again because ny has changed. Each bounce rises 270² / (2 * 1350) = 27 px, whatever the
    // speed of the fall.
    ny = ground.hTop - hHeight / 2;
    vy = -BOUNCE_AMT;
    setHitPoints();
}

void PelkoFireBall::confirmedHit(IAttackable& target)
{
    const auto* enemy = target.object().as<Enemy>();
    // Other targets do not end the ball here; for ground, hitGround() decides that by the side.
    if (!enemy)
        return;
    blowUp();
    if (enemy->bulletProof)
        playSound(SoundNames::SFX_GAME_HIT_CEILING);
}

void PelkoFireBall::blowUp()
{
    setPlayFrame("blowUp");
    setState(ST_DESTROY);
    vx = vy = 0;
    stopUpdate = stopHit = noAnimThisCycle = true;
}

void PelkoFireBall::checkFrame()
{
    if (shows("end"))
        setPlayFrame("start");
    else if (shows("destroy"))
        destroy();
}

}
