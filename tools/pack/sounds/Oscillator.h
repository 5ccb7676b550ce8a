#pragma once

#include "sounds/Instrument.h"

#include <cstdint>

namespace drov::pack {

/// The raw wave of one note, without offset.
class Oscillator {
public:
    explicit Oscillator(Wave wave);

    /// Adds the next samples, at a steady frequency in Hz and, for a pulse, a steady duty.
    void addTo(std::span<float> samples, double frequency, double duty);

private:
    template <typename Shape>
    void addCycles(std::span<float> samples, double advance, Shape shape);
    void addNoise(std::span<float> samples, double advance);

    Wave wave;
    double phase = 0;  ///< 0 to 1
    std::uint32_t shiftRegister = 0x2b67;
};

}
