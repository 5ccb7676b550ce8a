/*
 * Renders one note in blocks of 32 samples. `synthesise` fixes pitch and duty for each block and
 * has one oscillator, or two for a chorus, add their waves to it; it then filters the whole and
 * lets `shape` apply the envelope. `pitchAt` and `levelAt` derive their values from the time since
 * the note began.
 */
#include "sounds/Synthesiser.h"

#include "assets/Assets.h"
#include "sounds/Oscillator.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drov::pack {
namespace {

constexpr std::size_t BLOCK = 32;                                        // samples at one pitch and duty
constexpr double BLOCK_TIME = BLOCK * 1000.0 / SoundAsset::SAMPLE_RATE;  // ms
constexpr double VIBRATO_SWELL = 150;                                    // ms

/// 0 to 1 as `time` runs through `duration`.
double progress(double time, double duration)
{
    // A duration of 0 counts as already over, and a negative time as not yet begun.
    return duration > 0 ? std::clamp(time / duration, 0.0, 1.0) : 1;
}

/// 1 to 0, quickly at first, as a struck thing dies away.
double remaining(double time, double duration)
{
    const double left = 1 - progress(time, duration);
    return left * left * left;
}

double wobble(double time, double rate)
{
    return rate > 0 ? std::sin(2 * std::numbers::pi * rate * time / 1000) : 0;
}

Pitch pitchAt(const Note& note, double time, double held)
{
    const Instrument& sound = note.instrument;
    // Three pitches at 50 ms each: 120 ms falls on the third, 160 ms on the first again.
    const auto turn = static_cast<std::size_t>(time / sound.arpeggio) % note.pitches.size();
    const double swell = sound.vibratoDelay > 0 ? progress(time - sound.vibratoDelay, VIBRATO_SWELL) : 1;
    return note.pitches[turn] + note.slide * progress(time, held)
           + sound.bend * remaining(time, sound.bendTime)
           + sound.vibratoDepth * swell * wobble(time, sound.vibratoRate);
}

double levelAt(const Instrument& sound, double time, double held)
{
    // The envelope stops here when the note is let go, so the release fades from whatever level
    // was reached.
    const double pressed = std::min(time, held);
    // With a sustain of 0.5, half the decay leaves 0.5 + 0.5 * 0.125 = 0.5625.
    const double body = std::lerp(sound.sustain, 1, remaining(pressed - sound.attack, sound.decay));
    const double tremolo = 1 - sound.tremoloDepth * (1 - wobble(time, sound.tremoloRate)) / 2;
    const double release = time > held ? remaining(time - held, sound.release) : 1;
    return sound.gain * progress(pressed, sound.attack) * body * tremolo * release;
}

void shape(Samples& samples, const Note& note, double held)
{
    const double volume = note.instrument.chorus > 0 ? note.volume / 1.5 : note.volume;
    float level = 0;
    double time = 0;
    for (std::size_t at = 0; at < samples.size(); at += BLOCK) {
        // The level is taken at the block's end and approached in a straight line. As it starts
        // from 0, even an attack of 0 rises over one block.
        time += BLOCK_TIME;
        const auto next = static_cast<float>(volume * levelAt(note.instrument, time, held));
        const float change = (next - level) / BLOCK;
        for (std::size_t i = 0; i < BLOCK; ++i)
            samples[at + i] *= level + change * static_cast<float>(i);
        level = next;
    }
}

}

Samples synthesise(const Note& note, double stepTime)
{
    const Instrument& sound = note.instrument;
    // A sound that does not sustain is struck, and rings out however short its note.
    const bool struck = sound.sustain == 0;
    const double held = struck ? sound.attack + sound.decay : note.length * stepTime * sound.gate;
    // Whole blocks, as `shape` writes nothing less, and always some samples to spare: 64 become
    // 96. That lets the level reach 0 by the end.
    Samples samples((samplesIn(struck ? held : held + sound.release) / BLOCK + 1) * BLOCK);

    Oscillator first(sound.wave), second(sound.wave);
    double time = 0;
    for (std::size_t at = 0; at < samples.size(); at += BLOCK, time += BLOCK_TIME) {
        const std::span block(&samples[at], BLOCK);
        const Pitch pitch = pitchAt(note, time, held);
        const double duty = std::lerp(sound.dutyFrom, sound.dutyTo, progress(time, sound.dutyTime));
        first.addTo(block, frequencyOf(pitch - sound.chorus / 2), duty);
        if (sound.chorus > 0)
            second.addTo(block, frequencyOf(pitch + sound.chorus / 2), duty);
    }

    // Filtering before the envelope keeps the filters' lag from leaving a tail at the cut end.
    lowPass(samples, sound.lowPass);
    if (sound.highPass > 0)
        highPass(samples, sound.highPass);
    shape(samples, note, held);
    return samples;
}

}
