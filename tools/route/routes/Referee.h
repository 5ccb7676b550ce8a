#pragma once

#include <string>

namespace drov::route {

/// Watches a playthrough, and throws when it breaks a rule: no life may be lost, no level skipped, and
/// each must be finished with a quarter of its time left.
class Referee {
public:
    /// The least time that must be left at the pole or the axe.
    static constexpr int leastTimeLeft(int timeAtStart) { return (timeAtStart + 3) / 4; }

    /// To be called at least every 100 ms.
    void watch();

    int levelsFinished() const { return finished; }

private:
    std::string levelId;
    int timeAtStart = 0;
    bool atGoal = true;
    int finished = 0;
};

/// The level after this one; empty after the last.
std::string levelAfter(const std::string& levelId);

/// Whether the player of the running level has touched its pole or taken its axe.
bool reachedGoal();

/// Whether all that follows the level is over: the next one's select screen is open, or the credits roll.
bool hasMovedOnFrom(const std::string& levelId);

}
