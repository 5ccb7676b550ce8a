/*
 * Decides when enemies enter while the player is in a spawn zone. Each updateSpawner first lets
 * the base class do its part, then starts a timer if another enemy is wanted and none is already
 * on its way. The timer calls launch, which checks the conditions again, because the player may
 * have left the zone or the count may have changed during the delay.
 */
#include "level/Spawners.h"

#include "characters/Character.h"
#include "enemies/Gillop.h"
#include "enemies/Nimbrel.h"
#include "enemies/Rocketo.h"
#include "level/Level.h"
#include "level/RandomRow.h"
#include "managers/GameStateManager.h"

namespace drov {
namespace {

constexpr double ROCKETO_DELAY = 250;                        // ms
constexpr double ROCKETO_HIGHEST = 3 * TILE_SIZE;            // y
constexpr double ROCKETO_LOWEST = STAGE_HEIGHT - TILE_SIZE;  // y

constexpr double NIMBREL_DELAY = 6000;  // ms

constexpr double MIN_SPWN_DEL = 150;  // ms between fish
constexpr double MAX_SPWN_DEL = 600;  // ms
constexpr int MAX_GILLOP_ON_SCREEN = 3;

}

RocketoSpawner::RocketoSpawner(double startX, double endX, std::string_view color)
    : EnemySpawner(startX, endX), color(color), RESPAWN_DELAY_TMR(*this, ROCKETO_DELAY, [this] { launch(); })
{
}

void RocketoSpawner::updateSpawner()
{
    EnemySpawner::updateSpawner();
    // An update in the zone with no rocket alive starts the wait, as does rocketoDestroyed; the
    // running() test keeps later updates from starting it anew.
    if (inSpawnZone && ENEMY_DCT.empty() && !RESPAWN_DELAY_TMR.running())
        RESPAWN_DELAY_TMR.start();
}

void RocketoSpawner::launch()
{
    if (!inSpawnZone || !gsMngr().playing())
        return;
    // Starts half a width beyond the right edge of the stage, in a row near the player's next
    // position that is kept within the two limits.
    const Point start{level->locStg.right() + Rocketo::WIDTH / 2,
                      randomRowNear(player->ny, ROCKETO_HIGHEST, ROCKETO_LOWEST)};
    spawnEnemy(create<Rocketo>(start, color, *this));
}

NimbrelSpawner::NimbrelSpawner(double startX, double endX)
    : EnemySpawner(startX, endX), spawnDelTmr(*this, NIMBREL_DELAY, [this] { launch(); })
{
}

void NimbrelSpawner::updateSpawner()
{
    EnemySpawner::updateSpawner();
    if (!wanted() || spawnDelTmr.running())
        return;
    // The first launch skips the wait. If a later one comes due outside the zone, nothing appears,
    // and the full 6 seconds start over once the player is back.
    if (spawnedFirst)
        spawnDelTmr.start();
    else
        launch();
}

void NimbrelSpawner::launch()
{
    if (!wanted())
        return;
    spawnEnemy(create<Nimbrel>(enemyEndPos));
    spawnedFirst = true;
}

FlyingGillopSpawner::FlyingGillopSpawner(double startX, double endX)
    : EnemySpawner(startX, endX), SPWN_DEL_TMR(*this, 0, [this] { launch(); })
{
}

void FlyingGillopSpawner::updateSpawner()
{
    EnemySpawner::updateSpawner();
    // A fresh random delay is drawn for each fish, so the 0 given in the constructor is never
    // waited for. With two fish out, a third follows after 150 to 600 ms; with three, no timer
    // starts until one is gone.
    if (wanted() && !SPWN_DEL_TMR.running())
        SPWN_DEL_TMR.start(runtime().random.between(MIN_SPWN_DEL, MAX_SPWN_DEL));
}

bool FlyingGillopSpawner::wanted() const
{
    return gsMngr().playing() && inSpawnZone && ENEMY_DCT.length() < MAX_GILLOP_ON_SCREEN;
}

void FlyingGillopSpawner::launch()
{
    if (wanted())
        spawnEnemy(create<FlyingGillop>());
}

}
