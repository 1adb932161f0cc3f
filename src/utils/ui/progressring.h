#pragma once

#include "utils/ui/kit.h"

namespace varnholt::ui {

/// The experience gauge: a ring about 76 across that fills clockwise from the top.
class ProgressRing : public Group {
public:
    ProgressRing(Display& display, const Kit& kit);

    /// Moves to `fraction` at an even speed. Without a duration it empties the ring instead.
    void goTo(double fraction, Millis duration);
    /// Sweeps to full at a turn a second, then empties. An empty ring stays as it is.
    void goToEnd();
    /// Empty but for the white sliver at the top.
    void reset();

    /// The share of the ring that is filled.
    double fraction() const;

private:
    void sweep(double fraction, Millis duration, Action onComplete);
    void layWedges();

    /// Wedge n rests at n steps once the leader has passed it.
    std::vector<Handle<Polygon>> wedges;
    Handle<Polygon> leader;
};

}  // namespace varnholt::ui
