#pragma once

#include "platform/display/filter.h"
#include "platform/display/fwd.h"

#include <optional>
#include <string>
#include <string_view>

namespace varnholt {

/// A particle effect. Its JSON file has these same keys, all optional, with points as [x, y] and
/// colours as [r, g, b, a]. Times are seconds, angles degrees clockwise from the right (270 is up),
/// and a variance is how far a particle's value may lie to either side.
struct EffectFile {
    /// The particles' picture: a resource path.
    std::string texture;
    /// "normal", "add" or "screen".
    Blend blend = Blend::Normal;

    /// How many live at once while it runs: one is born every `lifespan` / `maxParticles`.
    int maxParticles = 50;
    /// How long it emits; below 0 for ever, 0 for all of them at once.
    double duration = -1;
    double lifespan = 1;
    double lifespanVariance = 0;

    Vec2 sourcePositionVariance;
    double angle = 270;
    double angleVariance = 0;
    double speed = 0;
    double speedVariance = 0;
    Vec2 gravity;
    /// The share of its speed that a particle loses in a second.
    double drag = 0;

    /// Heights on the screen: the emitter's own scale counts, that of its parents does not.
    double startParticleSize = 16;
    double startParticleSizeVariance = 0;
    double finishParticleSize = 16;
    double finishParticleSizeVariance = 0;

    Colour startColour;
    Colour startColourVariance{0, 0, 0, 0};
    Colour finishColour;
    Colour finishColourVariance{0, 0, 0, 0};
    /// The shares of its life in which a particle fades in, and out.
    double fadeIn = 0;
    double fadeOut = 0;

    double rotation = 0;
    double rotationVariance = 0;
    /// Degrees a second.
    double spin = 0;
    double spinVariance = 0;
    /// Turns the picture's right side the way the particle flies.
    bool facesMotion = false;

    /// The loaded `texture`.
    PicturePtr picture;

    static std::optional<EffectFile> parse(std::string_view json);
};

}  // namespace varnholt
