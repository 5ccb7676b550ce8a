/*
 * Moves a points label upwards until it passes a height fixed at construction, and keeps itself
 * listed in the level's scorePopVec between initiate and cleanUp.
 */
#include "graphics/ScorePop.h"

#include "graphics/PointsLabel.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double RISE_SPEED = 125;      // px/s
constexpr double RISE_DIST = 80;        // px
constexpr double RISE_SPEED_SLOW = 58;  // px/s
constexpr double RISE_DIST_SLOW = 42;   // px

}

// y shrinks upwards: a normal pop from y 300 ends above 220, after about 0.64 s, and a slow one
// above 258, after about 0.72 s.
ScorePop::ScorePop(int points, Point position, Pace pace)
    : AnimatedObject(""), endY(position.y - (pace == Pace::Slow ? RISE_DIST_SLOW : RISE_DIST))
{
    add<PointsLabel>(points);
    moveTo(position.x, position.y);
    vy = -(pace == Pace::Slow ? RISE_SPEED_SLOW : RISE_SPEED);
    afterGround = defyGrav = stopHit = stopAnim = destroyOffScreen = true;
}

void ScorePop::initiate()
{
    AnimatedObject::initiate();
    level->scorePopVec.addItem(*this);
}

void ScorePop::updateStats()
{
    if (y < endY)
        destroy();
}

void ScorePop::cleanUp()
{
    AnimatedObject::cleanUp();
    level->scorePopVec.removeItem(*this);
}

}
