#include "enemies/Nimbrel.h"

#include "characters/Character.h"
#include "data/HealthValue.h"
#include "enemies/Quillet.h"
#include "level/Level.h"

namespace drov {
namespace {

constexpr double ALTITUDE = 3 * TILE_SIZE;     // its y
constexpr double EDGE_BUFFER = 2 * TILE_SIZE;  // px that it keeps from the sides of the stage
constexpr double ACCELERATION = 200;           // px/s²
constexpr double DEF_VX_MAX = 200;             // px/s
constexpr double VX_MAX_INCREASE_NUM = 100;    // px/s by which it may outrun the character
constexpr double EXIT_SPEED = 100;             // px/s
constexpr double MIN_CHANGE_DIR_DIST = 32;     // px past the character before it brakes
constexpr double OVERSHOOT_SPEED = 50;         // px/s; any slower, it brakes at once

constexpr double START_FOLLOW_DELAY = 800;  // ms
constexpr double THROW_INTERVAL = 1500;     // ms from a throw to its ducking for the next
constexpr double HIDDEN_FOR = 250;          // ms
constexpr double STUN_DUR = 1000;           // ms
constexpr int MAX_QUILLETS = 4;

}

Nimbrel::Nimbrel(double zoneEndX)
    : Enemy("Nimbrel", HealthValue::NIMBREL, ScoreValue::NIMBREL), zoneEndX(zoneEndX),
      START_FOLLOW_DEL_TMR(*this, START_FOLLOW_DELAY, [this] { followPlayer = true; }),
      hideTmr(*this, THROW_INTERVAL, [this] { hide(); }),
      throwTmr(*this, HIDDEN_FOR, [this] { throwQuillet(); })
{
    moveTo(locStg.right() + width() / 2, ALTITUDE);
    stompable = defyGrav = updateOffScreen = true;
    onGround = false;
    BOOM_STUN_TMR.setDelay(STUN_DUR);
}

void Nimbrel::setStats()
{
    setState(ST_NEUTRAL);
    setStopFrame("normal");
    hideTmr.start();
    Enemy::setStats();
}

void Nimbrel::checkState()
{
    vxMax = DEF_VX_MAX;
    if (player->nx > zoneEndX) {
        leave();
        return;
    }
    resumeTimers();

    if (withinBoundaries)
        holdWithinEdges();
    checkFollowKeys();
    if (!withinBoundaries)
        enter();
    if (followPlayer)
        follow();
    else
        hover();

    if (cState == ST_WAIT)
        throwQuillet();
    Enemy::checkState();
}

void Nimbrel::leave()
{
    vx = -EXIT_SPEED;
    setStopFrame("normal");
    for (ObjectTimer* timer : {&START_FOLLOW_DEL_TMR, &hideTmr, &throwTmr})
        timer->hold(ObjectTimer::Holder::Owner);
    if (!onScreen)
        destroy();
}

void Nimbrel::holdWithinEdges()
{
    if (nx < locStg.x + EDGE_BUFFER) {
        nx = locStg.x + EDGE_BUFFER;
        if (player->vx > 0)
            vx = std::max(vx, player->vx);
    } else if (nx > locStg.right() - EDGE_BUFFER) {
        nx = locStg.right() - EDGE_BUFFER;
        if (player->vx < 0)
            vx = std::min(vx, player->vx);
    }
}

void Nimbrel::enter()
{
    vx = -vxMax;
    withinBoundaries = nx < locStg.right() - EDGE_BUFFER;
}

/// It follows once one direction, and only that one, has been held for a while.
void Nimbrel::checkFollowKeys()
{
    const int held = static_cast<int>(player->rhtBtn) - static_cast<int>(player->lftBtn);
    if (held == followDir)
        return;
    followDir = held;
    followPlayer = false;
    if (held == 0)
        START_FOLLOW_DEL_TMR.stop();
    else
        START_FOLLOW_DEL_TMR.start();
}

void Nimbrel::follow()
{
    vx += followDir * ACCELERATION * dt;
    vxMax = std::max(vxMax, followDir * player->vx + VX_MAX_INCREASE_NUM);
}

void Nimbrel::hover()
{
    const int away = nx > player->nx ? 1 : -1;
    const bool overshooting = std::abs(nx - player->nx) < MIN_CHANGE_DIR_DIST && away * vx > OVERSHOOT_SPEED;
    vx += (overshooting ? away : -away) * ACCELERATION * dt;
}

void Nimbrel::hide()
{
    setStopFrame("hide");
    throwTmr.start();
}

void Nimbrel::throwQuillet()
{
    if (QUILLET_DCT.length() >= MAX_QUILLETS) {
        setState(ST_WAIT);
        return;
    }
    QUILLET_DCT.addItem(level->spawn<Quillet>(Point{nx, ny}));
    setState(ST_NEUTRAL);
    setStopFrame("normal");
    hideTmr.start();
}

void Nimbrel::stunAtk()
{
    // It flashes, but keeps flying and throwing.
    Enemy::stunAtk();
    thaw();
}

}
