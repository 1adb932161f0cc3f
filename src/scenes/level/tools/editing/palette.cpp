/*
 * Builds a centred row of tappable choices on a band that fades out at both ends, with a marker
 * that slides to the tapped entry. The choice is not stored here: options.selected only places the
 * marker at the start, and onSelect hands each tap to the caller.
 */
#include "scenes/level/tools/editing/palette.h"

#include "core/constants.h"
#include "core/screen.h"
#include "platform/display/group.h"
#include "utils/ui/panels.h"

namespace varnholt {

namespace {

constexpr double bandHeight = 76;

void addBand(Group& parent) {
    constexpr Colour dark = Colour::grey(0.1, 0.75);
    constexpr Colour clear = dark.withAlpha(0);
    constexpr double fade = 120;
    // With a fade at each end the band is contentWidth + 120 wide, so half of each fade lies
    // beyond the content.
    constexpr double solid = contentWidth - fade;
    const auto band = parent.addGroup();
    band->addRect({}, {solid, bandHeight}, dark);
    band->addRect({-(solid + fade) / 2, 0}, {fade, bandHeight},
                  Paint::gradient(clear, dark, Paint::Direction::Right));
    band->addRect({(solid + fade) / 2, 0}, {fade, bandHeight},
                  Paint::gradient(dark, clear, Paint::Direction::Right));
    band->swallowTouches();
}

}  // namespace

void addPalette(Group& parent, const PaletteOptions& options) {
    addBand(parent);
    const auto marker = parent.addRect({0, bandHeight / 2 - 6}, {32, 5}, _uiColour6, 2.5);

    // Centre of the first entry: five values at a spacing of 44 start at -88 and end at 88.
    double x = -options.spacing * static_cast<double>(options.values.size() - 1) / 2;
    for (const int value : options.values) {
        const auto entry = parent.addGroup({x, -3});
        ui::addTouchArea(*entry, {0, 3}, {options.spacing, bandHeight});
        options.draw(*entry, value);
        // onSelect is copied, since options may be a temporary that is gone by the time of a tap.
        ui::whenTapped(*entry, [marker, x, value, onSelect = options.onSelect] {
            marker->cancelTransitions();
            marker->to({.time = 120ms, .x = x, .easing = easing::outQuad});
            onSelect(value);
        });
        if (value == options.selected)
            marker->x = x;
        x += options.spacing;
    }
}

}  // namespace varnholt
