/*
 * Keeps the lives, coins, score, time and area snapshots, and shows changes in the heads-up line
 * while a level has one. The countdown runs only when it is armed by a new level and the game
 * state is play. Reaching the flag disarms it, and `convertTimeToScore()` then lets `bonusTmr`
 * turn the remaining units into points before the flag is raised.
 */
#include "managers/StatManager.h"

#include "characters/Character.h"
#include "data/ScoreValue.h"
#include "graphics/TopScreenText.h"
#include "level/Level.h"
#include "managers/EventManager.h"
#include "managers/SoundManager.h"

namespace drov {
namespace {

constexpr int START_LIVES = 3;
constexpr double TIME_UNIT = 390;  // ms
constexpr double BONUS_UNIT = 10;  // ms
// Counted in units, despite the name: 99 units of 390 ms are about 38.6 seconds.
constexpr int SECONDS_LEFT_START_TIME = 99;
constexpr int EXTRA_TIME = 100;  // units, in the longest levels, for those who cannot run

bool getsExtraTime(const Character& player, std::string_view level)
{
    return player.identity.num != Cast::PELKO.num && (level == "8-1" || level == "8-3");
}

int fireworksFor(int time)
{
    // A time of 253 gives 3 and 216 gives 6, while 240 and 255 give 0.
    const int lastDigit = time % 10;
    return lastDigit == 1 || lastDigit == 3 || lastDigit == 6 ? lastDigit : 0;
}

}

StatManager::StatManager()
    : countdownTmr(TIME_UNIT, CustomTimer::ENDLESS, [this] { countDown(); }),
      bonusTmr(BONUS_UNIT, CustomTimer::ENDLESS, [this] { countBonus(); })
{
    pStateVec.fill(Character::DEF_PS);
}

void StatManager::addCoin()
{
    if (++tally.coins == COINS_PER_LIFE) {
        addLife();
        // The coins go back to 0 before `addPoints()` refreshes the display, so the full count is
        // never shown.
        tally.coins = 0;
    }
    addPoints(ScoreValue::COIN);
    sndMngr().playSound(SoundNames::SFX_GAME_COIN);
}

void StatManager::addPoints(int points)
{
    tally.score = std::min(tally.score + points, ScoreValue::MAX_SCORE);
    updateDisplay();
}

void StatManager::addLife()
{
    tally.lives = std::min(tally.lives + 1, MAX_LIVES);
    sndMngr().playSound(SoundNames::SFX_GAME_NEW_LIFE);
}

void StatManager::loseLife()
{
    tally.lives = std::max(tally.lives - 1, 0);
}

void StatManager::startNewLevel()
{
    timeRanOut = false;
    // Only a new level resets the time and the saved tally. Another area of the same level goes on
    // with both, and restarts the low-time music if that had begun.
    if (level->newLev) {
        time = level->timeLeftTot + (getsExtraTime(*player, level->fullLevStr()) ? EXTRA_TIME : 0);
        countdownTmr.stop();
        // Arming does not start the timer; the change to play does that through `startTmrs()`.
        countdownArmed = true;
        tallyAtLevelStart = tally;
        secondsLeft = false;
    } else if (secondsLeft) {
        eventMngr().secondsLeftStart();
    }
    updateDisplay();
}

void StatManager::startTmrs()
{
    if (countdownArmed && !countdownTmr.running())
        countdownTmr.start();
}

void StatManager::countDown()
{
    time = std::max(time - 1, 0);
    updateDisplay();
    // Equality makes the jingle start once, on the step from 100 to 99.
    if (time == SECONDS_LEFT_START_TIME) {
        eventMngr().secondsLeftIntro();
    } else if (time == 0) {
        timeRanOut = true;
        player->die();
    }
}

void StatManager::touchFlag()
{
    // Kept apart because `countBonus()` runs `time` down to 0 before the last digit is needed.
    timeAtFlag = time;
    countdownTmr.stop();
    // Without this, a later return to play would start the countdown again.
    countdownArmed = false;
}

void StatManager::convertTimeToScore()
{
    level->pauseMainTmrs();
    sndMngr().playSoundNow(SoundNames::SFX_GAME_POINTS);
    bonusTmr.start();
}

void StatManager::countBonus()
{
    // One unit goes per tick, and the tick after the last unit finishes: a time of 2 scores twice
    // and ends on the third tick.
    if (time > 0) {
        --time;
        addPoints(ScoreValue::TIME_REMAINING);
        return;
    }
    bonusTmr.stop();
    sndMngr().removeSnd(SoundNames::SFX_GAME_POINTS);
    level->resumeMainTmrs();
    level->ending.raiseFlag(fireworksFor(std::exchange(timeAtFlag, 0)));
}

void StatManager::updateDisplay() const
{
    if (!level || !level->tsTxt)
        return;
    level->tsTxt->updScoreDisp(tally.score);
    level->tsTxt->updCoinDispTxt(tally.coins);
    level->tsTxt->updTimeDispTxt(time);
}

void StatManager::writePlayerStats(int charNum, int pState, int exit)
{
    pStateVec.at(charNum) = pState;
    handedOverExit = exit;
}

std::optional<AreaSnapshot> StatManager::saveAreaStats(char oldArea, char newArea, AreaSnapshot snapshot)
{
    // Storing comes before the lookup, so going from an area to itself returns the snapshot just
    // handed in. The extraction removes it, and the next departure stores a fresh one.
    snapshots[oldArea] = std::move(snapshot);
    auto visited = snapshots.extract(newArea);
    if (!visited)
        return std::nullopt;
    return std::move(visited.mapped());
}

void StatManager::resetAllStats(bool resetLevelString)
{
    pStateVec.fill(Character::DEF_PS);
    handedOverExit = 0;
    resetLevelStats();
    // Coins and score return to their defaults along with the lives.
    tally = {.lives = START_LIVES};
    if (resetLevelString)
        curLev = "1-1a";
    newLev = true;
    passedHw = false;
}

std::string_view StatManager::convNumToName(int charNum)
{
    // The number is used as an index into `Cast::ALL`, so it is checked at both ends.
    if (charNum < 0 || charNum >= std::ssize(Cast::ALL))
        throw std::invalid_argument("invalid number to string");
    return Cast::ALL[charNum].key;
}

int StatManager::convNameToNum(std::string_view key)
{
    const auto* member = std::ranges::find(Cast::ALL, key, &CastMember::key);
    if (member == Cast::ALL.end())
        throw std::invalid_argument("invalid number for charNumToString conversion");
    return member->num;
}

}
