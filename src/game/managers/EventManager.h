#pragma once

#include "managers/MainManager.h"
#include "utils/CustomTimer.h"

#include <string>

namespace drov {

/// The hub to which game events are reported. For each it calls the others in the right order.
class EventManager final : public MainManager, public Singleton<EventManager> {
public:
    EventManager();

    void startCharacterSelect();
    void selectedCharacter(int charNum);
    void preLevelStart();

    /// The statistics hold a saved game.
    void loadGame();

    /// A new level has made its player.
    void getLevelVars();
    void destroyLevel();

    void playerDie();

    /// After that many ms the life is lost. A later call replaces an earlier one.
    void startDieTmr(double ms);
    void gameOver();
    void continueAfterDying();
    void restartGame();

    /// To an area ("b", or "0" for this one) or a level ("4-1"), after `delay` ms.
    void levelTransfer(std::string_view destination, int exit, double delay = 0);

    void pauseGame();
    void unpauseGame();

    void secondsLeftIntro();
    void secondsLeftStart();

    void getCoin();
    void addPoints(int points);
    void touchedFlagPole();
    void enterLevelExit();

private:
    void dieTmrLsr();

    CustomTimer dieTmr;
    CustomTimer transferTmr;
    std::string pendingDestination;
    int pendingExit = 0;
};

inline EventManager& eventMngr()
{
    return EventManager::instance();
}

}
