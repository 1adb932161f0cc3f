#include "scenes/level/hud/column.h"

#include "core/constants.h"
#include "platform/display/display.h"
#include "platform/display/shape.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

/// From the middle of the button to the foot of the column.
constexpr double foot = 38;

}  // namespace

HudColumn::HudColumn(Display& display, int places, Action onDismiss)
    : Group(display), places(places) {
    const auto dimmer = ui::createScreenLock(
        *this, 0.2, [&display, onDismiss = std::move(onDismiss)](const TouchEvent& event) {
            if (event.phase == TouchPhase::Began) {
                // The rest of the touch must not reach the map that is uncovered now.
                display.input().setFocus(event.target, event.id);
                onDismiss();
            }
            return true;
        });
    dimmer->fill = Colour::grey(0);

    const double height = places * _iconSize + 8;
    addRect({0, 4 - foot - height / 2}, {_iconSize + 8, height}, _uiColour3.withAlpha(0.85),
            _iconSize / 2 + 4)
        ->setStroke(1.5, _uiColour5);
    close();
}

Vec2 HudColumn::place(int index) const {
    return {0, -foot - (places - index - 0.5) * _iconSize};
}

void HudColumn::open() {
    alpha = 1;
    toFront();
}

}  // namespace varnholt
