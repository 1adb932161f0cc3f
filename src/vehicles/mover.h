#pragma once

#include "platform/display/fwd.h"
#include "platform/maths.h"
#include "platform/time/easing.h"
#include "platform/time/scope.h"

#include <optional>

namespace varnholt {

/// Glides objects along straight lines, all in one pass a frame. Movements end with it.
class Mover {
public:
    explicit Mover(Scheduler& scheduler);
    ~Mover();

    /// Ends exactly on the target. `onComplete` may add the next movement.
    void add(const Handle<Node>& object, Vec2 target, Millis duration, Easing curve = nullptr,
             Action onComplete = nullptr);
    /// Drops the object's newest movement where it is. Removing an object drops them all.
    void cancel(const Handle<Node>& object);
    void pause();
    void resume();

private:
    struct Movement;

    Millis now() const { return pausedAt.value_or(scope.now()) - pausedTotal; }
    void advance();

    std::vector<Movement> movements;
    std::optional<Millis> pausedAt;
    Millis pausedTotal{0};
    Scope scope;
};

}  // namespace varnholt
