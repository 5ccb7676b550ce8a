/*
 * Gives a piece of the level its hit box and its place in the list of pieces on screen, and sorts
 * contacts by what touched it. Subclasses hook in through enlist(), setColPoints() and the contact
 * handlers.
 */
#include "ground/Ground.h"

#include "characters/Character.h"
#include "level/Level.h"
#include "projectiles/Projectile.h"

namespace drov {

Ground::Ground(std::string_view clipName, std::string_view label, Type type)
    : LevObj(clipName, Kind::Ground), type(type)
{
    if (!label.empty())
        gotoAndStop(label);
}

void Ground::initiate()
{
    LevObj::initiate();
    setColPoints();
    enlist();
}

void Ground::rearm()
{
    // It comes back as it stands, even in the middle of a bounce or a ride.
    nx = x;
    ny = y;
    LevObj::rearm();
    enlist();
}

void Ground::setColPoints()
{
    const Rect drawn = bounds();
    setHitBounds(at(x, y, {0, 0, TILE_SIZE, drawn.height}));
    hMidX = x + drawn.width / 2;
}

void Ground::hit(LevObj& other, Side side)
{
    // Projectiles and characters go to their own handlers whatever the side; the rest count only
    // from above, as riders.
    if (other.kind == Kind::Projectile)
        hitProj(static_cast<Projectile&>(other));
    else if (other.kind == Kind::Character)
        hitCharacter(static_cast<Character&>(other), side);
    else if (side == Side::Top)
        standingOnGround(static_cast<AnimatedObject&>(other));
}

void Ground::updateGround()
{
    dt = level->dt;
}

void Ground::checkStgPos()
{
    setDisplayed(level->inWindow(x, WINDOW_LEFT, WINDOW_RIGHT));
}

void Ground::addedLsr()
{
    auto& onStage = level->groundOnScreen;
    // Keeps the list sorted by order, so 5 goes between 3 and 8. removedLsr() finds the piece by
    // this number alone, so it must be unique and must not change meanwhile.
    onStage.insert(std::ranges::upper_bound(onStage, order, {}, &Ground::order), this);
    LevObj::addedLsr();
}

void Ground::removedLsr()
{
    auto& onStage = level->groundOnScreen;
    onStage.erase(std::ranges::lower_bound(onStage, order, {}, &Ground::order));
    LevObj::removedLsr();
}

void Ground::cleanUp()
{
    LevObj::cleanUp();
    level->removeGround(*this);
}

}
