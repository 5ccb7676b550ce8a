#pragma once

#include "sounds/Band.h"
#include "sounds/Score.h"

#include <set>

namespace drov::pack {

/// A stretch of whole bars in which every voice that plays has the same length.
class Section {
public:
    /// The row of chord symbols, which makes no sound itself.
    static constexpr std::string_view CHORDS = "chords";

    /// A copy in which each voice stays as it is until a line is added for it.
    Section variation() const;

    /// `line` begins with the voice's name, and continues what earlier lines gave that voice.
    void add(Words line);

    /// Adds its notes to the end of the score.
    void appendTo(Score& score, const Band& band, int barSteps) const;

private:
    using Lines = std::vector<std::vector<Word>>;

    Band::Named<Lines> rows;
    std::set<std::string> ownRows;
};

}
