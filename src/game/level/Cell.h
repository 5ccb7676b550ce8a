#pragma once

#include "utils/Strings.h"

#include <stdexcept>

namespace drov {

/// One cell of an area's grid: a name and any number of properties, as in "platform&&width=6".
/// It is matched by the words that it contains. It only refers to its text.
class Cell {
public:
    static constexpr std::string_view BLANK_TILE = "0";
    static constexpr std::string_view PROP_SEP = "&&";

    constexpr Cell(std::string_view text = BLANK_TILE) : whole(text) {}

    std::string_view text() const { return whole; }
    std::string_view name() const { return before(whole, PROP_SEP); }
    bool blank() const { return whole == BLANK_TILE; }
    bool has(std::string_view word) const { return contains(whole, word); }

    /// The text from `key`, such as "&&type=", to the next property; empty without the key.
    std::string_view value(std::string_view key) const
    {
        const auto at = whole.find(key);
        return at == std::string_view::npos ? "" : before(whole.substr(at + key.size()), PROP_SEP);
    }

    /// The one digit after `key`, or 0.
    int digit(std::string_view key) const
    {
        const std::string_view text = value(key);
        return !text.empty() && text[0] >= '0' && text[0] <= '9' ? text[0] - '0' : 0;
    }

    /// Where a pipe, a vine or a pit leads.
    std::string_view destination() const { return value("&&pTransDest="); }

private:
    std::string_view whole;
};

/// What an object throws when its cell does not make sense. The builder adds the level and the place.
struct CellError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

}
