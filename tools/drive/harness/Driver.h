#pragma once

#include "harness/Harness.h"

#include <iosfwd>

namespace drov {

/// Plays the game by commands, one to a line.
class Driver {
public:
    explicit Driver(Harness& harness) : harness(harness) {}

    /// Carries out one command and gives its answer in JSON; nothing for a blank line or a comment.
    /// A faulty command, or an error in the game, is thrown.
    std::optional<std::string> execute(const std::string& line);

    /// Answers every line, errors included, and tells whether there was none.
    bool run(std::istream& commands, std::ostream& answers);

private:
    Harness& harness;
};

}
