#pragma once

#include "core/server/rows.h"
#include "platform/display/fwd.h"
#include "platform/maths.h"

#include <functional>

namespace varnholt {

namespace ui {
class Kit;
}

// The visit bar's two pop-ups. Each points down at `foot`, keeps to the right of its parent's
// origin, and goes at a touch anywhere.

/// Offers one to five stars, and calls `onRate` once at most.
void openRatePopup(const ui::Kit& kit, Group& parent, Vec2 foot,
                   const std::function<void(int stars)>& onRate);
void openRatingsPanel(const ui::Kit& kit, Group& parent, Vec2 foot, const Ratings& ratings);

}  // namespace varnholt
