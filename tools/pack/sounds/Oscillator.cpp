/*
 * Generates pulse, triangle, sine and noise waves and adds them onto the caller's samples. `addTo`
 * turns the frequency into cycles a sample, then hands a wave shape to `addCycles` or a clock rate
 * to `addNoise`. The phase and the shift register live on between calls, so a note can be made in
 * short blocks that join without a seam.
 */
#include "sounds/Oscillator.h"

#include "assets/Assets.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace drov::pack {
namespace {

constexpr double NOISE_CLOCKS_PER_CYCLE = 16;
constexpr double MAX_ADVANCE = 0.45;  // cycles a sample: just below what the sample rate can carry

/// What rounds off a jump at phase 0, so that its overtones do not fold back as harsh false notes.
double edgeCorrection(double phase, double advance)
{
    // Runs from -1 at phase 0 to 0 one sample later, so a jump of 2 passes through its middle.
    if (phase < advance) {
        const double t = 1 - phase / advance;
        return -t * t;
    }
    if (phase > 1 - advance) {
        const double t = 1 + (phase - 1) / advance;
        return t * t;
    }
    return 0;
}

double pulseAt(double phase, double advance, double duty)
{
    const bool high = phase < duty;
    const double sinceFall = high ? phase - duty + 1 : phase - duty;
    // Taking off `2 * duty` keeps the mean at 0: with a duty of 0.25 the wave spends a quarter at
    // 1.5 and the rest at -0.5.
    return (high ? 2 : 0) - 2 * duty + edgeCorrection(phase, advance) - edgeCorrection(sinceFall, advance);
}

}

Oscillator::Oscillator(Wave wave) : wave(wave) {}

void Oscillator::addTo(std::span<float> samples, double frequency, double duty)
{
    const double advance = std::min(frequency / SoundAsset::SAMPLE_RATE, MAX_ADVANCE);
    switch (wave) {
    case Wave::Pulse:
        return addCycles(samples, advance, [=](double at) { return pulseAt(at, advance, duty); });
    case Wave::Triangle:
        return addCycles(samples, advance, [](double at) { return 1 - 4 * std::abs(at - 0.5); });
    case Wave::Sine:
        return addCycles(samples, advance, [](double at) { return std::sin(2 * std::numbers::pi * at); });
    case Wave::Noise:
    case Wave::Metal: return addNoise(samples, std::min(advance * NOISE_CLOCKS_PER_CYCLE, 1.0));
    }
}

template <typename Shape>
void Oscillator::addCycles(std::span<float> samples, double advance, Shape shape)
{
    for (float& sample : samples) {
        sample += static_cast<float>(shape(phase));
        phase += advance;
        if (phase >= 1)
            phase -= 1;
    }
}

void Oscillator::addNoise(std::span<float> samples, double advance)
{
    // Fed back from bit 1 the register runs through 32,767 states; from bit 6, through 93.
    const int tap = wave == Wave::Metal ? 6 : 1;
    for (float& sample : samples) {
        sample += shiftRegister & 1 ? 1 : -1;
        phase += advance;
        if (phase >= 1) {
            phase -= 1;
            // The new bit enters at bit 14. A register that is not 0 never becomes 0, where it
            // would stick.
            shiftRegister = shiftRegister >> 1 | ((shiftRegister ^ shiftRegister >> tap) & 1) << 14;
        }
    }
}

}
