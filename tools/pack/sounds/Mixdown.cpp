/*
 * Renders the notes of a score into one run of samples at the loudness the score asks for. Each
 * note is synthesised once and added at its start and again for each echo. A score with a loop
 * step is rendered as introduction and loop, joined so that the loop can repeat without a break;
 * others are rendered straight through and may be faded. The gain comes last, since it depends on
 * the finished mix.
 */
#include "sounds/Mixdown.h"

#include "sounds/Synthesiser.h"
#include "sounds/VoiceReader.h"

#include <algorithm>
#include <cmath>

namespace drov::pack {
namespace {

constexpr double FAINTEST_ECHO = 0.04;
constexpr double INTRO_BLEND = 12;    // ms
constexpr double FADE_OUT = 200;      // ms
constexpr float HIGHEST_PEAK = 0.9f;  // compression overshoots a little

void addAt(Samples& mix, std::size_t start, std::span<const float> sound, float level)
{
    mix.resize(std::max(mix.size(), start + sound.size()));
    for (std::size_t i = 0; i < sound.size(); ++i)
        mix[start + i] += sound[i] * level;
}

/// The notes that begin from step `from` up to step `to`, and all that rings on after them.
Samples mixSteps(const Score& score, double from, double to)
{
    Samples mix(samplesIn(to * score.stepTime) - samplesIn(from * score.stepTime));
    for (const Note& note : score.notes) {
        // The tolerance shifts both limits alike, so a note at the loop step falls into the loop
        // and not also into the introduction, even if rounding puts it slightly early.
        if (note.start < from - STEP_TOLERANCE || note.start >= to - STEP_TOLERANCE)
            continue;
        const Samples sound = synthesise(note, score.stepTime);
        double step = std::max(note.start - from, 0.0);
        // An echo level of 0.5 sounds five times, at 1, 0.5, 0.25, 0.125 and 0.0625; 0 sounds
        // once.
        for (double level = 1; level > FAINTEST_ECHO; level *= note.instrument.echoLevel) {
            addAt(mix, samplesIn(step * score.stepTime), sound, static_cast<float>(level));
            step += note.instrument.echoSteps;
        }
    }
    return mix;
}

Samples mixOnce(const Score& score)
{
    Samples mix = mixSteps(score, 0, score.steps);
    if (!score.fadedBy)
        return mix;

    // Cuts off what still rings, or pads with silence, so that the length is exact.
    mix.resize(samplesIn(*score.fadedBy));
    const std::size_t fade = std::min(samplesIn(FADE_OUT), mix.size());
    // Counts back from the end: the last sample becomes 0. A sound shorter than the fade is faded
    // over its whole length.
    for (std::size_t i = 0; i < fade; ++i)
        mix[mix.size() - 1 - i] *= static_cast<float>(i) / static_cast<float>(fade);
    return mix;
}

Samples mixLooped(const Score& score)
{
    const std::size_t start = samplesIn(*score.loopStep * score.stepTime);
    const std::size_t length = samplesIn(score.steps * score.stepTime) - start;

    // What rings on past the end is heard over the loop's beginning.
    Samples loop = mixSteps(score, *score.loopStep, score.steps);
    // A tail longer than the loop wraps more than once: with a length of 100, sample 250 is added
    // to sample 50.
    for (std::size_t i = length; i < loop.size(); ++i)
        loop[i % length] += loop[i];
    loop.resize(length);

    // The loop's beginning therefore expects the loop's end before it, so the introduction turns into that.
    Samples mix = mixSteps(score, 0, *score.loopStep);
    mix.resize(start);
    const std::size_t blend = std::min({samplesIn(INTRO_BLEND), start, length});
    for (std::size_t i = 0; i < blend; ++i) {
        float& sample = mix[start - 1 - i];
        // The last sample before the loop becomes the loop's own last one, and the share of the
        // introduction grows going back.
        sample = std::lerp(loop[length - 1 - i], sample, static_cast<float>(i) / static_cast<float>(blend));
    }
    mix.insert(mix.end(), loop.begin(), loop.end());
    return mix;
}

}

Samples mixDown(const Score& score)
{
    Samples mix = score.loopStep ? mixLooped(score) : mixOnce(score);
    const float peak = peakOf(mix);
    // Silence has no level to scale, and the limit below divides by the peak.
    if (peak == 0)
        throw SourceError(score.loudnessLocation, "the sound is silent");

    const double loudness = score.inBars ? loudnessOf(mix) : peakLoudnessOf(mix);
    // Loudness is in decibels: 6 too few means a factor of about 2.
    const auto gain = static_cast<float>(std::pow(10, (score.loudness - loudness) / 20));
    // The message names the highest loudness that fits: a peak of 0.45 leaves room for about 6 dB
    // above the measured value.
    if (peak * gain > HIGHEST_PEAK)
        throw SourceError(score.loudnessLocation,
                          "the sound would clip above a loudness of "
                              + spelled(loudness + 20 * std::log10(HIGHEST_PEAK / peak)));
    for (float& sample : mix)
        sample *= gain;
    return mix;
}

}
