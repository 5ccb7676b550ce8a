/*
 * Moves the game from the title into a level, and on to the next area, level or game over.
 * `createLevel()` stores the level string and reads `newLev`, which must be right by then. A new
 * level passes through character selection, `finishCharSel()` and `preLevelScreenFinished()` on
 * its way to `makeLevel()`; any other case goes there directly.
 */
#include "managers/ScreenManager.h"

#include "Drovanta.h"
#include "graphics/Scenery.h"
#include "graphics/TopScreenText.h"
#include "host/Runtime.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/GameStateManager.h"
#include "managers/StatManager.h"
#include "screens/CastleEnding.h"
#include "screens/CharacterSelectScreen.h"
#include "screens/InformativeBlackScreen.h"
#include "screens/TitleScreen.h"

namespace drov {

void ScreenManager::initiate()
{
    MainManager::initiate();
    levData.emplace(runtime().assets.text(LevelData::ASSET_NAME));
    if (!game().skipTitleScreen)
        restartGame();
}

void ScreenManager::startNewGame()
{
    statMngr().resetAllStats();
    if (TitleScreen::instance)
        TitleScreen::instance->cleanUp();
    createLevel(statMngr().curLev);
}

void ScreenManager::restartGame()
{
    create<TitleScreen>()->initiate();
}

void ScreenManager::createLevel(std::string levelString)
{
    // The string is taken by value because callers pass `curLev` itself, which is assigned here.
    statMngr().curLev = std::move(levelString);
    // A death or a flag pole leaves the state locked, and the new level could not change it
    // otherwise.
    gsMngr().lockGameState = false;
    if (statMngr().newLev)
        create<CharacterSelectScreen>()->initiate();
    else
        makeLevel();
}

void ScreenManager::finishCharSel()
{
    create<InformativeBlackScreen>(InformativeBlackScreen::SCREEN_TYPE_PRE_LEVEL)->initiate();
}

void ScreenManager::preLevelScreenFinished()
{
    gsMngr().setGameState(GameStates::BUILD_LEVEL);
    makeLevel();
}

void ScreenManager::makeLevel()
{
    const std::string& levelString = statMngr().curLev;
    const AreaData area = levData->getCurrentLevel(levelString);
    // The exchange empties `pendingSnapshot`, so a snapshot serves one level and cannot leak into
    // the next.
    game().add<Level>(area, statMngr().newLev)->start(area, std::exchange(pendingSnapshot, std::nullopt));
}

void ScreenManager::loadNewArea(const std::string& levelId, char oldArea, char newArea, AreaSnapshot snapshot)
{
    // A snapshot comes back if the new area was left earlier; otherwise the area is built afresh.
    pendingSnapshot = statMngr().saveAreaStats(oldArea, newArea, std::move(snapshot));
    statMngr().newLev = false;
    createLevel(levelId + newArea);
}

void ScreenManager::loadNewLevel(std::string levelString)
{
    // "4-1" becomes "4-1a", the first area, while a string that already names its area is kept.
    if (levelString.size() == Level::ID_LENGTH)
        levelString += 'a';
    statMngr().resetLevelStats();
    statMngr().newLev = true;
    createLevel(std::move(levelString));
}

void ScreenManager::showTimeUpScreen()
{
    level->pauseMainTmrs();
    create<InformativeBlackScreen>(InformativeBlackScreen::SCREEN_TYPE_TIME_UP)->initiate();
}

void ScreenManager::timeUpScreenFinished()
{
    if (statMngr().numLives() > StatManager::NUM_LIVES_GAME_OVER)
        level->reloadLevel();
    else
        eventMngr().gameOver();
}

void ScreenManager::gameOver()
{
    level->destroyLevel();
    create<InformativeBlackScreen>(InformativeBlackScreen::SCREEN_TYPE_GAME_OVER)->initiate();
}

void ScreenManager::displayThankYouText()
{
    // Under the heads-up line, which the credits pass behind.
    level->bg->addChildAt(create<CastleEnding>(*level), level->bg->childIndex(*level->tsTxt));
}

}
