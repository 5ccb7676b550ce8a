#pragma once

#include "data/Actions.h"
#include "data/Cast.h"

#include <optional>
#include <string>

namespace drov {

/// A saved game, and its form in a file: twenty numbers between two tags.
struct SaveData {
    static constexpr std::size_t LARGEST_FILE = 1 << 20;  ///< bytes

    /// None unless the whole file is sound; then `fault`, if given, says what is wrong with it. What lies
    /// outside the tags is ignored. Keys that "set buttons" could not have chosen leave the rest of the game
    /// sound: the default keys take their place, and `keysFault`, if given, says what was wrong with them.
    static std::optional<SaveData> read(std::string_view file, std::string* fault = nullptr,
                                        std::string* keysFault = nullptr);
    std::string write() const;

    bool operator==(const SaveData&) const = default;

    int worldNum = 0;
    int levNum = 0;
    int lives = 0;
    int coins = 0;
    int score = 0;
    std::array<int, Cast::NUM_SELECTABLE> pStates{};
    KeyBindings keyCodes{};
    int tutorialsEnabled = 0;  ///< 1 or 0
};

}
