#pragma once

#include <cstdint>

namespace drov {

/// The one random source: a 64-bit linear congruential sequence, of which only the good upper half is
/// used. The standard distributions differ between libraries, and a recorded game must not.
class Random {
public:
    Random() { seed(1); }

    void seed(std::uint32_t value)
    {
        state = value;
        next();
        next();
    }

    /// Uniform in [0, 1).
    double next()
    {
        state = state * MULTIPLIER + 1;
        return static_cast<double>(state >> 32) / 0x1p32;
    }

    /// Uniform in [min, max).
    double between(double min, double max) { return min + next() * (max - min); }

    /// A whole number, uniform from `min` up to but not including `max`.
    int wholeBetween(int min, int max) { return min + static_cast<int>(next() * (max - min)); }

    bool chance(double probability) { return next() < probability; }

private:
    static constexpr std::uint64_t MULTIPLIER = 6364136223846793005;

    std::uint64_t state = 0;
};

}
