/*
 * A fire ball that flies left at a steady speed while it drifts to a height drawn once, in the
 * constructor. It starts in front of the boss, or at the right edge of the stage when the boss is
 * out of sight.
 */
#include "projectiles/GravokFireBall.h"

#include "customClasses/MCAnimator.h"
#include "host/Runtime.h"
#include "sound/SoundNames.h"

namespace drov {
namespace {

constexpr double SPEED = 160;         // px/s
constexpr double SETTLE_STEP = 3;     // px a step
constexpr double SETTLED_WITHIN = 5;  // px
constexpr double ARRIVAL_TIME = 400;  // ms

/// In px above the floor.
double randomHeight()
{
    const double percent = runtime().random.between(0, 100);
    // The three results are the middles of the first, second and third tile above the floor, each
    // drawn about a third of the time.
    return (percent < 33 ? 0.5 : percent < 66 ? 1.5 : 2.5) * TILE_SIZE;
}

}

GravokFireBall::GravokFireBall(const AnimatedObject& boss, double floorY)
    : Projectile("GravokFireBall", Origin::Enemy), yFinal(std::trunc(floorY - randomHeight()))
{
    defyGrav = true;
    vx = -SPEED;
    mainAnimTmr = ANIM_FAST_TMR;
    playSound(SoundNames::SFX_GAME_GRAVOK_FIRE);

    if (boss.onScreen) {
        moveTo(boss.nx - boss.width() / 2 - width() / 2, boss.ny - boss.hHeight);
        return;
    }
    moveTo(locStg.right() + width() / 2, yFinal);
    // The right side is left out, since the ball starts beyond it.
    dosLft = dosTop = dosBot = true;
    arriveFromOffScreen(ARRIVAL_TIME);
}

void GravokFireBall::updateStats()
{
    Projectile::updateStats();
    const double gap = yFinal - ny;
    // The snap keeps the ball from trembling about its line: a gap of 7 px shrinks to 4, and the
    // next step closes it.
    ny = std::abs(gap) > SETTLED_WITHIN ? ny + std::copysign(SETTLE_STEP, gap) : yFinal;
}

void GravokFireBall::checkFrame()
{
    MCAnimator::wrap(*this, "start", "end");
}

}
