#include "projectiles/Hammer.h"

#include "customClasses/MCAnimator.h"
#include "utils/Strings.h"

namespace drov {
namespace {

constexpr double X_SPEED = 120;       // px/s
constexpr double THROW_SPEED = 200;   // px/s upwards
constexpr double GRAVITY = 500;       // px/s²
constexpr double FALL_MAX = 500;      // px/s
constexpr double START_AHEAD = 0.75;  // of the thrower's hit width
constexpr double START_ABOVE = 1.2;   // of the thrower's height

}

Hammer::Hammer(std::string_view color, const AnimatedObject& thrower)
    : Projectile("Hammer", Origin::Enemy), startLabel(concat(color, "Start")), endLabel(concat(color, "End"))
{
    gotoAndStop(startLabel);
    mainAnimTmr = ANIM_MODERATE_TMR;
    gravity = GRAVITY;
    vyMaxPsv = FALL_MAX;
    passThrough = true;

    // One that flies over the top of the stage comes down again.
    destroyOffScreen = false;
    dosLft = dosRht = dosBot = true;

    scaleX = thrower.scaleX > 0 ? 1 : -1;
    moveTo(thrower.nx + scaleX * START_AHEAD * thrower.hWidth, thrower.ny - START_ABOVE * thrower.height());
    vx = scaleX * X_SPEED;
    vy = -THROW_SPEED;
}

void Hammer::checkFrame()
{
    MCAnimator::wrap(*this, startLabel, endLabel);
}

}
