/*
 * Lifts an item out of a block and then gives it over to gravity. exitBrick() sets the goal and
 * inBox; updateStats() calls outsideBox() when hasRisen() holds. Whatever overrides outsideBox()
 * has to see inBox cleared, or it would run again every tick.
 */
#include "pickups/Pickup.h"

#include "ground/Ground.h"

namespace drov {
namespace {

constexpr double GRAVITY = 1400;  // px/s²

}

Pickup::Pickup(std::string_view clipName) : AnimatedObject(clipName, Kind::Pickup)
{
    gravity = GRAVITY;
    bottomAo = true;
}

Partners Pickup::partners() const
{
    return {.character = true, .playerProjectiles = boomerangGrabbable, .ground = Partners::Grounds::Bricks};
}

void Pickup::exitBrick(const Ground& block)
{
    moveTo(block.x + block.width() / 2, block.y + block.height());
    targetHeight = block.y;
    vy = -riseSpeed;
    defyGrav = behindGround = inBox = true;
}

void Pickup::updateStats()
{
    AnimatedObject::updateStats();
    if (inBox && hasRisen())
        outsideBox();
}

void Pickup::outsideBox()
{
    defyGrav = behindGround = inBox = false;
    // Drops whatever the last tick rose beyond the goal.
    ny = targetHeight;
    vy = 0;
}

}
