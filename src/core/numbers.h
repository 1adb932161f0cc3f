#pragma once

#include <cmath>
#include <cstdint>
#include <limits>
#include <type_traits>

namespace varnholt {

/// Unlike std::clamp it takes bounds in any order: `min` wins. For an open side use std::min or
/// std::max.
template <class Value, class Min, class Max>
constexpr auto mclamp(Value value, Min min, Max max) {
    using Number = std::common_type_t<Value, Min, Max>;
    if (value <= min)
        return static_cast<Number>(min);
    return value >= max ? static_cast<Number>(max) : static_cast<Number>(value);
}

/// The game's rounding: halves go up, also below zero.
inline double roundHalfUp(double value) {
    return std::floor(value + 0.5);
}

/// A figure that is whole but for the rounding of its factors (2,600 / 600 × 3,600 comes out as
/// 15,599.999…) as that whole number, so that the floor of a display shows it as it is; any other
/// figure as it stands. The tolerance lies far above the error of a few operations and far below
/// any fraction that a catalogue's figures give.
inline double wholeIfAlmost(double value) {
    const double whole = std::round(value);
    return std::abs(value - whole) <= std::abs(value) * 1e-12 ? whole : value;
}

/// floor(value) as a whole number. What does not fit saturates, and NaN gives 0.
template <class Whole = int>
Whole floorTo(double value) {
    using Limits = std::numeric_limits<Whole>;
    if (std::isnan(value))
        return 0;
    if (value >= static_cast<double>(Limits::max()))
        return Limits::max();
    if (value <= static_cast<double>(Limits::min()))
        return Limits::min();
    return static_cast<Whole>(std::floor(value));
}

}  // namespace varnholt
