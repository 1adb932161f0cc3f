#pragma once

#include "platform/maths.h"

#include <array>

namespace varnholt {

/// A program that works out a shape's pixels, before its tint and alpha apply. `glsl` is the body
/// of `vec4 apply(vec2 uv, vec4 p)`, where `uv` runs from 0 to 1 over the picture and `p` holds the
/// effect's parameters. It can use `texel()`, the picture's premultiplied colour there, and `time`
/// in seconds. Filters are constants, told apart by their address.
struct Filter {
    const char* name;
    const char* glsl;
    /// Allows `texelAt(uv)`, at the price of a draw call for each picture.
    bool looksElsewhere = false;
};

/// A filter with its parameters. The default is no effect.
struct Effect {
    const Filter* filter = nullptr;
    std::array<double, 4> parameters{};

    explicit operator bool() const { return filter != nullptr; }
};

/// The built-in effects. A transition's `intensity` moves the first parameter. For a blur, see
/// `Shape::isBlurred`.
namespace effects {

/// Adds `intensity` to red, green and blue.
Effect brightness(double intensity);
/// 0 is grey, 1 unchanged, more is more colourful.
Effect saturate(double intensity);
/// 0 is unchanged, 1 is grey.
Effect desaturate(double intensity);
/// Cuts a round hole. `centre` is a share of the shape's width and height, `radius` a share of its
/// height, `aspectRatio` its width over its height.
Effect iris(double radius, Vec2 centre, double aspectRatio);
/// Reveals the shape along `direction` ({0, 1}: from the top) as `progress` goes from 0 to 1,
/// behind an edge that is `smoothness` of the shape deep.
Effect linearWipe(double progress, Vec2 direction, double smoothness);

}  // namespace effects

enum class Blend : unsigned char { Normal, Add, Screen, Multiply };

}  // namespace varnholt
