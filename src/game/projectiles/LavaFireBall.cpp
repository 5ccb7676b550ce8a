/*
 * A fire ball that goes round between a rest below the stage and a leap. The timer calls leap(),
 * gravity brings the ball down, and updateStats() calls rest(), which starts the timer again for a
 * random time.
 */
#include "projectiles/LavaFireBall.h"

#include "host/Runtime.h"

namespace drov {
namespace {

constexpr double LEAP_SPEED = 700;  // px/s
constexpr double GRAVITY = 800;     // px/s²
constexpr double FALL_MAX = 400;    // px/s
constexpr double REST_MIN = 750;    // ms, and the length of the first rest
constexpr double REST_MAX = 2000;   // ms

}

LavaFireBall::LavaFireBall()
    : Projectile("LavaFireBall", Origin::Enemy), waitTmr(*this, REST_MIN, [this] { leap(); })
{
    destroyOffScreen = false;
    stopAnim = true;
    gravity = GRAVITY;
    vyMaxPsv = FALL_MAX;
}

void LavaFireBall::initiate()
{
    submerge();
    waitTmr.start();
    Projectile::initiate();
}

void LavaFireBall::rearm()
{
    rest();
    Projectile::rearm();
}

void LavaFireBall::updateStats()
{
    Projectile::updateStats();
    const bool falling = vy > 0;
    moveToFrame(falling ? "fall" : "rise");
    // A resting ball has a vy of 0 and so is not falling, which keeps its wait from being started
    // afresh in each step.
    if (falling && hTop > STAGE_HEIGHT)
        rest();
}

void LavaFireBall::submerge()
{
    y = ny = STAGE_HEIGHT + height() / 2;
    vy = 0;
    defyGrav = true;
}

void LavaFireBall::rest()
{
    submerge();
    waitTmr.start(runtime().random.between(REST_MIN, REST_MAX));
}

void LavaFireBall::leap()
{
    defyGrav = false;
    // Against GRAVITY this carries it 700² / (2 * 800), or about 306 px, up in 0.875 s.
    vy = -LEAP_SPEED;
}

}
