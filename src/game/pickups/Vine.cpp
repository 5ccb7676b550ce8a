/*
 * Grows a vine by adding segments below a climbing tip. exitBrick() marks one that comes from a
 * block; without that mark, initiate() makes it an arrival, which hides the player, rises from the
 * bottom of the stage and starts his climb when it is done. So exitBrick() has to come before
 * initiate().
 */
#include "pickups/Vine.h"

#include "characters/Character.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double GROW_SPEED = 60;                  // px/s
constexpr double TOP_FROM_BLOCK = -2 * TILE_SIZE;  // y at which its tip stops
constexpr double TOP_ON_ARRIVAL = STAGE_HEIGHT - 5 * TILE_SIZE;

}

Vine::Vine(Cell cell) : Device("Vine"), vineDest(cell.destination())
{
    gotoAndStop(cell.has("Blue") ? "blue" : "green");
    startHeight = height();
    riseSpeed = GROW_SPEED;
    behindGround = true;
}

void Vine::exitBrick(const Ground& block)
{
    Device::exitBrick(block);
    // Replaces the goal set by the base class, the block's top, with one above the stage.
    targetHeight = TOP_FROM_BLOCK;
    yStart = y - height();
    fromBox = true;
}

void Vine::initiate()
{
    if (!fromBox) {
        announceArrival();
        vineDest.clear();
        y = yStart = STAGE_HEIGHT;
        targetHeight = TOP_ON_ARRIVAL;
        vy = -riseSpeed;
        inBox = true;
    }
    Device::initiate();
}

void Vine::rearm()
{
    Device::rearm();
    if (fromBox)
        return;
    announceArrival();
    player->vineToClimb = this;
}

void Vine::announceArrival()
{
    player->visible = false;
    level->watchModeOverrideVine = true;
}

// A segment is due once the tip has climbed the vine's whole length: with yStart at 480 and a
// height of 64, when hTop reaches 416.
void Vine::updateStats()
{
    // Its foot stays where it began while its tip climbs.
    if (inBox && yStart - hTop >= height())
        addSegment();
    Device::updateStats();
}

void Vine::addSegment()
{
    // Measured before the segment is added, so that the new one begins where the vine ended: a tip
    // of 32 and a length of 64 put it at y 32.
    const double length = height();
    const auto segment = add<Clip>("VineSegment", currentLabel());
    segment->y = std::round(length - startHeight);
    hRect->extraHeight += segment->height();
    setHitPoints();
    // Its centre is far from its ends by now, and either may be touched.
    hitDistOver = STAGE_HEIGHT;
}

void Vine::outsideBox()
{
    // The base version is not called, since it would switch gravity on and bring the vine in front
    // of the ground.
    inBox = false;
    vy = 0;
    // y is the foot of the tip, not of the whole vine, so this puts the top exactly at
    // targetHeight.
    y = ny = targetHeight + startHeight;
    setHitPoints();
    if (!fromBox)
        player->climbVineStarter(*this);
}

}
