/*
 * Sends a rocket off sideways, started by a cannon or by a spawner; both public constructors share
 * the private one, and cleanUp tells the spawner that its rocket is gone.
 */
#include "enemies/Rocketo.h"

#include "level/Spawners.h"
#include "sound/SoundNames.h"

namespace drov {
namespace {

constexpr double SPEED = 170;         // px/s
constexpr double GRAVITY = 1250;      // px/s², once it is knocked out
constexpr double BG_MOVE_DIST = 32;   // px that it flies behind the cannon
constexpr double ARRIVAL_TIME = 200;  // ms

}

Rocketo::Rocketo(Point start, int direction, std::string_view color)
    : Enemy("Rocketo", 0, {}), startX(start.x)
{
    moveTo(start.x, start.y);
    setStopFrame(color);
    scaleX = direction;
    vx = direction * SPEED;
    gravity = GRAVITY;
    defyGrav = stompable = bulletProof = attackProof = true;
    testEnemy = advancesStompChain = false;
    playSound(SoundNames::SFX_GAME_CANON);
}

Rocketo::Rocketo(Point muzzle, int direction) : Rocketo(muzzle, direction, COLOR_BLACK)
{
    behindGround = destroyOffScreen = true;
}

Rocketo::Rocketo(Point start, std::string_view color, RocketoSpawner& spawner) : Rocketo(start, -1, color)
{
    this->spawner = &spawner;
    arriveFromOffScreen(ARRIVAL_TIME);
}

void Rocketo::updateStats()
{
    Enemy::updateStats();
    // One fired to the right at x 100 comes out from behind the ground once nx passes 132.
    if (std::abs(nx - startX) > BG_MOVE_DIST)
        behindGround = false;
}

void Rocketo::cleanUp()
{
    Enemy::cleanUp();
    // Only the spawner's constructor fills this; a rocket from a cannon has none to tell.
    if (spawner)
        spawner->rocketoDestroyed();
}

}
