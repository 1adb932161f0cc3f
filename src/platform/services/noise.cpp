#include "platform/services/noise.h"

#include "platform/random.h"

#include <stb_perlin.h>

#include <algorithm>
#include <cmath>

namespace varnholt {

namespace {
constexpr int period = 256;
}  // namespace

void Noise::reseed(std::uint64_t seed) {
    // The library has only 256 seeds, so the seed also picks a plane through its third dimension.
    Random random(seed);
    shuffle = random.between(0, period - 1);
    depth = static_cast<float>(random.fraction() * period);
}

double Noise::at(double x, double y) const {
    // Wrapped first, since a float is too coarse for large coordinates.
    const auto wrap = [](double value) { return static_cast<float>(std::fmod(value, period)); };
    const double value = stb_perlin_noise3_seed(wrap(x), wrap(y), depth, 0, 0, 0, shuffle);
    return std::clamp(value, -1.0, 1.0);
}

}  // namespace varnholt
