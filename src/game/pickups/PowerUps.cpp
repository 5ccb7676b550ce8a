/*
 * Gives the items from blocks their movement and animation once Pickup has raised them. Roving
 * items get their sideways speed in outsideBox() and turn at walls, the star leaps each time it is
 * found on the ground, and the fire flower stays where it came out.
 */
#include "pickups/PowerUps.h"

#include "customClasses/MCAnimator.h"
#include "data/MusicTypes.h"
#include "ground/Ground.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double DEFAULT_X_SPEED = 120;  // px/s
constexpr double BOUNCE_AMT = 300;       // px/s, of a mushroom on a bumped block
constexpr double STAR_LEAP = 500;        // px/s

}

Partners RovingItem::partners() const
{
    return {.character = true, .playerProjectiles = true, .ground = Partners::Grounds::All};
}

void RovingItem::updateStats()
{
    // Allows one new turn for each update.
    touchedWall = false;
    Pickup::updateStats();
}

void RovingItem::outsideBox()
{
    Pickup::outsideBox();
    vx = DEFAULT_X_SPEED;
}

void RovingItem::shiftHit(LevObj& other, Side side, double overlap)
{
    shiftAway(side, overlap);
    groundOnSide(other.as<Ground>(), side);
}

void RovingItem::groundOnSide(Ground* ground, Side side)
{
    // Two blocks of one wall may be touched in the same tick; a second turn could undo the first,
    // so only the first touch counts.
    if (!std::exchange(touchedWall, true))
        turnAtWall(*ground, side);
}

Mushroom::Mushroom(std::string_view look) : RovingItem("Mushroom")
{
    setStopFrame(look);
}

void Mushroom::gBounceHit()
{
    vy = -BOUNCE_AMT;
    updateLoc();
    setHitPoints();
}

Star::Star() : RovingItem("Star")
{
    mainAnimTmr = ANIM_FAST_TMR;
}

void Star::updateStats()
{
    RovingItem::updateStats();
    // A star that is still rising out of its block must not leap, or it would lose its rise speed.
    if (onGround && !inBox)
        vy = -STAR_LEAP;
}

void Star::checkFrame()
{
    if (currentFrame() == totalFrames())
        gotoAndStop(1);
}

FireFlower::FireFlower() : Pickup("FireFlower")
{
    // The look is fixed here, so the level's music type has to be set before the flower is made.
    const bool indoors = level->bgmType == MusicTypes::UNDER_GROUND || level->bgmType == MusicTypes::DUNGEON;
    colorType = indoors ? "underGround" : "normal";
    gotoAndStop(concat(colorType, "Start"));
    mainAnimTmr = ANIM_FAST_TMR;
    boomerangGrabbable = true;
}

void FireFlower::outsideBox()
{
    Pickup::outsideBox();
    // The base class has just switched gravity on, so this has to come after it to keep the flower
    // in place.
    defyGrav = true;
}

void FireFlower::checkFrame()
{
    MCAnimator::wrap(*this, concat(colorType, "Start"), concat(colorType, "End"));
}

}
