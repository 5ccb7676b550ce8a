#pragma once

#include "main/LevObj.h"
#include "utils/CustomDictionary.h"

namespace drov {

class Enemy;

/// Keeps enemies coming while the player is within a stretch of the area.
class EnemySpawner : public LevObj {
public:
    EnemySpawner(double startX, double endX);

    const double enemyStartPos;
    const double enemyEndPos;

    /// Its enemies that are alive.
    WeakDictionary<Enemy> ENEMY_DCT;

    virtual void updateSpawner();

protected:
    bool inSpawnZone = false;

    void spawnEnemy(const std::shared_ptr<Enemy>& enemy);
};

}
