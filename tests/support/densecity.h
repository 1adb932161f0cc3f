#pragma once

#include <cstdint>

namespace varnholt {
class City;
}

namespace varnholt::test {

/// Replaces the map by the largest city that a player is likely to build: all land unlocked, a
/// river with bridges, over 6,000 tiles of road and path, and over 8,000 buildings of nearly every
/// kind. It is rebuilt but not yet recalculated. One seed always gives the same city.
void buildDenseCity(City& city, std::uint64_t seed = 1);

}  // namespace varnholt::test
