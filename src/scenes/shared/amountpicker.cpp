/*
 * Offers an amount from 0 to `most` by slider or keypad, and reports each pick through `onPick`.
 * The slider works in percent and its value is turned into a whole amount, while the keypad's
 * number is passed on as typed and only mirrored on the slider.
 */
#include "scenes/shared/amountpicker.h"

#include "core/numbers.h"
#include "utils/ui/calculator.h"
#include "utils/ui/panels.h"
#include "utils/ui/slider.h"

namespace varnholt {

void addAmountPicker(const ui::Kit& kit, Scope& owner, Group& parent,
                     const AmountPickerOptions& options) {
    const bool isEnabled = options.most > 0;
    const auto picker = parent.addGroup(options.position);
    const auto slide = [options](double value, TouchPhase) {
        const double amount = value / 100 * options.most;
        // With 250 at most, a slider value of 50.3 gives 125.75, which is picked as 125, or as 126
        // with `roundsToNearest`.
        options.onPick(options.roundsToNearest ? roundHalfUp(amount) : std::floor(amount));
    };
    // With nothing to pick, the value is set to 0 without dividing by `most`.
    const auto slider =
        ui::newSlider(*picker, {.width = options.width,
                                .value = isEnabled ? options.start / options.most * 100 : 0,
                                .enabled = isEnabled,
                                .listener = slide});

    const Colour endColour = _uiColour2.withAlpha(isEnabled ? 1 : 0.4);
    const double end = options.width / 2 - 16;
    kit.addLabel(*picker, {-end, 34}, kit.translate("none"), 14, endColour, {.width = 70});
    kit.addLabel(*picker, {end, 34}, kit.translate("all"), 14, endColour, {.width = 70});
    if (!isEnabled)
        return;

    const auto type = [slider, options](std::int64_t typed) {
        const auto amount = static_cast<double>(typed);
        slider->setValue(amount / options.most * 100);
        // Goes out last and exact, since the way through percent and rounding down could lose a
        // unit.
        options.onPick(amount);
    };
    const auto keypad = kit.getImage(*picker, "calculator", {end + 66, 0}, Vec2{50, 50});
    ui::whenTapped(*keypad, [&kit, &owner, options, type] {
        ui::calculator(kit, owner,
                       {.max = floorTo<std::int64_t>(options.most),
                        .isMillions = options.isMillions,
                        .onDone = type});
    });
    keypad->onTouch([](const TouchEvent&) { return true; });
}

Handle<Text> addAmountBox(const ui::Kit& kit, Group& parent, Vec2 centre, Vec2 size,
                          bool isEnabled) {
    const auto box = ui::addPanel(parent, size, centre, 1, 8);
    box->strokeColour = _uiColour4;
    box->alpha = isEnabled ? 1 : 0.3;
    // Added to the parent, not to the box, so each has its own alpha.
    const auto text =
        kit.addLabel(parent, centre, "", size.y / 2, _uiColour2, {.width = size.x - 16});
    text->alpha = isEnabled ? 1 : 0.4;
    return text;
}

}  // namespace varnholt
