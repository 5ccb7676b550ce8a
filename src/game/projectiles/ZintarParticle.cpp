/*
 * Surrounds the player's middle with two sets of particles, four inner and eight outer, which hang
 * still until separate is called on each. The caller gets weak handles to them all from spawnAll,
 * and needs these to set them moving.
 */
#include "projectiles/ZintarParticle.h"

#include "characters/Character.h"
#include "customClasses/MCAnimator.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double INNER_SPEED = 150;      // px/s
constexpr double OUTER_SPEED = 275;      // px/s, on each axis
constexpr double START_POS_OFFSET = 10;  // px
constexpr double OUTER_ALPHA = 0.6;

constexpr Point INNER_DIRS[]{{0, -1}, {0, 1}, {-1, 0}, {1, 0}};
// The speed applies to each axis, so a diagonal outer particle covers about 389 px/s against 275
// for a straight one.
constexpr Point OUTER_DIRS[]{{0, -1}, {1, -1}, {1, 0}, {1, 1}, {0, 1}, {-1, 1}, {-1, 0}, {-1, -1}};

}

std::vector<Weak<ZintarParticle>> ZintarParticle::spawnAll(Level& level)
{
    std::vector<Weak<ZintarParticle>> all;
    for (const Point dir : INNER_DIRS)
        all.emplace_back(&level.spawn<ZintarParticle>(true, dir));
    for (const Point dir : OUTER_DIRS)
        all.emplace_back(&level.spawn<ZintarParticle>(false, dir));
    return all;
}

ZintarParticle::ZintarParticle(bool inner, Point dir) : Projectile("ZintarParticle", Origin::Neutral)
{
    const double speed = inner ? INNER_SPEED : OUTER_SPEED;
    // Kept apart from vx and vy, which separate fills in later; setting those here would send the
    // particle off at once.
    velocity = {dir.x * speed, dir.y * speed};
    mainAnimTmr = ANIM_FAST_TMR;
    defyGrav = stopHit = true;
    alpha = inner ? 1 : OUTER_ALPHA;
    moveTo(player->hMidX + dir.x * START_POS_OFFSET, player->hMidY + dir.y * START_POS_OFFSET);
}

void ZintarParticle::separate()
{
    vx = velocity.x;
    vy = velocity.y;
}

void ZintarParticle::checkFrame()
{
    MCAnimator::wrap(*this, "start", "end");
}

}
