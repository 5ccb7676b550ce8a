#pragma once

#include "assets/AssetLibrary.h"

#include <filesystem>

namespace drov::route {

/// A recorded playthrough: a driver script that finishes one level with one character, or the whole game.
struct Route {
    std::string level;  ///< empty for the campaign
    std::string character;

    static Route campaign() { return {}; }

    /// Every level with every character, and then the campaign.
    static std::vector<Route> all();

    bool isCampaign() const { return level.empty(); }
    std::string name() const { return isCampaign() ? "campaign" : level + '/' + character; }
    std::filesystem::path file() const;

    /// Replays the file, and throws unless it plays fair and reaches its end.
    void check(const AssetLibrary& assets) const;

    /// Searches the game for a way, and writes it to the file. Throws if there seems to be none.
    void find(const AssetLibrary& assets, int maxRounds, std::uint32_t seed) const;
};

/// "1-1" to "8-4".
std::vector<std::string> allLevels();

/// Whether the player of the running level has touched its pole or taken its axe.
bool reachedGoal();

/// A route must have this much of the level's time left by then.
constexpr int leastTimeLeft(int timeAtStart)
{
    return (timeAtStart + 3) / 4;
}

}
