/*
 * Makes a second `initiate()` throw, and points a manager at the current level and player or at
 * nothing.
 */
#include "managers/MainManager.h"

#include "level/Level.h"

namespace drov {

void MainManager::initiate()
{
    if (std::exchange(initiated, true))
        throw InitiateError();
}

void MainManager::updateLevelRefs()
{
    level = Level::levelInstance;
    player = level->player.get();
}

void MainManager::clearLevelRefs()
{
    level = nullptr;
    player = nullptr;
}

}
