/*
 * Keeps the state and starts or stops the countdown with it, unless the lock is set.
 */
#include "managers/GameStateManager.h"

#include "managers/StatManager.h"

namespace drov {

void GameStateManager::initiate()
{
    MainManager::initiate();
    setGameState(GameStates::LOADING);
}

void GameStateManager::setGameState(std::string_view name)
{
    if (lockGameState)
        return;
    state = name;
    if (playing())
        statMngr().startTmrs();
    else
        statMngr().stopTmrs();
}

void GameStateManager::watchLocked()
{
    unlockAndSet(GameStates::WATCH);
    lockGameState = true;
}

void GameStateManager::unlockAndSet(std::string_view name)
{
    // The lock must go first, or `setGameState()` would return early. This also lets
    // `watchLocked()` work when already locked.
    lockGameState = false;
    setGameState(name);
}

}
