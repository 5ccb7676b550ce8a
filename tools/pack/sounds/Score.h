#pragma once

#include "sounds/Instrument.h"

#include <optional>

namespace drov::pack {

struct Note {
    double start = 0, length = 0;  ///< in steps
    std::vector<Pitch> pitches;    ///< several take turns, as an arpeggio
    double slide = 0;              ///< semitones travelled in the course of the note
    double volume = 1;
    Instrument instrument;
};

/// A sound as it is to be played: every phrase, chord and repeat written out.
struct Score {
    std::vector<Note> notes;
    double steps = 0;                 ///< the written length
    double stepTime = 1;              ///< ms
    bool inBars = false;              ///< music; an effect counts in ms instead
    std::optional<double> loopStep;   ///< where the end leads back to; none for a sound played once
    std::optional<double> fadedBy;    ///< ms; the exact length of a sound played once
    double loudness = -20;            ///< dB below full scale, as `loudnessOf` measures it
    SourceLocation loudnessLocation;  ///< blamed when the sound would clip
};

}
