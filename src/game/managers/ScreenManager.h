/*
 * Declares the steps between screens, and holds the level data and the one area snapshot on its
 * way to a new `Level`.
 */
#pragma once

#include "level/AreaSnapshot.h"
#include "level/LevelData.h"
#include "managers/MainManager.h"

#include <optional>

namespace drov {

/// Leads from screen to screen, and makes each `Level`.
class ScreenManager final : public MainManager, public Singleton<ScreenManager> {
public:
    void initiate() override;

    void startNewGame();
    void restartGame();

    /// The way to every level and area.
    void createLevel(std::string levelString);
    void finishCharSel();
    void preLevelScreenFinished();

    void loadNewArea(const std::string& levelId, char oldArea, char newArea, AreaSnapshot snapshot);
    void loadNewLevel(std::string levelString);

    void showTimeUpScreen();
    void timeUpScreenFinished();
    void gameOver();
    void displayThankYouText();

private:
    void makeLevel();

    // Empty until `initiate()` has read the asset; `makeLevel()` relies on it being there.
    std::optional<LevelData> levData;
    // Set by `loadNewArea()` and taken by the next `makeLevel()`; empty for an area without a
    // stored visit.
    std::optional<AreaSnapshot> pendingSnapshot;
};

inline ScreenManager& scrnMngr()
{
    return ScreenManager::instance();
}

}
