#pragma once

#include "core/numbers.h"
#include "platform/display/filter.h"

namespace varnholt {

namespace effects {
/// The grey of everything that is locked or cannot be used.
Effect grayscale();

// Three greys of the picture, from dark to light, each with `added` on top.
Effect colouriseFlat(Colour added);
Effect colourise(Colour added = {0, 0, 0});
Effect eyeTool(Colour added = {0, 0, 0});

/// Ripples the rows of a picture sideways. `phase` is in seconds.
Effect water(double phase = 0);
/// Sweeps a bright band, `size` of the picture wide, across it.
Effect glint(double intensity = 1, double size = 0.04, double tilt = 0.75, double speed = 0.5);
}  // namespace effects

namespace ui {

inline constexpr Colour white{1, 1, 1};
inline constexpr Colour black{0, 0, 0};
/// A red that can be read on the dark panels.
inline constexpr Colour lossColour{1, 0.42, 0.36};

/// `colour` with `amount` added to red, green and blue, each kept within 0 to 1.
constexpr Colour lightened(Colour colour, double amount) {
    return {mclamp(colour.r + amount, 0, 1), mclamp(colour.g + amount, 0, 1),
            mclamp(colour.b + amount, 0, 1), colour.a};
}

}  // namespace ui
}  // namespace varnholt
