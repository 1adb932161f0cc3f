#pragma once

#include "platform/display/group.h"
#include "platform/time/scheduler.h"

#include <vector>

namespace varnholt {

/// A pop-up column of icons that stands on a button of the bottom bar, before a dimmed screen.
class HudColumn : public Group {
public:
    /// `onDismiss` is called as soon as a touch begins beside the icons.
    HudColumn(Display& display, int places, Action onDismiss);

    /// Keeps `node` at a place, counted from 0 at the top, `offset` away from its middle.
    void pin(const Handle<Node>& node, int index, Vec2 offset = {});
    /// Lets its top rise no higher than `ceiling`, in its own coordinates: the places come closer
    /// together where the screen is too low for them, and their icons shrink only once their rims
    /// would nearly meet.
    void fit(double ceiling);
    /// Half its width, and so the radius of its round top.
    double halfWidth() const;

    void open();
    void close() { alpha = 0; }

private:
    struct Pin {
        Handle<Node> node;
        int index;
        Vec2 offset;
    };
    void placePin(const Pin& pin) const;

    int places;
    /// From one place to the next.
    double pitch;
    Handle<Rect> panel;
    std::vector<Pin> pins;
};

}  // namespace varnholt
