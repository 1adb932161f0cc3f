#include "scenes/level/hud/column.h"

#include "core/constants.h"
#include "platform/display/display.h"
#include "platform/display/shape.h"
#include "utils/ui/panels.h"

#include <algorithm>
#include <limits>

namespace varnholt {

namespace {

/// From the middle of the button to the foot of the column.
constexpr double foot = 38;
/// Between the panel's edge and the squares of its icons.
constexpr double padding = 4;
constexpr double panelWidth = _iconSize + 2 * padding;
constexpr double stroke = 1.5;
/// The rims of round icons of full size stay two units apart at this pitch.
constexpr double tightestPitch = 58;

}  // namespace

HudColumn::HudColumn(Display& display, int places, Action onDismiss)
    : Group(display), places(places), pitch(_iconSize) {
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

    panel = addRect({}, {panelWidth, 0}, _uiColour3.withAlpha(0.85), panelWidth / 2);
    panel->setStroke(stroke, _uiColour5);
    fit(-std::numeric_limits<double>::infinity());
    close();
}

void HudColumn::pin(const Handle<Node>& node, int index, Vec2 offset) {
    pins.push_back({node, index, offset});
    placePin(pins.back());
}

void HudColumn::fit(double ceiling) {
    const double base = padding - foot;
    pitch = std::min(_iconSize, (base - ceiling - 2 * padding) / places);
    panel->height = places * pitch + 2 * padding;
    panel->y = base - panel->height / 2;
    for (const Pin& pin : pins)
        placePin(pin);
}

void HudColumn::placePin(const Pin& pin) const {
    const double scale = std::min(1.0, pitch / tightestPitch);
    pin.node->setPosition(Vec2{0, -foot - (places - pin.index - 0.5) * pitch} + pin.offset * scale);
    pin.node->setScale(scale);
}

double HudColumn::halfWidth() const {
    return (panelWidth + stroke) / 2;
}

void HudColumn::open() {
    alpha = 1;
    toFront();
}

}  // namespace varnholt
