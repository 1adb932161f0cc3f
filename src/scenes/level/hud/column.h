#pragma once

#include "platform/display/group.h"
#include "platform/time/scheduler.h"

namespace varnholt {

/// A pop-up column of icons that stands on a button of the bottom bar, before a dimmed screen.
class HudColumn : public Group {
public:
    /// `onDismiss` is called as soon as a touch begins beside the icons.
    HudColumn(Display& display, int places, Action onDismiss);

    /// Where an icon goes, counted from 0 at the top.
    Vec2 place(int index) const;

    void open();
    void close() { alpha = 0; }

private:
    int places;
};

}  // namespace varnholt
