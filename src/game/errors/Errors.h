/*
 * Gives three failures their own types: the two logic errors carry fixed messages, while
 * LevelError is a runtime error whose text names the level.
 */
#pragma once

#include <stdexcept>
#include <string>
#include <string_view>

namespace drov {

struct SingletonError : std::logic_error {
    SingletonError() : std::logic_error("You can only create one instance of a Singleton.") {}
};

struct InitiateError : std::logic_error {
    InitiateError() : std::logic_error("An object can only be initiated once.") {}
};

/// The level description does not give a playable area.
struct LevelError : std::runtime_error {
    // Level "1-2" with the reason "no floor" reads "level 1-2: no floor".
    LevelError(std::string_view level, const std::string& reason)
        : std::runtime_error("level " + std::string(level) + ": " + reason)
    {
    }
};

}
