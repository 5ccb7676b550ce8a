#pragma once

#include "sounds/Word.h"

namespace drov::pack {

/// In semitones; middle C, written "c4", is 60.
using Pitch = double;

/// Reads `name`, a part of the word, as "c4", "f#5" or "bb2".
Pitch readPitch(const Word& word, std::string_view name);

/// In Hz.
double frequencyOf(Pitch pitch);

/// A chord symbol such as "F#m7", from which accompanying voices take their notes.
class Chord {
public:
    explicit Chord(const Word& symbol);

    /// The note of a degree (1 the root, 3 the third, 8 the octave...) when the root is the first at or above
    /// `lowest`.
    Pitch degree(int number, Pitch lowest) const;

    /// All its notes within the octave from `lowest`, so that one chord moves smoothly into the next.
    std::vector<Pitch> voicing(Pitch lowest) const;

private:
    int root = 0;                ///< semitones above C
    std::vector<int> intervals;  ///< semitones above the root
};

}
