/*
 * Moves the things of a level and settles their contacts with the ground. Each step works out a
 * next position in nx and ny from speed and gravity, measures the hit bounds there and clears the
 * contact flags; the contact handlers then correct that position, measure again and set flags
 * anew. The next step reads those flags before clearing them, so what was touched in one tick
 * steers gravity and platform motion in the following one.
 */
#include "main/AnimatedObject.h"

#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "ground/Platform.h"
#include "ground/SpringObj.h"
#include "level/Layer.h"
#include "level/Level.h"
#include "pickups/Pickup.h"
#include "projectiles/Projectile.h"

namespace drov {
namespace {

constexpr double WINDOW_LEFT = 64;           // px beyond the visible stage in which it is on screen
constexpr double WINDOW_RIGHT = 32;          // px
constexpr double FALLING_PLATFORM_SINK = 8;  // px a step, so that a rider keeps up with it
constexpr double SPRING_LAUNCH = 500;        // px/s
constexpr double SHIFT_DRIFT = 0.2;          // px to the right, whichever way it is pushed

}

void AnimatedObject::initiate()
{
    LevObj::initiate();
    const auto find = [this](std::optional<HRect>& rect, std::string_view name) {
        if (hasRegionInAnyFrame(name))
            rect.emplace(*this, name);
    };
    find(hRect, HRect::HIT);
    find(hRect2, HRect::SECONDARY);
    find(ahRect, HRect::ATTACK);
    setStats();
    drawObj();
}

void AnimatedObject::setStats()
{
    if (hRect) {
        hRect->getHitPoints(lx, ly);
        last = hRect->hitBounds();
        setHitBounds(last);
    }
    nx = x;
    ny = y;
}

// The order matters: the old contacts feed the stats and gravity, the speeds feed the motion, and
// the bounds are measured at the result. Clearing the contacts sooner would hide them from those
// steps.
void AnimatedObject::updateObj()
{
    LevObj::updateObj();
    updateStats();
    if (!defyGrav)
        gravityPull();
    updateLoc();
    setHitPoints();

    // The collision pass that follows finds the contacts anew.
    lastStuckInWall = std::exchange(stuckInWall, false);
    lastOnSpring = std::exchange(onSpring, false);
    hitCeiling = wallOnLeft = wallOnRight = onPlatform = onFallingPlatform = false;
}

void AnimatedObject::updateStats()
{
    if (onFallingPlatform)
        ny += FALLING_PLATFORM_SINK;
    if (hRect)
        last = hRect->hitBounds();
}

void AnimatedObject::gravityPull()
{
    // Support from the last tick cancels gravity for this one. The flag is then dropped, so an
    // object that walks off an edge begins to fall one step later.
    if (!onGround)
        vy += gravity * dt;
    lastOnGround = std::exchange(onGround, false);
}

void AnimatedObject::updateLoc()
{
    // A cap of 0 is skipped rather than clamping everything to rest. The general vertical cap
    // comes after the one-way caps and applies on top of them.
    if (vxMax != 0)
        vx = std::clamp(vx, -vxMax, vxMax);
    if (std::abs(vx) < vxMin)
        vx = 0;
    if (vyMaxPsv != 0)
        vy = std::min(vy, vyMaxPsv);
    if (vyMaxNgv != 0)
        vy = std::max(vy, -vyMaxNgv);
    if (vyMax != 0)
        vy = std::clamp(vy, -vyMax, vyMax);
    nx += vx * dt;
    ny += vy * dt;
}

void AnimatedObject::setHitPoints()
{
    if (hRect) {
        hRect->getHitPoints(nx, ny);
        setHitBounds(*hRect);
    } else if (kind == Kind::Projectile) {
        hMidX = nx;
        hMidY = ny;
    } else {
        const Rect size = bounds();
        setHitBounds(at(nx, ny, {-size.width / 2, -size.height, size.width, size.height}));
    }
    if (hRect2)
        hRect2->getHitPoints(nx, ny);
    if (checkAtkRect && ahRect)
        ahRect->getHitPoints(nx, ny);
}

void AnimatedObject::hit(LevObj& other, Side side)
{
    // The kind alone picks the cast, unchecked, so an object must be built with the kind that
    // matches its class.
    switch (other.kind) {
    case Kind::Ground: hitGround(static_cast<Ground&>(other), side); break;
    case Kind::Projectile: hitProj(static_cast<Projectile&>(other)); break;
    case Kind::Enemy: hitEnemy(static_cast<Enemy&>(other), side); break;
    case Kind::Pickup: hitPickup(static_cast<Pickup&>(other)); break;
    case Kind::Character: hitCharacter(static_cast<Character&>(other), side); break;
    case Kind::Other: break;
    }
}

void AnimatedObject::hitGround(Ground& ground, Side side)
{
    // A hidden block is hit from below, but neither stood on nor run into.
    if (side == Side::Top)
        groundAbove(ground);
    else if (side == Side::Bottom && (ground.visible || landsOnHiddenBlocks()))
        groundBelow(ground);
    else if ((side == Side::Left || side == Side::Right) && ground.visible)
        groundOnSide(&ground, side);
}

void AnimatedObject::groundBelow(Ground& ground)
{
    // Cleared before the ride, because riding a platform puts the platform's speed in its place.
    vy = 0;
    if (ground.type != Ground::Type::Spring)
        onGround = true;
    ride(ground);

    ny = ground.hTop;
    setHitPoints();
    // Set after the measurement, so that the bottom edge lies exactly on the ground whatever the
    // rectangle gave.
    hBot = ground.hTop;
}

void AnimatedObject::ride(Ground& ground)
{
    if (ground.type == Ground::Type::Platform) {
        auto& platform = static_cast<Platform&>(ground);
        const Platform::Motion motion = platform.motionForRiders();
        onPlatform = true;
        onFallingPlatform |= motion.falling;
        vy = motion.vy;
        if (motion.ny)
            nyPlatform = motion.ny;
        if (motion.dx)
            dxPlatform = motion.dx;
        if (kind == Kind::Character)
            platform.setCharOnPlat();
    } else if (ground.type == Ground::Type::Spring) {
        // Only the first contact stores the speed: vx is zeroed below, so storing it again on a
        // later tick would launch the object with no sideways speed.
        if (!lastOnSpring && !onSpring) {
            sprVX = vx;
            sprNX = nx;
        }
        vx = 0;
        nx = sprNX;
        onSpring = true;
        static_cast<SpringObj&>(ground).sprBounce(*this);
    }
}

void AnimatedObject::springLaunch()
{
    vx = sprVX;
    vy = -SPRING_LAUNCH;
}

void AnimatedObject::groundAbove(Ground&)
{
    setHitPoints();
}

void AnimatedObject::groundOnSide(Ground*, Side)
{
    setHitPoints();
}

void AnimatedObject::turnAtWall(const Ground& wall, Side side)
{
    if (side == Side::Left) {
        // The sign is forced rather than flipped, so a second contact with the same wall in one
        // tick cannot turn it back.
        vx = std::abs(vx);
        nx = wall.hRht + hWidth / 2;
        wallOnLeft = true;
    } else {
        vx = -std::abs(vx);
        nx = wall.hLft - hWidth / 2;
        wallOnRight = true;
    }
    setHitPoints();
}

void AnimatedObject::stopAtCeiling(const Ground& ceiling)
{
    hitCeiling = true;
    ny = ceiling.hBot + hHeight;
    if (!onGround)
        vy = 0;
    setHitPoints();
}

void AnimatedObject::shiftAway(Side side, double overlap)
{
    // An overlap of 6 on the left moves it 3 + 0.2 = 3.2 px right, one on the right 3 - 0.2 = 2.8
    // px left.
    nx += (side == Side::Left ? overlap : -overlap) / 2 + SHIFT_DRIFT;
}

void AnimatedObject::checkStgPos()
{
    setDisplayed(level->inWindow(nx, WINDOW_LEFT, WINDOW_RIGHT));
    if (watchesAnySide() || destroyOffScreen)
        checkDosSides();
}

void AnimatedObject::checkDosSides()
{
    // Most things never come near, and need not be measured.
    if (dosBot && ny <= locStg.bottom())
        return;

    const Rect size = bounds();
    // The origin is at the feet, so the top lies a height above it, unless the object is flipped
    // upside down.
    const double top = scaleY < 0 ? ny : ny - size.height;
    bool gone = false;
    // Only one watch counts: the bottom outranks the top, and both outrank the sides.
    if (dosBot)
        gone = top > locStg.bottom();
    else if (dosTop)
        gone = top + size.height < locStg.y;
    else
        gone = (dosLft && nx + size.width / 2 < locStg.x) || (dosRht && nx - size.width / 2 > locStg.right());
    if (gone)
        destroy();
}

void AnimatedObject::arriveFromOffScreen(double ms)
{
    updateOffScreen = true;
    destroyOffScreen = false;
    after(ms, [this] {
        updateOffScreen = false;
        destroyOffScreen = true;
        // It may never have come into view, in which case no removal from the display would
        // trigger the destruction.
        if (!onScreen)
            destroy();
    });
}

void AnimatedObject::cleanUp()
{
    LevObj::cleanUp();
    level->AO_DCT.removeItem(*this);
}

void AnimatedObject::rearm()
{
    LevObj::rearm();
    setHitPoints();
}

int AnimatedObject::layer() const
{
    if (behindGround)
        return Layer::BEHIND_GROUND;
    if (afterGround)
        return Layer::AFTER_GROUND;
    return bottomAo ? Layer::BOTTOM_OBJECTS : Layer::OBJECTS;
}

}
