/*
 * Turns game events into ordered calls on the other managers, the level and the player. Two
 * one-shot timers hold what comes later: `dieTmr` ends a death by taking a life and choosing what
 * follows, and `transferTmr` repeats a postponed `levelTransfer()` without its delay. The
 * inherited `level` and `player` are set through `getLevelVars()` and are null again after
 * `destroyLevel()`.
 */
#include "managers/EventManager.h"

#include "Drovanta.h"
#include "characters/Character.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "managers/MessageBoxManager.h"
#include "managers/ScreenManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "managers/TutorialManager.h"
#include "messageBoxes/PauseMenu.h"
#include "pickups/FlagPole.h"
#include "screens/CharacterSelectScreen.h"
#include "screens/TitleScreen.h"

namespace drov {

EventManager::EventManager()
    : dieTmr(0, CustomTimer::ONCE, [this] { dieTmrLsr(); }),
      transferTmr(0, CustomTimer::ONCE, [this] { levelTransfer(pendingDestination, pendingExit); })
{
}

void EventManager::startCharacterSelect()
{
    sndMngr().removeAllSounds();
    sndMngr().startBgm(CharacterSelectScreen::BGM_STR);
    if (tutMngr().tutorialsEnabled())
        tutMngr().characterSelect();
}

void EventManager::selectedCharacter(int charNum)
{
    statMngr().curCharNum = charNum;
    scrnMngr().finishCharSel();
}

void EventManager::preLevelStart()
{
    sndMngr().removeBgm();
}

void EventManager::loadGame()
{
    // `curLev` must be restored by now, since the last step builds the level that it names.
    if (MenuBox::activeMenu)
        MenuBox::activeMenu->cancel();
    if (TitleScreen::instance)
        TitleScreen::instance->cleanUp();
    sndMngr().removeAllSounds();
    scrnMngr().createLevel(statMngr().curLev);
}

void EventManager::getLevelVars()
{
    for (const auto& manager : game().managers())
        manager->updateLevelRefs();
}

void EventManager::destroyLevel()
{
    // Whichever of a death and a transfer comes first ends the level that the other belongs to.
    dieTmr.stop();
    transferTmr.stop();

    sndMngr().removeAllSounds();
    for (const auto& manager : game().managers())
        manager->clearLevelRefs();
}

void EventManager::playerDie()
{
    // A transfer still pending must not carry the dying player away.
    transferTmr.stop();
    gsMngr().watchLocked();
    sndMngr().removeAllSounds();
    if (player->fellInPit)
        player->initiateDeath();
    else
        level->freezeGameDeath();
}

void EventManager::startDieTmr(double ms)
{
    dieTmr.setDelay(ms);
    dieTmr.restart();
}

void EventManager::dieTmrLsr()
{
    // The life goes first, because the choice below and the one in `timeUpScreenFinished()` both
    // read the number left.
    statMngr().loseLife();
    if (statMngr().showTimeUpScrn())
        scrnMngr().showTimeUpScreen();
    else if (statMngr().numLives() > StatManager::NUM_LIVES_GAME_OVER)
        level->reloadLevel();
    else
        gameOver();
}

void EventManager::gameOver()
{
    scrnMngr().gameOver();
}

void EventManager::continueAfterDying()
{
    // False keeps `curLev`, which would otherwise be back at "1-1a" when the first level of the
    // world is chosen.
    statMngr().resetAllStats(false);
    statMngr().changeToFirstWorldLevel();
    scrnMngr().createLevel(statMngr().curLev);
}

void EventManager::restartGame()
{
    if (level)
        level->destroyLevel();
    sndMngr().removeAllSounds();
    statMngr().resetAllStats();
    scrnMngr().restartGame();
}

void EventManager::levelTransfer(std::string_view destination, int exit, double delay)
{
    if (delay != 0) {
        pendingDestination = destination;
        pendingExit = exit;
        // A further delayed call changes the destination and exit but not the moment: one made 200
        // ms into a delay of 800 ms takes effect when those 800 ms are over, whatever its own
        // delay.
        if (!transferTmr.running()) {
            transferTmr.setDelay(delay);
            transferTmr.restart();
        }
    } else if (destination.size() == 1) {
        // One character names an area, and `Level::ID_LENGTH` characters, as in "4-1", name a
        // level. Either is only noted on the level here, and a text of another length does
        // nothing.
        level->areaToLoad = {destination.front(), exit};
    } else if (destination.size() == Level::ID_LENGTH) {
        statMngr().passedHw = false;
        level->levelToLoad = destination;
    }
}

void EventManager::pauseGame()
{
    level->pauseGame();
    // Done before the menu is made, so that it opens on row 0 and not where an earlier one was
    // left.
    msgBxMngr().resetLastMenuPosition();
    create<PauseMenu>()->initiate();
    sndMngr().pauseGame();
}

void EventManager::unpauseGame()
{
    level->resumeGame();
    sndMngr().resumeGame();
}

void EventManager::secondsLeftIntro()
{
    sndMngr().startBgm(SoundNames::BGM_GAME_SECONDS_LEFT_INTRO);
    statMngr().secondsLeft = true;
}

void EventManager::secondsLeftStart()
{
    sndMngr().secondsLeftStart();
}

void EventManager::getCoin()
{
    statMngr().addCoin();
}

void EventManager::addPoints(int points)
{
    statMngr().addPoints(points);
}

void EventManager::touchedFlagPole()
{
    gsMngr().watchLocked();
    level->destroyAllEnemiesAndProjectilesOnScreen();
    level->flagPole->touchPlayer();
    player->slideDownFlagPole();
    // The queue is emptied before the flag-pole sound joins it; the other order would lose that
    // sound.
    sndMngr().removeAllSounds();
    sndMngr().playSound(SoundNames::SFX_GAME_FLAG_POLE);
    statMngr().touchFlag();
}

void EventManager::enterLevelExit()
{
    if (!level->isCastle())
        statMngr().convertTimeToScore();
}

}
