/*
 * Shows a number as shadowed text with its suffix, and remembers the last value so that a repeated
 * one is not formatted again.
 */
#include "utils/ui/numberlabel.h"

#include "utils/helpers.h"
#include "utils/ui/look.h"

namespace varnholt::ui {

NumberLabel::NumberLabel(Display& display, const Kit& kit, const NumberLabelOptions& options)
    : Group(display), suffix(options.suffix), max(options.max) {
    constexpr double stretch = 1.1;
    setPosition(options.position);
    // The stretch below also widens the shadow's offset, so x is divided by it first and ends up
    // at 2 again.
    label = add<ShadowedText>(
        kit, Vec2{}, "",
        ShadowedText::Look{
            .size = options.fontSize,
            .box = {.width = options.width, .align = options.align, .font = options.font},
            .shadowOffset = {2 / stretch, 1},
            .shadowColour = black.withAlpha(options.shadow ? 1 : 0)});
    label->xScale = stretch;
    if (options.value)
        setText(*options.value);
}

void NumberLabel::setText(double value) {
    // `number` starts empty, so the first value is drawn even when it is 0. With a `max` of 1000,
    // 1000 keeps its separators and 1001 goes through `comma_value`.
    if (std::exchange(number, value) != value)
        label->setText((max && value > *max ? comma_value(value) : withSeparators(value)) + suffix);
}

Handle<NumberLabel> newText(const Kit& kit, Group& parent, const NumberLabelOptions& options) {
    return parent.add<NumberLabel>(kit, options);
}

}  // namespace varnholt::ui
