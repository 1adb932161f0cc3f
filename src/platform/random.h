#pragma once

#include <cstdint>

namespace varnholt {

/// The game's random numbers (SplitMix64). Unlike the standard distributions it gives the same
/// numbers for a seed with every compiler, which replays and tests rely on.
class Random {
public:
    explicit Random(std::uint64_t seed = 1) : state(seed) {}
    void reseed(std::uint64_t seed) { state = seed; }

    /// A whole number from `low` to `high`, both included; `low` when the range is empty.
    int between(int low, int high) {
        if (high <= low)
            return low;
        const auto span = static_cast<std::uint64_t>(std::int64_t{high} - low + 1);
        return static_cast<int>(low + static_cast<std::int64_t>(next() % span));
    }

    /// A real number from 0 up to, but not including, 1.
    double fraction() { return static_cast<double>(next() >> 11) * 0x1p-53; }

    std::uint64_t next() {
        std::uint64_t z = state += 0x9e3779b97f4a7c15;
        z = (z ^ (z >> 30)) * 0xbf58476d1ce4e5b9;
        z = (z ^ (z >> 27)) * 0x94d049bb133111eb;
        return z ^ (z >> 31);
    }

private:
    std::uint64_t state;
};

}  // namespace varnholt
