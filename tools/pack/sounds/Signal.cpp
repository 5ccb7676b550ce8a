/*
 * Filters samples in place and measures their peak and loudness. Both loudness measures use
 * `loudestStretch`, one with the whole sound as its window, the other with 50 ms. The filters
 * start from silence at each call, so a sound has to be passed whole and not in pieces.
 */
#include "sounds/Signal.h"

#include "assets/Assets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drov::pack {
namespace {

constexpr double BASS_CUT_OFF = 120;  // Hz
constexpr double MOMENT = 50;         // ms

float smoothingFor(double cutOff)
{
    return static_cast<float>(1 - std::exp(-2 * std::numbers::pi * cutOff / SoundAsset::SAMPLE_RATE));
}

double loudestStretch(std::span<const float> samples, std::size_t window)
{
    // A copy, because the filter would change the caller's sound.
    Samples heard(samples.begin(), samples.end());
    highPass(heard, BASS_CUT_OFF);

    double energy = 0, most = 0;
    for (std::size_t i = 0; i < heard.size(); ++i) {
        energy += heard[i] * heard[i];
        // The sample that falls out of the window leaves the running sum.
        if (i >= window)
            energy -= heard[i - window] * heard[i - window];
        most = std::max(most, energy);
    }
    // A sound shorter than the window counts as padded with silence: a steady 25 ms comes out 3 dB
    // lower.
    return 10 * std::log10(most / static_cast<double>(window));
}

}

std::size_t samplesIn(double time)
{
    return static_cast<std::size_t>(std::llround(time * SoundAsset::SAMPLE_RATE / 1000));
}

void lowPass(std::span<float> samples, double cutOff)
{
    const float smoothing = smoothingFor(cutOff);
    float low = 0;
    for (float& sample : samples)
        sample = low = low * (1 - smoothing) + sample * smoothing;
}

void highPass(std::span<float> samples, double cutOff)
{
    const float smoothing = smoothingFor(cutOff);
    float low = 0;
    for (float& sample : samples) {
        low = low * (1 - smoothing) + sample * smoothing;
        sample -= low;
    }
}

float peakOf(std::span<const float> samples)
{
    float peak = 0;
    for (const float sample : samples)
        peak = std::max(peak, std::abs(sample));
    return peak;
}

double loudnessOf(std::span<const float> samples)
{
    return loudestStretch(samples, samples.size());
}

double peakLoudnessOf(std::span<const float> samples)
{
    return loudestStretch(samples, samplesIn(MOMENT));
}

}
