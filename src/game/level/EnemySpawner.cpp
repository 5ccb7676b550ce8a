/*
 * Notes whether the player's x lies strictly between the two ends of the zone, and enters new
 * enemies both in the level and in the spawner's own list.
 */
#include "level/EnemySpawner.h"

#include "characters/Character.h"
#include "enemies/Enemy.h"
#include "level/Level.h"

namespace drov {

EnemySpawner::EnemySpawner(double startX, double endX) : LevObj(""), enemyStartPos(startX), enemyEndPos(endX)
{
    updateOffScreen = true;
}

void EnemySpawner::updateSpawner()
{
    inSpawnZone = player->nx > enemyStartPos && player->nx < enemyEndPos;
}

void EnemySpawner::spawnEnemy(const std::shared_ptr<Enemy>& enemy)
{
    level->addToLevel(enemy);
    ENEMY_DCT.addItem(*enemy);
}

}
