#pragma once

#include "platform/display/node.h"

namespace varnholt {

struct Node::Extras {
    explicit Extras(Scheduler& scheduler) : scope(scheduler), transitions(scheduler) {}

    // Shared, so that a listener survives being replaced while it runs.
    std::shared_ptr<const TouchHandler> touch;
    std::shared_ptr<const TouchHandler> tap;
    std::shared_ptr<const WheelHandler> wheel;
    std::optional<Mask> mask;
    std::optional<Box> clip;
    Scope scope;
    Scope transitions;
};

}  // namespace varnholt
