/*
 * Applies the water's gravity and speed limits and keeps bubbles coming, with each breath starting
 * the timer for the next after a random delay.
 */
#include "characters/Character.h"

#include "host/Runtime.h"
#include "level/Level.h"
#include "projectiles/Effects.h"

namespace drov {
namespace {

constexpr double SURFACE_Y = 2 * TILE_SIZE;
constexpr double SINK_SPEED_MAX = 250;    // px/s
constexpr double WADE_SPEED_MAX = 90;     // px/s on the sea floor
constexpr double BUBBLE_DELAY_MIN = 500;  // ms
constexpr double BUBBLE_DELAY_MAX = 1500;

}

void Character::applyWaterRules()
{
    if (!bubbleTmr.running() && !bubbleTmr.waiting())
        bubbleTmr.start();

    aboveWater = hTop <= SURFACE_Y;
    gravity = aboveWater ? defGravity : defGravityWater;
    // A downward pull lifts the sinking limit for this call; the flags are then cleared, so a pull
    // has to be renewed to last.
    if (!aboveWater && !pulledDown)
        vy = std::min(vy, SINK_SPEED_MAX);
    if (!aboveWater && onGround)
        vx = std::clamp(vx, -WADE_SPEED_MAX, WADE_SPEED_MAX);
    pulledDown = pulledLeft = pulledRight = false;
}

void Character::breatheOut()
{
    level->spawn<Bubble>();
    bubbleTmr.start(runtime().random.between(BUBBLE_DELAY_MIN, BUBBLE_DELAY_MAX));
}

}
