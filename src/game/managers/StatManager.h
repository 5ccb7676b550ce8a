#pragma once

#include "data/Cast.h"
#include "level/AreaSnapshot.h"
#include "managers/MainManager.h"
#include "utils/CustomTimer.h"

#include <map>
#include <optional>

namespace drov {

/// Keeps all that outlives a `Level`, and runs the countdown.
class StatManager final : public MainManager, public Singleton<StatManager> {
public:
    static constexpr int LAST_WORLD = 8;
    static constexpr int DUNGEON_LEVEL_NUM = 4;
    static constexpr int MAX_LIVES = 99;
    static constexpr int NUM_LIVES_GAME_OVER = 0;
    static constexpr int COINS_PER_LIFE = 100;

    struct Tally {
        int lives = 0;
        int coins = 0;
        int score = 0;
    };

    StatManager();

    std::string curLev;  ///< such as "1-1a"
    bool newLev = true;  ///< the next `Level` starts a level, and is not just another area of one
    bool passedHw = false;
    bool secondsLeft = false;  ///< the hurry-up has begun

    int curCharNum = Cast::PELKO.num;
    std::array<int, Cast::ALL.size()> pStateVec{};  ///< power states, by character number

    int numLives() const { return tally.lives; }
    int numCoins() const { return tally.coins; }
    int score() const { return tally.score; }
    int timeLeft() const { return time; }
    bool showTimeUpScrn() const { return timeRanOut; }

    /// What a saved game holds.
    const Tally& levelStartTally() const { return tallyAtLevelStart; }
    void restoreTally(const Tally& saved) { tally = saved; }

    void addCoin();
    void addPoints(int points);
    void addLife();
    void loseLife();

    /// An area has started.
    void startNewLevel();
    void startTmrs();
    void stopTmrs() { countdownTmr.stop(); }
    void touchFlag();
    void convertTimeToScore();
    void passHalfwayPoint() { passedHw = true; }

    /// What a closing `Level` hands over to the next.
    void writePlayerStats(int charNum, int pState, int exit);
    int exitNumber() const { return handedOverExit; }

    /// Keeps the area that is left, and gives the one that is entered if it has been visited.
    std::optional<AreaSnapshot> saveAreaStats(char oldArea, char newArea, AreaSnapshot snapshot);
    void resetLevelStats() { snapshots.clear(); }

    void resetAllStats(bool resetLevelString = true);
    void changeToFirstWorldLevel() { curLev = curLev.substr(0, 1) + "-1a"; }

    static std::string_view convNumToName(int charNum);
    static int convNameToNum(std::string_view key);

private:
    void countDown();
    void countBonus();
    void updateDisplay() const;

    Tally tally;
    Tally tallyAtLevelStart;
    int time = 0;
    int timeAtFlag = 0;
    bool countdownArmed = false;  ///< from a level's start to its flag pole
    bool timeRanOut = false;
    int handedOverExit = 0;
    std::map<char, AreaSnapshot> snapshots;
    CustomTimer countdownTmr;
    CustomTimer bonusTmr;
};

inline StatManager& statMngr()
{
    return StatManager::instance();
}

}
