#pragma once

#include "sounds/Pitch.h"

namespace drov::pack {

/// `Metal` is noise that repeats so soon that it rings.
enum class Wave { Pulse, Triangle, Sine, Noise, Metal };

/// How a note sounds. Times are in ms, pitch offsets in semitones, rates and cut-offs in Hz.
struct Instrument {
    Wave wave = Wave::Pulse;
    double gain = 1;
    double attack = 1, decay = 0, sustain = 1, release = 15;
    double gate = 1;  ///< the share of its written length for which a note is held
    double dutyFrom = 0.5, dutyTo = 0.5, dutyTime = 0;
    double vibratoRate = 0, vibratoDepth = 0, vibratoDelay = 0;
    double tremoloRate = 0, tremoloDepth = 0;
    double bend = 0, bendTime = 0;  ///< a note starts this far off and settles
    double chorus = 0;              ///< how far a second oscillator is detuned
    double arpeggio = 33;           ///< how long each note of a chord sounds
    double lowPass = 9000, highPass = 0;
    double echoSteps = 0, echoLevel = 0;
    Pitch lowest = 48;  ///< where notes taken from the chords begin

    /// Applies a setting such as "vibrato=5.5,.2,200".
    void set(const Word& setting);
};

}
