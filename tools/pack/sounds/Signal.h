#pragma once

#include <span>
#include <vector>

namespace drov::pack {

/// Mono, at the sample rate of `SoundAsset`; full scale is 1.
using Samples = std::vector<float>;

/// How many samples last `time` ms.
std::size_t samplesIn(double time);

/// Gentle filters of 6 dB an octave, with the cut-off in Hz.
void lowPass(std::span<float> samples, double cutOff);
void highPass(std::span<float> samples, double cutOff);

float peakOf(std::span<const float> samples);

/// The mean power in dB below full scale, with deep bass counting for as little as it does to the ear.
double loudnessOf(std::span<const float> samples);

/// The same for the loudest 50 ms, which is how loud a short effect seems.
double peakLoudnessOf(std::span<const float> samples);

}
