#pragma once

#include "sounds/Band.h"
#include "sounds/Score.h"

namespace drov::pack {

/// The chords of a section, by the step at which each begins.
using Harmony = std::map<double, Chord>;

/// Lengths in thirds of a step do not add up exactly.
inline constexpr double STEP_TOLERANCE = 1e-6;

/// Turns the words of one voice into notes, counted from step 0.
class VoiceReader {
public:
    /// With `barSteps` 0 the voice is in free time.
    VoiceReader(const Band& band, const Instrument& instrument, const Harmony& harmony, int barSteps);

    /// In bars, the end of a line is a bar line.
    void readLine(Words words);

    const std::vector<Note>& notes() const { return written; }
    double steps() const { return now; }

private:
    void read(const Word& word);
    void readOnce(const Word& word, std::string_view text);
    void closeBar(const Word& word);
    void takeUp(Instrument next);
    void playPhrase(const Word& word, std::string_view call);
    void playTimed(const Word& word, std::string_view text);
    void strike(const std::vector<Band::DrumLayer>& drum, double length);
    void playNote(const Word& word, std::string_view name, double length);
    std::vector<Pitch> pitchesOf(const Word& word, std::string_view name) const;
    const Chord& chordUnder(const Word& word) const;

    const Band& band;
    const Harmony& harmony;
    const int barSteps;
    Instrument instrument;
    std::vector<Note> written;
    double now = 0;
    double barStart = 0;
    double volume = 1;
    double transposition = 0;
    int phraseDepth = 0;
};

}
