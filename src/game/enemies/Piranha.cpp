#include "enemies/Piranha.h"

#include "characters/Character.h"
#include "data/HealthValue.h"

namespace drov {
namespace {

constexpr double PIR_HEIGHT = 46;        // px that it sinks
constexpr double SPEED = 75;             // px/s
constexpr double REST = 1000;            // ms, at the top and at the bottom
constexpr double STOP_RISE_BESIDE = 64;  // px
constexpr double STOP_RISE_ABOVE = 160;  // px

}

Piranha::Piranha(Cell cell)
    : Enemy("Piranha", HealthValue::PIRANHA, ScoreValue::PIRANHA), waitTmr(*this, REST, [this] { endRest(); })
{
    colorNum = colorIn(cell, {"enemyPiranhaGreen", "enemyPiranhaBlue"});
    behindGround = defyGrav = true;
    testEnemy = false;
    setPlayFrame("open");
}

void Piranha::initiate()
{
    topY = y;
    lieInWait();
    Enemy::initiate();
}

void Piranha::rearm()
{
    // The character may be coming out of this very pipe.
    lieInWait();
    Enemy::rearm();
}

void Piranha::lieInWait()
{
    setState(ST_BELOW);
    y = ny = bottomY();
    vy = 0;
    readyToRise = true;
    waitTmr.stop();
}

void Piranha::updateLoc()
{
    Enemy::updateLoc();
    if (cState == ST_RISE && ny <= topY) {
        restAt(topY, ST_ABOVE);
    } else if (cState == ST_LOWER && ny >= bottomY()) {
        restAt(bottomY(), ST_BELOW);
        stopHit = true;
    }

    if (readyToRise && !playerIsClose()) {
        setState(ST_RISE);
        vy = -SPEED;
        stopHit = readyToRise = false;
    }
}

void Piranha::restAt(double footY, State state)
{
    setState(state);
    ny = footY;
    vy = 0;
    waitTmr.start();
}

void Piranha::endRest()
{
    if (cState == ST_ABOVE) {
        setState(ST_LOWER);
        vy = SPEED;
    } else {
        readyToRise = true;
    }
}

bool Piranha::playerIsClose() const
{
    return std::abs(player->nx - nx) < STOP_RISE_BESIDE && player->ny > topY - STOP_RISE_ABOVE;
}

double Piranha::bottomY() const
{
    return topY + PIR_HEIGHT;
}

void Piranha::die()
{
    // It is rooted, and so cannot tumble away like the others.
    Enemy::die();
    destroy();
}

}
