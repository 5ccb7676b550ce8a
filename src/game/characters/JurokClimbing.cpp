#include "characters/Jurok.h"

#include "ground/Brick.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr double CLIMB_SPEED = 120;         // px/s
constexpr double CLIMB_JUMP_PWR = 300;      // px/s, away from a wall
constexpr double CLIMB_TOP_JUMP_PWR = 430;  // px/s, onto its top
constexpr double PLATFORM_GRIP = 30;        // px that a platform may get away before it slips off
constexpr double PULL_UP_STEP = 2;          // px

// Where it feels for the wall, in px.
constexpr double TOP_PROBE = 10;    // above its head: with no wall here it is at the top
constexpr double UPPER_PROBE = 20;  // below its head: it climbs up while there is wall here
constexpr double LOWER_PROBE = 25;  // above its feet: and down while there is wall here
constexpr double GRIP_BAND = 10;    // above the lower probe

bool spans(const Ground& ground, double y)
{
    return y >= ground.hTop && y <= ground.hBot;
}

/// The side of the piece that someone facing in that direction meets.
double nearEdge(const Ground& ground, int direction)
{
    return direction > 0 ? ground.hLft : ground.hRht;
}

}

void Jurok::groundOnSide(Ground* ground, Side side)
{
    if (clinging())
        return;
    Character::groundOnSide(ground, side);

    const int direction = side == Side::Left ? -1 : 1;
    const bool reaching = (direction > 0 ? rhtBtn : lftBtn) || forceAttachToWall;
    const bool free = gsMngr().playing() && !stuckInWall && !lastStuckInWall && cState != ST_VINE;
    if (!ground || !reaching || !free || onGround || lastOnGround)
        return;

    const double edgeX = nearEdge(*ground, direction);
    if (ground->type == Ground::Type::Platform) {
        if (CANCEL_GRAPPLE_TMR.running())
            return;
        attachToWall(edgeX, direction);
        climbPlat = ground;
        ny = ground->hMidY + hHeight / 2;
    } else if ((!CANCEL_GRAPPLE_TMR.running() || edgeX != cancelGrappleGroundPos) && offersGrip(*ground)) {
        pullUpOnto(*ground);
        attachToWall(edgeX, direction);
    }
    setHitPoints();
}

bool Jurok::offersGrip(const Ground& wall) const
{
    const double lower = hBot - LOWER_PROBE;
    return spans(wall, hTop + UPPER_PROBE) || (lower >= wall.hTop && lower - GRIP_BAND <= wall.hBot);
}

/// Caught by the hands alone on the foot of a wall, it draws itself up until its feet hold too.
void Jurok::pullUpOnto(const Ground& wall)
{
    const auto inTheWay = [&](const Ground* other) {
        return other != &wall && other->visible && overlaps(*other);
    };
    if (std::ranges::any_of(level->groundOnScreen, inTheWay))
        return;
    while (ny - LOWER_PROBE > wall.hBot)
        ny -= PULL_UP_STEP;
}

void Jurok::attachToWall(double edgeX, int direction)
{
    cancelGrappleGroundPos = edgeX;
    scaleX = direction;
    forceAttachToWall = jumped = false;
    showPose(ST_CLIMB, "climbStop");
    defyGrav = true;
    vx = vy = 0;
    finishAttack();
    checkState();
    mainAnimTmr = CLIMB_ANIM_TMR;
    playSound(SoundNames::SFX_JUROK_JUMP);
}

void Jurok::detachFromWall()
{
    onGround = defyGrav = false;
    vy = 0;
    showPose(ST_JUMP, "fall");
    jumped = true;
    climbPlat = nullptr;
    finishAttack();
}

void Jurok::showClimbing()
{
    if (climbThrowing)
        return;
    if (upBtn == dwnBtn)
        setStopFrame("climbStop");
    else if (stopAnim)
        setPlayFrame("climbStart");
}

void Jurok::climb()
{
    if (climbThrowing)
        return;
    if (upBtn && wallCovers(hTop + UPPER_PROBE))
        vy = -CLIMB_SPEED;
    else if (dwnBtn && wallCovers(hBot - LOWER_PROBE))
        vy = CLIMB_SPEED;
    else
        vy = 0;
}

/// The side of a platform is too short to count: there is no climbing it, and all of it is top.
bool Jurok::wallCovers(double probeY) const
{
    const double frontX = facing() > 0 ? hRht : hLft;
    return !climbPlat && std::ranges::any_of(level->groundOnScreen, [&](const Ground* ground) {
        return ground->visible && nearEdge(*ground, facing()) == frontX && spans(*ground, probeY);
    });
}

void Jurok::jumpOffWall()
{
    if (dwnBtn) {
        detachFromWall();
        return;
    }
    const bool atTop = !wallCovers(hTop - TOP_PROBE);
    if (!atTop && !holdsAwayFromWall())
        return;

    const bool vaults = atTop && (climbPlat || !holdsAwayFromWall());
    detachFromWall();
    vy = vaults ? -CLIMB_TOP_JUMP_PWR : -CLIMB_JUMP_PWR;
    startFlip();
    playSound(SoundNames::SFX_JUROK_JUMP);
    if (vaults)
        CANCEL_GRAPPLE_TMR.start();
}

void Jurok::checkPlatform()
{
    if (!climbPlat) {
        Character::checkPlatform();
        return;
    }

    const double edgeX = nearEdge(*climbPlat, facing());
    if (std::abs(nx - edgeX) > PLATFORM_GRIP) {
        detachFromWall();
        return;
    }
    nx = edgeX - facing() * hWidth / 2;

    const double holdY = climbPlat->hMidY + hHeight / 2;
    if (std::abs(ny - holdY) > PLATFORM_GRIP) {
        detachFromWall();
        return;
    }
    ny = holdY;
    setHitPoints();
}

void Jurok::groundBelow(Ground& ground)
{
    if (clinging())
        detachFromWall();
    Character::groundBelow(ground);
}

void Jurok::groundAbove(Ground& ground)
{
    if (clinging() && (climbPlat || ground.type == Ground::Type::Platform))
        detachFromWall();
    Character::groundAbove(ground);
    if (clinging())
        sndMngr().removeStoredSound(SoundNames::SFX_GAME_HIT_CEILING);
}

void Jurok::brickBroke(const Brick& brick)
{
    const bool heldIt = cancelGrappleGroundPos == brick.hLft || cancelGrappleGroundPos == brick.hRht;
    if (!clinging() || !heldIt || hTop > brick.hBot || hBot < brick.hTop)
        return;
    detachFromWall();
    forceAttachToWall = true;
    level->collisions.checkCollisions(*this);
}

void Jurok::pressLftBtn()
{
    Character::pressLftBtn();
    forceAttachToWall = false;
}

void Jurok::pressRhtBtn()
{
    Character::pressRhtBtn();
    forceAttachToWall = false;
}

}
