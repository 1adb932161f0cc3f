#pragma once

#include "platform/maths.h"

namespace varnholt {

/// The colour of the sea beyond the map's edge.
inline constexpr Colour deepWater = Colour::bytes(29, 100, 152);

}  // namespace varnholt
