/*
 * Moves the two kinds of Gillop, one swimming and one leaping. The swimmer gets its colour and
 * speed in the constructor and its row in initiate(), and updateStats() then keeps it within a
 * band around that row. The flyer is placed below the stage in initiate() and launched on a course
 * that depends on the character's movement. When defeated it drops straight down.
 */
#include "enemies/Gillop.h"

#include "characters/Pelko.h"
#include "data/HealthValue.h"
#include "level/Level.h"
#include "level/RandomRow.h"

namespace drov {
namespace {

constexpr double RED_SWIM_SPEED = 100;        // px/s
constexpr double GRAY_SWIM_SPEED = 50;        // px/s
constexpr double WAVE_SPEED = 20;             // px/s
constexpr double WAVE_RANGE = TILE_SIZE;      // px above and below
constexpr double SHALLOWEST = 4 * TILE_SIZE;  // y
constexpr double DEEPEST = 12 * TILE_SIZE;    // y
constexpr double SINK_MAX = 400;              // px/s

constexpr double FLYING_GRAVITY = 375;      // px/s²
constexpr double FLYING_GRAVITY_DIE = 650;  // px/s²
// Against FLYING_GRAVITY this lifts it about 555² / (2 × 375) = 411 px.
constexpr double FLYING_JUMP_PWR = 555;     // px/s
constexpr double MIN_HORZ_FLY_SPEED = 50;   // px/s
constexpr double MAX_HORZ_FLY_SPEED = 250;  // px/s
constexpr double ARRIVAL_TIME = 250;        // ms

}

Gillop::Gillop(int health, int color) : Enemy("Gillop", health, ScoreValue::GILLOP)
{
    colorNum = color;
    testEnemy = false;
    setPlayFrame("swimStart");
}

SwimmingGillop::SwimmingGillop(Cell cell) : Gillop(HealthValue::GILLOP_SWIMMING, colorFor(cell))
{
    defyGrav = true;
    vyMaxPsv = SINK_MAX;
    vx = colorNum == RED ? -RED_SWIM_SPEED : -GRAY_SWIM_SPEED;
    // With vy 0 it stays on its middle row and updateStats() has nothing to reverse; the other
    // half start upwards and bob.
    vy = runtime().random.chance(0.5) ? 0 : -WAVE_SPEED;
}

int SwimmingGillop::colorFor(Cell cell)
{
    // Green is listed so that colorIn() accepts the cell, but its number 2 is neither RED nor
    // GRAY, so the colour is drawn at random.
    const int named = colorIn(cell, {"enemyGillopRed", "enemyGillopGreen", "enemyGillopGray"});
    if (named == RED || named == GRAY)
        return named;
    return runtime().random.chance(0.5) ? GRAY : RED;
}

void SwimmingGillop::initiate()
{
    x += randomTileOffset();
    y = yWaveMid = randomRowNear(y, SHALLOWEST, DEEPEST);
    Gillop::initiate();
}

void SwimmingGillop::updateStats()
{
    Gillop::updateStats();
    if (dying() || std::abs(ny - yWaveMid) <= WAVE_RANGE)
        return;
    // Set back exactly on the edge, it passes the range test if it stays there. Still outside, it
    // could be reversed again in the next cycle and stick at the edge.
    ny = std::clamp(ny, yWaveMid - WAVE_RANGE, yWaveMid + WAVE_RANGE);
    vy = -vy;
}

FlyingGillop::FlyingGillop() : Gillop(HealthValue::GILLOP_FLYING, RED)
{
    stompable = true;
    gravity = FLYING_GRAVITY;
}

void FlyingGillop::initiate()
{
    // Placed before leapSpeed() is called, because that compares x with the character's position.
    moveTo(level->camera.scroll() + runtime().random.wholeBetween(0, STAGE_WIDTH), STAGE_HEIGHT + height());
    vx = leapSpeed();
    vy = -FLYING_JUMP_PWR;
    arriveFromOffScreen(ARRIVAL_TIME);
    Gillop::initiate();
}

double FlyingGillop::leapSpeed() const
{
    const double speed = runtime().random.between(MIN_HORZ_FLY_SPEED, MAX_HORZ_FLY_SPEED);
    // A standing character is leapt at: from its right the speed is negative. Otherwise the leap
    // copies the sign of the character's vx, so a speed of 120 becomes -120 when the character
    // goes left.
    if (player->vx == 0)
        return x > player->nx ? -speed : speed;
    const bool running = player->is<Pelko>() && std::abs(player->vx) > Pelko::MAX_WALK_SPEED;
    return std::copysign(running ? MAX_HORZ_FLY_SPEED : speed, player->vx);
}

void FlyingGillop::stomp()
{
    Gillop::stomp();
    die();
    // die() gives an upward hop, so vy is cleared after it.
    vy = 0;
}

void FlyingGillop::die()
{
    Gillop::die();
    vx = 0;
    gravity = FLYING_GRAVITY_DIE;
}

}
