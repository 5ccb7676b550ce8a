#include "enemies/Tentrel.h"

#include "characters/Character.h"
#include "data/HealthValue.h"

namespace drov {
namespace {

constexpr double SINK_SPEED = 80;          // px/s
constexpr double FALL_MAX = 400;           // px/s, once it is knocked out
constexpr double DART_ACCELERATION = 700;  // px/s², upwards and sideways
constexpr double DART_HEIGHT = 50;         // px before it brakes
constexpr double BRAKING = 0.000001;       // the share of its speed that a second leaves
constexpr double SPENT_SPEED = 50;         // px/s; any slower, the dart is over
constexpr double MIN_TOP_Y = 128;          // above this it brakes at once
constexpr double MAX_BOTTOM_Y = 368;       // below this it darts wherever the character is
constexpr double REST = 200;               // ms

}

Tentrel::Tentrel()
    : Enemy("Tentrel", HealthValue::TENTREL, ScoreValue::TENTREL),
      moveDelTmr(*this, REST, [this] { setState(ST_READY); })
{
    defyGrav = sparesSeaFloor = true;
    testEnemy = false;
    vyMaxPsv = FALL_MAX;
}

void Tentrel::setStats()
{
    sink();
    Enemy::setStats();
}

void Tentrel::updateStats()
{
    Enemy::updateStats();
    if (cState == ST_READY && (player->ny < ny || ny > MAX_BOTTOM_Y))
        startDart();
    if (cState == ST_CHASE)
        dart();
}

void Tentrel::sink()
{
    setState(ST_WAIT);
    setStopFrame("smushed");
    vx = 0;
    vy = SINK_SPEED;
    moveDelTmr.start();
}

void Tentrel::startDart()
{
    setState(ST_CHASE);
    setStopFrame("stretched");
    yStartLoc = ny;
    dartDir = towardPlayer();
    applyFric = false;
    vx = vy = 0;
}

void Tentrel::dart()
{
    vx += dartDir * DART_ACCELERATION * dt;
    vy -= DART_ACCELERATION * dt;
    applyFric |= yStartLoc - ny > DART_HEIGHT || ny < MIN_TOP_Y;
    if (!applyFric)
        return;

    vx = slowed(vx, BRAKING);
    vy = slowed(vy, BRAKING);
    if (std::abs(vy) < SPENT_SPEED)
        sink();
}

}
