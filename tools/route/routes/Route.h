#pragma once

#include "harness/Harness.h"

#include <filesystem>

namespace drov::route {

/// A recorded playthrough: a driver script that finishes one level with one character, or the whole game.
struct Route {
    std::string level;  ///< empty for the campaign
    std::string character;

    static Route campaign() { return {}; }

    /// The campaign, and every level with every character.
    static std::vector<Route> all();

    bool isCampaign() const { return level.empty(); }
    std::string name() const { return isCampaign() ? "campaign" : level + '/' + character; }
    std::filesystem::path file() const;

    /// Plays the file on a harness that has not been started. Its waits go to `wait`, 100 ms at a time,
    /// which ends the replay by returning false. A command that a player could not give is an error.
    void replay(Harness& game, const std::function<bool(double ms)>& wait) const;

    /// Throws unless the file plays by the referee's rules and reaches its end.
    void check(const AssetLibrary& assets) const;

    /// Searches the game for a way, and writes it to the file. Throws if there seems to be none.
    void find(const AssetLibrary& assets, int maxRounds, std::uint32_t seed) const;

private:
    std::string opening() const;
};

/// "1-1" to "8-4".
std::vector<std::string> allLevels();

}
