#include "characters/Zintar.h"

#include "ground/Ground.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double SLIDE_SPEED = 300;              // px/s
constexpr double SLIDE_SPEED_WATER = 225;        // px/s
constexpr double TOT_SLIDE_DIST = 125;           // px
constexpr double TOT_SLIDE_DIST_WATER = 100;     // px
constexpr double SLIDE_CEILING_CHECK_DIST = 50;  // px between centres
constexpr double SLIDE_TOP_OFS = 30;             // px above its back: a ceiling reaches down to here
constexpr double SLIDE_BOT_OFS = 10;             // px above the floor: and begins above here

}

void Zintar::slide()
{
    (facing() > 0 ? wallOnRight : wallOnLeft) = false;
    vxMax = level->waterLevel ? SLIDE_SPEED_WATER : SLIDE_SPEED;
    vx = facing() * vxMax;
    slideEndX = nx + facing() * (level->waterLevel ? TOT_SLIDE_DIST_WATER : TOT_SLIDE_DIST);
    setStopFrame("slide");
    setState(ST_SLIDE);
    stopSlide = false;
    setHitPoints();
}

void Zintar::checkSlide()
{
    ceilingAboveSlide = std::ranges::any_of(level->groundOnScreen,
                                            [this](const Ground* ground) { return isSlideCeiling(*ground); });
    const bool arrived = facing() > 0 ? nx > slideEndX || wallOnRight : nx < slideEndX || wallOnLeft;
    if (!ceilingAboveSlide && (stopSlide || arrived))
        endSlide();
}

bool Zintar::isSlideCeiling(const Ground& ground) const
{
    if (!ground.visible || std::hypot(ground.hMidX - hMidX, ground.hMidY - hMidY) > SLIDE_CEILING_CHECK_DIST)
        return false;
    if (ground.hBot < hTop - SLIDE_TOP_OFS || ground.hTop >= hBot - SLIDE_BOT_OFS)
        return false;
    // A wall that it merely touches ahead is no ceiling, but the edge that it is just leaving still is.
    return facing() > 0 ? hLft <= ground.hRht && hRht > ground.hLft
                        : hLft < ground.hRht && hRht >= ground.hLft;
}

void Zintar::steerSlide()
{
    const int direction = heldDirection();
    if (direction != 0 && ceilingAboveSlide) {
        scaleX = direction;
        vx = direction * SLIDE_SPEED;
        stopSlide = true;
    } else if (direction * vx < 0) {
        endSlide();
    }
}

void Zintar::endSlide()
{
    setState(ST_STAND);
    vx = 0;
}

void Zintar::groundOnSide(Ground* ground, Side side)
{
    if (sliding() && !ceilingAboveSlide)
        endSlide();
    Character::groundOnSide(ground, side);
}

void Zintar::lastCharacterCheck()
{
    // The water has just slowed it to a wade.
    if (level->waterLevel && sliding()) {
        vxMax = SLIDE_SPEED_WATER;
        vx = facing() * SLIDE_SPEED_WATER;
    }
}

}
