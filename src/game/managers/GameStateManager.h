#pragma once

#include "data/GameStates.h"
#include "managers/MainManager.h"

namespace drov {

/// Holds the name of what the game is doing, and lets the countdown run only in "play".
class GameStateManager final : public MainManager, public Singleton<GameStateManager> {
public:
    /// While it is set, every change of the state is ignored.
    bool lockGameState = false;

    void initiate() override;

    std::string_view gameState() const { return state; }
    bool playing() const { return state == GameStates::PLAY; }

    /// Takes one of `GameStates`.
    void setGameState(std::string_view name);

    /// The start of a scripted sequence that nothing may interrupt.
    void watchLocked();
    void unlockAndSet(std::string_view name);

private:
    std::string_view state;
};

inline GameStateManager& gsMngr()
{
    return GameStateManager::instance();
}

}
