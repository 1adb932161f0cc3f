#pragma once

#include <cstdint>

namespace varnholt {

/// Two-dimensional Perlin noise.
class Noise {
public:
    explicit Noise(std::uint64_t seed = 0) { reseed(seed); }
    void reseed(std::uint64_t seed);

    /// From -1 to 1 and mostly within 0.5 of 0, with about one hill to the unit. It repeats every
    /// 256 units.
    double at(double x, double y) const;

private:
    int shuffle = 0;
    float depth = 0;
};

}  // namespace varnholt
