/*
 * Judges a playthrough by polling: watch compares the running level with what it remembered from
 * the call before, and throws at the first broken rule. The free functions read the state of the
 * running game and keep none of their own.
 */
#include "routes/Referee.h"

#include "characters/Character.h"
#include "level/Level.h"
#include "managers/GameStateManager.h"
#include "managers/SoundManager.h"
#include "managers/StatManager.h"
#include "routes/Route.h"

namespace drov::route {

void Referee::watch()
{
    const Level* level = Level::levelInstance;
    if (!level)
        return;
    if (level->fullLevStr() != levelId) {
        // Starting as true with an empty levelId, atGoal lets the first level in as if another had
        // just been finished.
        if (!atGoal)
            throw std::runtime_error("it leaves " + levelId + " without finishing it");
        levelId = level->fullLevStr();
        timeAtStart = statMngr().timeLeft();
        atGoal = false;
    }
    if (level->player->dead)
        throw std::runtime_error("it loses a life in " + levelId);
    // Once the goal is reached, the clock no longer matters and the level is not counted again,
    // but a death still throws.
    if (atGoal || !reachedGoal())
        return;
    // A start with 400 left gives (400 + 3) / 4 = 100, so 100 passes and 99 throws.
    if (statMngr().timeLeft() < leastTimeLeft(timeAtStart))
        throw std::runtime_error("it takes too long over " + levelId);
    atGoal = true;
    ++finished;
}

std::string levelAfter(const std::string& levelId)
{
    const auto levels = allLevels();
    // This relies on text order being playing order, as it is while both numbers have one digit:
    // "1-4" gives "2-1".
    const auto next = std::ranges::upper_bound(levels, levelId);
    return next == levels.end() ? "" : *next;
}

bool reachedGoal()
{
    const Level* level = Level::levelInstance;
    return level && (level->player->cState == Character::ST_FLAG_SLIDE || level->camera.keepPlayerOnRight);
}

bool hasMovedOnFrom(const std::string& levelId)
{
    const std::string next = levelAfter(levelId);
    if (next.empty())
        return sndMngr().bgmName() == SoundNames::BGM_GAME_ENDING;
    return gsMngr().gameState() == GameStates::CHARACTER_SELECT && statMngr().curLev == next + 'a';
}

}
