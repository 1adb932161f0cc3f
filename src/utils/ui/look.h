#pragma once

#include "core/numbers.h"
#include "platform/display/filter.h"

namespace varnholt {

namespace effects {
/// The grey of everything that is locked or cannot be used.
Effect grayscale();
}  // namespace effects

namespace ui {

inline constexpr Colour white{1, 1, 1};
inline constexpr Colour black{0, 0, 0};

/// `colour` with `amount` added to red, green and blue, each kept within 0 to 1.
constexpr Colour lightened(Colour colour, double amount) {
    return {mclamp(colour.r + amount, 0, 1), mclamp(colour.g + amount, 0, 1),
            mclamp(colour.b + amount, 0, 1), colour.a};
}

}  // namespace ui
}  // namespace varnholt
