#pragma once

#include "platform/display/group.h"
#include "platform/time/scheduler.h"

namespace varnholt {

/// One of the two bars of the heads-up display, or the visit bar.
class HudBar : public Group {
public:
    /// Ends any fade that is under way, so the last call wins. A time of 0 sets it at once.
    void fadeTo(double opacity, Millis time = 150ms, Millis delay = {});

protected:
    using Group::Group;

private:
    Task fade;
};

}  // namespace varnholt
