#pragma once

#include "platform/maths.h"
#include "platform/time/easing.h"
#include "platform/time/scheduler.h"

#include <optional>

namespace varnholt {

/// Where a display object shall go: `node->to({.time = 150ms, .alpha = 0, .onComplete = ...})`.
/// Start values are read when the delay ends, and the last step lands exactly on the target.
/// Several may run on one object. It ends silently when the object is removed.
struct Transition {
    Millis time{500};
    Millis delay{0};
    std::optional<double> x;
    std::optional<double> y;
    /// Both scales at once.
    std::optional<double> scale;
    std::optional<double> xScale;
    std::optional<double> yScale;
    std::optional<double> rotation;
    std::optional<double> alpha;
    /// These four move shapes only. `intensity` is the first parameter of the effect.
    std::optional<double> width;
    std::optional<double> height;
    std::optional<Colour> fill;
    std::optional<double> intensity;
    Easing easing = easing::linear;
    /// How often it runs, each time from the same start; 0 is for ever.
    int iterations = 1;
    /// For `Display::cancelTransitions`.
    std::string tag;
    Action onStart;
    /// Gets the eased progress at every step, to move anything else.
    std::function<void(double)> onStep;
    Action onComplete;
    /// Removes the object at the end, after `onComplete`.
    bool removeAtEnd = false;
};

}  // namespace varnholt
