/*
 * Throws riders up at the end of its animation. They are listed anew in each tick, so one that has
 * left before the end is not launched.
 */
#include "ground/SpringObj.h"

#include "level/Level.h"
#include "main/AnimatedObject.h"

namespace drov {

SpringObj::SpringObj(Cell cell)
    : Ground("SpringObj", "", Type::Spring), color(cell.has("Brown") ? "brown" : "gray")
{
    mainAnimTmr = ANIM_MIN_FAST_TMR;
    setStopFrame("Start");
}

void SpringObj::enlist()
{
    level->GROUND_ANIM_DCT.addItem(*this);
}

void SpringObj::setColPoints()
{
    const Rect drawn = bounds();
    setHitBounds(at(x, y, {-drawn.width / 2, -drawn.height, drawn.width, drawn.height}));
}

void SpringObj::sprBounce(AnimatedObject& rider)
{
    // A landing while the animation runs lets it go on and does not start it over.
    stopAnim = false;
    setColPoints();
    springObjsVec.addItem(rider);
}

void SpringObj::updateGround()
{
    Ground::updateGround();
    springObjsVec.clear();
}

void SpringObj::checkFrame()
{
    if (currentFrame() != getLabNum("End"))
        return;
    setStopFrame("Start");
    for (AnimatedObject& rider : springObjsVec)
        rider.springLaunch();
}

}
